/*
 * Holds a callback back until the right digits have been tapped in the right order. Ask stores the
 * callback, draws an answer and fades the panel in; the keys wired by StartSystem send their
 * digits to OnKey, which moves on, closes the panel or runs the callback. The stored callback is
 * also the "asking" state, so a check is over as soon as it is cleared, while the panel is still
 * fading out. The fades advance only through UpdateSystem.
 */
#include "services/KivParentalGate.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ZEngine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/KivParentalGateKey.h"
#include "ui/KivLocaleText.h"
#include "ui/ZLocaleSystem.h"

namespace Kiv {

namespace {

// Used only when the locale files lack the texts: still words, never numerals, or a child who knows
// the shapes of numbers could match them.
constexpr std::array<std::string_view, 9> kEnglishDigits{"one", "two",   "three", "four", "five",
                                                         "six", "seven", "eight", "nine"};
constexpr std::string_view kEnglishQuestion = "Tap the numbers: {numbers}";

}  // namespace

void KivParentalGate::Fields(Platform::FieldList<KivParentalGate>& f) {
    f.Add("view", &KivParentalGate::view);
    f.Add("panel", &KivParentalGate::panel);
    f.Add("txtQuestion", &KivParentalGate::txtQuestion);
    f.Add("marks", &KivParentalGate::marks);
    f.Add("markOn", &KivParentalGate::markOn);
    f.Add("markOff", &KivParentalGate::markOff);
    f.Add("btnClose", &KivParentalGate::btnClose);
    f.Add("sfxTap", &KivParentalGate::sfxTap);
}

Platform::SceneObject& KivParentalGate::ShownObject() const {
    return view ? view->Object() : Object();
}

void KivParentalGate::StartSystem(Zorvel::Core::ZEngine& gameEngine) {
    _locale = gameEngine.GetSystem<Zorvel::ZLocaleSystem>(false);
    if (auto* audio = gameEngine.GetSystem<Zorvel::Audio::ZAudioSystem>(false))
        _sfx = audio->GetManager<Zorvel::Audio::ZSfxManager>();
    if (_locale) {
        for (KivLocaleText* text : ShownObject().GetComponentsInChildren<KivLocaleText>(true))
            text->InitLocaleText(*_locale);
    }
    _keys = ShownObject().GetComponentsInChildren<KivParentalGateKey>(true);
    for (KivParentalGateKey* key : _keys) {
        key->InitTappable(nullptr);
        key->AddScaleListener(0.9f, 1);
        key->OnEndInside.Add([this, key](const Platform::PointerEventData&) { OnKey(key->digit); });
    }
    if (btnClose)
        btnClose->onClick.Add([this] {
            // The button can still be on screen during the fade out, when the check is already
            // over; such a tap makes no sound.
            if (!IsAsking()) return;
            PlayTapSound();
            Close();
        });
    ShownObject().SetActive(false);
    if (Platform::Runtime* world = WorldOrCurrent()) {
        _opener = &Platform::UrlOpener::Of(*world);
        // The opener now holds a plain pointer to this object, which OnDestroyed has to take back.
        _opener->SetGate(this);
    }
}

void KivParentalGate::UpdateSystem(float dt) {
    if (_twShow) _twShow->Run(dt);
}

void KivParentalGate::Ask(std::function<void()> passed) {
    // Asking again during a check drops the callback that was waiting without running it, and the
    // question starts over.
    _passed = std::move(passed);
    NewQuestion();
    Show(true);
}

void KivParentalGate::Close() {
    if (!IsAsking()) return;
    _passed = nullptr;
    _answer.clear();
    Show(false);
}

void KivParentalGate::OnKey(int digit) {
    // Taps during the fade out find no callback and are ignored; the second test keeps the index
    // into the answer in range.
    if (!IsAsking() || _entered >= _answer.size()) return;
    PlayTapSound();
    // Order counts: for the answer 7, 2, 9 the taps 7 and 9 close the panel, because 9 is compared
    // with the 2 in second place.
    if (digit != _answer[_entered]) {
        Close();
        return;
    }
    ++_entered;
    RefreshMarks();
    if (_entered < _answer.size()) return;
    // Let go of the check before opening: the opener may ask again from inside the call.
    auto passed = std::move(_passed);
    // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise
    // IsAsking could stay true.
    _passed = nullptr;
    _answer.clear();
    Show(false);
    passed();
}

void KivParentalGate::NewQuestion() {
    // Taking the first three of the shuffled digits 1 to 9 means no digit is asked twice: 9 x 8 x
    // 7 = 504 ordered answers.
    std::vector<int> digits(9);
    std::iota(digits.begin(), digits.end(), 1);
    if (Platform::Runtime* world = WorldOrCurrent())
        std::shuffle(digits.begin(), digits.end(), world->Random().Engine());
    _answer.assign(digits.begin(), digits.begin() + kDigits);
    _entered = 0;
    RefreshMarks();
    if (!txtQuestion) return;
    std::string numbers;
    for (int d : _answer) numbers += (numbers.empty() ? "" : ", ") + DigitWord(d);
    std::optional<std::string> localised = _locale ? _locale->GetText("gate_question") : std::nullopt;
    std::string question = localised.value_or(std::string(kEnglishQuestion));
    // A translation that lacks the mark still shows the numbers, added after a space at its end.
    if (std::size_t at = question.find(kNumbersMark); at != std::string::npos) {
        question.replace(at, kNumbersMark.size(), numbers);
    } else {
        question += " " + numbers;
    }
    txtQuestion->text = question;
}

std::string KivParentalGate::DigitWord(int digit) const {
    if (_locale)
        if (std::optional<std::string> word = _locale->GetText("gate_digit_" + std::to_string(digit)))
            return *word;
    // Valid for digits 1 to 9 only: 1 reads index 0, "one", and 9 reads index 8, "nine".
    return std::string(kEnglishDigits[static_cast<std::size_t>(digit - 1)]);
}

void KivParentalGate::RefreshMarks() {
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) marks[i]->color = i < _entered ? markOn : markOff;
}

bool KivParentalGate::IsShown() const {
    // Turns false when the fade out starts, not when it ends, and is also false while a parent
    // object is inactive.
    return _showing && ShownObject().IsActiveInHierarchy();
}

void KivParentalGate::Show(bool flag) {
    _showing = flag;
    if (flag) ShownObject().SetActive(true);
    // Replacing a running tween discards its OnDone as well, so reopening during a fade out is not
    // followed by the old fade hiding the panel.
    _twShow.emplace(Zorvel::Tween::Timing(kShowDuration, flag ? Zorvel::Tween::Easing::OutCubic
                                                              : Zorvel::Tween::Easing::InCubic),
                    0.f, 1.f, true);
    // The tween runs from 0 to 1 both ways; closing mirrors it, so t = 0.25 gives an alpha of
    // 0.75.
    _twShow->OnLerp.Add([this, flag](float t) { Step(flag ? t : 1.f - t); });
    _twShow->OnDone.Add([this, flag] {
        ShownObject().SetActive(flag);
        _twShow.reset();
    });
}

void KivParentalGate::Step(float t) {
    if (view) view->alpha = t;
    if (!panel) return;
    // Maps 0..1 onto 0.85..1: halfway, the scale is 0.85 + 0.15 x 0.5 = 0.925.
    const float s = kHiddenScale + (1.f - kHiddenScale) * t;
    panel->SetLocalScale({s, s, 1});
}

void KivParentalGate::PlayTapSound() {
    if (_sfx) _sfx->PlaySound(sfxTap);
}

// The destructor calls this too; clearing the pointer makes a second call do nothing.
void KivParentalGate::OnDestroyed() {
    if (_opener) _opener->RemoveGate(this);
    _opener = nullptr;
}

}  // namespace Kiv
