/*
 * Tests that a finished station offers its way on, that the previous button has left, and that a
 * tap on next opens the page with the expected id.
 */
#include "app/autoplay/KitchenStationSteps.h"

namespace PizzaApp::Autoplay {

using Kiv::Food::Kitchen::KivKitchenShowroom;

std::string WayOnOffered(Session& s, const Kiv::Food::Kitchen::KivKitchenPage& page) {
    if (!page.IsDone()) return "the " + page.id + " page is not done";
    auto* button = s.Find<KivKitchenShowroom>()->WayOn();
    if (!button || !button->Object().IsActiveInHierarchy() || button->IsMoving())
        return "the way on is not offered";
    return {};
}

std::string WayOnGone(Session& s) {
    auto* button = s.Find<KivKitchenShowroom>()->btnNext;
    // A null button counts as gone.
    if (button && button->Object().IsActiveInHierarchy()) return "the next button is still leaving";
    return {};
}

Step TapNextStation(const std::string& pageId) {
    return {"tap next: the " + pageId + " station",
            [](Session& s) -> std::string {
                auto* showroom = s.Find<KivKitchenShowroom>();
                // A button still sliding is refused, so the tap is aimed at one that has come to
                // rest.
                if (!showroom->btnNext->Object().IsActiveInHierarchy() || showroom->btnNext->IsMoving())
                    return "the next button is not at rest";
                return s.Tap(showroom->btnNext->Object());
            },
            [pageId](Session& s) -> std::string {
                auto* showroom = s.Find<KivKitchenShowroom>();
                // Looked up through the current index, so an unturned page and a wrong station
                // both fail the id test.
                auto* page = showroom->Pages()[static_cast<std::size_t>(showroom->CurPage())];
                if (page->id != pageId || !page->Object().IsActiveInHierarchy())
                    return "the " + pageId + " station is not shown";
                return {};
            },
            2, ""};
}

}  // namespace PizzaApp::Autoplay
