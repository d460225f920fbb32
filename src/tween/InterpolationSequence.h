#pragma once

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/CapacityData.h"
#include "engine/ZObservable.h"
#include "tween/ReplaceWatch.h"

namespace Zorvel::Tween {

// Plays interpolations one after another. A step's end is noticed one frame after its last value, so
// each hand-over between steps takes one frame in which nothing moves, and OnDone comes one frame after
// the last step's final value.
template <typename TInterpolation, typename TType>
class InterpolationSequence {
public:
    using Steps = std::vector<TInterpolation>;

    CallbackList<TType> OnLerp;  // the current step's value, every frame
    CallbackList<> OnDone;       // once, when the last step has been removed

    explicit InterpolationSequence(Steps steps, bool autoStart = true) : _steps(std::move(steps)) {
        if (autoStart) Start();
    }
    template <typename... More>
    requires(std::same_as<std::decay_t<More>, TInterpolation>&&...) explicit InterpolationSequence(
        TInterpolation first, More&&... more)
        : InterpolationSequence(Steps{std::move(first), std::forward<More>(more)...}) {}

    // Steps completed (Cur) out of steps queued (Max); none until Start().
    Generic::ZObservable<std::optional<CapacityData>>& Progress() { return _progress; }
    const Generic::ZObservable<std::optional<CapacityData>>& Progress() const { return _progress; }

    const Steps& GetSteps() const { return _steps; }
    bool IsRunning() const { return _head < _queued; }

    // Rebuilds the queue from every step, each started afresh.
    void Start() {
        _head = 0;
        _queued = 0;
        for (auto& step : _steps) {
            step.Start();
            ++_queued;
        }
        _progress.Next(CapacityData(static_cast<int>(_queued)));
    }

    // Whether anything happened this frame.
    bool Update(float dt) {
        if (!IsRunning()) return false;
        TInterpolation& head = _steps[_head];
        if (head.Run(dt)) {
            OnLerp.Raise(head.Lerp());
            return true;
        }
        // A step still waiting out its start delay is not over yet.
        if (head.IsPlaying()) return true;
        ++_head;
        CapacityData progress = _progress.Value().value_or(CapacityData(static_cast<int>(_queued)));
        progress.Add();
        if (IsRunning()) {
            _progress.Next(progress);
            return true;
        }
        FinishWith(progress);
        return true;
    }

private:
    void FinishWith(const CapacityData& progress) {
        // A progress listener may drop or replace the sequence; OnDone still reaches its listeners.
        CallbackList<> onDone = OnDone;
        bool replaced = false;
        _watch.Arm(&replaced);
        _progress.Next(progress);
        if (replaced) {
            onDone.Raise();
            return;
        }
        _watch.Disarm();
        OnDone.Raise();
    }

    Generic::ZObservable<std::optional<CapacityData>> _progress;
    Steps _steps;
    std::size_t _head = 0;  // the queue is the steps from _head up to _queued
    std::size_t _queued = 0;
    ReplaceWatch _watch;
};

}  // namespace Zorvel::Tween
