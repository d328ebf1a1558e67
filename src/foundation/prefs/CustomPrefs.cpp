/*
 * Turns typed reads and writes into calls on the current `Preferences`, which is looked up afresh
 * for each call instead of being held. Numbers and strings pass straight through, while booleans
 * go by way of the int pair and dates by way of the string pair. A write therefore changes the
 * store first and flushes it only on request.
 */
#include "foundation/prefs/CustomPrefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace julienne {

namespace {
Preferences& Store() { return Preferences::Current(); }

// Runs after the write, so that the flush includes it. `Flush` takes no key: it is a request to
// the store as a whole.
void SaveIf(bool saveImmediately) {
    if (saveImmediately) Store().Flush();
}
}  // namespace

void CustomPrefs::SetInt(std::string_view key, int value, bool saveImmediately) {
    Store().SetInt(key, value);
    SaveIf(saveImmediately);
}

void CustomPrefs::SetFloat(std::string_view key, float value, bool saveImmediately) {
    Store().SetFloat(key, value);
    SaveIf(saveImmediately);
}

void CustomPrefs::SetString(std::string_view key, std::string value, bool saveImmediately) {
    Store().SetString(key, std::move(value));
    SaveIf(saveImmediately);
}

void CustomPrefs::SetBool(std::string_view key, bool value, bool saveImmediately) {
    SetInt(key, value ? 1 : 0, saveImmediately);
}

void CustomPrefs::SetDate(std::string_view key, DateTime value, bool saveImmediately) {
    SetString(key, value.ToText(), saveImmediately);
}

int CustomPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }

float CustomPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

std::string CustomPrefs::GetString(std::string_view key, std::string defaultValue) {
    return Store().GetString(key, std::move(defaultValue));
}

bool CustomPrefs::GetBool(std::string_view key, bool defaultValue) {
    // One lookup has to tell an absent key from a stored false, which is 0; a default of 0 would
    // merge the two.
    const int stored = GetInt(key, kBoolAbsent);
    return stored == kBoolAbsent ? defaultValue : stored == 1;
}

DateTime CustomPrefs::GetDate(std::string_view key, DateTime defaultValue) {
    const std::string text = GetString(key);
    // An empty text gives the default silently; only a text that is there and fails to parse is
    // worth a warning.
    if (text.empty()) return defaultValue;
    if (const std::optional<DateTime> date = DateTime::FromText(text)) return *date;
    Log::Warning("The stored date \"{}\" is damaged (\"{}\"); the default is used", key, text);
    return defaultValue;
}

bool CustomPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void CustomPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
    Store().Flush();
}

void CustomPrefs::DeleteAll() {
    Store().DeleteAll();
    Store().Flush();
}

void CustomPrefs::Save() { Store().Flush(); }

}  // namespace julienne
