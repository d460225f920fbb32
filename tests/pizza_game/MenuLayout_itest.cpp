/*
 * Opens the real menu at several window shapes and checks that its parts fit. For each shape a
 * fresh LandedMenu sets the window, loads the scene and runs frames until no picture is flying, so
 * that positions are measured at rest. Pictures and backdrop are compared with the camera's view
 * in world units, buttons and panels with the screen's rectangle in pixels. Both comparisons go
 * through Inside, and Text prints the rectangles when one fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ZEngine.h"
#include "pizza/KPMenuObjectAnimShow.h"
#include "pizza/KPMenuScreenMain.h"
#include "pizza/KPMoreGames.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "services/KivSettings.h"
#include "services/KivSettingsView.h"

namespace {

using Platform::Rect;

struct Shape {
    const char* name;
    int width, height;
    float inches;  // the screen's diagonal, which tells a phone from a tablet
};

// From a 4:3 tablet to a phone wider than 2:1, desktop windows in between, and a window taller than wide
// (which shows the game letterboxed).
constexpr Shape Shapes[] = {{"4:3 tablet", 2048, 1536, 9.7f},  {"16:9 desktop window", 1280, 720, 15},
                            {"2:1 phone", 1440, 720, 5.5f},    {"19.5:9 phone", 2340, 1080, 6.1f},
                            {"2.2:1 phone", 2376, 1080, 6.4f}, {"1.9:1 desktop window", 1900, 1000, 17}};

// Added at each edge to absorb rounding; the same figure serves for world units and for pixels.
constexpr float Slack = 0.02f;

// Touching edges count as inside, and so does sticking out by up to Slack.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.width <= outer.x + outer.width + Slack &&
           inner.y + inner.height <= outer.y + outer.height + Slack;
}

std::string Text(const Rect& r) {
    std::string text = "(";
    text.append(std::to_string(r.x)).append(", ").append(std::to_string(r.y)).append(") to (");
    return text.append(std::to_string(r.x + r.width))
        .append(", ")
        .append(std::to_string(r.y + r.height))
        .append(")");
}

// Drops the depth and keeps the upright box around the sprite, so a turned picture is measured by
// its full extent.
Rect BoxOf(const Platform::SpriteRenderer& sr) {
    Platform::Bounds b = sr.Bounds();
    return Rect::MinMax(b.Min().XY(), b.Max().XY());
}

struct LandedMenu {
    explicit LandedMenu(const Shape& shape) {
        // Dots per inch along the diagonal: 2048 by 1536 pixels is 2560 across, and over 9.7
        // inches that gives about 264.
        float dpi =
            std::hypot(static_cast<float>(shape.width), static_cast<float>(shape.height)) / shape.inches;
        // Set before the scene loads, so that the menu starts at this shape and is not resized
        // into it.
        app.world->SetWindow(shape.width, shape.height, dpi);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is recorded and the code goes on.
        EXPECT_TRUE(app.Load("Menu")) << app.world->LastLoadError();
        app.Frames(1);
        screen = app.world->FindComponent<Kiv::Pizza::KPMenuScreenMain>();
        EXPECT_TRUE(app.FramesUntil(
            [&] {
                // One picture still in the air is enough to keep waiting; running into the limit
                // fails the expectation.
                for (auto* anim : screen->Anims())
                    if (anim->IsFlying()) return false;
                return true;
            },
            5));
        camera = app.world->FindObject("/Camera")->GetComponent<Platform::Camera>();
        // The camera's visible area in world units, taken once after the landing, since the window
        // keeps its size from here on.
        view = camera->WorldViewRect();
    }

    Rect Screen() {
        return {0, 0, static_cast<float>(app.world->ScreenWidth()),
                static_cast<float>(app.world->ScreenHeight())};
    }

    MenuTest::MenuWorld app;
    Kiv::Pizza::KPMenuScreenMain* screen = nullptr;
    Platform::Camera* camera = nullptr;
    Rect view;
};

// Whatever the fitting cuts or extends at each shape, the backdrop runs on past the screen's edges and
// every picture lands wholly on the screen.
TEST(MenuLayout, AtEveryShapeTheBackdropFillsTheScreenAndEveryPictureLandsOnIt) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        LandedMenu menu(shape);
        const auto* backdrop =
            menu.app.world->FindObject("/Backdrop")->GetComponent<Platform::SpriteRenderer>();
        // Here the view is the inner rectangle: the backdrop has to reach at least as far on all
        // four sides.
        EXPECT_TRUE(Inside(menu.view, BoxOf(*backdrop)))
            << "a band beside the backdrop " << Text(BoxOf(*backdrop));
        int pictures = 0;
        for (const auto* sr : menu.screen->Object().GetComponentsInChildren<Platform::SpriteRenderer>()) {
            ++pictures;
            EXPECT_TRUE(Inside(BoxOf(*sr), menu.view)) << sr->Object().Path() << " at " << Text(BoxOf(*sr))
                                                       << " is cut by the view " << Text(menu.view);
        }
        // The count guards the loop above, which would pass without checking anything if no
        // pictures were found, and shows when one is added or lost.
        EXPECT_EQ(pictures, 11) << "the title, the pizza, play, six pieces of food and the two plants";
    }
}

TEST(MenuLayout, AtEveryShapeTheCornerButtonsAndTheMoreGamesPanelAreOnTheScreen) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        LandedMenu menu(shape);
        Rect screen = menu.Screen();
        // The settings button is reached through its engine system, while the other two are looked
        // up by their path in the scene.
        auto* settings = Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::KivSettings>();
        ASSERT_NE(settings, nullptr);
        for (Platform::SceneObject* ui :
             {menu.app.world->FindObject("/Canvas/RateUs"), menu.app.world->FindObject("/Canvas/MoreGames"),
              &settings->btnSettings->Object()}) {
            // The cast is to a reference, so an element without a RectTransform throws instead of
            // giving null.
            auto& rect = dynamic_cast<Platform::RectTransform&>(ui->GetTransform());
            EXPECT_TRUE(Inside(rect.WorldRect(), screen)) << ui->Path() << " at " << Text(rect.WorldRect());
        }
    }
}

TEST(MenuLayout, AtEveryShapeTheSettingsPanelOpensWhollyOnTheScreen) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        LandedMenu menu(shape);
        Kiv::KivSettingsView* view = Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::KivSettings>()->view;
        ASSERT_NE(view, nullptr);
        view->Show(true);
        // Measured only once the opening animation has ended, because the rectangles may still be
        // changing until then.
        ASSERT_TRUE(menu.app.FramesUntil([&] { return !view->IsAnimating(); }, 2));
        // Naming the element type lets both members convert to plain component pointers, so one
        // loop can measure them.
        for (Platform::Component* part :
             std::initializer_list<Platform::Component*>{view->panel, view->btnClose}) {
            auto& rect = dynamic_cast<Platform::RectTransform&>(part->GetTransform());
            EXPECT_TRUE(Inside(rect.WorldRect(), menu.Screen()))
                << part->Object().Path() << " at " << Text(rect.WorldRect());
        }
    }
}

}  // namespace
