#pragma once

#include "input/CGestureHandler.h"

namespace Zorvel::UI {

// Taps of one scene object, with nothing else of the gestures.
class CTapHandler {
public:
    CTapHandler(Platform::SceneObject& go, OnTap listener);

    // The gesture's tap listeners.
    Platform::CallbackList<Platform::Vec2>& OnTapListeners() { return m_gesture.OnTapListeners; }
    // Adds to the tap listeners; it never replaces those already there.
    void SetOnTapListeners(OnTap listener) { m_gesture.OnTapListeners.Add(std::move(listener)); }
    void SetOnTapListeners(const Platform::CallbackList<Platform::Vec2>& listeners);

    CGestureHandler& Gesture() { return m_gesture; }

private:
    CGestureHandler m_gesture;
};

}  // namespace Zorvel::UI
