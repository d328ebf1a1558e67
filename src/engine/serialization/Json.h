#pragma once

#include "engine/serialization/Archive.h"

namespace julienne {

/// How reading a JSON text went.
struct JsonResult {
    /// False when the text is not JSON, or not of the right kind at the top; nothing has been changed then.
    bool parsed = false;
    /// Each names the field at fault.
    std::vector<std::string> problems;

    /// True when there was no problem at all.
    explicit operator bool() const { return parsed && problems.empty(); }
    std::string Describe() const;
};

/// Records (see `Archive`) to and from JSON text. It logs nothing: the caller knows what a fault means.
class Json {
public:
    /// Reads over `record`. Unknown fields are ignored.
    template <class T>
    static JsonResult Read(std::string_view text, T& record) {
        return ReadWith(text, [&](Archive& archive) { archive.Transfer(record); });
    }
    /// The record, if the text is read without any problem.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        T record{};
        return Read(text, record) ? std::optional(std::move(record)) : std::nullopt;
    }
    /// Compact, unless `indented`.
    template <class T>
    static std::string Write(const T& record, bool indented = false) {
        return WriteWith([&](Archive& archive) { archive.Transfer(const_cast<T&>(record)); }, indented);
    }

private:
    static JsonResult ReadWith(std::string_view text, const std::function<void(Archive&)>& read);
    static std::string WriteWith(const std::function<void(Archive&)>& write, bool indented);
};

}  // namespace julienne
