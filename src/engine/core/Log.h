#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace julienne {

enum class LogLevel { Info, Warning, Error };

/// The game's log; it goes to standard error unless a sink takes it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Arguments>
    static void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }
    template <class... Arguments>
    static void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }
    template <class... Arguments>
    static void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

    static void Write(LogLevel level, std::string_view line);
    /// Returns the sink that it replaces; an empty one means standard error.
    static Sink SetSink(Sink sink);
    /// Errors logged since the process started.
    static int ErrorCount();
};

/// For broken invariants only: prints the reason and the call stack, and aborts.
[[noreturn]] void Fatal(std::string_view reason);

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace julienne
