#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace julienne {

/// Checks on recorded lines (a log, the kit's calls): a line matches a part when it contains it.

inline bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

inline int CountLines(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

/// Whether lines match each part in the order given, each after the line that matched the previous one.
inline bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
    size_t at = 0;
    for (const std::string& part : parts) {
        while (at < lines.size() && lines[at].find(part) == std::string::npos) ++at;
        if (at == lines.size()) return false;
        ++at;
    }
    return true;
}

}  // namespace julienne
