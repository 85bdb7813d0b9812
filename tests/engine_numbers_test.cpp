// Reals to whole numbers and whole numbers from text, for values no game should hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/numbers.h"

// Checks the conversions at the edges of their ranges. Reals are cut toward zero and held at the
// nearest limit of the target type, while text is read strictly or refused. Both tests walk a
// table of cases.
TEST(Numbers, RealsToWholeNumbersAreDefinedForEveryValue) {
    struct Case {
        double v;
        int as_int;
        long long as_long;
    };
    constexpr int imax = std::numeric_limits<int>::max(), imin = std::numeric_limits<int>::min();
    constexpr long long lmax = std::numeric_limits<long long>::max(),
                        lmin = std::numeric_limits<long long>::min();
    // The last rows tell the two widths apart: 2147483647.5 is held at the int limit but merely
    // loses its fraction as long long, and 9.3e18 lies past both limits.
    const Case cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {1e308, imax, lmax},
        {-1e308, imin, lmin},
        {INFINITY, imax, lmax},
        {-INFINITY, imin, lmin},
        {std::nan(""), 0, 0},
        {2147483647.5, imax, 2147483647},
        {-2147483648.5, imin, -2147483648LL},
        {9.3e18, imax, lmax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::to_whole(c.v), c.as_int) << c.v;
        EXPECT_EQ(eng::to_whole<long long>(c.v), c.as_long) << c.v;
    }
    // The second argument replaces the 0 that NaN otherwise gives.
    EXPECT_EQ(eng::to_whole(std::nan(""), 7), 7);
    EXPECT_EQ(eng::floor_whole(-0.5), -1);
    EXPECT_EQ(eng::ceil_whole(0.25), 1);
    EXPECT_EQ(eng::round_whole<long long>(2.5), 3);
}

TEST(Numbers, WholeNumbersParseOneWay) {
    struct Case {
        const char* text;
        bool ok;
        int64_t v;
    };
    const Case cases[] = {
        {"10", true, 10},
        {" 10", true, 10},
        {"10 ", true, 10},
        {"-3", true, -3},
        {"", false, 0},
        {" ", false, 0},
        {"1 0", false, 0},
        {"10x", false, 0},
        {"+10", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"9223372036854775807", true, INT64_MAX},
        {"9223372036854775808", false, 0},
    };
    for (const Case& c : cases) {
        int64_t v = 0;
        EXPECT_EQ(eng::parse_whole(c.text, v), c.ok) << c.text;
        // The parsed value is compared on success alone, so nothing is promised about v after a
        // refusal. Overflow is a refusal here, not a value held at the limit.
        if (c.ok) {
            EXPECT_EQ(v, c.v) << c.text;
        }
    }
}
