#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace julienne {

/// The few file operations that the game needs. Each is one step that can fail, and tests override them to fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path);
    virtual std::optional<std::string> Read(const std::string& path);
    virtual bool MakeFolder(const std::string& path);
    /// Creates or replaces the file and waits until its contents are on the disk.
    virtual bool WriteAndSync(const std::string& path, std::string_view contents);
    /// Replaces `to` in one step.
    virtual bool Rename(const std::string& from, const std::string& to);
    /// Waits until the folder's renames are on the disk.
    virtual bool SyncFolder(const std::string& path);
};

}  // namespace julienne
