/*
 * Holds typed values in memory and keeps them in a JSON file with a backup. The constructor loads
 * the main file, or falls back to the backup if that one is damaged, and saves at once after such
 * a recovery. Changes only mark the store dirty; Flush turns all values into text and replaces
 * both files through a temporary one.
 */
#include "engine/storage/Preferences.h"

#include <limits>

#include "engine/core/Service.h"
#include "engine/platform/Platform.h"
#include "engine/serialization/Document.h"
#include "engine/storage/FileSystem.h"

namespace julienne {

namespace {

constexpr const char* kFile = "/preferences.json";
/// Written after every save, with the same contents.
constexpr const char* kBackup = "/preferences.backup.json";
constexpr const char* kTemporary = "/preferences.tmp";

struct PlayerPreferences : Preferences {
    PlayerPreferences() : Preferences(Platform::Current().Files(), Platform::Current().DataFolder()) {}
};

}  // namespace

Preferences& Preferences::Current() { return Service<PlayerPreferences>(); }

Preferences::Preferences(FileSystem& files, std::string folder) : _files(files), _folder(std::move(folder)) {
    // A player who deletes the file wants a new profile, so the backup serves only a damaged one.
    if (!_files.Exists(_folder + kFile) || LoadFrom(_folder + kFile)) return;
    // The damaged file has to be moved before the Flush below, which would replace it. Marking the
    // store dirty forces that save, so that both files exist again, with no values if the backup
    // was no help.
    SetAside(_folder + kFile);
    if (_files.Exists(_folder + kBackup) && !LoadFrom(_folder + kBackup)) SetAside(_folder + kBackup);
    _isDirty = true;
    Flush();
}

bool Preferences::LoadFrom(const std::string& path) {
    std::string problem;
    // A file that cannot be read counts as empty text, which is not JSON, so it is treated as
    // damaged. No value is touched before these checks have passed.
    const std::optional<JsonValue> stored = ParseJson(_files.Read(path).value_or(""), problem);
    if (!stored || !stored->is_object()) return false;
    for (const auto& [key, value] : stored->items()) {
        // The range is tested as a double because converting straight to int would silently wrap:
        // 3000000000 exceeds 2147483647 and is ignored with a warning.
        const double number = value.is_number() ? value.get<double>() : std::numeric_limits<double>::infinity();
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && number >= std::numeric_limits<int>::min() &&
                   number <= std::numeric_limits<int>::max()) {
            _values[key] = value.get<int>();
        } else if (value.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) {
            _values[key] = value.get<float>();
        } else {
            Log::Warning("{}: \"{}\" is no int, float or text, and is ignored", path, key);
        }
    }
    return true;
}

void Preferences::SetAside(const std::string& path) {
    std::string aside;
    // Looks for a free number so that an earlier damaged file is not overwritten: if damaged-1
    // exists, this one becomes damaged-2.
    for (int number = 1; aside.empty() || _files.Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    if (_files.Rename(path, aside)) return Log::Warning("{} is damaged; it is kept as {}", path, aside);
    Log::Error("{} is damaged and cannot be moved aside", path);
    _isReadOnly = true;
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) const {
    const auto entry = _values.find(key);
    // Types are not converted: an int 3 read through GetFloat gives the default.
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : defaultValue;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
std::string Preferences::GetString(std::string_view key, std::string defaultValue) const {
    return Get(key, std::move(defaultValue));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // A new entry starts as int 0, so storing 0 under a new key would look like no change without
    // `isNew`.
    _isDirty |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { _isDirty |= _values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
    _values.clear();
    _isDirty = true;
}

std::string Preferences::Text() const {
    JsonValue stored = JsonValue::object();
    for (const auto& [key, value] : _values) {
        if (const auto* number = std::get_if<int>(&value)) stored[key] = *number;
        // The library writes a whole float as 3.0, not 3, so it is loaded again as a float and not
        // as an int.
        if (const auto* number = std::get_if<float>(&value)) stored[key] = ShortestDouble(*number);
        if (const auto* text = std::get_if<std::string>(&value)) stored[key] = *text;
    }
    return stored.dump(2, ' ', false, JsonValue::error_handler_t::replace) + "\n";
}

bool Preferences::Flush() {
    if (!_isDirty) return true;
    const std::string text = Text();
    const auto replace = [&](const char* name) {
        return _files.WriteAndSync(_folder + kTemporary, text) && _files.Rename(_folder + kTemporary, _folder + name);
    };
    // The chain stops at the first failure. The backup is replaced only after the main file is in
    // place, so one of them is whole at each moment. After a failure the store stays dirty and the
    // next Flush tries again; a read-only store writes nothing and reports failure.
    _isDirty = _isReadOnly ||
               !(_files.MakeFolder(_folder) && replace(kFile) && replace(kBackup) && _files.SyncFolder(_folder));
    if (_isDirty) Log::Error("The preferences could not be saved in {}", _folder);
    return !_isDirty;
}

}  // namespace julienne
