#pragma once

#include <vector>

#include "pizza/KPMenuBtnPlay.h"
#include "platform/scene/Component.h"

namespace Kiv::Pizza {

class KPMenuController;
class KPMenuObjectAnimShow;
class KPMenuObjectTap;

// The menu's main screen: the play button, every fly-in picture under it and the pictures that answer
// a poke.
class KPMenuScreenMain : public Platform::Component {
    PLATFORM_COMPONENT(KPMenuScreenMain, Platform::Component)

    KPMenuBtnPlay* btnPlay = nullptr;

    static void Fields(Platform::FieldList<KPMenuScreenMain>& f) {
        f.Add("btnPlay", &KPMenuScreenMain::btnPlay);
    }

    void InitScreen(KPMenuController& controller);
    void UpdateScreen(float dt);

    KPMenuController* Controller() const { return _controller; }
    // Every fly-in picture under the screen, inactive ones included, in scene order.
    const std::vector<KPMenuObjectAnimShow*>& Anims() const { return _anims; }

private:
    KPMenuController* _controller = nullptr;
    std::vector<KPMenuObjectAnimShow*> _anims;
    std::vector<KPMenuObjectTap*> _taps;
};

}  // namespace Kiv::Pizza
