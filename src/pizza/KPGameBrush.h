#pragma once

#include <functional>
#include <optional>
#include <string>

#include "food/KivFoodGameDraggable.h"
#include "pizza/KPGamePizzaSauce.h"
#include "platform/render/SpriteRenderer.h"
#include "tween/ZAnimPingPong.h"

namespace Kiv::Pizza {

class KPGameController;

// The pastry brush. It dips into the pan (down, up, down), taking up a third more sauce at each of the
// two turns, and can be dragged once the dip is over. While it is dragged its tip paints on the pizza's sauce
// layer, with a sound, a drip of sauce and a little wiggle; each release ends the stroke.
class KPGameBrush : public Food::KivFoodGameDraggable {
    PLATFORM_COMPONENT(KPGameBrush, Food::KivFoodGameDraggable)

    // The dip: 1 unit down and up, 0.3 s a swing, three swings; the wiggle: -5 to 5 degrees and back,
    // 0.3 s a swing.
    static constexpr float DipDepth = 1;
    static constexpr float SwingDuration = 0.3f;
    static constexpr int DipSwings = 3;
    static constexpr float WiggleAngle = 5;
    static constexpr int WiggleSwings = 2;

    Platform::SpriteRenderer* srTool = nullptr;
    // The sauce on the tip; its position is where the brush paints.
    Platform::SpriteRenderer* srPaint = nullptr;
    KPGamePizzaSauce* pizzaSauce = nullptr;
    std::string sfxDip;
    std::string sfxPaint;
    std::string particlePaint;

    static void Fields(Platform::FieldList<KPGameBrush>& f) {
        f.Add("srTool", &KPGameBrush::srTool);
        f.Add("srPaint", &KPGameBrush::srPaint);
        f.Add("pizzaSauce", &KPGameBrush::pizzaSauce);
        f.Add("sfxDip", &KPGameBrush::sfxDip);
        f.Add("sfxPaint", &KPGameBrush::sfxPaint);
        f.Add("particlePaint", &KPGameBrush::particlePaint);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    // Dips into the pan below where it stands; dragging is enabled when the dip is over.
    void Dip(std::function<void()> onDone = {});

    bool IsSwinging() const { return _pingPong.has_value(); }
    // How much sauce the dip has loaded, 0 to 1.
    float Fill() const { return _fill; }

private:
    void ShowPaint();
    void OnPaint();
    void Wiggle();
    // The swings of the dip or the wiggle: each value to onValue, and onTurn at every turn.
    void Swing(int count, std::function<void(float)> onValue, std::function<void()> onTurn,
               std::function<void()> onDone);

    KPGameController* _controller = nullptr;
    Platform::Color _sauceColor{0, 0, 0, 0};
    float _fill = 0;
    std::optional<Zorvel::Tween::ZAnimPingPong> _pingPong;
    // Counts the swings started, so the end of a replaced one does not clear its successor.
    unsigned _swingId = 0;
};

}  // namespace Kiv::Pizza
