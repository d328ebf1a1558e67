/*
 * Unlocks content items and remembers it: `Open` consults the stored flag, writes it, runs the
 * item's own effect and then tells the listeners of one event shared by all items. It also wraps
 * an item's remote data in a keyed envelope, with the inner text left to the subclass.
 */
#include "economy/items/ContentItemBase.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/serialization/Json.h"
#include "foundation/prefs/CustomPrefs.h"

namespace julienne {

namespace {

struct OpenedEvent {
    Event<ContentItemBase&> event;
};

}  // namespace

Event<ContentItemBase&>& ContentItemBase::OnOpened() { return Service<OpenedEvent>().event; }

// The flag is found by `contentKey`, so an item whose key changes no longer sees the flag stored
// under the old one.
bool ContentItemBase::IsOpen() const { return CustomPrefs::GetBool(OpenFlagKey(), isDefault); }

void ContentItemBase::Open(OpenItemMethodType openMethodType, Ref<Node> transform) {
    if (IsOpen()) return;
    // Stored before the effect and the event, so code run by either already finds the item open. A
    // consumable stores nothing and can be opened again, unless it is also default and therefore
    // counts as open.
    if (!consumable) CustomPrefs::SetBool(OpenFlagKey(), true, false);
    OpenInternal(openMethodType, transform);
    OnOpened().Raise(*this);
}

void ContentItemBase::OpenInternal(OpenItemMethodType, Ref<Node>) {}

std::string ContentItemBase::Serialize() const {
    return Json::Write(BaseSerializedData{contentKey, SerializeInternal()});
}

bool ContentItemBase::Deserialize(std::string_view jsonData) {
    BaseSerializedData envelope;
    const JsonResult result = Json::Read(jsonData, envelope);
    if (!result) {
        Log::Warning("The data of item \"{}\" is not an item record ({}); it is skipped", contentKey,
                     result.Describe());
        return false;
    }
    if (!DeserializeInternal(envelope.serializedData)) {
        Log::Warning("The inner data of item \"{}\" cannot be read; it is skipped", contentKey);
        return false;
    }
    return true;
}

void ContentItemBase::Fields(Archive& archive) {
    archive("contentKey", contentKey)("consumable", consumable)("isDefault", isDefault);
}

}  // namespace julienne
