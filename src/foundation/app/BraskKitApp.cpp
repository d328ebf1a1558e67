/*
 * Hands the build's application key to the publisher's kit, leaving the other settings at their
 * defaults.
 */
#include "foundation/app/BraskKitApp.h"

#include "kit/BraskKit.h"
#include "kit/BuildSettings.h"

namespace julienne {

std::string BraskKitApp::APP_KEY_ANDROID() { return BuildSettings::ApplicationKey(); }

void BraskKitApp::init() {
    BraskKitConfig config;
    config.appKey = APP_KEY_ANDROID();
    BraskKit::init(config);
}

}  // namespace julienne
