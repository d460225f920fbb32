#pragma once

#include "engine/ISystem.h"
#include "ui/ZLocale.h"

namespace Zorvel {

// The locale as an engine system: the texts are loaded at InitSystem with "en" as the default language.
// The selected language changes only by pushing a code into SelectedLang (the settings system does).
class ZLocaleSystem : public ZLocale, public Core::ISystem {
    PLATFORM_COMPONENT(ZLocaleSystem, ZLocale)

    void InitSystem() override { InitLocaleManager("en"); }
    void StartSystem(Core::ZEngine&) override {}
    void UpdateSystem(float) override {}
};

}  // namespace Zorvel
