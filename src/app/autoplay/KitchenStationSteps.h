#pragma once

#include <string>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/Session.h"
#include "food/kitchen/KivKitchenPage.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace PizzaApp::Autoplay {

// What the kitchen script's station steps share: the station shown, where things are, and the way on.

// The showroom's page shown now when it is a T; none otherwise.
template <typename T>
T* ShownStation(Session& s) {
    auto* showroom = s.Find<Kiv::Food::Kitchen::KivKitchenShowroom>();
    if (!showroom || showroom->Pages().empty()) return nullptr;
    auto* page = dynamic_cast<T*>(showroom->Pages()[static_cast<std::size_t>(showroom->CurPage())]);
    return page && page->Object().IsActiveInHierarchy() ? page : nullptr;
}

inline Platform::Vec2 WorldAt(const Platform::Component& c) {
    return c.GetTransform().Position().XY();
}

// The resource path of the picture the renderer shows; empty when it shows none.
inline std::string PictureOf(const Platform::SpriteRenderer* sr) {
    return sr && sr->sprite ? sr->sprite->ResourcePath() : std::string();
}

// Empty when the page is done and the showroom's way on is shown at rest, else what is missing.
std::string WayOnOffered(Session& s, const Kiv::Food::Kitchen::KivKitchenPage& page);

// Empty once the next button that opened the station has slid away, else what is still in sight.
std::string WayOnGone(Session& s);

// A tap on the next button, which opens the station of that page id.
Step TapNextStation(const std::string& pageId);

}  // namespace PizzaApp::Autoplay
