/*
 * Writes the levels of a hub's objects as JSON text and sets them again from it. Entries are
 * matched by key, not by position, so reordering the objects in the scene does not mix up their
 * levels.
 */
#include "meta/hub/HubSceneSerialization.h"

#include "engine/core/Log.h"
#include "engine/serialization/Json.h"
#include "meta/hub/HubContent.h"
#include "meta/hub/HubScene.h"

namespace julienne {

std::string HubSceneSerialization::CreateSerializeString(const HubScene& scene) {
    Data data;
    // The list must exist before entries are pushed; a scene without objects thus writes an empty
    // list, not an absent one.
    data.contentsData.emplace();
    for (const Ref<HubContent>& content : scene.HubContents()) {
        if (content) data.contentsData->push_back(Data::HubContentData{content->ItemKey(), content->CurrentLevel()});
    }
    return Json::Write(data);
}

bool HubSceneSerialization::Deserialize(HubScene& scene, std::string_view text) {
    if (text.empty()) {
        for (const Ref<HubContent>& content : scene.HubContents()) {
            if (content) content->Initialize(0);
        }
        return true;
    }
    // Parsing goes into a local record, so a text that fails halfway has not touched the objects.
    Data data;
    if (const JsonResult result = Json::Read(text, data); !result) {
        Log::Error("The hub's saved record \"{}\" cannot be read: {}", text, result.Describe());
        return false;
    }
    if (!data.contentsData) return true;
    for (const std::optional<Data::HubContentData>& entry : *data.contentsData) {
        if (!entry) continue;
        for (const Ref<HubContent>& content : scene.HubContents()) {
            if (content && content->ItemKey() == entry->contentKey) {
                content->Initialize(entry->contentLevel);
                // Objects sharing a key: the first takes the level. Entries sharing a key: the
                // last one read stands.
                break;
            }
        }
    }
    return true;
}

}  // namespace julienne
