// The number reader on arbitrary text: never NaN, accepts nothing outside the number alphabet,
// and a sign in front of an unsigned number negates it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/NumberSyntax.h"

namespace {

bool IsUnsignedStart(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<long double> value = ReadNumber(text);
    if (!value) return 0;

    Require(!std::isnan(*value), "a number never reads as NaN");
    Require(text.find_first_not_of(" +-.0123456789Ee") == std::string_view::npos,
            "an accepted text holds only spaces, signs, digits, '.' and the exponent mark");
    if (IsUnsignedStart(text.front())) {
        const std::optional<long double> negated = ReadNumber("-" + std::string(text));
        Require(negated && *negated == -*value, "a leading '-' negates the value");
    }
    return 0;
}
