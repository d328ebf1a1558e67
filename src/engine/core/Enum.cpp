/*
 * Rebuilds an enumeration's names and values from the source text of its member list, then answers
 * lookups in both directions by linear search in declaration order.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <sstream>

#include "engine/core/Log.h"

namespace julienne {

EnumTable::EnumTable(std::string_view declaration) {
    std::string compact(declaration);
    std::erase(compact, ' ');
    std::istringstream entries(compact);
    // Wide, so that stepping past a last member of the largest int does not overflow.
    std::int64_t value = 0;
    // The step after each entry mirrors the language's own numbering: "A = 3, B" gives B the value
    // 4, and a first member without a literal gets 0.
    for (std::string entry; std::getline(entries, entry, ','); ++value) {
        const size_t equals = entry.find('=');
        if (equals != std::string::npos) {
            const char* end = entry.data() + entry.size();
            if (std::from_chars(entry.data() + equals + 1, end, value).ptr != end) {
                Fatal("the value of a named enumeration's member must be a decimal literal: " + entry);
            }
        }
        _members.push_back({entry.substr(0, equals), static_cast<int>(value)});
    }
}

std::string EnumTable::Name(int value) const {
    // When members share a value, the one declared first gives the name.
    const auto member = std::ranges::find(_members, value, &Member::value);
    return member == _members.end() ? std::to_string(value) : member->name;
}

std::optional<int> EnumTable::Value(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member == _members.end() ? std::nullopt : std::optional(member->value);
}

}  // namespace julienne
