#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace julienne {

class FileSystem;

/// The player's saved values, kept as one flat JSON object in `preferences.json`. Writes stay in memory until `Flush`.
/// A key that is missing, or holds another type, reads as the default.
class Preferences {
public:
    /// The store in the platform's data folder.
    static Preferences& Current();
    /// Loads the folder's store. A damaged file is set aside and the last good copy is loaded.
    Preferences(FileSystem& files, std::string folder);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    bool HasKey(std::string_view key) const { return _values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Saves if anything changed. Whatever fails, the disk holds the old state or the new; a failure is logged.
    bool Flush();

private:
    using Value = std::variant<int, float, std::string>;

    void Set(std::string_view key, Value value);
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    bool LoadFrom(const std::string& path);
    void SetAside(const std::string& path);
    std::string Text() const;

    FileSystem& _files;
    std::string _folder;
    std::map<std::string, Value, std::less<>> _values;
    bool _isDirty = false;
    /// Set when a damaged file could not be moved away, and so must not be replaced.
    bool _isReadOnly = false;
};

}  // namespace julienne
