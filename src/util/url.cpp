/*
 * Takes addresses apart and puts them together again, with the query as an ordered list of
 * parameters. SplitUri cuts the text, ParseQueryString and EncodeQueryString turn the query into
 * parameters and back, and the two editing functions are built on these. Parameters are held
 * decoded, and encoding happens only when the text is built again.
 */
#include "util/url.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "util/format.h"

namespace game {
namespace {

bool IsSchemeChar(char c) {
    // The cast matters because the ctype functions are undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

// Returns the length of the scheme before the colon, or 0 when there is none: "app:p" gives 3,
// while "/a:b" and "app" give 0.
std::size_t SchemeLength(std::string_view url) {
    if (url.empty() || std::isalpha(static_cast<unsigned char>(url[0])) == 0) return 0;
    std::size_t i = 1;
    while (i < url.size() && IsSchemeChar(url[i])) ++i;
    return i < url.size() && url[i] == ':' ? i : 0;
}

bool IsUrlSafe(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.' ||
           c == '!' || c == '*' || c == '(' || c == ')';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

UriParts SplitUri(std::string_view url) {
    if (SchemeLength(url) == 0) {
        throw std::invalid_argument("url: \"" + std::string(url) + "\" is not an absolute address");
    }
    UriParts parts;
    // Whichever mark comes first decides: in "app:p#x?y" the '?' belongs to the fragment, so the
    // query stays empty.
    const std::size_t query_or_fragment = url.find_first_of("?#");
    parts.left_part = url.substr(0, query_or_fragment);
    if (query_or_fragment == std::string_view::npos) return parts;
    const std::size_t hash = url.find('#', query_or_fragment);
    if (url[query_or_fragment] == '?') {
        // In "app:p?a=1#x" the '?' is at 5 and the '#' at 9, so 9 - 5 - 1 = 3 characters, "a=1",
        // are taken.
        parts.query = url.substr(query_or_fragment + 1, hash == std::string_view::npos
                                                            ? std::string_view::npos
                                                            : hash - query_or_fragment - 1);
    }
    if (hash != std::string_view::npos) parts.fragment = url.substr(hash + 1);
    return parts;
}

// Keeps order and duplicates. "a=1&&b&c=" gives a with "1", a value "b" without key, and c with an
// empty value.
QueryString ParseQueryString(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    QueryString result;
    while (!query.empty()) {
        // The text is split before it is decoded, so an encoded %26 or %3D inside a value does not
        // cut it.
        const std::size_t amp = query.find('&');
        const std::string_view entry = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (entry.empty()) continue;
        // Only the first '=' separates, so "a=b=c" has the key "a" and the value "b=c".
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            result.push_back({std::nullopt, UrlDecode(entry)});
        } else {
            result.push_back({UrlDecode(entry.substr(0, equals)), UrlDecode(entry.substr(equals + 1))});
        }
    }
    return result;
}

std::string EncodeQueryString(const QueryString& query) {
    std::string text;
    for (const QueryParameter& parameter : query) {
        if (!text.empty()) text += '&';
        // An entry without key is written without '=', so that parsing it again yields no key
        // either.
        if (parameter.key) text += UrlEncode(*parameter.key) + '=';
        text += UrlEncode(parameter.value);
    }
    return text;
}

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (IsUrlSafe(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // Unsigned, so that the shift gives a valid index for bytes from 0x80 up: 0xC3 becomes
            // "%c3".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. A '%' without two hex digits after it is
            // kept as it stands, so "50%" comes back unchanged.
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

std::string RemoveQueryStringByKey(std::string_view url, std::string_view key) {
    // Answered here because SplitUri throws for an empty address.
    if (url.empty()) return {};
    QueryString query = ParseQueryString(SplitUri(url).query);
    // Removes every parameter whose decoded key matches exactly, case included. Entries without a
    // key never match, not even an empty key.
    std::erase_if(query, [key](const QueryParameter& parameter) { return parameter.key == key; });
    // The remaining parameters are encoded anew, so their spelling may change: "%20" comes back as
    // '+'.
    return ReplaceURIQueryString(url, query);
}

std::string ReplaceURIQueryString(std::string_view address, const QueryString& query) {
    // Only the left part is carried over, so the old query and the fragment are both dropped.
    std::string left_part = SplitUri(address).left_part;
    // Returning early keeps a lone '?' off the end.
    if (query.empty()) return left_part;
    return Format("{0}?{1}", left_part, EncodeQueryString(query));
}

}  // namespace game
