/*
 * Checks the text form and the numeric codes of a save or load result. Both tests run a table of
 * cases: one compares ToString with what the stream operator prints, the other builds an error
 * from each listed code and converts it back.
 */
#include "save/persist_error.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace game {
namespace {

TEST(PersistErrorTest, TextForms) {
    struct Case {
        PersistError error;
        std::string text;
    };
    // Only a success shows its byte count, and zero bytes still counts as one; a failure shows its
    // description in brackets, or the bare code name when it has none.
    const Case cases[] = {
        {PersistError::Ok(1234), "OK, 1234 bytes"},
        {PersistError::Ok(0), "OK, 0 bytes"},
        {PersistError::Fail(PersistCode::NO_SECRET, "secret is empty"), "NO_SECRET(secret is empty)"},
        {PersistError::Fail(PersistCode::NO_FILE), "NO_FILE"},
        {PersistError::Fail(PersistCode::IO_ERR_DISK_FULL, "IO write error: x"), "IO_ERR_DISK_FULL(IO write error: x)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.ToString(), c.text);
        std::ostringstream streamed;
        streamed << c.error;
        EXPECT_EQ(streamed.str(), c.text);
    }
}

TEST(PersistErrorTest, CodesKeepTheirNumbersAndConvertImplicitly) {
    struct Case {
        PersistCode code;
        int32_t number;
        const char* name;
    };
    // The numbers are written out so that reordering or inserting an enumerator fails here.
    const Case cases[] = {
        {PersistCode::OK, 0, "OK"},           {PersistCode::DATA_ERR, 1, "DATA_ERR"},
        {PersistCode::IO_ERR, 2, "IO_ERR"},   {PersistCode::IO_ERR_DISK_FULL, 3, "IO_ERR_DISK_FULL"},
        {PersistCode::NO_FILE, 4, "NO_FILE"}, {PersistCode::NOT_READY, 5, "NOT_READY"},
        {PersistCode::NO_SECRET, 6, "NO_SECRET"},
    };
    for (const auto& c : cases) {
        const PersistError error{c.code, std::nullopt, 0};
        const PersistCode as_code = error;
        const int32_t as_number = error;
        EXPECT_EQ(as_code, c.code);
        EXPECT_EQ(as_number, c.number);
        EXPECT_EQ(PersistCodeName(c.code), c.name);
        EXPECT_EQ(error.IsOk(), c.code == PersistCode::OK);
    }
}

}  // namespace
}  // namespace game
