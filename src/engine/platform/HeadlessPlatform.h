#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/platform/Platform.h"

namespace julienne {

/// A platform without window, speakers or real clock, for tests and `playtest`. It notes what the game asks of it.
class HeadlessPlatform : public Platform {
public:
    struct Settings {
        /// Empty for a fresh temporary folder, which is removed afterwards.
        std::string dataFolder;
        Vector2 screenSize{540, 960};
        int seed = 1;
    };

    HeadlessPlatform() : HeadlessPlatform(Settings{}) {}
    explicit HeadlessPlatform(Settings settings);
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    ~HeadlessPlatform() override;

    Vector2 ScreenSize() const override { return screenSize; }
    std::int64_t DateTicks() const override;
    int Entropy() override { return static_cast<int>(_entropy.NextBits()); }
    std::string DataFolder() const override { return _dataFolder; }
    std::string AssetFolder() const override { return assetFolder; }
    bool IsNetworkReachable() const override { return isNetworkReachable; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Vibrate(float, float) override { ++vibrations; }
    bool WantsSound() const override { return false; }

    Vector2 screenSize;
    std::string assetFolder = Platform::AssetFolder();
    bool isNetworkReachable = true;
    std::vector<std::string> openedUrls;
    int vibrations = 0;

private:
    std::string _dataFolder;
    bool _ownsDataFolder;
    RandomStream _entropy;
};

}  // namespace julienne
