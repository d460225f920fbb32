#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ISystem.h"
#include "platform/app/UrlOpener.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Zorvel {
class ZLocaleSystem;
namespace Audio {
class ZSfxManager;
}
}  // namespace Zorvel

namespace Kiv {

class KivParentalGateKey;

// The grown-up check in front of every address that leaves the app. A small panel asks, in the
// selected language, for three numbers written as words ("seven, two, nine") to be tapped on a keypad
// of the numerals 1 to 9. A grown-up passes at once; a child who cannot read yet passes by chance once
// in 504 tries, and a wrong key closes the panel, so each try starts again from the button that asked.
// It is an engine system, so one panel serves every scene; the address opener asks it.
class KivParentalGate : public Platform::Component, public Zorvel::Core::ISystem, public Platform::UrlGate {
    PLATFORM_COMPONENT(KivParentalGate, Platform::Component)

    static constexpr int kDigits = 3;
    static constexpr float kShowDuration = 0.25f;
    static constexpr float kHiddenScale = 0.85f;
    // In the question text, where the numbers go.
    static constexpr std::string_view kNumbersMark = "{numbers}";

    // The panel's whole UI, faded and shown or hidden; the body that pops up in it.
    Platform::CanvasGroup* view = nullptr;
    Platform::RectTransform* panel = nullptr;
    Platform::Text* txtQuestion = nullptr;
    // One mark per number asked; lit as the numbers are tapped.
    std::vector<Platform::Image*> marks;
    Platform::Color markOn{1, 1, 1, 1};
    Platform::Color markOff{1, 1, 1, 0.35f};
    Platform::Button* btnClose = nullptr;
    std::string sfxTap = "tap";

    static void Fields(Platform::FieldList<KivParentalGate>& f);

    void InitSystem() override {}
    void StartSystem(Zorvel::Core::ZEngine& gameEngine) override;
    void UpdateSystem(float dt) override;

    void Ask(std::function<void()> passed) override;
    bool IsAsking() const override { return _passed != nullptr; }
    // Closes the panel; nothing opens.
    void Close();

    // The numbers asked, in order; empty while no check is shown.
    const std::vector<int>& Answer() const { return _answer; }
    const std::vector<KivParentalGateKey*>& Keys() const { return _keys; }
    bool IsShown() const;
    bool IsAnimating() const { return _twShow.has_value(); }
    // The object that is shown and hidden: the view's, else the check's own.
    Platform::SceneObject& ShownObject() const;

    ~KivParentalGate() override { OnDestroyed(); }
    void OnDestroyed() override;

private:
    void OnKey(int digit);
    void NewQuestion();
    std::string DigitWord(int digit) const;
    void RefreshMarks();
    void Show(bool flag);
    void Step(float t);
    void PlayTapSound();

    std::vector<KivParentalGateKey*> _keys;
    std::vector<int> _answer;
    std::size_t _entered = 0;
    std::function<void()> _passed;
    std::optional<Zorvel::Tween::InterpolationFloat> _twShow;
    bool _showing = false;
    Zorvel::ZLocaleSystem* _locale = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Platform::UrlOpener* _opener = nullptr;
};

}  // namespace Kiv
