#pragma once

#include "input/ZTappable.h"

namespace Platform {
class SpriteRenderer;
}

namespace Zorvel::TwoDee {

// A tappable sprite: the release is inside when it falls in the world box of its own sprite renderer (the
// axis-aligned box, so on a turned sprite the corners of the box outside the picture count as inside).
class ZTappableSpriteRenderer : public ZTappable {
    PLATFORM_COMPONENT(ZTappableSpriteRenderer, ZTappable)

    void InitTappable(Platform::Camera* cam) override;

protected:
    void OnTap(const Platform::PointerEventData& ed) override;

    Platform::SpriteRenderer* _renderer = nullptr;
};

}  // namespace Zorvel::TwoDee
