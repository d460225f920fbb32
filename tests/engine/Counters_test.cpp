/*
 * Tests the bounded counter, the random range, the integer random helpers and the reading of
 * ranges from JSON. Random results are checked by their properties, such as bounds, distinct
 * values and size, over enough draws that a chance failure is negligible. Edge cases such as zero
 * capacity, crossed bounds and negative counts have fixed results that callers can rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/CapacityData.h"
#include "engine/MathExtensions.h"
#include "engine/RangeData.h"

namespace {

using namespace Zorvel;

TEST(CapacityDataTest, AddAndRemoveStayWithinBounds) {
    CapacityData c(2);
    EXPECT_FALSE(c.IsAny());
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.IsFull());
    // A refused Add leaves the count alone; it does not go past the maximum and get corrected
    // later.
    EXPECT_FALSE(c.Add());
    EXPECT_EQ(c.Cur(), 2);
    EXPECT_FLOAT_EQ(c.Percentage(), 100.0f);
    EXPECT_TRUE(c.Remove());
    EXPECT_FLOAT_EQ(c.DecimalPercentage(), 0.5f);
    EXPECT_TRUE(c.Remove());
    EXPECT_FALSE(c.Remove());
    EXPECT_EQ(c.Cur(), 0);
}

TEST(CapacityDataTest, ResetReturnsToTheStartingCount) {
    CapacityData c(5, 2);
    c.Add();
    c.Add();
    // StartingAt takes the current count, 4, as the new starting count. The copy therefore resets
    // to 4, while the source still resets to the 2 it was built with.
    CapacityData from = CapacityData::StartingAt(c);
    EXPECT_EQ(from.Max(), 5);
    EXPECT_EQ(from.Cur(), 4);
    c.Reset();
    EXPECT_EQ(c.Cur(), 2);
    from.Remove();
    from.Reset();
    EXPECT_EQ(from.Cur(), 4);
}

TEST(CapacityDataTest, EmptyCapacityIsFullAndComplete) {
    CapacityData c(0);
    EXPECT_TRUE(c.IsFull());
    EXPECT_FALSE(c.Add());
    EXPECT_FLOAT_EQ(c.DecimalPercentage(), 1.0f);  // not 0/0
}

TEST(RangeDataTest, DrawsWithinTheClampedRange) {
    // lo and hi are the limits after clamping: both ends are held within 0 to 1000, so -5..3 draws
    // from 0..3 and 2000..3000 always yields 1000.
    struct Case {
        float min, max;
        float lo, hi;
    };
    const Case cases[] = {
        {-5, 3, 0, 3},     // negative part cannot be drawn
        {-10, 10, 0, 10},  //
        {2, 4, 2, 4},      //
        {5, 1, 5, 5},      // max is raised to min
        {2000, 3000, 1000, 1000},
    };
    for (const Case& c : cases) {
        RangeData r(c.min, c.max);
        // The start values lie outside any possible draw, so the first draw replaces both.
        float seenMin = 1e9f, seenMax = -1e9f;
        for (int i = 0; i < 300; ++i) {
            float v = r.GetRand();
            seenMin = std::min(seenMin, v);
            seenMax = std::max(seenMax, v);
        }
        EXPECT_GE(seenMin, c.lo) << c.min << ".." << c.max;
        EXPECT_LE(seenMax, c.hi) << c.min << ".." << c.max;
        // Ranges of zero width are left out, as their spread of 0 can never exceed half of 0.
        if (c.hi - c.lo > 1) {
            EXPECT_GT(seenMax - seenMin, (c.hi - c.lo) / 2) << "draws spread over the range";
        }
        EXPECT_TRUE(r.HasClamped());
    }
    EXPECT_EQ(RangeData(2000).GetRand(), 1000.0f);
    EXPECT_EQ(RangeData(0.25f).GetRand(), 0.25f);
}

TEST(RangeDataTest, ClampsOnlyOnce) {
    RangeData r(-5, 3);
    r.GetRand();
    // A second clamp would raise -2 to 0, so the value still being -2 after another draw proves
    // there was none.
    r.min = -2;  // changed after the first draw: not clamped again
    EXPECT_EQ(r.min, -2);
    r.GetRand();
    EXPECT_EQ(r.min, -2);
}

TEST(MathExtensionsTest, GeneratorsAreIndependent) {
    auto a = MathExtensions::GetRandom();
    auto b = MathExtensions::GetRandom();
    bool differ = false;
    // The |= always evaluates its right side, so both generators advance together on every turn,
    // even after a difference was found.
    for (int i = 0; i < 4; ++i) differ |= a() != b();
    EXPECT_TRUE(differ);
}

TEST(MathExtensionsTest, RandomIntsStayInHalfOpenRange) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(MathExtensions::RandomBetween(3, 6));
    // The upper bound 6 is never drawn, and 300 draws make it practically certain that each of the
    // three values turns up.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // An empty range returns its lower bound.
    EXPECT_EQ(MathExtensions::RandomBetween(4, 4), 4);
    auto values = MathExtensions::GetRandomValue(0, 2, 50);
    EXPECT_EQ(values.size(), 50u);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](int v) { return v == 0 || v == 1; }));
    // A negative count gives an empty result rather than an error.
    EXPECT_TRUE(MathExtensions::GetRandomValue(0, 2, -1).empty());
}

TEST(MathExtensionsTest, UniqueValuesAreDistinctAndAvoidExceptions) {
    struct Case {
        int min, max, count;
        std::vector<int> exception;
        std::size_t expected;
    };
    const Case cases[] = {
        {0, 10, 3, {}, 3},        {0, 10, 10, {}, 10},  // the whole range
        {0, 10, 8, {1, 2, 3}, 7},                       // asks for more than is left: all that is left
        {5, 8, 8, {}, 3},                               // count clamped to max, then to the range
        {0, 1000000, 5, {7}, 5},                        // few from a wide range
        {0, 10, -2, {}, 0},       {4, 2, 3, {}, 0},     // empty range
    };
    for (const Case& c : cases) {
        auto arr = MathExtensions::GetUniqueRandomValueArr(c.min, c.max, c.count, c.exception);
        // A set drops duplicates, so equal sizes below mean that all values differ.
        std::set<int> distinct(arr.begin(), arr.end());
        EXPECT_EQ(arr.size(), c.expected) << c.min << ".." << c.max << " x" << c.count;
        EXPECT_EQ(distinct.size(), arr.size());
        for (int v : arr) {
            EXPECT_GE(v, c.min);
            EXPECT_LT(v, c.max);
            EXPECT_EQ(std::count(c.exception.begin(), c.exception.end(), v), 0);
        }
        // This second call draws anew, so only its size can be compared, not its values.
        EXPECT_EQ(MathExtensions::GetUniqueRandomValue(c.min, c.max, c.count, c.exception).size(),
                  c.expected);
    }
}

TEST(MathExtensionsTest, ClampKeepsItsOrderOfTests) {
    EXPECT_EQ(MathExtensions::Clamp(-1, 0, 5), 0);
    EXPECT_EQ(MathExtensions::Clamp(3, 0, 5), 3);
    EXPECT_EQ(MathExtensions::Clamp(9, 0, 5), 5);
    // 2.5 is below the lower bound 3, which is tested first and returned; testing the upper bound
    // 1 first would give 1.
    EXPECT_EQ(MathExtensions::Clamp(2.5f, 3.0f, 1.0f), 3.0f);  // lower wins when the bounds cross
}

}  // namespace

#include "engine/TimeData.h"
#include "platform/scene/FieldJson.h"

namespace {

TEST(RangeDataTest, ReadsFromAConfiguredRecord) {
    Platform::ReadContext ctx;
    Zorvel::TimeData time;
    Platform::ReadRecord(
        time, Platform::Json::parse(R"({"duration": {"min": 0.5, "max": 1.5}, "delay": {"max": 2}})"), ctx);
    // The same context is used again below, so it must be free of errors here for the later
    // failure to belong to the second record.
    ASSERT_FALSE(ctx.Failed()) << ctx.error->Text();
    EXPECT_EQ(time.duration.min, 0.5f);
    EXPECT_EQ(time.duration.max, 1.5f);
    EXPECT_EQ(time.delay.min, 0.0f);  // left out: default
    EXPECT_EQ(time.delay.max, 2.0f);

    Zorvel::RangeData range;
    // A field the record does not know is an error that names the field, whereas a field left out
    // just keeps its default.
    Platform::ReadRecord(range, Platform::Json::parse(R"({"min": 1, "mean": 2})"), ctx);
    ASSERT_TRUE(ctx.Failed());
    EXPECT_EQ(ctx.error->field, "mean");
}

}  // namespace
