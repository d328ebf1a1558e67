#pragma once

namespace julienne {

/// Whether the testers' tools are available: always in debug builds, and in any build while the debug overlay is
/// forced on (from the start of the process until the remote configuration says otherwise).
class CustomDebug {
public:
    /// The build symbol of debug builds.
    static constexpr const char* DEFINE_DEBUG = "DEBUG_TARGET";

    static bool Enable();
};

}  // namespace julienne
