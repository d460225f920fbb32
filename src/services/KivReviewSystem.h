#pragma once

#include <memory>

#include "engine/ISystem.h"
#include "platform/scene/Component.h"
#include "platform/services/RoutineRunner.h"
#include "services/IReviewController.h"
#include "ui/KivPlatformChecker.h"

namespace Kiv {

// Asks the operating system's in-app review prompt to appear. Only Google Play builds have a review
// controller; elsewhere a request is answered at once with no success.
class KivReviewSystem : public Platform::Component, public Zorvel::Core::ISystem {
    PLATFORM_COMPONENT(KivReviewSystem, Platform::Component)

    void InitSystem() override;
    void StartSystem(Zorvel::Core::ZEngine& gameEngine) override;
    void UpdateSystem(float) override {}

    void Show(IReviewController::StatusCallback stat = {});

    IReviewController* Controller() const { return _reviewController.get(); }
    const KivPlatformChecker* PlatformChecker() const { return _platformChecker.get(); }

private:
    std::unique_ptr<IReviewController> _reviewController;
    std::unique_ptr<KivPlatformChecker> _platformChecker;
    Platform::RoutineHost _routines;
};

}  // namespace Kiv
