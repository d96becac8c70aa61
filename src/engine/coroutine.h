#pragma once

// The standard coroutine types under their C++20 names. A standard library
// that still keeps them in <experimental/coroutine> (the browser build's) gets
// them brought into std, so the engine spells them one way everywhere.

#if __has_include(<coroutine>) && !defined(__EMSCRIPTEN__)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
