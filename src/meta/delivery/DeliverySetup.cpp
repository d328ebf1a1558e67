/*
 * Makes the two delivery asset types known to the asset system and routes remote unlock records to
 * ContentManager, which is looked up when a record arrives.
 */
#include "meta/delivery/DeliverySetup.h"

#include "foundation/remote/RemoteConfiguration.h"
#include "meta/delivery/ContentManager.h"

namespace julienne {

void InstallDelivery() {
    Assets::AddType<ContentItem>();
    Assets::AddType<ContentManager>();
    RemoteConfiguration::SetReceiver<UnlockContentRoadSerialized>(
        "unlockContentRoadSerializedString",
        [](const UnlockContentRoadSerialized& record) { ContentManager::Instance().ApplyRemotes(record); });
}

}  // namespace julienne
