#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class Runtime;
class Text;
}  // namespace Platform

namespace Zorvel {
class ZLocaleSystem;
}

namespace Kiv {

// A UI text label that shows the text of its key in the selected language and follows every change
// of the language until it is destroyed. Whoever owns the label calls InitLocaleText.
class KivLocaleText : public Platform::Component {
    PLATFORM_COMPONENT(KivLocaleText, Platform::Component)

    // The text key.
    std::string id;

    static void Fields(Platform::FieldList<KivLocaleText>& f) { f.Add("id", &KivLocaleText::id); }

    ~KivLocaleText() override { Dispose(); }

    void InitLocaleText(Zorvel::ZLocaleSystem& localeSystem);
    // Every label of the current scene (inactive ones too, but not those on objects that survive scene
    // loads, which belong to their systems).
    static void InitSceneLabels(Zorvel::ZLocaleSystem& localeSystem, Platform::Runtime& world);
    // The label shows the key's text, or nothing when no language has it.
    void Refresh();
    void Dispose();
    void OnDestroyed() override { Dispose(); }

private:
    void OnChangeLang(std::string lang);

    Platform::Text* _text = nullptr;
    Zorvel::ZLocaleSystem* _localeSystem = nullptr;
};

}  // namespace Kiv
