/*
 * Sends log lines to the one sink of the process, or to standard error while none is set. Fatal
 * errors bypass the sink, so their reason and call stack reach standard error whatever is
 * installed.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace julienne {

namespace {

Log::Sink currentSink;
int errorCount = 0;

void Print(std::string_view prefix, std::string_view line) {
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // Counted before the sink is consulted, so errors that a sink takes count as well.
    if (level == LogLevel::Error) ++errorCount;
    if (currentSink) return currentSink(level, line);
    Print(level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : ""), line);
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

int Log::ErrorCount() { return errorCount; }

void Fatal(std::string_view reason) {
    Print("fatal: ", reason);
    constexpr int kMaxFrames = 48;
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), STDERR_FILENO);
    std::abort();
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence the free; it returns null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    // Removes each scope wherever it occurs, so template arguments are shortened too.
    for (const std::string_view scope : {"julienne::", "content::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

}  // namespace julienne
