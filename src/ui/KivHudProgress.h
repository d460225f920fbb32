#pragma once

#include <string>

#include "engine/ZObservable.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "ui/SpriteModel.h"

namespace Platform {
class RectTransform;
}

namespace Kiv {

// One item of a progress row: a picture, a fill that shows how far along it is, and a tick once it is
// full. Percentage may go past 1 (the fill stays full); IsComplete is for the item's owner to set.
class KivHudProgress : public Platform::Component {
    PLATFORM_COMPONENT(KivHudProgress, Platform::Component)

    Zorvel::Generic::ZObservable<bool> IsComplete{false};
    Zorvel::Generic::ZObservable<float> Percentage{0.f};
    Platform::Image* imgFilled = nullptr;
    Platform::Image* imgTick = nullptr;
    Platform::Image* imgContent = nullptr;
    std::string particleDone;
    // The picture's longer side is at most this share of the item's longer side.
    float sizeScale = 0.8f;

    static void Fields(Platform::FieldList<KivHudProgress>& f) {
        f.Add("imgFilled", &KivHudProgress::imgFilled);
        f.Add("imgTick", &KivHudProgress::imgTick);
        f.Add("imgContent", &KivHudProgress::imgContent);
        f.Add("particleDone", &KivHudProgress::particleDone);
        f.Add("sizeScale", &KivHudProgress::sizeScale);
    }

    const std::string& Id() const { return _model.id; }
    const SpriteModel& Model() const { return _model; }
    void SetModel(SpriteModel model);

    void InitProgress(SpriteModel model, float initPercentage);
    // Adds to the percentage, with no upper bound.
    void Fill(float amount);

private:
    void FitContent();
    void ShowPercentage(float value);

    Platform::RectTransform* _rt = nullptr;
    SpriteModel _model;
};

}  // namespace Kiv
