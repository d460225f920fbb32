#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "food/KivFoodGameScrollSnap.h"
#include "food/kitchen/KivKitchenPage.h"
#include "platform/render/SpriteRenderer.h"
#include "tween/ZBezierCurve.h"

namespace Kiv::Food::Kitchen {

class KivKitchenPanelItem;

// An ice-cream cone and a paged panel of flavours that slides in beside it: swipe the panel to turn its
// pages, tap a flavour and a scoop of it flies onto the cone, on top of the ones before. With
// `scoopsEnough` scoops on the cone the page is done; the cone takes no more.
class KivKitchenPanelPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenPanelPage, KivKitchenPage)

    KivFoodGameScrollSnap* panel = nullptr;
    // Where the first scoop sits (world); each next one sits `scoopStep` higher.
    Platform::Transform* coneTop = nullptr;
    // The scoop to copy for each flavour tapped (its sprite becomes the flavour's).
    Platform::SpriteRenderer* templateScoop = nullptr;
    Platform::Vec2 scoopStep{0, 1.6f};
    int scoopsEnough = 3;
    float durationFly = 0.5f;
    std::string sfxLand = "plop";
    // One dot per page under the panel: the page in view shows sprDotOn, the others sprDotOff.
    std::vector<Platform::SpriteRenderer*> dots;
    std::shared_ptr<Platform::Sprite> sprDotOn;
    std::shared_ptr<Platform::Sprite> sprDotOff;

    static void Fields(Platform::FieldList<KivKitchenPanelPage>& f) {
        f.Add("panel", &KivKitchenPanelPage::panel);
        f.Add("coneTop", &KivKitchenPanelPage::coneTop);
        f.Add("templateScoop", &KivKitchenPanelPage::templateScoop);
        f.Add("scoopStep", &KivKitchenPanelPage::scoopStep);
        f.Add("scoopsEnough", &KivKitchenPanelPage::scoopsEnough);
        f.Add("durationFly", &KivKitchenPanelPage::durationFly);
        f.Add("sfxLand", &KivKitchenPanelPage::sfxLand);
        f.Add("dots", &KivKitchenPanelPage::dots);
        f.Add("sprDotOn", &KivKitchenPanelPage::sprDotOn);
        f.Add("sprDotOff", &KivKitchenPanelPage::sprDotOff);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;
    void OnShow() override;

    // The panel has slid in.
    bool IsReady() const { return _isReady; }
    // The scoops on the cone (and the one flying there), lowest first.
    const std::vector<Platform::SpriteRenderer*>& Scoops() const { return _scoops; }
    bool IsFlying() const { return _flight.has_value(); }

private:
    void ListenToFlavours();
    void Chosen(const KivKitchenPanelItem& item);
    void Landed();
    void HintTap();
    Platform::Vec2 SlotOf(std::size_t n) const;
    void ShowDots();

    std::vector<Platform::SpriteRenderer*> _scoops;
    std::optional<Zorvel::Tween::ZBezierCurve> _flight;
    bool _flightDone = false;
    bool _isStarted = false;
    bool _isReady = false;
};

}  // namespace Kiv::Food::Kitchen
