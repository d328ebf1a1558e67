/*
 * Moves values between C++ objects and a JSON tree, with one routine per type for both directions.
 * When writing, most Transfer overloads store the value first and then run the same check and read
 * as when reading, which gives the value back unchanged. Field and Item make a child Archive for
 * each nested value, with a longer path and its own error flag, while all of them share one
 * Document that holds the direction and the list of problems. A fault is added to that list and
 * reading goes on, so one pass can report several.
 */
#include "engine/serialization/Archive.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Service.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Document.h"

namespace julienne {

namespace {

JsonValue& Value(void* value) { return *static_cast<JsonValue*>(value); }

/// Whole numbers may be written with a fraction of zero.
std::optional<std::int64_t> AsInteger(const JsonValue& value) {
    // Just under 2^53, about 9.007e15, up to which a double holds every whole number.
    constexpr double kLargestExact = 9e15;
    // An unsigned number also counts as an integer below, so 9223372036854775808 is refused here
    // before it could turn negative.
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) return std::nullopt;
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    // 3.0 passes as 3 and 3.5 is refused. The limit also keeps infinity and numbers like 1e300
    // away from the cast, which is undefined for them.
    if (number != std::trunc(number) || std::abs(number) > kLargestExact) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<Color> AsColor(const JsonValue& value) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // For "#FFC53180" the shift leaves FFC531 as the colour, and the last byte, 0x80, gives an
    // alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

}  // namespace

Archive::Archive(Document& document, void* value, std::string path)
    : _document(&document), _value(value), _path(std::move(path)) {}

bool Archive::IsReading() const { return _document->isReading; }

bool Archive::Has(std::string_view name) const {
    const JsonValue& record = Value(_value);
    const auto field = record.find(std::string(name));
    return field != record.end() && !field->is_null();
}

void Archive::Fail(std::string_view problem) const {
    _document->problems.push_back(_path.empty() ? std::string(problem) : fmt::format("{}: {}", _path, problem));
}

// The flag tells of the latest check only, so a caller must look at it before the next one. A bad
// field sets the flag of its own child Archive and not that of the record around it.
bool Archive::Expect(bool isRightKind, std::string_view kind) {
    if (!isRightKind) Fail(fmt::format("expected {}", kind));
    _isWrongType = !isRightKind;
    return isRightKind;
}

std::optional<Archive> Archive::Field(std::string_view name) {
    // Noted before the test for null, so that EndRecord does not call a known field unknown
    // because it is null.
    if (_document->rejectsUnknownFields) _fieldsSeen.emplace_back(name);
    if (IsReading() && !Has(name)) return std::nullopt;
    // When writing, the index adds the field as null, and it stays null if nothing is stored, as
    // for an empty std::optional. A field "costs" inside "shop" gets the path "shop.costs".
    return Archive(*_document, &Value(_value)[std::string(name)],
                   fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", name));
}

std::optional<Archive> Archive::Item(size_t index) {
    JsonValue& item = Value(_value)[index];
    if (IsReading() && item.is_null()) return std::nullopt;
    return Archive(*_document, &item, fmt::format("{}[{}]", _path, index));
}

bool Archive::BeginRecord() {
    if (!IsReading()) Value(_value) = JsonValue::object();
    return Expect(Value(_value).is_object(), "a record");
}

void Archive::EndRecord() {
    if (!_document->rejectsUnknownFields) return;
    for (const auto& field : Value(_value).items()) {
        // Names that start with '$', such as "$type" and "$key", describe the record itself and
        // are not fields.
        if (!field.key().starts_with('$') && std::ranges::count(_fieldsSeen, field.key()) == 0) {
            Fail(fmt::format("unknown field \"{}\"", field.key()));
        }
    }
}

std::optional<size_t> Archive::BeginList(size_t sizeToWrite) {
    // The list starts as that many nulls, which Item then fills by index.
    if (!IsReading()) Value(_value) = JsonValue::array_t(sizeToWrite);
    return Expect(Value(_value).is_array(), "a list") ? std::optional(Value(_value).size()) : std::nullopt;
}

bool Archive::BeginTuple(size_t size) {
    const std::optional<size_t> found = BeginList(size);
    // The size must match exactly: [1, 2] for a Vector3 is reported and changes no axis, while [1,
    // null, 3] leaves only y as it was.
    return found && Expect(*found == size, fmt::format("a list of {}", size));
}

void Archive::Transfer(bool& value) {
    if (!IsReading()) Value(_value) = value;
    if (Expect(Value(_value).is_boolean(), "true or false")) value = Value(_value).get<bool>();
}

void Archive::Transfer(std::int64_t& value) {
    if (!IsReading()) Value(_value) = value;
    const std::optional<std::int64_t> number = AsInteger(Value(_value));
    if (Expect(number.has_value(), "a whole number")) value = *number;
}

void Archive::Transfer(int& value) {
    std::int64_t wide = value;
    Transfer(wide);
    // Read as 64 bits first, so 3000000000 is reported as too large instead of being cut short.
    // Testing the flag avoids a second report for something that was no whole number.
    if (!_isWrongType && Expect(std::in_range<int>(wide), "a number that fits 32 bits")) value = static_cast<int>(wide);
}

void Archive::Transfer(double& value) {
    if (!IsReading()) Value(_value) = value;
    if (Expect(Value(_value).is_number(), "a number")) value = Value(_value).get<double>();
}

void Archive::Transfer(float& value) {
    if (!IsReading()) {
        // Plain widening would store 0.1f as 0.10000000149011612.
        Value(_value) = ShortestDouble(value);
        return;
    }
    double wide = value;
    Transfer(wide);
    // A double such as 1e39 lies beyond the float range, about 3.4e38, and casting it would be
    // undefined.
    if (!_isWrongType && Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number")) {
        value = static_cast<float>(wide);
    }
}

void Archive::Transfer(std::string& value) {
    if (!IsReading()) Value(_value) = value;
    if (Expect(Value(_value).is_string(), "a text")) value = Value(_value).get<std::string>();
}

void Archive::Transfer(Vector2& value) {
    std::pair axes{value.x, value.y};
    Transfer(axes);
    value = {axes.first, axes.second};
}

void Archive::Transfer(Vector3& value) {
    if (!BeginTuple(3)) return;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::optional<Archive> item = Item(axis)) item->Transfer(value[axis]);
    }
}

void Archive::Transfer(Color& value) {
    if (!IsReading()) {
        // Going through bytes rounds each channel to one of 256 steps. Alpha is always written,
        // though six digits are accepted on reading.
        const Color32 bytes = value;
        Value(_value) = fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
        return;
    }
    const std::optional<Color> color = AsColor(Value(_value));
    if (Expect(color.has_value(), "a colour such as \"#FFC531\"")) value = *color;
}

void Archive::Transfer(Template& value) {
    std::string name = value.Name();
    Transfer(name);
    // Replaced only when the name differs, because Named carries no build function and would drop
    // the one this value may hold.
    if (name != value.Name()) value = Template::Named(name);
}

void Archive::TransferNamed(int& value, const EnumTable& names) {
    // Writing uses the number. When reading, a number is taken as it is, without a look at the
    // table.
    if (!IsReading() || !Value(_value).is_string()) return Transfer(value);
    const std::optional<int> member = names.Value(Value(_value).get<std::string>());
    if (Expect(member.has_value(), "a number or the name of a member")) value = *member;
}

void Archive::WriteAsset(const Asset* asset) {
    // The value stays null, which a later read treats as absent.
    if (!asset) return;
    if (!asset->AssetKey().empty()) {
        Value(_value) = asset->AssetKey();
        return;
    }
    Value(_value) = {{"$type", TypeName(typeid(*asset))}};
    // Fields is called directly, since Transfer would begin a new record and wipe out "$type". It
    // is not const because the same method also reads, hence the cast.
    const_cast<Asset*>(asset)->Fields(*this);
}

std::shared_ptr<Asset> Archive::ReadAsset(AssetMaker maker) {
    AssetStore& store = Service<AssetStore>();
    if (Value(_value).is_string()) {
        const auto key = Value(_value).get<std::string>();
        // Reported here with the place of the reference; Load then returns null for the missing
        // key.
        if (!store.Exists(key)) Fail(fmt::format("there is no asset \"{}\"", key));
        return store.Load(key, maker);
    }
    if (!Expect(Value(_value).is_object(), "an asset's key or a record")) return nullptr;
    std::string problem;
    const std::shared_ptr<Asset> asset = store.Make(Value(_value), maker, problem);
    if (!asset) {
        Fail(problem);
        return nullptr;
    }
    Transfer(*asset);
    // Called once the fields are in. No key is set, so such an asset is written back in place.
    asset->OnLoaded();
    return asset;
}

void Archive::FailOnAssetClass(const std::type_info& wanted) const { Fail("expected a " + TypeName(wanted)); }

}  // namespace julienne
