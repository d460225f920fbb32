/*
 * Cycles through a list of apps, showing one at a time on a panel that slides along a curve. A tap
 * and the timer both go through SetNextModel, which advances the index, redraws with a fade and
 * restarts the timer. Update drives the slide, wiggle, timer and fade, while the language
 * subscription made in Init lasts until ReleaseLocale.
 */
#include "pizza/KPMoreGames.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ISceneStarter.h"
#include "engine/TransformExt.h"
#include "engine/ZEngine.h"
#include "platform/app/UrlOpener.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/KivAnalyticsSystem.h"
#include "ui/KivPlatformChecker.h"
#include "ui/KivPlatformDependentString.h"
#include "ui/ZLocaleSystem.h"

namespace Kiv::Pizza {

namespace {

// The wiggle: rest 1.5 s, then a gentle swing of four 0.2 s legs between -2 and 2 degrees.
constexpr Zorvel::Tween::ZWiggle::Options Wiggle{
    .Angle = 2, .Leg = 0.2f, .Legs = 4, .MinRest = 1.5f, .MaxRest = 1.5f};

}  // namespace

std::string KPMoreGames::AppModel::Url() const {
    KivPlatformDependentString url(iosUrl, googleUrl, amazonUrl);
    return url.Get();
}

KPMoreGames::~KPMoreGames() {
    // Destruction can reach ReleaseLocale twice, here and through OnDestroyed; the second call
    // finds a null pointer and does nothing.
    ReleaseLocale();
}

void KPMoreGames::OnDestroyed() {
    ReleaseLocale();
}

const KPMoreGames::AppModel* KPMoreGames::CurModel() const {
    // An empty list also ends here, since index 0 is not below size 0. The cast keeps the
    // comparison signed.
    if (_curModelIdx < 0 || _curModelIdx >= static_cast<int>(models.size())) return nullptr;
    return &models[static_cast<std::size_t>(_curModelIdx)];
}

KPMoreGames& KPMoreGames::Init(Zorvel::Core::ISceneStarter& sceneStarter) {
    if (Zorvel::Core::ZEngine* engine = sceneStarter.Engine()) {
        _analytics = engine->GetSystem<KivAnalyticsSystem>();
        // Drops an earlier subscription before the pointer is overwritten, so a second Init does
        // not leave the panel subscribed twice.
        ReleaseLocale();
        _locale = engine->GetSystem<Zorvel::ZLocaleSystem>();
        if (_locale) _locale->SelectedLang().Subscribe({this, &KPMoreGames::OnChangeLang});
        if (auto* audio = engine->GetSystem<Zorvel::Audio::ZAudioSystem>(false))
            _sfx = audio->GetManager<Zorvel::Audio::ZSfxManager>();
    }
    _rt = dynamic_cast<Platform::RectTransform*>(&GetTransform());
    SetPos(hidePos);
    Object().SetActive(false);
    // The notice is shown only where the platform checker reports Google.
    if (txtNotice) txtNotice->Object().SetActive(KivPlatformChecker().IsGoogle());
    ScheduleAutoNext();
    return *this;
}

void KPMoreGames::Show(bool flag, std::function<void()> onDone) {
    if (flag) {
        Object().SetActive(true);
        Render();
    }
    Platform::Vec2 from = flag ? hidePos : showPos;
    Platform::Vec2 to = flag ? showPos : hidePos;
    // The control point is the middle of the path plus controlPos: from (0, -100) to (0, 100) with
    // controlPos (50, 0) it is (50, 0). Both directions share that middle, so hiding retraces the
    // same curve.
    _bezier.emplace(from, to, (from + to) * 0.5f + controlPos, durationMove);
    _bezier->Cur += [this](Platform::Vec2 pos) { SetPos(pos); };
    _bezier->OnDone += [this, flag, onDone = std::move(onDone)] {
        _bezier.reset();
        Object().SetActive(flag);
        if (flag) Shake();
        if (onDone) onDone();
    };
}

void KPMoreGames::OnPointerClick(const Platform::PointerEventData&) {
    const AppModel* model = CurModel();
    if (!model) return;
    if (_sfx) _sfx->PlaySound(sfxTap);
    if (_analytics) _analytics->SendTapEvent("more_games_" + model->id);
    Platform::Runtime* world = WorldOrCurrent();
    // The page is opened before SetNextModel, while the model is still the app that was tapped.
    if (world) Platform::UrlOpener::Of(*world).Open(model->Url());
    SetNextModel();
}

void KPMoreGames::Update(float dt) {
    if (_bezier) _bezier->Update(dt);
    _wiggle.Update(dt);
    // The app on show waits while the grown-up check for a tapped app is up.
    if (_delayer && !IsGateUp()) _delayer->UpdateTimer(dt);
    if (_twFade) _twFade->Run(dt);
}

bool KPMoreGames::IsGateUp() {
    Platform::Runtime* world = WorldOrCurrent();
    return world && Platform::UrlOpener::Of(*world).IsChecking();
}

void KPMoreGames::Render() {
    const AppModel* model = CurModel();
    if (!model) return;
    RefreshDesc();
    if (imgIcon) imgIcon->sprite = model->sprite;
    // Starts transparent at once, so the new icon and text are not seen at the old alpha before
    // the first fade step.
    SetAlpha(0);
    _twFade.emplace(0.f, 1.f, durationFade);
    _twFade->OnLerp += [this](float a) { SetAlpha(a); };
    _twFade->OnDone += [this] { _twFade.reset(); };
}

void KPMoreGames::RefreshDesc() {
    const AppModel* model = CurModel();
    if (!model || !txtDesc) return;
    // Without a locale system, or when it has no text for the key, desc itself is shown.
    std::optional<std::string> localised = _locale ? _locale->GetText(model->desc) : std::nullopt;
    txtDesc->text = localised.value_or(model->desc);
}

void KPMoreGames::SetNextModel() {
    if (models.empty()) return;
    // Wraps at the end: with three apps, index 2 goes to 3 % 3 = 0. A single app stays at 0 and
    // simply fades in again.
    _curModelIdx = (_curModelIdx + 1) % static_cast<int>(models.size());
    Render();
    ScheduleAutoNext();
}

void KPMoreGames::ScheduleAutoNext() {
    // Replacing the timer restarts the full delay, so an app reached by a tap is shown as long as
    // one reached by waiting.
    _delayer.emplace(delayShowNext);
    // The timer lets go of itself before its end callback, so the callback may replace it.
    _delayer->OnDone += [this] { SetNextModel(); };
}

void KPMoreGames::Shake() {
    _wiggle.Start(GetTransform(), Wiggle);
}

void KPMoreGames::SetAlpha(float alpha) {
    // Only alpha is written, which leaves the tint of the icon and text as the scene set it.
    if (imgIcon) imgIcon->color.a = alpha;
    if (txtDesc) txtDesc->color.a = alpha;
}

void KPMoreGames::SetPos(Platform::Vec2 pos) {
    if (_rt) _rt->anchoredPosition = pos;
}

void KPMoreGames::OnChangeLang(std::string) {
    // Swaps the text alone; the fade and the timer carry on. The new language is read through the
    // locale system, so the argument is not needed.
    RefreshDesc();
}

void KPMoreGames::ReleaseLocale() {
    // Names the same object and method pair that Init subscribed, which is how the entry is
    // identified.
    if (_locale) _locale->SelectedLang().Unsubscribe({this, &KPMoreGames::OnChangeLang});
    _locale = nullptr;
}

}  // namespace Kiv::Pizza
