#include "input/CTapHandler.h"

namespace Zorvel::UI {

CTapHandler::CTapHandler(Platform::SceneObject& go, OnTap listener) : m_gesture(go) {
    m_gesture.SetTappable();
    m_gesture.OnTapListeners.Add(std::move(listener));
}

void CTapHandler::SetOnTapListeners(const Platform::CallbackList<Platform::Vec2>& listeners) {
    // The given callbacks as they are now, called in their order.
    m_gesture.OnTapListeners.Add([listeners](Platform::Vec2 pos) { listeners.Raise(pos); });
}

}  // namespace Zorvel::UI
