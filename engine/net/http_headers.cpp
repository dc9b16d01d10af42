/*
 * Parses HTTP response headers one raw line at a time into an ordered list and looks them up by
 * name. AddLine sorts each line into status line, continuation or field, and the order of calls
 * matters, since a continuation extends the last stored field and a status line empties the list.
 */
#include "engine/net/http_headers.h"

#include <algorithm>

namespace engine {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// ASCII letters only, so the result doesn't depend on the process locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [field, value] : fields_) {
        // With repeated fields the earliest wins; callers that need the later ones walk fields().
        if (SameName(field, name)) return value;
    }
    return std::nullopt;
}

void HttpHeaders::AddLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        fields_.clear();
        return;
    }
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        const std::string_view more = Trim(line);
        if (fields_.empty() || more.empty()) return;
        std::string& value = fields_.back().second;
        // The separator goes in only after existing text: "a" continued by " b" gives "a b", while
        // an empty value continued by " b" gives "b".
        if (!value.empty()) value += ' ';
        value += more;
        return;
    }
    // The first colon splits the line, so "Time: 10:30" keeps "10:30" whole as its value.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = Trim(line.substr(0, colon));
    if (name.empty()) return;
    fields_.emplace_back(std::string(name), std::string(Trim(line.substr(colon + 1))));
}

}  // namespace engine
