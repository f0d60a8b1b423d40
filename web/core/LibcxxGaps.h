#pragma once
// What the C++20 library of Debian's emscripten (3.1.6, libc++ 13) lacks and the core uses:
// std::make_unique_for_overwrite and std::to_chars of a floating value. Force-included into
// every file the web core compiles, and only where the library has no such declarations of its
// own. musl's printf prints the exact binary value correctly rounded, as to_chars promises.

#include <charconv>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <version>

#if !defined(__cpp_lib_smart_ptr_for_overwrite)
namespace std {
template <class T>
    requires(!is_array_v<T>)
unique_ptr<T> make_unique_for_overwrite() {
    return unique_ptr<T>(new T);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_to_chars)
namespace std {
// Only the form the core calls: a long double, scientific or general, with a precision.
inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format,
                                int precision) {
    const int written =
        std::snprintf(first, static_cast<size_t>(last - first),
                      format == chars_format::scientific ? "%.*Le" : "%.*Lg", precision, value);
    if (written < 0 || written >= last - first) return {last, errc::value_too_large};
    return {first + written, errc{}};
}
}  // namespace std
#endif
