#pragma once
// The bits of one trivially copyable value read as another type of the same size: std::bit_cast,
// which the C++ library of WebAssembly builds (emscripten's libc++ 14) lacks; GCC, Clang and
// MSVC all have the built-in it is made of.

#include <type_traits>

template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}
