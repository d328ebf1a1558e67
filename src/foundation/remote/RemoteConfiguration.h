#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serialization/Json.h"

namespace julienne {

struct BraskKitGameConfig;

/// Copies the kit's remote game configuration into the settings assets and the player profile, once per start, in
/// the loading scene. Values that the remote data leaves out keep the record's defaults, which are applied too.
///
/// Thirteen fields are JSON texts that each replace a table of the subsystem that owns it. That subsystem plugs in its
/// receiver with `SetReceiver`; a text is applied in its fixed place in the order, and only when it has a receiver.
/// A text that is not JSON is reported with the field's name and skipped, and everything else is still applied.
class RemoteConfiguration {
public:
    /// The table fields, in the order in which they are applied. Only one of the two recipe texts is read.
    static const std::vector<std::string_view>& TableFields();

    /// Makes `apply` the receiver of the table in `field`; it gets the record read from the text.
    template <class T>
    static void SetReceiver(std::string_view field, std::function<void(const T&)> apply) {
        SetTextReceiver(field, [field = std::string(field), apply](const std::string& text) {
            ParseAndApply<T>(field, text, apply);
        });
    }
    static bool HasReceiver(std::string_view field);
    /// Set by the recipe manager: whether the random recipe schedule is the one in force.
    static void SetUseRandomDataReceiver(std::function<void(bool)> apply);

    /// The whole record, in its fixed order.
    static void Apply(const BraskKitGameConfig& config);

    /// Reads a record from `text` and hands it to `apply`. Nothing happens for an absent or empty text. A text that
    /// is not a JSON object is reported with the field's name and skipped; fields of the wrong type inside it are
    /// reported and keep their defaults, and the record is applied.
    template <class T>
    static bool ParseAndApply(std::string_view field, const std::optional<std::string>& text,
                              const std::function<void(const T&)>& apply) {
        if (!text || text->empty()) return false;
        T record{};
        const JsonResult result = Json::Read(*text, record);
        if (!result.parsed) {
            Log::Warning("The remote {} is not JSON of its record ({}); its table is left as it was", field,
                         result.Describe());
            return false;
        }
        if (!result.problems.empty()) Log::Warning("The remote {} is partly damaged: {}", field, result.Describe());
        if (apply) apply(record);
        return true;
    }

private:
    static void SetTextReceiver(std::string_view field, std::function<void(const std::string&)> receiver);
    /// Hands a table's text to its receiver, if both are there.
    static void ApplyTable(std::string_view field, const std::optional<std::string>& text);
};

}  // namespace julienne
