/*
 * Slides a question panel between hidePos and showPos and passes on the answers given while it
 * rests. Show records the wanted state in _shown and builds the tween that UpdatePopUp advances;
 * while _twMove exists, TakesAnswers turns clicks away. The question's text comes from the locale
 * system and is read again on each language change.
 */
#include "ui/KivUIPopConfirm.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ISceneStarter.h"
#include "engine/ZEngine.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tween/ZTweenFactory.h"
#include "ui/ZLocaleSystem.h"

namespace Kiv {

namespace {

// The slide bows away from the straight line by this much (UI units from its midpoint).
constexpr Platform::Vec2 SlideControlPoint{50, 50};

}  // namespace

KivUIPopConfirm::~KivUIPopConfirm() {
    ReleaseLocale();
}

KivUIPopConfirm& KivUIPopConfirm::Init(Zorvel::Core::ISceneStarter& sceneStarter) {
    // Unsubscribes from the system of an earlier Init before _locale is looked up again, so a
    // repeated call does not double the subscription.
    ReleaseLocale();
    if (Zorvel::Core::ZEngine* engine = sceneStarter.Engine()) {
        if (auto* audio = engine->GetSystem<Zorvel::Audio::ZAudioSystem>(false))
            _sfx = audio->GetManager<Zorvel::Audio::ZSfxManager>();
        _locale = engine->GetSystem<Zorvel::ZLocaleSystem>(false);
        // The question follows the language, like the labels of its buttons.
        if (_locale) _locale->SelectedLang().Subscribe({this, &KivUIPopConfirm::OnChangeLang});
    }
    // Null on an object without a RectTransform; SetPos then does nothing, and a slide still runs
    // to its end.
    _rt = dynamic_cast<Platform::RectTransform*>(&GetTransform());
    _shown = Object().IsActiveSelf();
    RefreshText();
    return *this;
}

KivUIPopConfirm& KivUIPopConfirm::Yes(std::function<void()> onTap) {
    AddAnswer(btnYes, sfxYes, std::move(onTap));
    return *this;
}

KivUIPopConfirm& KivUIPopConfirm::No(std::function<void()> onTap) {
    AddAnswer(btnNo, sfxNo, std::move(onTap));
    return *this;
}

void KivUIPopConfirm::AddAnswer(Platform::Button* button, const std::string& sfx,
                                std::function<void()> onTap) {
    if (!button) return;
    // The sound id is captured by value, so changing sfxYes or sfxNo later does not affect
    // handlers already added.
    button->onClick.Add([this, sfx, onTap = std::move(onTap)] {
        if (!TakesAnswers()) return;
        if (_sfx && !sfx.empty()) _sfx->PlaySound(sfx);
        if (onTap) onTap();
    });
}

KivUIPopConfirm& KivUIPopConfirm::Reset() {
    // Clears the buttons' whole click lists, including handlers added from elsewhere.
    if (btnYes) btnYes->onClick.Clear();
    if (btnNo) btnNo->onClick.Clear();
    return *this;
}

KivUIPopConfirm& KivUIPopConfirm::Show(bool flag, std::function<void()> onDone) {
    // What was asked last decides, so a show during the slide-out brings the pop-up back, and a second
    // hide during it changes nothing.
    if (_shown == flag) return *this;
    _shown = flag;
    if (flag) Object().SetActive(true);
    Zorvel::Tween::ZTweenFactory::BezierMoveOptions options;
    options.From = flag ? hidePos : showPos;
    options.To = flag ? showPos : hidePos;
    options.Duration = durationShow;
    options.ControlPoint = SlideControlPoint;
    options.CurPos.Add([this](Platform::Vec2 pos) { SetPos(pos); });
    options.OnDone.Add([this, flag, onDone = std::move(onDone)] {
        Object().SetActive(flag);
        _twMove.reset();
        if (onDone) onDone();
    });
    // Places the panel at the start at once rather than waiting for the first UpdatePopUp. The
    // start is the fixed end position, not the point an interrupted slide had reached.
    SetPos(options.From);
    // Replaces a slide still running; the replaced one's onDone is never called.
    _twMove.emplace(Zorvel::Tween::ZTweenFactory::BezierMove(std::move(options)));
    return *this;
}

void KivUIPopConfirm::UpdatePopUp(float dt) {
    if (_twMove) _twMove->Run(dt);
}

bool KivUIPopConfirm::TakesAnswers() const {
    return _shown && !_twMove && Object().IsActiveInHierarchy();
}

void KivUIPopConfirm::SetPos(Platform::Vec2 pos) {
    if (_rt) _rt->anchoredPosition = pos;
}

void KivUIPopConfirm::RefreshText() {
    if (!txtContent || !_locale) return;
    txtContent->text = _locale->GetText(locTextId).value_or(std::string());
}

void KivUIPopConfirm::OnChangeLang(std::string) {
    RefreshText();
}

void KivUIPopConfirm::ReleaseLocale() {
    if (_locale) _locale->SelectedLang().Unsubscribe({this, &KivUIPopConfirm::OnChangeLang});
    _locale = nullptr;
}

}  // namespace Kiv
