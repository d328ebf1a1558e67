#pragma once

#include "engine/core/Log.h"
#include "engine/serialization/Json.h"
#include "foundation/prefs/PrefsProperty.h"

namespace julienne {

/// Reads and writes a record (see `Archive`) as JSON text under a preference key.
template <class T>
struct JsonPrefsCodec {
    /// An empty text gives the default. Text that is not JSON of a record is reported and gives the default; a field
    /// of the wrong type is reported and keeps its default, and the rest is read.
    static T Read(std::string_view key, T defaultValue) {
        const std::string text = CustomPrefs::GetString(key);
        if (text.empty()) return defaultValue;
        T record{};
        const JsonResult result = Json::Read(text, record);
        if (!result.parsed) {
            Log::Warning("The stored \"{}\" is damaged ({}); the default is used", key, result.Describe());
            return defaultValue;
        }
        if (!result) Log::Warning("The stored \"{}\" is partly damaged: {}", key, result.Describe());
        return record;
    }
    static void Write(std::string_view key, const T& value) { CustomPrefs::SetString(key, Json::Write(value), false); }
};

/// A record kept as JSON text under a preference key. A record without `==` counts as changed on every set.
template <class T>
class JsonSerializePrefsProperty : public PrefsProperty<T, JsonPrefsCodec<T>> {
public:
    using PrefsProperty<T, JsonPrefsCodec<T>>::PrefsProperty;

    /// The JSON text of the current value.
    std::string Serialize() const { return Json::Write(this->Value()); }
    static T Deserialize(std::string_view key, T defaultValue) {
        return JsonPrefsCodec<T>::Read(key, std::move(defaultValue));
    }
};

}  // namespace julienne
