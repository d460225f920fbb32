#include "app/autoplay/KitchenScript.h"

#include <string>

#include "app/autoplay/Session.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodSystem.h"
#include "food/kitchen/KivKitchenButtonsPage.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "food/kitchen/KivKitchenStripItem.h"
#include "food/kitchen/KivKitchenStripPage.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudScrollGroup.h"

namespace PizzaApp::Autoplay {

namespace {

using Kiv::Food::KivFoodGameButton;
using Kiv::Food::Kitchen::KivKitchenShowroom;

KivKitchenShowroom* Showroom(Session& s) {
    return s.Find<KivKitchenShowroom>();
}

// The page shown now when it is a T; none otherwise.
template <typename T>
T* PageShown(Session& s) {
    KivKitchenShowroom* showroom = Showroom(s);
    if (!showroom || showroom->Pages().empty()) return nullptr;
    auto* page = dynamic_cast<T*>(showroom->Pages()[static_cast<std::size_t>(showroom->CurPage())]);
    return page && page->Object().IsActiveInHierarchy() ? page : nullptr;
}

std::string ButtonAtRest(const KivFoodGameButton* button, const std::string& what) {
    if (!button) return "there is no " + what + " button";
    if (!button->Object().IsActiveInHierarchy()) return "the " + what + " button is not shown";
    if (button->IsMoving()) return "the " + what + " button is still sliding in";
    return {};
}

std::string TapButton(Session& s, const KivFoodGameButton* button, const std::string& what) {
    if (std::string why = ButtonAtRest(button, what); !why.empty()) return why;
    return s.Tap(button->Object());
}

Step Opens() {
    return {"the kitchen opens on the strip of flavours", nullptr,
            [](Session& s) -> std::string {
                if (s.World().ActiveSceneName() != "Kitchen") return "the kitchen is not open";
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
                if (!page || !page->strip) return "the strip page is not shown";
                if (page->strip->Groups().size() < 2) return "the strip has fewer than two groups";
                return {};
            },
            3, "1-strip"};
}

Step SwipeStrip() {
    return {"swipe the strip: the next group of flavours glides into view",
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
                if (!page || !page->strip) return "the strip page is not shown";
                return s.Swipe(*page->strip, 1);
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
                if (!page) return "the strip page is not shown";
                const auto& groups = page->strip->Groups();
                if (page->strip->CurScrollIdx() != 1) return "the strip still shows its first group";
                for (auto* group : groups)
                    if (group->IsGliding()) return "the strip is still gliding";
                if (std::abs(groups[1]->GetTransform().Position().y -
                             page->strip->GetTransform().Position().y) > 0.01f)
                    return "the second group did not come to rest in view";
                return {};
            },
            3, "2-strip-swiped"};
}

Step Choose(const std::string& id) {
    return {
        "tap " + id + " on the strip: it flies into the bowl",
        [id](Session& s) -> std::string {
            auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
            if (!page) return "the strip page is not shown";
            for (auto* item :
                 page->strip->Object().GetComponentsInChildren<Kiv::Food::Kitchen::KivKitchenStripItem>()) {
                if (item->id != id) continue;
                // The strip takes the press and hands it to the item under the finger.
                Platform::Vec2 at = item->BoundRenderer()->Bounds().center.XY();
                return s.DragFrom(at, {at}, 0);
            }
            return "the strip shows no " + id;
        },
        [id](Session& s) -> std::string {
            auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s);
            if (!page) return "the strip page is not shown";
            if (page->Chosen() != id) return id + " has not landed in the bowl";
            auto* sr = page->choice->GetComponent<Platform::SpriteRenderer>();
            if (!sr->sprite || sr->sprite->ResourcePath() != page->choiceFolder + "/" + id)
                return "the bowl does not show " + id;
            return ButtonAtRest(Showroom(s)->btnNext, "next");
        },
        3, "3-chosen"};
}

Step Next(const std::string& pageId, float timeout) {
    return {"tap next: the " + pageId + " page",
            [](Session& s) -> std::string { return TapButton(s, Showroom(s)->btnNext, "next"); },
            [pageId](Session& s) -> std::string {
                KivKitchenShowroom* showroom = Showroom(s);
                auto* page = showroom->Pages()[static_cast<std::size_t>(showroom->CurPage())];
                if (page->id != pageId || !page->Object().IsActiveInHierarchy())
                    return "the " + pageId + " page is not shown";
                if (showroom->btnNext->Object().IsActiveSelf()) return "the next button did not slide away";
                return {};
            },
            timeout, ""};
}

Step FirstButton() {
    return {"the first button slides in and rocks", nullptr,
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                if (!page) return "the buttons page is not shown";
                if (std::string why = ButtonAtRest(page->btnFirst, "first"); !why.empty()) return why;
                if (!page->btnFirst->IsShaking()) return "the first button does not rock";
                return {};
            },
            4, "4-buttons"};
}

Step TapFirst() {
    return {"tap the first button: it slides away and the second slides in",
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                return page ? TapButton(s, page->btnFirst, "first") : "the buttons page is not shown";
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                if (page->Taps() != 1) return "the first button did not take the tap";
                if (page->btnFirst->Object().IsActiveSelf()) return "the first button is still shown";
                return ButtonAtRest(page->btnSecond, "second");
            },
            3, ""};
}

Step TapSecond() {
    return {"tap the second button: the showroom offers a replay",
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                return page ? TapButton(s, page->btnSecond, "second") : "the buttons page is not shown";
            },
            [](Session& s) -> std::string {
                auto* page = PageShown<Kiv::Food::Kitchen::KivKitchenButtonsPage>(s);
                if (!page->IsDone()) return "the buttons page is not done";
                return ButtonAtRest(Showroom(s)->btnReplay, "replay");
            },
            3, "5-replay"};
}

Step Replay(int plays) {
    return {"tap replay: the kitchen opens afresh",
            [](Session& s) -> std::string { return TapButton(s, Showroom(s)->btnReplay, "replay"); },
            [plays](Session& s) -> std::string {
                auto* system = s.System<Kiv::Food::KivFoodSystem>();
                if (!system || system->PlayCounter() < plays) return "the kitchen was not opened again";
                if (!PageShown<Kiv::Food::Kitchen::KivKitchenStripPage>(s))
                    return "the first page is not shown";
                return {};
            },
            4, "6-again"};
}

}  // namespace

Script KitchenScript() {
    Script script;
    script.name = "kitchen";
    script.summary = "the kitchen showroom: every page's tool used until done, next, and replay";
    script.scene = "Kitchen";
    script.launches.push_back({Opens(), SwipeStrip(), Choose("carrot"), Next("buttons", 2), FirstButton(),
                               TapFirst(), TapSecond(), Replay(2)});
    return script;
}

}  // namespace PizzaApp::Autoplay
