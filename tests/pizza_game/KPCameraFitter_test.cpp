#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "pizza/PizzaComponents.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/HostPlatform.h"
#include "platform/support/TestWorld.h"

namespace {

using Platform::HostOs;

// The dots per inch at which a screen of that size has the given diagonal.
float DpiFor(int width, int height, float inches) {
    return std::sqrt(static_cast<float>(width * width + height * height)) / inches;
}

struct Device {
    const char* name;
    int width, height;
    float inches;
    HostOs os;
    float game, close;  // the sizes the two cameras end with
};

struct CameraFits {
    explicit CameraFits(const Device& d) {
        Kiv::Pizza::RegisterPizzaComponents(Platform::ComponentRegistry::Global());
        Platform::OverrideRunningOs(d.os);
        world->SetScreen(d.width, d.height, d.width > 0 ? DpiFor(d.width, d.height, d.inches) : 160);
        EXPECT_TRUE(world->LoadSceneNow("CameraFits")) << world->LastLoadError();
    }
    ~CameraFits() { Platform::OverrideRunningOs(std::nullopt); }
    float Size(const char* camera) {
        return world->FindObject(camera)->GetComponent<Platform::Camera>()->orthographicSize;
    }
    static int MessagesAbout(const std::string& path) {
        const auto& all = Platform::Log::Messages();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& m) {
            return m.find("\"" + path + "\"") != std::string::npos;
        }));
    }

    TestSupport::TestWorld world{{"tests/pizza_game/fixtures"}};
};

TEST(KPCameraFitter, PhonesKeepThirtyTwoUnitsAcrossAndTabletsTheirFraming) {
    const Device devices[] = {
        // 32 / 2400 x 0.5 x 1080 = 7.2, used only by the camera that shows more than that.
        {"phone 2400 x 1080", 2400, 1080, 6.4f, HostOs::Android, 7.2f, 6},
        {"phone 2340 x 1080", 2340, 1080, 6.1f, HostOs::Ios, 32.f / 2340 * 540, 6},
        // At 16:9 the 32 units already fit at size 9.
        {"phone 16:9", 1920, 1080, 5.5f, HostOs::Android, 9, 6},
        // A 4:3 tablet loses some of the sides, except on iOS where it shows 16 units from top to bottom.
        {"tablet 4:3", 2048, 1536, 9.7f, HostOs::Android, 9, 6},
        {"iOS tablet 4:3", 2048, 1536, 9.7f, HostOs::Ios, 8, 8},
        {"desktop window 16:9", 1280, 720, 15.f, HostOs::Desktop, 9, 6},
    };
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        CameraFits fits(d);
        EXPECT_NEAR(fits.Size("/Game"), d.game, 1e-4f);
        EXPECT_NEAR(fits.Size("/Close"), d.close, 1e-4f);
    }
}

TEST(KPCameraFitter, WithoutAScreenWidthOrAReferenceWidthTheCameraKeepsItsSizeAndItIsSaidOnce) {
    // A phone window minimised at start reports no width; the third camera fits no width on any screen.
    CameraFits minimised({"minimised", 0, 1080, 6, HostOs::Android, 0, 0});
    EXPECT_EQ(minimised.Size("/Game"), 9);
    EXPECT_EQ(minimised.Size("/Close"), 6);
    EXPECT_EQ(CameraFits::MessagesAbout("/Game"), 1);
    CameraFits phone({"phone", 2400, 1080, 6.4f, HostOs::Android, 0, 0});
    EXPECT_EQ(phone.Size("/NoWidth"), 9);
    EXPECT_EQ(CameraFits::MessagesAbout("/NoWidth"), 1);
}

}  // namespace
