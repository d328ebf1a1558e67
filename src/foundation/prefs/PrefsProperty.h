#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/reactive/Observable.h"
#include "foundation/prefs/CustomPrefs.h"

namespace julienne {

/// A reactive value kept under one preference key. It reads the key once, when it is made; each new value is written
/// to the key (without saving) before the subscribers hear of it. Setting an equal value writes and tells nothing.
/// `Codec` gives `static T Read(std::string_view key, T defaultValue)` and `static void Write(std::string_view key,
/// const T& value)`.
template <class T, class Codec>
class PrefsProperty {
public:
    using Handler = typename Observable<T>::Handler;

    PrefsProperty(std::string key, T defaultValue)
        : _currentPrefsKey(std::move(key)), _value(Codec::Read(_currentPrefsKey, std::move(defaultValue))) {}
    PrefsProperty(const PrefsProperty&) = delete;
    PrefsProperty& operator=(const PrefsProperty&) = delete;

    const T& Value() const { return _value.Value(); }
    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == _value.Value()) return;
        }
        Codec::Write(_currentPrefsKey, value);
        _value.SetAndNotify(std::move(value));
    }

    /// Delivers the current value inside this call, then every change.
    Subscription Subscribe(Owner owner, Handler handler) const { return _value.Subscribe(owner, std::move(handler)); }
    Subscription OnChange(Owner owner, Handler handler) const { return _value.OnChange(owner, std::move(handler)); }
    const Observable<T>& AsObservable() const { return _value; }

    const std::string& CurrentPrefsKey() const { return _currentPrefsKey; }

private:
    std::string _currentPrefsKey;
    Observable<T> _value;
};

struct IntPrefsCodec {
    static int Read(std::string_view key, int value) { return CustomPrefs::GetInt(key, value); }
    static void Write(std::string_view key, int value) { CustomPrefs::SetInt(key, value, false); }
};
struct FloatPrefsCodec {
    static float Read(std::string_view key, float value) { return CustomPrefs::GetFloat(key, value); }
    static void Write(std::string_view key, float value) { CustomPrefs::SetFloat(key, value, false); }
};
struct BoolPrefsCodec {
    static bool Read(std::string_view key, bool value) { return CustomPrefs::GetBool(key, value); }
    static void Write(std::string_view key, bool value) { CustomPrefs::SetBool(key, value, false); }
};
struct StringPrefsCodec {
    static std::string Read(std::string_view key, std::string value) {
        return CustomPrefs::GetString(key, std::move(value));
    }
    static void Write(std::string_view key, const std::string& value) { CustomPrefs::SetString(key, value, false); }
};
struct DatePrefsCodec {
    static DateTime Read(std::string_view key, DateTime value) { return CustomPrefs::GetDate(key, value); }
    static void Write(std::string_view key, DateTime value) { CustomPrefs::SetDate(key, value, false); }
};

using IntPrefsProperty = PrefsProperty<int, IntPrefsCodec>;
using FloatPrefsProperty = PrefsProperty<float, FloatPrefsCodec>;
using BoolPrefsProperty = PrefsProperty<bool, BoolPrefsCodec>;
using StringPrefsProperty = PrefsProperty<std::string, StringPrefsCodec>;
using DateTimePrefsProperty = PrefsProperty<DateTime, DatePrefsCodec>;

}  // namespace julienne
