#pragma once

#include <string>

namespace julienne {

/// Starts the publisher's kit before the first scene, and names the advertisement places that the game reports.
class BraskKitApp {
public:
    /// The game's application key for the kit, a setting of the build. A secret: never log or show it.
    static std::string APP_KEY_ANDROID();

    static constexpr const char* AD_INTERSTITIAL = "ad_interstitial";
    static constexpr const char* AD_REWARDED = "ad_rewarded";
    static constexpr const char* AD_REWARDED_COINS_IN_SHOP = "ad_rewarded_coins_in_shop";

    static constexpr const char* AD_INTERSTITIAL_LEVEL_COMPLETE = "ad_interstitial_level_complete";
    static constexpr const char* AD_INTERSTITIAL_STAGE_COMPLETE = "ad_interstitial_stage_complete";
    static constexpr const char* AD_INTERSTITIAL_CUTTING_BOARD_STAGE_COMPLETED =
        "ad_interstitial_cutting_board_stage_completed";
    static constexpr const char* AD_INTERSTITIAL_FRIDGE_STAGE_COMPLETED = "ad_interstitial_fridge_stage_completed";
    /// Without "stage", as the reports have always had it.
    static constexpr const char* AD_INTERSTITIAL_FRYING_PAN_STAGE_COMPLETED = "ad_interstitial_frying_pan_completed";
    static constexpr const char* AD_INTERSTITIAL_BLENDER_STAGE_COMPLETED = "ad_interstitial_blender_stage_completed";
    static constexpr const char* AD_INTERSTITIAL_WAFFLEMAKER_STAGE_COMPLETED =
        "ad_interstitial_wafflemaker_stage_completed";
    static constexpr const char* AD_INTERSTITIAL_DOUGH_STAGE_COMPLETED = "ad_interstitial_dough_stage_completed";
    static constexpr const char* AD_INTERSTITIAL_BAKER_STAGE_COMPLETED = "ad_interstitial_baker_stage_completed";
    static constexpr const char* AD_INTERSTITIAL_DECORATION_STAGE_COMPLETED =
        "ad_interstitial_decoration_stage_completed";

    static constexpr const char* AD_REWARDED_COLLECT_X_REWARD = "ad_rewarded_collect_x_reward";
    static constexpr const char* AD_REWARDED_COLLECT_X_DAY_RESULT = "ad_rewarded_collect_x_day_result";
    static constexpr const char* AD_REWARDED_COLLECT_X_LEVEL_RESULT = "ad_rewarded_collect_x_level_result";
    static constexpr const char* AD_REWARDED_COLLECT_CUSTOMER_REWARD = "ad_rewarded_collect_customer_reward";
    static constexpr const char* AD_REWARDED_COLLECT_CUSTOMER_REWARD_INGREDIENT =
        "ad_rewarded_collect_customer_reward_ingredient";
    static constexpr const char* AD_REWARDED_COLLECT_CUSTOMER_REWARD_INGREDIENT_COINS =
        "ad_rewarded_collect_customer_reward_ingredient_coins";
    static constexpr const char* AD_REWARDED_COLLECT_PROGRESS_REWARD = "ad_rewarded_collect_progress_reward";
    static constexpr const char* AD_REWARDED_COLLECT_PREMIUM_DECORATION = "ad_rewarded_collect_premium_decoration";
    static constexpr const char* AD_REWARDED_HUB_UPGRADE = "ad_rewarded_hub_upgrade";
    static constexpr const char* AD_REWARDED_HUB_GET_GEMS = "ad_rewarded_hub_get_gems";

    /// Once, when the application starts and before the first scene: starts the kit with the application key. The
    /// advertisement units stay empty and the attribution key is the build's.
    static void init();
};

}  // namespace julienne
