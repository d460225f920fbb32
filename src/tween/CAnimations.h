#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/ObservableTimer.h"
#include "engine/Timer.h"
#include "tween/AnimData.h"
#include "tween/ReplaceWatch.h"

namespace Zorvel::Generic {

// Plays flip-book animations by id and reports the sprite to show through CurSprite; it touches no
// renderer itself. Its owner advances it every frame.
class CAnimations {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    CallbackList<const SpritePtr&> CurSprite;

    // Animations by id; of two with the same id the first is kept.
    explicit CAnimations(const std::vector<AnimData>& anims);

    // Starts (or restarts) an animation; an unknown id stops whatever was playing, without its onDone.
    void Play(const std::string& id, std::function<void()> onDone = {});
    void Update(float dt);

    bool IsPlaying() const { return _curAnim != nullptr; }
    const AnimData* Current() const { return _curAnim; }

private:
    void StartPause();
    bool StepFrame();
    void Finish();

    std::map<std::string, AnimData> _anims;
    AnimData* _curAnim = nullptr;
    int _curIdx = 0;
    int _counter = 0;  // passes completed
    std::optional<Chrono::ObservableTimer> _timerDelay;
    Chrono::Timer _timer{0.f};
    std::function<void()> _onDone;
    bool _isBackwards = false;
    Tween::ReplaceWatch _watch;
};

}  // namespace Zorvel::Generic
