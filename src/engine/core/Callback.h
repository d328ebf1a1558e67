#pragma once

#include <functional>
#include <utility>

namespace julienne {

/// Reports that some work is done. May be empty.
using Callback = std::function<void()>;

/// Calls a callback unless it is empty. Works on a copy, so the callback may replace or clear its own holder.
template <class... Parameters, class... Arguments>
void Call(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace julienne
