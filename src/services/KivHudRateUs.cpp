#include "services/KivHudRateUs.h"

#include "engine/FloatExt.h"
#include "platform/app/Runtime.h"
#include "platform/app/UrlOpener.h"
#include "platform/scene/SceneObject.h"
#include "services/KivConstants.h"

namespace Kiv {

void KivHudRateUs::InitTappable(Platform::Camera* c) {
    ZTappableUI::InitTappable(c);
    AddScaleListener(0.95f, 1);
    OnStartTap.Add([this](const Platform::PointerEventData&) {
        _pingPong.reset();
        GetTransform().SetLocalRotation(0);
    });
    OnEndInside.Add([this](const Platform::PointerEventData&) { Open(); });
    OnEndTap.Add([this](const Platform::PointerEventData&) { Shake(); });
    Shake();
}

void KivHudRateUs::Open() {
    const std::string address = KivConstants::RateUsUrl().Get();
    OnOpen.Raise(address);
    Platform::Runtime* world = WorldOrCurrent();
    if (world) Platform::UrlOpener::Of(*world).Open(address);
}

void KivHudRateUs::Shake() {
    Zorvel::Tween::PingPongOptions swing;
    swing.From = -shakeRotation;
    swing.To = shakeRotation;
    swing.Duration = kSwingDuration;
    swing.Count = kSwingCount;
    const float delay = Zorvel::FloatExt::Random(kMinDelay, kMaxDelay);
    _pingPong.emplace(Zorvel::Tween::ZSmoothPingPong::InitOptions{delay, 0.f}, swing);
    _pingPong->Current.Add([this](float degrees) { GetTransform().SetLocalRotation(degrees); });
    _pingPong->OnDone.Add([this] { Shake(); });
}

void KivHudRateUs::UpdateBtn(float dt) {
    if (_pingPong) _pingPong->Update(dt);
}

}  // namespace Kiv
