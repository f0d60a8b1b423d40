#pragma once
// The query of a web address as a form writes it (application/x-www-form-urlencoded): name=value
// pairs joined by '&', '+' for a space and %XX for any other byte. Plain C++, so that the page
// reads its address with the very code the window and the renderer use for their options.

#include <string>
#include <string_view>
#include <vector>

struct TNamedValue {
    std::string Name;
    std::string Value;

    bool operator==(const TNamedValue&) const = default;
};

using TNamedValues = std::vector<TNamedValue>;

// The pairs in the order written. One leading '?' or '#' is skipped; empty pieces ("&&") are
// dropped; a piece without '=' has an empty value. Names and values are decoded alike: '+' is a
// space, %XX (either case) that byte, and a '%' not followed by two hexadecimal digits stays
// as it is, as browsers read it. The bytes are kept as decoded, whatever they are.
TNamedValues ParseQuery(std::string_view query);

// `text` for one name or value: letters, digits, "-._~" and the "/" and "," the field and
// overlay texts use stay; a space becomes '+'; every other byte is %XX (upper case).
std::string EncodeQueryText(std::string_view text);
