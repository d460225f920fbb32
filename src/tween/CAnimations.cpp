/*
 * Turns elapsed time into a sequence of sprites. Play selects an animation and resets its
 * counters; each Update then uses up a pending pause, or advances the frame timer and raises the
 * current sprite, even when the frame has not changed. StepFrame moves the index and counts
 * passes, and Finish leaves the player idle.
 */
#include "tween/CAnimations.h"

#include <algorithm>

#include "engine/Assert.h"
#include "platform/core/Log.h"

namespace Zorvel::Generic {

CAnimations::CAnimations(const std::vector<AnimData>& anims) {
    for (const auto& anim : anims) {
        bool added = _anims.emplace(anim.id, anim).second;
        Assert::If(!added, "Duplicate anim id=" + anim.id);
    }
}

void CAnimations::Play(const std::string& id, std::function<void()> onDone) {
    auto found = _anims.find(id);
    if (found == _anims.end()) {
        Platform::Log::Error("Can't find anim with id=" + id);
        _curAnim = nullptr;
        _timerDelay.reset();
        return;
    }
    // The direction is kept: a ping-pong animation replayed while it ran backwards starts backwards.
    _curAnim = &found->second;
    // StartPause sets a pause but never clears one, so the previous animation's pause has to go
    // first.
    _timerDelay.reset();
    StartPause();
    _timer = Chrono::Timer(_curAnim->duration.GetRand());
    _curIdx = 0;
    _counter = 0;
    _onDone = std::move(onDone);
}

void CAnimations::StartPause() {
    if (_curAnim->delay.max > 0) _timerDelay.emplace(_curAnim->delay.GetRand());
}

void CAnimations::Update(float dt) {
    if (!_curAnim) return;
    if (_timerDelay) {
        if (!_timerDelay->UpdateTimer(dt)) _timerDelay.reset();
        return;
    }
    if (!_timer.UpdateTimer(dt)) {
        _timer.Reset();
        if (!StepFrame()) return Finish();
    }
    const auto& sprites = _curAnim->sprites;
    if (sprites.empty()) return Finish();
    // With loop 0 the last sprite ends the animation as soon as it is raised: of 4 sprites, index
    // 3 does not wait out its duration.
    bool over = _curAnim->loop == 0 && _curIdx == static_cast<int>(sprites.size()) - 1;
    if (!Tween::RaiseWatched(_watch, CurSprite, sprites[static_cast<std::size_t>(_curIdx)])) return;
    if (over) Finish();
}

// Moves to the next frame; false when the last pass is over.
bool CAnimations::StepFrame() {
    const int count = static_cast<int>(_curAnim->sprites.size());
    _curIdx += _isBackwards ? -1 : 1;
    bool pastEnd = _isBackwards ? _curIdx < 0 : _curIdx >= count;
    if (_curAnim->ShouldLoop() && pastEnd) {
        if (_curAnim->pingPong) {
            _isBackwards = !_isBackwards;
        } else {
            _curIdx = 0;
        }
        ++_counter;
        StartPause();
    }
    // Brings a ping-pong index back from -1 or count, so the end frames show twice: 0, 1, 2, 2, 1,
    // 0, 0 for 3 sprites.
    _curIdx = std::clamp(_curIdx, 0, std::max(count - 1, 0));
    // With loop 2 the counter reaches 3 after the first pass and two more, and 3 > 2 ends it.
    return !(_curAnim->loop > 0 && _counter > _curAnim->loop);
}

void CAnimations::Finish() {
    // Idle before onDone runs, so that onDone may play the next animation.
    _curAnim = nullptr;
    _timerDelay.reset();
    std::function<void()> onDone = std::move(_onDone);
    _onDone = nullptr;
    if (onDone) onDone();
}

}  // namespace Zorvel::Generic
