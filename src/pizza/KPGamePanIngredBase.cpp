/*
 * Gives a cloned pan ingredient its id, pan and picture, and lets the pan fade it. Init has to run
 * before the flight, because it stores the pan and the renderer that the derived class uses.
 */
#include "pizza/KPGamePanIngredBase.h"

#include "engine/ResourcesExt.h"
#include "engine/SpriteRendererExtensions.h"
#include "platform/core/Log.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

// Without its picture the ingredient still goes into the pan (and counts), only unseen.
void KPGamePanIngredBase::Init(KPGamePan& pan, std::string id) {
    _pan = &pan;
    _id = std::move(id);
    _renderer = GetComponent<Platform::SpriteRenderer>();
    if (!_renderer) {
        Platform::Log::ErrorOnce("pan ingredient " + Object().Path() + ": no sprite renderer to show it");
        return;
    }
    // With resourcePath "pan" and id "basil" the picture is "pan/basil".
    std::string path = resourcePath + "/" + _id;
    _renderer->sprite = Zorvel::ResourcesExt::LoadResource<Platform::Sprite>(path, false);
    if (!_renderer->sprite)
        Platform::Log::ErrorOnce("pan ingredient " + Object().Path() + ": no picture \"" + path + "\"");
    // Only the renderer is switched off; the object stays active.
    _renderer->enabled = false;
}

void KPGamePanIngredBase::SetAlpha(float a) {
    if (_renderer) Zorvel::SpriteRendererExtensions::SetAlpha(*_renderer, a);
}

}  // namespace Kiv::Pizza
