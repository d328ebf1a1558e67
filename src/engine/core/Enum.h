#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members can be named and parsed at run time. Values are decimal literals:
///     NAMED_ENUM(MoverType, Default = 0, New = 1);
#define NAMED_ENUM(Name, ...)                                                             \
    enum class Name : int { __VA_ARGS__ };                                                \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

/// The same inside a class.
#define NESTED_NAMED_ENUM(Name, ...)                                            \
    enum class Name : int { __VA_ARGS__ };                                      \
    friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

namespace julienne {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;

private:
    std::vector<Member> _members;
};

/// The member's name, or its number as text when no member has that value.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().Name(static_cast<int>(value));
}

/// By exact member name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<E>().Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace julienne
