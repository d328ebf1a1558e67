/*
 * Supplies shared defaults: the running engine's platform, one disk file system for the process
 * and an asset folder found from the executable's own path.
 */
#include "engine/platform/Platform.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/storage/FileSystem.h"

namespace julienne {

Platform& Platform::Current() { return Engine::Current().GetPlatform(); }

std::string Platform::AssetFolder() const {
    // An executable at /opt/game/bin/play gives /opt/game/share/julienne.
    static const std::string folder = [] {
        std::error_code error;
        return (std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/julienne")
            .string();
    }();
    return folder;
}

FileSystem& Platform::Files() {
    static FileSystem disk;
    return disk;
}

}  // namespace julienne
