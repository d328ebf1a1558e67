/*
 * Carries out single file operations through POSIX calls and std::filesystem, and reports failure
 * by the return value. A caller gets a durable replacement by chaining them: write and sync a
 * temporary file, rename it over the real one, then sync the folder.
 */
#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace julienne {

namespace {

// Owns one descriptor and closes it on every way out. A failed open leaves -1, on which the
// following read, write or fsync fails, so callers need no check of their own.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const int descriptor;
};

}  // namespace

bool FileSystem::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> FileSystem::Read(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    std::string contents;
    char block[16384];
    for (;;) {
        const ssize_t count = read(file.descriptor, block, sizeof block);
        if (count == 0) return contents;
        if (count > 0) contents.append(block, count);
        // A signal may interrupt the call, which is then repeated; any other error discards what
        // was read so far.
        if (count < 0 && errno != EINTR) return std::nullopt;
    }
}

bool FileSystem::MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

bool FileSystem::WriteAndSync(const std::string& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) {
        const ssize_t count = write(file.descriptor, contents.data(), contents.size());
        if (count < 0 && errno != EINTR) return false;
        // A write may take fewer bytes than it was offered; the rest goes out in the next round.
        if (count > 0) contents.remove_prefix(count);
    }
    return fsync(file.descriptor) == 0;
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::SyncFolder(const std::string& path) {
    return fsync(OpenFile(path, O_RDONLY | O_DIRECTORY).descriptor) == 0;
}

}  // namespace julienne
