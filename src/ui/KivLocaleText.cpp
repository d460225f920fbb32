/*
 * Binds a label to the locale system: InitLocaleText subscribes to the selected language and fills
 * the text once, and each later change comes back through OnChangeLang to Refresh.
 */
#include "ui/KivLocaleText.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/ZLocaleSystem.h"

namespace Kiv {

void KivLocaleText::InitLocaleText(Zorvel::ZLocaleSystem& localeSystem) {
    // Drops an earlier subscription first, so a second call does not leave the label subscribed
    // twice.
    Dispose();
    _text = GetComponent<Platform::Text>();
    _localeSystem = &localeSystem;
    _localeSystem->SelectedLang().Subscribe({this, &KivLocaleText::OnChangeLang});
    Refresh();
}

void KivLocaleText::InitSceneLabels(Zorvel::ZLocaleSystem& localeSystem, Platform::Runtime& world) {
    for (Platform::SceneObject* root : world.Roots()) {
        if (world.SurvivesSceneLoads(root)) continue;
        for (KivLocaleText* label : root->GetComponentsInChildren<KivLocaleText>(true))
            label->InitLocaleText(localeSystem);
    }
}

void KivLocaleText::Refresh() {
    if (!_text || !_localeSystem) return;
    _text->text = _localeSystem->GetText(id).value_or(std::string());
}

void KivLocaleText::OnChangeLang(std::string) {
    Refresh();
}

void KivLocaleText::Dispose() {
    if (_localeSystem) _localeSystem->SelectedLang().Unsubscribe({this, &KivLocaleText::OnChangeLang});
    // Cleared so that the destructor, which calls this again after OnDestroyed, does not
    // unsubscribe twice.
    _localeSystem = nullptr;
}

}  // namespace Kiv
