/*
 * Takes a query apart into name and value pairs, and encodes single texts for one. ParseQuery cuts
 * at '&' and '=' first and decodes each part afterwards, so an encoded %26 or %3D stays data and
 * never splits a pair.
 */
#include "params/QueryText.h"

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
                   HexDigitValue(text[i + 2]) >= 0) {
            // For %2F this is 2 * 16 + 15 = 47, the '/'; the two digits are then skipped.
            decoded += static_cast<char>(HexDigitValue(text[i + 1]) * 16 +
                                         HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

bool StaysAsIs(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == ',';
}

}  // namespace

TNamedValues ParseQuery(std::string_view query) {
    if (!query.empty() && (query.front() == '?' || query.front() == '#')) query.remove_prefix(1);
    TNamedValues pairs;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view piece = query.substr(0, end);
        // Without a further '&' the whole rest is removed, which ends the loop; npos + 1 would
        // wrap to 0 and remove nothing.
        query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
        if (piece.empty()) continue;
        // Only the first '=' splits: "a=b=c" gives the value "b=c".
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            pairs.push_back({Decode(piece), {}});
        } else {
            pairs.push_back({Decode(piece.substr(0, equals)), Decode(piece.substr(equals + 1))});
        }
    }
    return pairs;
}

std::string EncodeQueryText(std::string_view text) {
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (StaysAsIs(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // char may be signed, and a negative one would give a negative index below; as
            // unsigned, 0xE9 gives 14 and 9, so %E9.
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 15];
        }
    }
    return encoded;
}
