#pragma once

#include "content/modelling/Model.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

// The dressing of a kitchen that the stations share, so that every station stands in the same room.
namespace julienne::content {

/// Square tiles with a darker grout, four to a repeat; made once a process for each colour.
TexturePtr TileTexture(Color tiles);
/// Light wooden boards along x, four to a repeat, with a soft grain; made once a process.
TexturePtr WoodTexture();
/// A pale speckled stone for worktops; made once a process.
TexturePtr StoneTexture();

/// A glass jar of `contents` with a red lid, standing on the origin.
Model Jar(Color contents, float height);
/// A wooden shelf `width` long and 4 deep, its top at y = 0.3, with four jars along it.
Model Shelf(float width);
/// The mint front of the cupboards under a worktop 3 thick whose top is at y = 0: `width` wide, its face towards -z at
/// z = -0.5, with two doors and their wooden handles.
Model Cupboard(float width);
/// A potted plant standing on the origin, about 8 units tall.
Model Plant();

}  // namespace julienne::content
