/*
 * Serves a run with a throwaway or given data folder, a seeded entropy stream and a calendar that
 * starts at a fixed instant and advances with the engine's unscaled time.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace julienne {

HeadlessPlatform::HeadlessPlatform(Settings settings)
    : screenSize(settings.screenSize),
      _dataFolder(std::move(settings.dataFolder)),
      _ownsDataFolder(_dataFolder.empty()),
      _entropy(settings.seed) {
    if (!_ownsDataFolder) return;
    _dataFolder = std::filesystem::temp_directory_path() / "julienne-XXXXXX";
    // mkdtemp overwrites the six X in place, so _dataFolder then holds the real name that the
    // destructor removes.
    if (!mkdtemp(_dataFolder.data())) Fatal("no temporary folder could be made");
}

HeadlessPlatform::~HeadlessPlatform() {
    std::error_code ignored;
    if (_ownsDataFolder) std::filesystem::remove_all(_dataFolder, ignored);
}

std::int64_t HeadlessPlatform::DateTicks() const {
    constexpr std::int64_t kStartOf2025 = 638'712'864'000'000'000;
    constexpr double kTicksPerSecond = 1e7;
    return kStartOf2025 + static_cast<std::int64_t>(Time::UnscaledNow() * kTicksPerSecond);
}

}  // namespace julienne
