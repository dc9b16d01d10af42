/*
 * Tests splitting an address, parsing and encoding its query, and two functions that combine these
 * steps to remove a key or replace the query. A query is an ordered list of pairs, in which a part
 * without an equals sign has no key, only a value.
 */
#include "util/url.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(Url, SplitsAnAddressAtItsQueryAndFragment) {
    const game::UriParts parts = game::SplitUri("https://example.com/a/b?x=1&y=2#top");
    EXPECT_EQ(parts.left_part, "https://example.com/a/b");
    EXPECT_EQ(parts.query, "x=1&y=2");
    EXPECT_EQ(parts.fragment, "top");
    // The fragment starts at the first hash, so a question mark after it belongs to the fragment.
    const game::UriParts hash_first = game::SplitUri("http://h/p#frag?notquery");
    EXPECT_EQ(hash_first.left_part, "http://h/p");
    EXPECT_EQ(hash_first.query, "");
    EXPECT_EQ(hash_first.fragment, "frag?notquery");
    EXPECT_THROW(game::SplitUri("/relative/path?x=1"), std::invalid_argument);
    EXPECT_THROW(game::SplitUri("://nothing"), std::invalid_argument);
}

TEST(Url, ParsesAndEncodesQueriesLikeUrlEncode) {
    // The leading question mark and the empty part between two ampersands are dropped. Only the
    // first equals sign splits, and an invalid escape stays as written.
    const game::QueryString query = game::ParseQueryString("?name=J%C3%BCrgen+K&flag&&empty=&a=b=c&bad=%zz");
    const game::QueryString expected = {
        {"name", "J\xC3\xBCrgen K"}, {std::nullopt, "flag"}, {"empty", ""}, {"a", "b=c"}, {"bad", "%zz"}};
    EXPECT_EQ(query, expected);
    // Encoding need not restore the input: hex digits come out in lower case, and the kept percent
    // sign becomes %25.
    EXPECT_EQ(game::EncodeQueryString(query), "name=J%c3%bcrgen+K&flag&empty=&a=b%3dc&bad=%25zz");
    EXPECT_EQ(game::UrlEncode("Az09-_.!*() ~/?&"), "Az09-_.!*()+%7e%2f%3f%26");
    EXPECT_EQ(game::UrlDecode("%41%4a+%"), "AJ %");
}

TEST(Url, RemoveQueryStringByKeyRebuildsTheAddress) {
    struct Case {
        const char* url;
        const char* key;
        const char* expected;
    };
    // Keys are case-sensitive, and every match goes. A bare "flag" has no key, so it stays. The
    // query is encoded anew even when nothing matches, turning %20 into a plus, and the fragment
    // is lost.
    const Case cases[] = {
        {"", "a", ""},
        {"https://h.io/p?a=1&b=2&a=3", "a", "https://h.io/p?b=2"},
        {"https://h.io/p?a=1", "a", "https://h.io/p"},
        {"https://h.io/p?a=1&b=x%20y#frag", "c", "https://h.io/p?a=1&b=x+y"},
        {"https://h.io/p?A=1&a=2", "a", "https://h.io/p?A=1"},
        {"https://h.io/p?flag&a=1", "flag", "https://h.io/p?flag&a=1"},
        {"https://h.io/p", "a", "https://h.io/p"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::RemoveQueryStringByKey(c.url, c.key), c.expected) << c.url;
    EXPECT_THROW(game::RemoveQueryStringByKey("not a url", "a"), std::invalid_argument);
}

TEST(Url, ReplaceURIQueryStringPutsTheQueryAfterThePath) {
    EXPECT_EQ(game::ReplaceURIQueryString("http://h/p?old=1#f", {{"new", "2 3"}}), "http://h/p?new=2+3");
    // An empty list leaves no question mark behind.
    EXPECT_EQ(game::ReplaceURIQueryString("http://h/p?old=1", {}), "http://h/p");
}

}  // namespace
