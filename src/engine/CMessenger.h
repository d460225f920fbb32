#pragma once

#include <algorithm>
#include <vector>

#include "engine/IObserver.h"

namespace Zorvel::Generic {

// Hands typed messages to the observers that take them, in the order the observers were added.
// Observers are not owned.
class CMessenger {
public:
    void AddObserver(IObserver<>* observer) {
        if (observer && !Contains(observer)) _observers.push_back(observer);
    }

    bool RemoveObserver(IObserver<>* observer) {
        auto it = std::find(_observers.begin(), _observers.end(), observer);
        if (it == _observers.end()) return false;
        _observers.erase(it);
        return true;
    }

    void Clear() { _observers.clear(); }
    bool Contains(const IObserver<>* observer) const {
        return std::find(_observers.begin(), _observers.end(), observer) != _observers.end();
    }
    std::size_t Count() const { return _observers.size(); }

    // Walks a copy, so an observer may add or remove observers while it receives a message: one added
    // meanwhile hears from the next message on, one removed meanwhile (it may be gone) is not called.
    template <typename Ev>
    void BroadcastMessage(const Ev& msg) const {
        const std::vector<IObserver<>*> observers = _observers;
        for (IObserver<>* observer : observers) {
            if (!Contains(observer)) continue;
            if (auto* typed = dynamic_cast<IObserver<Ev>*>(observer)) typed->ReceiveMessage(msg);
        }
    }

private:
    std::vector<IObserver<>*> _observers;
};

}  // namespace Zorvel::Generic
