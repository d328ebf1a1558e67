#pragma once

#include <string>
#include <vector>

#include "content/modelling/Model.h"

// The models of the shop's skins: knives, the hands that hold them and the five pieces of each tableware set.
namespace julienne::content {

/// The knife styles, in shop order; the first is the default.
const std::vector<std::string>& KnifeStyles();
/// The hand styles, one per knife style.
const std::vector<std::string>& HandStyles();
/// The tableware styles, in shop order; the first is the default.
const std::vector<std::string>& TablewareStyles();
/// The pieces of a tableware set: "Plate", "PiePlate", "WafflePlate", "Bowl", "Tray".
const std::vector<std::string>& TablewarePieces();

/// A knife lying along +x, blade edge towards -z, its handle's end at the origin; about 12 units long.
Model KnifeModel(const std::string& style);
/// A right hand gripping round the x axis at the origin, where a knife's handle sits.
Model HandModel(const std::string& style);
/// One piece of a set, standing on y = 0 and centred.
Model TablewareModel(const std::string& piece, const std::string& style);

/// Registers the preview templates "KnifePreview<style>" and "TablewarePreview<style>", the bowl on its plate
/// "TablewareBadge<style>" for small spots, the hands "Hand<style>" and the pieces "<piece><style>" (for example
/// "PiePlateRoyal"), each a shaded model.
void RegisterSkinModels();

}  // namespace julienne::content
