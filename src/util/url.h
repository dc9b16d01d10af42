#pragma once
// Query strings of absolute addresses: parsed into an ordered list of key/value pairs
// (percent-decoded, '+' read as a blank) and encoded back the way .NET's UrlEncode does
// (letters, digits and -_.!*() kept, a blank as '+', every other byte as %xx).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct QueryParameter {
    // None for an entry without '=' ("?flag"), which keeps only its value.
    std::optional<std::string> key;
    std::string value;

    bool operator==(const QueryParameter&) const = default;
};

using QueryString = std::vector<QueryParameter>;

struct UriParts {
    std::string left_part;  // scheme, authority and path
    std::string query;      // after '?', without it
    std::string fragment;   // after '#', without it
};

// Throws std::invalid_argument naming "url" when url does not start with a scheme.
UriParts SplitUri(std::string_view url);

// A leading '?' is skipped; empty entries between '&'s are dropped.
QueryString ParseQueryString(std::string_view query);
std::string EncodeQueryString(const QueryString& query);

std::string UrlEncode(std::string_view text);
// Malformed escapes stay as they are.
std::string UrlDecode(std::string_view text);

// The address without every entry whose key is exactly key (and without its fragment);
// an empty url comes back empty.
std::string RemoveQueryStringByKey(std::string_view url, std::string_view key);

// The address up to its path; when query has entries, followed by "?" and its encoded text.
std::string ReplaceURIQueryString(std::string_view address, const QueryString& query);

}  // namespace game
