/*
 * Grows a layer of cloned pieces from the positions a grater reports, and announces through IsDone
 * that the surface is finished. The list _pieces serves both the spacing test and the final
 * showing.
 */
#include "food/KivFoodGameGratterTarget.h"

#include "audio/ZSfxManager.h"
#include "engine/SceneObjectExt.h"
#include "engine/ZParticlePool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameGratterTarget::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    if (!templatePiece || !parentPieces)
        Platform::Log::ErrorOnce("grater target " + Object().Path() + ": " +
                                 (templatePiece ? "no parentPieces" : "no templatePiece") +
                                 " to make grated pieces with");
}

void KivFoodGameGratterTarget::OnGrate(Platform::Vec2 pos) {
    for (const KivFoodGameGratterPiece* piece : _pieces)
        if (Platform::Vec2::Distance(piece->GetTransform().Position().XY(), pos) < PieceSpacing) return;
    if (!templatePiece || !parentPieces) return;
    auto* piece =
        Zorvel::SceneObjectExt::Clone<KivFoodGameGratterPiece>(templatePiece->Object(), parentPieces);
    if (!piece) return;
    piece->Init(this, pos);
    _pieces.push_back(piece);
}

void KivFoodGameGratterTarget::ForceDone() {
    for (KivFoodGameGratterPiece* piece : _pieces) piece->Show(true);
    if (_particlePool) _particlePool->Activate(particleDone, GetTransform().Position());
    if (_sfx) _sfx->PlaySound(sfxDone);
    // Pushed last, so subscribers react after the pieces, particle and sound have been started.
    IsDone.Next(true);
}

void KivFoodGameGratterTarget::Melt() {
    // The pieces are cloned under this parent, so switching it off hides them together.
    if (parentPieces) parentPieces->SetActive(false);
    if (srMelt) srMelt->Object().SetActive(true);
}

}  // namespace Kiv::Food
