#pragma once

#include <algorithm>
#include <utility>

#include "tween/Interpolation.h"

namespace Zorvel::Tween {

// An interpolation between two values of T that reports the value at the eased progress.
template <typename T>
class InterpolationBase : public Interpolation {
public:
    CallbackList<T> OnLerp;

    InterpolationBase(const Timing& timing, T f, T t, bool autoPlay = false)
        : Interpolation(timing), _from(std::move(f)), _to(std::move(t)) {
        if (autoPlay) Start();
    }

    // The owner's per-frame call: true and OnLerp raised when there is a value this frame. In the frame
    // the last play ends OnDone comes first, then OnLerp with exactly the end value.
    bool Run(float dt) {
        switch (Advance(dt)) {
            case Step::Nothing:
                return false;
            case Step::Gone:
                return true;
            case Step::Value:
                OnLerp.Raise(Lerp());
                return true;
            case Step::Finished:
                Finish();
                return true;
        }
        return false;
    }

    virtual T Lerp() const = 0;

    const T& From() const { return _from; }
    const T& To() const { return _to; }

protected:
    // The eased progress kept within [0, 1], so overshooting curves hold at the ends.
    float Clamped() const { return std::clamp(Time().Value(), 0.f, 1.f); }

    T _from;
    T _to;

private:
    void Finish() {
        // OnDone may drop or replace this object; the end value then still reaches the old listeners.
        T last = Lerp();
        CallbackList<T> listeners = OnLerp;
        bool replaced = false;
        _watch.Arm(&replaced);
        CallbackList<> onDone = OnDone;
        onDone.Raise();
        if (replaced) {
            listeners.Raise(last);
            return;
        }
        _watch.Disarm();
        OnLerp.Raise(Lerp());
    }
};

}  // namespace Zorvel::Tween
