/*
 * Keeps a station's open flag in the preferences under a key built from its key and kind, such as
 * "fryer_FryingPan_is_open"; changing either loses sight of the stored flag.
 */
#include "meta/delivery/ContentItem.h"

#include <fmt/format.h>

#include "foundation/prefs/CustomPrefs.h"

namespace julienne {

std::string ContentItem::IdentificationKey() const { return fmt::format("{0}_{1}", itemKey, EnumName(itemType)); }

bool ContentItem::IsOpen() const { return CustomPrefs::GetBool(IdentificationKey() + "_is_open", isDefaultOpen); }

void ContentItem::SetIsOpen(bool value) { CustomPrefs::SetBool(IdentificationKey() + "_is_open", value, false); }

}  // namespace julienne
