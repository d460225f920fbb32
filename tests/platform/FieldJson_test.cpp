/*
 * Feeds short JSON texts to the typed field readers and compares the message left in the read
 * context with the expected one, an empty message standing for a good read. Whole numbers are
 * tried around the limits of their types, and float groups with foreign member names and with
 * numbers beyond float. Several checks also look at the destination, since a refused value must
 * not reach the field.
 */
#include "platform/scene/FieldJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Platform;

namespace {

template <typename T>
std::string ReadError(T& value, const char* json) {
    // A fresh context for each call keeps an earlier error out of the next check, while value
    // keeps what earlier reads left in it.
    ReadContext ctx;
    ReadValueOf(value, Json::parse(json), ctx);
    return ctx.error ? ctx.error->message : "";
}

// Whole numbers beyond a field's type are refused by name of the range, not cast or wrapped.
TEST(FieldValues, WholeNumbersMustFitTheirField) {
    struct Case {
        const char* json;
        const char* error;  // empty: read fine
        long long expected;
    };
    const Case ints[] = {
        {"-2147483648", "", -2147483648LL},
        {"2147483647", "", 2147483647},
        {"2147483648", "expected a whole number from -2147483648 to 2147483647, got 2147483648", 0},
        {"1e300", "expected a whole number from -2147483648 to 2147483647, got 1e+300", 0},
        {"18446744073709551615", "expected a whole number from -2147483648 to 2147483647", 0},
        {"3.0", "", 3},
        {"2.5", "expected a whole number, got 2.5", 0},
    };
    for (const Case& c : ints) {
        int value = 0;
        std::string error = ReadError(value, c.json);
        // Only the given beginning of the message is compared, so the row for 18446744073709551615
        // can leave open how that number is printed. For rows that should read fine the value
        // check below decides.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.json << ": " << error;
        if (!*c.error) {
            EXPECT_EQ(value, c.expected) << c.json;
        }
    }
    const Case bytes[] = {
        {"255", "", 255},
        {"256", "expected a whole number from 0 to 255, got 256", 0},
        {"-1", "expected a whole number from 0 to 255, got -1", 0},
    };
    for (const Case& c : bytes) {
        // Starts at 7, which no row expects to read, so an untouched field can be told from one
        // that took a wrapped number, such as 0 for 256 or 255 for -1.
        std::uint8_t value = 7;
        std::string error = ReadError(value, c.json);
        EXPECT_EQ(error, c.error) << c.json;
        EXPECT_EQ(value, *c.error ? 7 : c.expected) << c.json;
    }
    long long big = 0;
    EXPECT_EQ(ReadError(big, "9223372036854775807"), "");
    EXPECT_EQ(big, 9223372036854775807LL);
    // 9.3e18 is just above the largest long long, about 9.22e18.
    EXPECT_NE(ReadError(big, "9.3e18"), "");
}

// Vectors, colours and rectangles take exactly their members' names: an empty or NUL name used to pick
// the slot past the last member.
TEST(FieldValues, FloatGroupsRefuseMembersThatAreNotTheirs) {
    Vec2 v{1, 2};
    EXPECT_EQ(ReadError(v, R"({"\u0000": 5})"), R"(unexpected member "\u0000")");
    EXPECT_EQ(ReadError(v, R"({"": 5})"), R"(unexpected member "")");
    EXPECT_EQ(ReadError(v, R"({"xy": 5})"), R"(unexpected member "xy")");
    EXPECT_EQ(v, Vec2(1, 2));
    Rect r{1, 2, 3, 4};
    EXPECT_EQ(ReadError(r, R"({"h": 9, "\u0000": 5})"), R"(unexpected member "\u0000")");
    Color c;
    EXPECT_EQ(ReadError(c, R"({"a": 0.5})"), "");
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // Float ends near 3.4e38, so 3e38 still fits and 4e38 does not. Three numbers are enough for a
    // colour.
    EXPECT_EQ(ReadError(c, R"([0, 0, 3e38])"), "");
    EXPECT_EQ(ReadError(c, R"([0, 0, 4e38])"), "the number 4e+38 is out of range");
}

}  // namespace
