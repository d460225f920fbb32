/*
 * Checks how a screen is sorted into phone or tablet from its pixel size and density. A long
 * screen is a phone at once; otherwise the diagonal in inches decides, and a density that gives no
 * usable diagonal falls back to phone. The explicit overload is tested with a table, then the one
 * without arguments against a test world's screen.
 */
#include "engine/ZDeviceTypeChecker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ScreenUtils.h"
#include "platform/support/TestWorld.h"

using Zorvel::ZDeviceType;
using Zorvel::ZDeviceTypeChecker;

namespace {

// The density at which a screen of that many pixels has the given diagonal.
float DpiFor(int width, int height, float inches) {
    // Pixels along the diagonal divided by inches: 1536 x 2048 has a diagonal of 2560 pixels, so
    // 9.7 inches needs about 264 dpi. The squares are summed as int, which is ample for the sizes
    // used here.
    return std::sqrt(static_cast<float>(width * width + height * height)) / inches;
}

}  // namespace

TEST(ZDeviceTypeChecker, PhonesBySizeOrByLongScreens) {
    // The sizes come in both orientations because turning the device must not change its type. At
    // 50 dpi the 2340 x 1080 row measures over 51 inches, so its length alone makes it a phone;
    // the 1920 x 1080 monitor, about 23 inches at a ratio of 1.78, does not pass that test.
    struct Case {
        int width, height;
        float dpi;
        ZDeviceType expected;
    } cases[] = {
        {1080, 2340, DpiFor(1080, 2340, 6.1f), ZDeviceType::Phone},
        {1080, 2340, DpiFor(1080, 2340, 12.f), ZDeviceType::Phone},  // 2:1 or longer whatever its size
        {2340, 1080, 50, ZDeviceType::Phone},
        {1536, 2048, DpiFor(1536, 2048, 7.9f), ZDeviceType::Tablet},
        {2048, 1536, DpiFor(1536, 2048, 7.9f), ZDeviceType::Tablet},
        {1536, 2048, DpiFor(1536, 2048, 6.5f), ZDeviceType::Phone},  // 6.5 inches is still a phone
        {1536, 2048, DpiFor(1536, 2048, 6.6f), ZDeviceType::Tablet},
        {1920, 1080, 96, ZDeviceType::Tablet},  // a desktop monitor: large and 16:9
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZDeviceTypeChecker::GetDeviceType(c.width, c.height, c.dpi), c.expected)
            << c.width << "x" << c.height << " at " << c.dpi << " dpi";
    }
}

TEST(ZDeviceTypeChecker, AScreenWithoutADensityIsAPhone) {
    // Dividing by a density of 0 would give an endless diagonal and so a tablet, and comparisons
    // with NaN are false; these values have to be caught before the size is judged.
    for (float dpi :
         {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(ZDeviceTypeChecker::GetDeviceType(2048, 1536, dpi), ZDeviceType::Phone) << dpi;
    }
    EXPECT_EQ(ZDeviceTypeChecker::GetDeviceType(0, 0, 300), ZDeviceType::Phone);
}

TEST(ZDeviceTypeChecker, ReadsTheRunningScreen) {
    TestSupport::TestWorld world;
    world->SetScreen(1536, 2048, DpiFor(1536, 2048, 9.7f));
    EXPECT_EQ(ZDeviceTypeChecker::GetDeviceType(), ZDeviceType::Tablet);
    EXPECT_EQ(Zorvel::ScreenUtils::MinResolution(), 1536.f);
    EXPECT_EQ(Zorvel::ScreenUtils::MaxResolution(), 2048.f);
    // The same pixels that made a tablet above become a phone once the density is 0.
    world->SetScreen(1536, 2048, 0);
    EXPECT_EQ(ZDeviceTypeChecker::GetDeviceType(), ZDeviceType::Phone);
}
