#pragma once
// What the C++20 library of Debian's emscripten (3.1.6, libc++ 13) lacks and the core uses:
// std::bit_cast, std::make_unique_for_overwrite and std::to_chars of floating values. Force-included into every file the web
// core compiles, and only where the library has no such declarations of its own. musl's printf
// prints the exact binary value correctly rounded, as the to_chars forms below promise.

#include <charconv>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
             is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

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
namespace vortelin_gaps {
inline to_chars_result PrintInto(char* first, char* last, const char* format, int precision,
                                 long double value) {
    const int written = std::snprintf(first, static_cast<size_t>(last - first), format, precision,
                                      value);
    if (written < 0 || written >= last - first) return {last, errc::value_too_large};
    return {first + written, errc{}};
}
}  // namespace vortelin_gaps

// Only the forms the core calls: scientific or general with a precision.
inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format,
                                int precision) {
    return vortelin_gaps::PrintInto(first, last,
                                    format == chars_format::scientific ? "%.*Le" : "%.*Lg",
                                    precision, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    return to_chars(first, last, static_cast<long double>(value), format, precision);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format,
                                int precision) {
    return to_chars(first, last, static_cast<long double>(value), format, precision);
}
}  // namespace std
#endif
