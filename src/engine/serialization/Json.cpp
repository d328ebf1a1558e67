/*
 * Moves records between JSON text and archives. ParseJson wraps the library's parser and turns its
 * exceptions into a reason in plain text. ReadWith and WriteWith then wrap the JSON value in an
 * archive and hand that to a callback, which transfers the record.
 */
#include "engine/serialization/Json.h"

#include <charconv>

#include "engine/serialization/Document.h"

namespace julienne {

std::optional<JsonValue> ParseJson(std::string_view text, std::string& problem) {
    constexpr int kMaxDepth = 64;
    bool isTooDeep = false;
    // Returning false drops the value. Depth 64 passes; 65 sets the flag, and everything after it
    // is dropped too, so the tree stays shallow.
    const auto keepShallow = [&](int depth, JsonValue::parse_event_t, JsonValue&) {
        isTooDeep |= depth > kMaxDepth;
        return !isTooDeep;
    };
    // The library says where a text is malformed only through its exception.
    try {
        JsonValue value = JsonValue::parse(text, keepShallow);
        if (!isTooDeep) return value;
        problem = "nested too deeply";
    } catch (const JsonValue::exception& error) {
        // The library's messages open with a bracketed id, which ends at the first space. Without
        // a space, npos + 1 wraps to 0 and the whole message is kept.
        const std::string_view message = error.what();
        problem = message.substr(message.find(' ') + 1);
    }
    return std::nullopt;
}

double ShortestDouble(float value) {
    char digits[32];
    double result = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, result);
    return result;
}

std::string JsonResult::Describe() const {
    std::string text;
    for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text;
}

JsonResult Json::ReadWith(std::string_view text, const std::function<void(Archive&)>& read) {
    std::string problem;
    std::optional<JsonValue> value = ParseJson(text, problem);
    if (!value) return {false, {problem}};
    Archive::Document document;
    Archive archive(document, &*value, "");
    read(archive);
    return {!archive.IsWrongType(), std::move(document.problems)};
}

std::string Json::WriteWith(const std::function<void(Archive&)>& write, bool indented) {
    JsonValue value;
    Archive::Document document{.isReading = false};
    Archive archive(document, &value, "");
    write(archive);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(indented ? 2 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

}  // namespace julienne
