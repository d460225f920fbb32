#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv::Food {

// A piece of food to chop. It is brought to the board (Ready), then each Chop cuts its next slice: after
// `delayChop` the slice appears and falls away along a curve while the rest of the food shrinks and, with
// a fill material, empties; when the slice has landed OnChopped is raised, and after the last slice the
// food is done. A chop while not ready, while chopping, once done or past the last slice is refused.
class KivFoodGameChoppable : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameChoppable, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameChoppable>& f) {
        f.Add("wholeRenderer", &KivFoodGameChoppable::wholeRenderer);
        f.Add("readyRenderer", &KivFoodGameChoppable::readyRenderer);
        f.Add("parts", &KivFoodGameChoppable::parts);
        f.Add("chopOffset", &KivFoodGameChoppable::chopOffset);
        f.Add("durationChop", &KivFoodGameChoppable::durationChop);
        f.Add("delayChop", &KivFoodGameChoppable::delayChop);
        f.Add("deltaChoppedScale", &KivFoodGameChoppable::deltaChoppedScale);
        f.Add("moveControlPoint", &KivFoodGameChoppable::moveControlPoint);
        f.Add("matChopping", &KivFoodGameChoppable::matChopping);
        f.Add("chopUnfillAmount", &KivFoodGameChoppable::chopUnfillAmount);
    }

    CallbackList<> OnChopped;
    Zorvel::Generic::ZObservable<bool> IsChopping{false};
    Zorvel::Generic::ZObservable<bool> IsDone{false};
    Zorvel::Generic::ZObservable<bool> IsReady{false};
    // The food before it is ready.
    Platform::SpriteRenderer* wholeRenderer = nullptr;
    // The food as it lies ready to be chopped; optional.
    Platform::SpriteRenderer* readyRenderer = nullptr;
    // The slices, in cutting order.
    std::vector<Platform::SpriteRenderer*> parts;
    Platform::Vec2 chopOffset{1, -1};
    float durationChop = 0.5f;
    float delayChop = 0.5f;
    float deltaChoppedScale = 0;
    Platform::Vec2 moveControlPoint{};
    // A fill material for the remaining food; optional.
    std::shared_ptr<Platform::Material> matChopping;
    float chopUnfillAmount = 0;

    void InitGameObject(KivFoodGameController& gc) override;

    Platform::SpriteRenderer* ChoppingRenderer() const {
        return readyRenderer ? readyRenderer : wholeRenderer;
    }
    bool CanChop() const { return IsReady.Value() && !IsChopping.Value() && !IsDone.Value(); }

    void Ready(Platform::Vec2 toPos, float duration, std::function<void()> onDone = {});
    // The slice cut, or none when the chop is refused.
    Platform::SpriteRenderer* Chop(std::function<void()> onDone = {});
    KivFoodGameChoppable& ForceDone();

    int CurPart() const { return _curPart; }
    float CurFill() const { return _curFill; }
    const std::shared_ptr<Platform::Material>& ChoppingMaterial() const { return _matChopping; }

private:
    void OnArrived();
    void StartSlice(Platform::SpriteRenderer& slice);

    std::shared_ptr<Platform::Material> _matChopping;
    int _curPart = -1;
    float _curFill = 1;
};

}  // namespace Kiv::Food
