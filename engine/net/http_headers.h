#pragma once
// The header fields of an HTTP response, in the order they came. Names compare without
// regard to case, as HTTP wants ("Date", "date" and "DATE" are one field).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;  // name as sent, value trimmed

    // The value of the first field called name.
    std::optional<std::string> Get(std::string_view name) const;
    const std::vector<Field>& fields() const { return fields_; }

    // Takes one raw header line as it came off the wire ("Date: Tue, ...\r\n"). A status
    // line starts a new response (after "100 Continue", say) and clears what came before;
    // a line starting with a space or a tab continues the previous field's value; other
    // lines without a colon, and the empty line that ends the headers, are ignored.
    void AddLine(std::string_view line);

private:
    std::vector<Field> fields_;
};

}  // namespace engine
