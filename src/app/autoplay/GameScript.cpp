#include "app/autoplay/GameScript.h"

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/MenuScript.h"
#include "app/autoplay/Session.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodGamePageBase.h"
#include "food/KivFoodGameStirrerBase.h"
#include "pizza/KPGameBowlStirable.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGameMixBowl.h"
#include "pizza/KPGameMixBowlIngred.h"
#include "pizza/KPGameMixIngred.h"
#include "pizza/KPGamePageMixing.h"
#include "pizza/KPGamePageShaping.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaDough.h"
#include "pizza/KPGameScrollDoughMixerItem.h"
#include "pizza/KPGameScrollSnap.h"
#include "pizza/KPGameShape.h"
#include "pizza/KPGameShapingSelect.h"
#include "pizza/KPGameShapingSelectItem.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/AnalyticsService.h"
#include "services/KivSceneLoader.h"
#include "ui/KivHudScrollGroup.h"
#include "ui/KivHudTutorFinger.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Pizza::KPGameController;
using Platform::Color;
using Platform::Vec2;

// The ingredients in the order a child taps them, and the flavours chosen: one from the strip's first
// group, one from its second, so that the strip is swiped once.
constexpr const char* Ingredients[] = {"flour", "water", "oil", "salt"};
constexpr const char* FirstFlavor = "strawberry";
constexpr const char* SecondFlavor = "carrot";
constexpr const char* FirstShape = "heart";
constexpr const char* LastShape = "star";
// Shaping: this many taps, then one rub to and fro over the dough for the rest of the 11 touches (one
// every half second of rubbing).
constexpr int ShapingTaps = 6;
constexpr int ShapingTouches = 11;
constexpr float RubSeconds = 2.8f;
// Stirring: round the bowl a little inside its rim, long enough for four periods of 1.2 s.
constexpr float StirRadius = 2.6f;
constexpr float StirTurns = 6;
constexpr float StirSeconds = 5.6f;
constexpr float Near = 0.02f;

// What the steps hand on to each other.
struct Game {
    std::vector<std::string> pages;  // the ids of the pages shown, in order
    std::vector<std::string> flavors;
    int shapingTouches = 0;
};

KPGameController* Controller(Session& s) {
    return s.Find<KPGameController>(true);
}
Kiv::Pizza::KPGamePageMixing* Mixing(Session& s) {
    return s.Find<Kiv::Pizza::KPGamePageMixing>(true);
}
Kiv::Pizza::KPGamePageShaping* Shaping(Session& s) {
    return s.Find<Kiv::Pizza::KPGamePageShaping>(true);
}

std::string ColorText(Color c) {
    std::ostringstream out;
    out.precision(3);
    out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return out.str();
}

bool SameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

bool IsAt(const Platform::Transform& t, Vec2 at) {
    return Vec2::Distance(t.Position().XY(), at) < Near;
}

// The dough colour a child should see: the mean of the flavours chosen, white with none.
Color ExpectedDough(KPGameController& gc, const std::vector<std::string>& flavors) {
    if (flavors.empty()) return Color::White();
    Color sum{0, 0, 0, 0};
    for (const std::string& id : flavors)
        for (const auto& ingred : gc.doughIngreds)
            if (ingred.id == id) {
                sum.r += ingred.color.r;
                sum.g += ingred.color.g;
                sum.b += ingred.color.b;
                sum.a += ingred.color.a;
            }
    float n = static_cast<float>(flavors.size());
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

std::string SpriteIs(const Platform::SpriteRenderer* sr, const std::string& path, const std::string& what) {
    if (!sr || !sr->sprite) return what + " shows no picture";
    if (sr->sprite->ResourcePath() != path) return what + " shows \"" + sr->sprite->ResourcePath() + "\"";
    return {};
}

// Where a tap on a world point goes: down and up again at that point.
std::string TapWorld(Session& s, Vec2 at) {
    return s.DragFrom(at, {at}, 0);
}

Kiv::Pizza::KPGameMixIngred* Ingredient(Session& s, const std::string& id) {
    for (auto* ingred : s.World().FindComponents<Kiv::Pizza::KPGameMixIngred>(true))
        if (ingred->id == id) return ingred;
    return nullptr;
}

Kiv::Pizza::KPGameScrollDoughMixerItem* FlavorItem(Session& s, const std::string& id) {
    for (auto* item : s.World().FindComponents<Kiv::Pizza::KPGameScrollDoughMixerItem>(true))
        if (item->id == id) return item;
    return nullptr;
}

Kiv::Pizza::KPGameShapingSelectItem* ShapeButton(Session& s, const std::string& id) {
    for (auto* item : s.World().FindComponents<Kiv::Pizza::KPGameShapingSelectItem>(true))
        if (item->id == id) return item;
    return nullptr;
}

std::string PageShown(Session& s, Game& g, const std::string& id) {
    KPGameController* gc = Controller(s);
    if (!gc) return "the game has no controller";
    if (g.pages.empty() || g.pages.back() != id)
        return "the page shown is \"" + (g.pages.empty() ? std::string() : g.pages.back()) + "\", not \"" +
               id + "\"";
    if (gc->IsTransitionRunning()) return "the page change is still fading";
    return {};
}

std::string FingerShown(Session& s) {
    KPGameController* gc = Controller(s);
    Kiv::KivHudTutorFinger* finger = gc ? gc->tutorFinger : nullptr;
    if (!finger || !finger->Object().IsActiveInHierarchy()) return "the finger does not show what to do";
    return {};
}

// --- the dough page

Step GameOpens(std::shared_ptr<Game> g) {
    return {"the game opens on the dough page", nullptr,
            [g](Session& s) -> std::string {
                if (s.World().ActiveSceneName() != "Game")
                    return "the scene is \"" + s.World().ActiveSceneName() + "\"";
                KPGameController* gc = Controller(s);
                if (!gc || gc->Pages().empty()) return "the game has no pages";
                if (g->pages.empty()) {
                    g->pages.push_back(gc->Pages()[static_cast<std::size_t>(gc->CurPage())]->id);
                    gc->OnChangePage += [g](const std::string& id) { g->pages.push_back(id); };
                }
                if (std::string why = PageShown(s, *g, "mixing"); !why.empty()) return why;
                if (gc->btnBack && gc->btnBack->Object().IsActiveInHierarchy())
                    return "the home button shows on the dough page";
                auto* loader = s.System<Kiv::KivSceneLoader>();
                if (loader && loader->Object().IsActiveInHierarchy())
                    return "the loader still covers the game";
                return {};
            },
            6, "07-game"};
}

Step IngredientsArrive() {
    return {"the basic ingredients arrive beside the bowl", nullptr,
            [](Session& s) -> std::string {
                for (const char* id : Ingredients) {
                    auto* ingred = Ingredient(s, id);
                    if (!ingred) return std::string("there is no ") + id;
                    if (!ingred->IsReady.Value()) return std::string("the ") + id + " has not arrived";
                }
                return {};
            },
            4, "08-ingredients"};
}

Step ReleaseBeside() {
    return {"a press on the flour released beside it leaves the flour on the table",
            [](Session& s) -> std::string {
                auto* flour = Ingredient(s, "flour");
                if (!flour) return "there is no flour";
                Vec2 beside = flour->GetTransform().Position().XY() + Vec2(0, 4);
                return s.Drag(flour->Object(), {beside}, 0.3f);
            },
            [](Session& s) -> std::string {
                auto* flour = Ingredient(s, "flour");
                if (flour->IsSelected() || !flour->CanTap()) return "the flour was used";
                if (std::abs(flour->GetTransform().LocalScale().x - 1) > 1e-4f)
                    return "the flour stayed pressed";
                auto* bowl = s.Find<Kiv::Pizza::KPGameMixBowl>(true);
                if (bowl && bowl->AddedCount() != 0) return "something went into the bowl";
                return {};
            },
            2, ""};
}

Step TapIngredient(const std::string& id, int count) {
    return {"tap the " + id + " into the bowl",
            [id](Session& s) -> std::string {
                auto* ingred = Ingredient(s, id);
                if (!ingred) return "there is no " + id;
                return s.Tap(ingred->Object());
            },
            [id, count](Session& s) -> std::string {
                auto* ingred = Ingredient(s, id);
                if (!ingred->IsSelected()) return "the " + id + " was not used";
                auto* bowl = s.Find<Kiv::Pizza::KPGameMixBowl>(true);
                if (!bowl || bowl->AddedCount() != count)
                    return "the bowl holds " + std::to_string(bowl ? bowl->AddedCount() : 0) + " ingredients";
                for (auto* inBowl : bowl->Ingreds())
                    if (inBowl->id == id &&
                        (!inBowl->Object().IsActiveInHierarchy() || inBowl->Renderer()->color.a < 1))
                        return "the " + id + " does not show in the bowl yet";
                if (ingred->IsMoving()) return "the " + id + " is still going aside";
                return {};
            },
            3, count == 1 ? "09-first-ingredient" : ""};
}

Step WhiskArrives() {
    return {"the whisk comes to the bowl and the finger shows how to stir", nullptr,
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (!page || !page->stirrer || !page->stirBowlPos) return "the dough page has no whisk";
                if (!IsAt(page->stirrer->GetTransform(), page->stirBowlPos->Position().XY()))
                    return "the whisk is not at the bowl";
                if (page->stirrer->IsDisabled()) return "the whisk cannot be held";
                return FingerShown(s);
            },
            4, "10-whisk"};
}

Step Stir(const std::string& name, std::function<std::string(Session&)> done, std::string shot) {
    return {name,
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (!page || !page->stirrer || !page->bowl) return "the dough page has no whisk";
                Vec2 centre = page->bowl->GetTransform().Position().XY();
                return s.Stir(page->stirrer->Object(), centre, StirRadius, StirTurns, StirSeconds);
            },
            std::move(done), StirSeconds + 3, std::move(shot)};
}

std::string FlavorsOffered(Session& s) {
    auto* page = Mixing(s);
    if (!page->stirable->IsFirstStepDone.Value()) return "the first stirring is not over";
    if (!page->stirrer->IsDisabled()) return "the whisk can still be held";
    auto* strip = page->scrollMixer;
    if (!strip || strip->IsSliding()) return "the strip has not slid in";
    float left = Platform::Camera::Main()->ViewportToWorldPoint({0, 0.5f, 0}).x;
    float stripLeft = strip->boundRenderer->Bounds().Min().x;
    if (std::abs(stripLeft - left) > Near) return "the strip is not at the screen's left edge";
    if (!page->btnSkip || !page->btnSkip->Object().IsActiveInHierarchy() || page->btnSkip->IsMoving())
        return "the button that ends the choice is not shown";
    return FingerShown(s);
}

Step ChooseFlavor(std::shared_ptr<Game> g, const std::string& id, std::string shot) {
    return {"choose the flavour " + id + " on the strip",
            [id](Session& s) -> std::string {
                auto* item = FlavorItem(s, id);
                if (!item) return "the strip has no " + id;
                if (!item->Object().IsActiveInHierarchy()) return "the " + id + " is not shown";
                return TapWorld(s, item->GetTransform().Position().XY());
            },
            [g, id](Session& s) -> std::string {
                KPGameController* gc = Controller(s);
                bool chosen = false;
                for (const auto& ingred : gc->SelectedDoughIngreds()) chosen = chosen || ingred.id == id;
                if (!chosen) return "the " + id + " was not chosen";
                if (g->flavors.empty() || g->flavors.back() != id) g->flavors.push_back(id);
                Color expected = ExpectedDough(*gc, g->flavors);
                if (!SameColor(gc->SelectedDoughColor.Value(), expected))
                    return "the dough colour is " + ColorText(gc->SelectedDoughColor.Value()) + ", not " +
                           ColorText(expected);
                auto* bowl = s.Find<Kiv::Pizza::KPGameMixBowl>(true);
                if (static_cast<std::size_t>(bowl->Flavors().size()) != g->flavors.size())
                    return "the " + id + " has not landed in the bowl";
                s.SetNote("dough colour " + ColorText(expected));
                return {};
            },
            3, std::move(shot)};
}

Step SwipeStrip() {
    return {"swipe the strip to the next flavours",
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (!page->scrollMixer) return "there is no strip";
                return s.Swipe(*page->scrollMixer, 1);
            },
            [](Session& s) -> std::string {
                auto* strip = Mixing(s)->scrollMixer;
                if (strip->CurScrollIdx() != 1)
                    return "the strip shows its group " + std::to_string(strip->CurScrollIdx());
                for (auto* group : strip->Groups())
                    if (group->IsGliding()) return "the strip is still gliding";
                return {};
            },
            2, "13-next-flavours"};
}

Step PressButton() {
    return {"press the button: the flavours are chosen",
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (!page->btnSkip) return "there is no button";
                return s.Tap(page->btnSkip->Object());
            },
            [](Session& s) -> std::string {
                auto* page = Mixing(s);
                if (page->btnSkip->Object().IsActiveInHierarchy()) return "the button is still shown";
                if (page->scrollMixer->IsSliding()) return "the strip is still sliding out";
                float left = Platform::Camera::Main()->ViewportToWorldPoint({0, 0.5f, 0}).x;
                if (page->scrollMixer->boundRenderer->Bounds().Max().x > left + Near)
                    return "the strip is still in view";
                if (page->stirrer->IsDisabled()) return "the whisk cannot be held";
                return {};
            },
            2, ""};
}

std::string DoughReady(Session& s, Game& g) {
    if (std::string why = PageShown(s, g, "shaping"); !why.empty()) return why;
    KPGameController* gc = Controller(s);
    Color expected = ExpectedDough(*gc, g.flavors);
    auto* stirable = Mixing(s)->stirable;
    if (!SameColor(stirable->Renderer()->color, expected))
        return "the stirred dough is " + ColorText(stirable->Renderer()->color) + ", not " +
               ColorText(expected);
    auto* pizza = Shaping(s)->pizza;
    if (!pizza->dough || !SameColor(pizza->dough->mainRenderer->color, expected))
        return "the ball of dough is not the dough colour";
    if (gc->btnBack && !gc->btnBack->Object().IsActiveInHierarchy()) return "the home button is not shown";
    return {};
}

// --- the shaping page

Step TrayUp() {
    return {"the tray of shapes slides up", nullptr,
            [](Session& s) -> std::string {
                auto* tray = Shaping(s)->selectShape;
                if (tray->IsSliding()) return "the tray is still sliding";
                float bottom = Platform::Camera::Main()->ViewportToWorldPoint({0.5f, 0, 0}).y;
                if (std::abs(tray->boundRenderer->Bounds().Min().y - bottom) > Near)
                    return "the tray does not stand on the screen's bottom edge";
                return {};
            },
            2, "16-tray"};
}

Step ChooseShape(const std::string& id, const std::string& shot) {
    return {"choose the shape " + id,
            [id](Session& s) -> std::string {
                auto* button = ShapeButton(s, id);
                if (!button) return "the tray has no " + id;
                return s.Tap(button->Object());
            },
            [id](Session& s) -> std::string {
                KPGameController* gc = Controller(s);
                if (gc->SelectedShape.Value() != id)
                    return "the shape is \"" + gc->SelectedShape.Value() + "\"";
                auto* shape = Shaping(s)->shaper;
                if (std::string why = SpriteIs(shape->srShape, "shapeOutlines/" + id, "the outline");
                    !why.empty())
                    return why;
                if (shape->IsPulsing()) return "the outline is still pulsing";
                return FingerShown(s);
            },
            2, shot};
}

Step TapDough(std::shared_ptr<Game> g, int touch) {
    return {"tap the dough (touch " + std::to_string(touch) + ")",
            [](Session& s) -> std::string { return s.Tap(Shaping(s)->shaper->Object()); },
            [g, touch](Session& s) -> std::string {
                auto* pizza = Shaping(s)->pizza;
                if (pizza->CurShapeCount() != touch)
                    return "the dough has had " + std::to_string(pizza->CurShapeCount()) + " touches";
                g->shapingTouches = touch;
                if (touch == 1 && !Shaping(s)->selectShape->IsDisabled()) return "the shape can still change";
                return {};
            },
            2, touch == 1 ? "18-first-touch" : ""};
}

Step RubDough(std::shared_ptr<Game> g) {
    return {"rub the dough to and fro until the pizza has its shape",
            [](Session& s) -> std::string {
                auto* shape = Shaping(s)->shaper;
                Vec2 at = shape->GetTransform().Position().XY();
                return s.Rub(shape->Object(), at - Vec2(2, 0), at + Vec2(2, 0), 6, RubSeconds);
            },
            [g](Session& s) -> std::string {
                auto* pizza = Shaping(s)->pizza;
                if (!pizza->IsMakeShapeDone.Value())
                    return "the pizza is not shaped after " + std::to_string(pizza->CurShapeCount()) +
                           " touches";
                if (pizza->CurShapeCount() != ShapingTouches)
                    return "the shape took " + std::to_string(pizza->CurShapeCount()) + " touches";
                for (const char* suffix : {"main", "sauce", "front"}) {
                    std::string path = "shapes/" + std::string(LastShape) + "_" + suffix;
                    const Platform::SpriteRenderer* sr = std::string(suffix) == "main"    ? pizza->srMain
                                                         : std::string(suffix) == "sauce" ? pizza->srSauce
                                                                                          : pizza->srFront;
                    if (std::string why = SpriteIs(sr, path, "the pizza"); !why.empty()) return why;
                    if (sr->color.a < 1) return "the pizza is not fully shown";
                }
                if (pizza->dough->mainRenderer->color.a > 0) return "the ball of dough still shows";
                s.SetNote(std::to_string(ShapingTouches - g->shapingTouches) + " touches by rubbing");
                return {};
            },
            RubSeconds + 2, "19-shaped"};
}

std::string AnalyticsHasFlavors(Session& s, const Game& g) {
    std::filesystem::path file = s.DataFolder() / std::string(Platform::DeviceAnalytics::FileName);
    std::optional<std::string> text = Platform::ReadWholeFile(file);
    if (!text) return "there is no analytics file " + file.string();
    for (const std::string& id : g.flavors)
        if (text->find("\"Game_tap_doughingred_" + id + "\"") == std::string::npos)
            return "the analytics file has no event for the flavour " + id;
    return {};
}

Step PizzaLeaves(std::shared_ptr<Game> g) {
    return {"the outline leaves to the left, the pizza to the right, and the game moves on", nullptr,
            [g](Session& s) -> std::string {
                auto* page = Shaping(s);
                if (!IsAt(page->shaper->GetTransform(), page->leftPos->Position().XY()))
                    return "the outline has not left";
                if (!IsAt(page->pizza->GetTransform(), page->rightPos->Position().XY()))
                    return "the pizza has not left";
                if (page->pizza->IsMoving()) return "the pizza is still moving";
                KPGameController* gc = Controller(s);
                if (gc->tutorFinger && gc->tutorFinger->Object().IsActiveInHierarchy())
                    return "the finger still shows";
                std::vector<std::string> expected{"mixing", "shaping"};
                if (g->pages != expected) return "the pages were shown out of order";
                if (std::string why = AnalyticsHasFlavors(s, *g); !why.empty()) return why;
                s.SetNote("pages mixing, shaping; the sauce page comes with the next part of the game");
                return {};
            },
            3, "20-moved-on"};
}

}  // namespace

Script GameScript() {
    auto g = std::make_shared<Game>();
    Script script;
    script.name = "game";
    script.summary =
        "menu, play; dough: ingredients, stir, two flavours, button, stir; shaping: shape, change, taps and "
        "a rub";
    std::vector<Step> steps{IntroShows(""), MenuLands(""),       PlayTapped(""),
                            GameOpens(g),   IngredientsArrive(), ReleaseBeside()};
    int count = 0;
    for (const char* id : Ingredients) steps.push_back(TapIngredient(id, ++count));
    steps.push_back(WhiskArrives());
    steps.push_back(Stir("stir in circles until the first stirring is done", FlavorsOffered, "11-flavours"));
    steps.push_back(ChooseFlavor(g, FirstFlavor, "12-flavour"));
    steps.push_back(SwipeStrip());
    steps.push_back(ChooseFlavor(g, SecondFlavor, "14-second-flavour"));
    steps.push_back(PressButton());
    steps.push_back(Stir(
        "stir again until the dough is done and leaves", [g](Session& s) { return DoughReady(s, *g); },
        "15-shaping"));
    steps.push_back(TrayUp());
    steps.push_back(ChooseShape(FirstShape, ""));
    steps.push_back(ChooseShape(LastShape, "17-shape"));
    for (int touch = 1; touch <= ShapingTaps; ++touch) steps.push_back(TapDough(g, touch));
    steps.push_back(RubDough(g));
    steps.push_back(PizzaLeaves(g));
    script.launches.push_back(std::move(steps));
    return script;
}

}  // namespace PizzaApp::Autoplay
