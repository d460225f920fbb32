/*
 * Shows a percentage as a fill and a tick, and fits a picture into the item. Changes go through
 * the Percentage observable, whose subscriber updates the images, so Fill never touches them
 * itself.
 */
#include "ui/KivHudProgress.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Kiv {

void KivHudProgress::InitProgress(SpriteModel model, float initPercentage) {
    // Set before SetModel, because FitContent measures the item through it; if the cast fails, the
    // picture keeps its native size.
    _rt = dynamic_cast<Platform::RectTransform*>(&GetTransform());
    SetModel(std::move(model));
    Percentage.Subscribe({this, &KivHudProgress::ShowPercentage});
    Percentage.Next(initPercentage);
}

void KivHudProgress::SetModel(SpriteModel model) {
    _model = std::move(model);
    if (!imgContent) return;
    imgContent->sprite = _model.sprite;
    FitContent();
}

// The picture at its own size, made smaller (never larger) to fit the item.
void KivHudProgress::FitContent() {
    imgContent->SetNativeSize();
    auto* contentRt = imgContent->GetRectTransform();
    if (!_rt || !contentRt) return;
    Platform::Vec2 own = contentRt->Size();
    Platform::Vec2 item = _rt->Size();
    float longest = std::max(own.x, own.y);
    float limit = sizeScale * std::max(item.x, item.y);
    // For a 100 by 80 item and a sizeScale of 0.8 the limit is 80, so a 160 by 40 picture becomes
    // 80 by 20.
    if (longest > limit && longest > 0) contentRt->SetSize(own * (limit / longest));
}

void KivHudProgress::Fill(float amount) {
    Percentage.Next(Percentage.Value() + amount);
}

void KivHudProgress::ShowPercentage(float value) {
    if (imgFilled) imgFilled->fillAmount = std::clamp(value, 0.f, 1.f);
    if (imgTick) imgTick->enabled = value >= 1;
}

}  // namespace Kiv
