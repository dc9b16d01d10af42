/*
 * Joins texts by appending them to one of two static strings and returning a copy. The builders
 * themselves never leave this code, so a result stays valid whatever is joined later.
 */
#include "util/temp_string_buffer.h"

namespace game {
namespace {

std::string g_builders[2];
int g_next_builder = 0;

}  // namespace

std::string& TempStringBuffer::NextBuilder() {
    std::string& builder = g_builders[g_next_builder];
    // Flips between 0 and 1, so consecutive calls use different builders.
    g_next_builder = 1 - g_next_builder;
    builder.clear();
    return builder;
}

std::string TempStringBuffer::Concat(std::string_view a, std::string_view b) {
    std::string& builder = NextBuilder();
    // NextBuilder has already emptied the builder, so appending starts from nothing.
    builder.append(a).append(b);
    return builder;
}

std::string TempStringBuffer::Concat(std::string_view a, std::string_view b, std::string_view c) {
    std::string& builder = NextBuilder();
    builder.append(a).append(b).append(c);
    return builder;
}

std::string TempStringBuffer::Concat(std::string_view a, std::string_view b, std::string_view c,
                                     std::string_view d) {
    std::string& builder = NextBuilder();
    builder.append(a).append(b).append(c).append(d);
    return builder;
}

}  // namespace game
