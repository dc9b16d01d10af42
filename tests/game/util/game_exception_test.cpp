/*
 * Throws a GameException and catches it as std::exception, expecting its message unchanged.
 */
#include "util/game_exception.h"

#include <gtest/gtest.h>

TEST(GameException, CarriesItsMessage) {
    try {
        throw game::GameException("G.Start: config missing");
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "G.Start: config missing");
    }
}
