/*
 * Checks how raw header lines, handed to AddLine one by one, turn into name and value fields, and
 * how Get finds them again.
 */
#include "engine/net/http_headers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::HttpHeaders;
using Fields = std::vector<HttpHeaders::Field>;

// The order of lines matters: a continuation extends the field before it.
HttpHeaders Read(const std::vector<std::string>& lines) {
    HttpHeaders headers;
    for (const std::string& line : lines) headers.AddLine(line);
    return headers;
}

TEST(HttpHeaders, LinesBecomeTrimmedFieldsInArrivalOrder) {
    struct Case {
        std::vector<std::string> lines;
        Fields fields;
    };
    // Only the first colon separates, so "08:12:31" stays whole. Continuations are joined with one
    // space, and dropped if no field precedes them. The header lines of a new response replace
    // those of the interim one.
    const std::vector<Case> cases = {
        {{"HTTP/1.1 200 OK\r\n", "Date:  Tue, 15 Nov 1994 08:12:31 GMT \r\n", "\r\n"},
         {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}}},
        {{"Empty:\r\n", "Time: 08:12:31\r\n"}, {{"Empty", ""}, {"Time", "08:12:31"}}},
        {{"X-Long: one\r\n", " two\r\n", "\tthree\r\n"}, {{"X-Long", "one two three"}}},
        {{" orphan continuation\r\n", "no colon here\r\n", ": no name\r\n"}, {}},
        {{"HTTP/1.1 100 Continue\r\n", "X-Interim: 1\r\n", "\r\n", "HTTP/1.1 200 OK\r\n", "Date: d\r\n"},
         {{"Date", "d"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        EXPECT_EQ(Read(c.lines).fields(), c.fields);
    }
}

TEST(HttpHeaders, LookupIgnoresCaseAndTakesTheFirstField) {
    const HttpHeaders headers = Read({"Set-Cookie: a\r\n", "set-cookie: b\r\n", "Date: d\r\n"});
    EXPECT_EQ(headers.Get("SET-COOKIE"), "a");
    EXPECT_EQ(headers.Get("date"), "d");
    // A name must match in full: neither a shorter nor a longer one finds "Date".
    EXPECT_EQ(headers.Get("Dat"), std::nullopt);
    EXPECT_EQ(headers.Get("Dates"), std::nullopt);
}

}  // namespace
