#pragma once

#include <string>
#include <vector>

#include "engine/ZObservable.h"
#include "food/KivFoodGameGratterPiece.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv::Food {

// The surface that collects what a grater rubs off: each reported position gets a piece, unless a piece
// already lies within a unit of it, so the covered area grows where the player rubs. There is no
// "enough": the game decides when it is done (ForceDone). Melting hides the pieces under one sprite.
class KivFoodGameGratterTarget : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameGratterTarget, KivFoodGameObjectBase)

    // A new piece needs at least this distance (world units) to every piece made before.
    static constexpr float PieceSpacing = 1;

    static void Fields(Platform::FieldList<KivFoodGameGratterTarget>& f) {
        f.Add("parentPieces", &KivFoodGameGratterTarget::parentPieces);
        f.Add("templatePiece", &KivFoodGameGratterTarget::templatePiece);
        f.Add("particleDone", &KivFoodGameGratterTarget::particleDone);
        f.Add("sfxDone", &KivFoodGameGratterTarget::sfxDone);
        f.Add("srMelt", &KivFoodGameGratterTarget::srMelt);
    }

    // Set true by ForceDone only.
    Zorvel::Generic::ZObservable<bool> IsDone{false};
    Platform::SceneObject* parentPieces = nullptr;
    KivFoodGameGratterPiece* templatePiece = nullptr;
    std::string particleDone;
    std::string sfxDone;
    Platform::SpriteRenderer* srMelt = nullptr;

    void InitGameObject(KivFoodGameController& gc) override;

    void OnGrate(Platform::Vec2 pos);
    // Shows every piece at once, with a particle and a sound, and pushes true into IsDone.
    void ForceDone();
    void Melt();

    const std::vector<KivFoodGameGratterPiece*>& Pieces() const { return _pieces; }

private:
    std::vector<KivFoodGameGratterPiece*> _pieces;
};

}  // namespace Kiv::Food
