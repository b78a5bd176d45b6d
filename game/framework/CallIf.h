#pragma once
// Calls an optional callback (an empty one does nothing).
#include <utility>

template <typename F, typename... A>
void callIf(const F& fn, A&&... args) {
    if (fn) fn(std::forward<A>(args)...);
}
