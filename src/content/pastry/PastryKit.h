#pragma once

#include "content/modelling/Props.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace julienne {
class Camera;
class GridGenerator;
class Node;
class TriggerHandler;
class DoughBag;
class Mover;
}  // namespace julienne

// What the three pastry stations share: their kitchen, the dough surface, the piping bag and small builders.
namespace julienne::content::pastry {

/// A worktop with its top at y = 0 and a tiled wall behind it at z = `wallZ`, with a shelf of jars and a plant.
void AddKitchen(Node& root, float width, float depth, float wallZ, Color tiles);
/// A box collider on a new child.
Node& AddBox(Node& parent, const char* name, Vector3 position, Vector3 size);
/// A trigger volume on a new child on the "Ignore Raycast" layer, so that the bag's rays pass through it.
TriggerHandler& AddTrigger(Node& parent, const char* name, Vector3 position, Vector3 size, bool active);

/// A surface of dough `size` units square in the x-z plane of `parent`, raised where the drops below its own camera
/// have settled. The camera is returned disabled in `camera`; it keeps its last picture when switched off.
GridGenerator& AddDoughSurface(Node& parent, float size, bool round, Camera*& camera);

/// The piping bag, nozzle down at the origin of its root, in a hand. `parent` is the plane it moves in (its local y
/// stays 0); `area` is a node under the same parent at the middle of where the nozzle may go, within `radius`.
DoughBag& AddDoughBag(Node& parent, Vector3 rest, Node& workingPlace, Node& area, float radius, bool isWaffle,
                      Color dough);

/// A soft round patch, white in the middle and clear at the rim, for the drops' pictures.
TexturePtr SoftDotTexture();

}  // namespace julienne::content::pastry
