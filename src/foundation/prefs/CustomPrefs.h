#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace julienne {

/// The game's only door to the preference store. It adds booleans (1 or 0) and dates (decimal text of
/// `DateTime::ToBinary`). Writes stay in memory unless `saveImmediately` is set; deleting always saves.
class CustomPrefs {
public:
    /// A boolean read finds this when its key is absent, and then gives the caller's default.
    static constexpr int kBoolAbsent = 1010;
    static inline const std::string DefaultStringValue;

    static void SetInt(std::string_view key, int value, bool saveImmediately = false);
    static void SetFloat(std::string_view key, float value, bool saveImmediately = false);
    static void SetString(std::string_view key, std::string value, bool saveImmediately = false);
    static void SetBool(std::string_view key, bool value, bool saveImmediately = false);
    static void SetDate(std::string_view key, DateTime value, bool saveImmediately = false);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string defaultValue = DefaultStringValue);
    /// 1 is true, an absent key (or a stored 1010) the default, any other number false.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    /// A stored text that is not a date is reported and gives the default.
    static DateTime GetDate(std::string_view key, DateTime defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace julienne
