#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/RangeData.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Fields.h"

namespace Zorvel::Generic {

// One flip-book animation as configured in a scene.
struct AnimData {
    std::string id;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;  // the frames, in order
    RangeData duration;                                      // seconds per frame, drawn at each Play
    RangeData delay;  // pause before each pass, used only when its max is above 0
    int loop = 0;     // 0: one pass; n > 0: n further passes; negative: for ever
    bool pingPong = false;

    bool LoopForever() const { return loop < 0; }
    bool ShouldLoop() const { return loop != 0; }

    static void Fields(Platform::FieldList<AnimData>& f) {
        f.Add("id", &AnimData::id);
        f.Add("sprites", &AnimData::sprites);
        f.Add("duration", &AnimData::duration);
        f.Add("delay", &AnimData::delay);
        f.Add("loop", &AnimData::loop);
        f.Add("pingPong", &AnimData::pingPong);
    }
};

}  // namespace Zorvel::Generic
