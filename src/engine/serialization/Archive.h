#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"

namespace julienne {

class Asset;
class Template;
struct Color;
struct Vector2;
struct Vector3;

/// Reads or writes one JSON value. A record lists its fields once, for both directions:
///
///     void Fields(Archive& archive) { archive("name", name)("costs", costs); }
///
/// Fields are written in the order listed. On reading, an absent or null field keeps its value, and one of the wrong
/// type keeps its value and is reported. Supported are:
/// - bool, int, int64, float, double, text; enumerations (written as integers; named ones are also read by name);
/// - `Vector2`, `Vector3` (`[x, y, z]`), `Color` ("#RRGGBB" or "#RRGGBBAA"), and any record with `Fields`;
/// - `std::vector`; `std::pair` (`[first, second]`, so a vector of pairs is a table that keeps its order);
/// - `std::optional`, which tells an absent list from an empty one and shows null entries of a list;
/// - `Template` by name, and `std::shared_ptr` to an asset (or an interface of one) by key or written in place;
/// - `std::shared_ptr` to a plain record, written in place.
class Archive {
public:
    struct Document;

    template <class T>
    Archive& operator()(std::string_view name, T& value) {
        if (std::optional<Archive> field = Field(name)) field->Transfer(value);
        return *this;
    }

    bool IsReading() const;
    /// Whether the record being read has this field, and not as null.
    bool Has(std::string_view name) const;
    /// Reports a fault in what was read, naming its place.
    void Fail(std::string_view problem) const;

    void Transfer(bool& value);
    void Transfer(int& value);
    void Transfer(std::int64_t& value);
    void Transfer(float& value);
    void Transfer(double& value);
    void Transfer(std::string& value);
    void Transfer(Vector2& value);
    void Transfer(Vector3& value);
    void Transfer(Color& value);
    void Transfer(Template& value);

    template <class T>
    void Transfer(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            if constexpr (NamedEnum<T>) {
                TransferNamed(number, EnumTable::Of<T>());
            } else {
                Transfer(number);
            }
            value = static_cast<T>(number);
        } else if (BeginRecord()) {
            value.Fields(*this);
            EndRecord();
        }
    }

    template <class T>
    void Transfer(std::vector<T>& list) {
        const std::optional<size_t> size = BeginList(list.size());
        if (!size) return;
        if (IsReading()) list = std::vector<T>(*size);
        for (size_t i = 0; i < *size; ++i) {
            std::optional<Archive> item = Item(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = list[i];
                if (item) item->Transfer(flag);
                list[i] = flag;
            } else if (item) {
                item->Transfer(list[i]);
            }
        }
    }

    template <class First, class Second>
    void Transfer(std::pair<First, Second>& pair) {
        if (!BeginTuple(2)) return;
        if (std::optional<Archive> first = Item(0)) first->Transfer(pair.first);
        if (std::optional<Archive> second = Item(1)) second->Transfer(pair.second);
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        const bool wasEmpty = !value;
        if (wasEmpty && IsReading()) value.emplace();
        if (value) Transfer(*value);
        if (wasEmpty && _isWrongType) value.reset();
    }

    template <class T>
    void Transfer(std::shared_ptr<T>& pointer) {
        using Plain = std::remove_const_t<T>;
        if constexpr (std::is_base_of_v<Asset, Plain> || std::is_abstract_v<Plain>) {
            TransferAsset(pointer);
        } else {
            if (IsReading()) pointer = std::make_shared<Plain>();
            if (pointer) Transfer(const_cast<Plain&>(*pointer));
        }
    }

    // For `Json` and `Assets`.
    using AssetMaker = std::shared_ptr<Asset> (*)();
    /// Null for a class that cannot be made.
    template <class T>
    static AssetMaker MakerOf() {
        if constexpr (std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>) {
            return []() -> std::shared_ptr<Asset> { return std::make_shared<std::remove_const_t<T>>(); };
        } else {
            return nullptr;
        }
    }
    Archive(Document& document, void* value, std::string path);
    bool IsWrongType() const { return _isWrongType; }

private:
    template <class T>
    void TransferAsset(std::shared_ptr<T>& pointer) {
        using AnyAsset = std::conditional_t<std::is_void_v<T>, T, Asset>;  // need not be complete before this is used
        if (!IsReading()) return WriteAsset(dynamic_cast<const AnyAsset*>(pointer.get()));
        const std::shared_ptr<AnyAsset> asset = ReadAsset(MakerOf<T>());
        pointer = std::dynamic_pointer_cast<T>(asset);
        if (asset && !pointer) FailOnAssetClass(typeid(T));
    }

    std::optional<Archive> Field(std::string_view name);
    std::optional<Archive> Item(size_t index);
    bool BeginRecord();
    void EndRecord();
    std::optional<size_t> BeginList(size_t sizeToWrite);
    bool BeginTuple(size_t size);
    void TransferNamed(int& value, const EnumTable& names);
    void WriteAsset(const Asset* asset);
    std::shared_ptr<Asset> ReadAsset(AssetMaker maker);
    void FailOnAssetClass(const std::type_info& wanted) const;
    /// Reports a value of another kind, and says whether it is the right one.
    bool Expect(bool isRightKind, std::string_view kind);

    Document* _document;
    /// A value of the JSON library, which stays out of this header.
    void* _value;
    std::string _path;
    std::vector<std::string> _fieldsSeen;
    bool _isWrongType = false;
};

}  // namespace julienne
