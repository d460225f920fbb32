#pragma once

#include <utility>

#include "engine/CallbackList.h"

namespace Zorvel::Generic {

// A published value. Next() always notifies, also when the value did not change; subscribing does not
// call the new subscriber, who reads Value() itself when it needs the current value.
template <typename T>
class ZObservable {
public:
    using Observer = Callback<T>;

    ZObservable(T v = T{}) : _value(std::move(v)) {}

    const T& Value() const { return _value; }

    void Subscribe(Observer observer) { _observers.Add(std::move(observer)); }
    void Unsubscribe(const Observer& observer) { _observers.Remove(observer); }

    void Next(T v) {
        _value = std::move(v);
        Broadcast();
    }

    // Every subscriber of this raise hears the same value, even if one of them calls Next() meanwhile.
    void Broadcast() const {
        if (_observers.Empty()) return;
        T current = _value;
        _observers.Raise(current);
    }

    void Clear() { _observers.Clear(); }
    std::size_t SubscriberCount() const { return _observers.Count(); }

private:
    T _value;
    CallbackList<T> _observers;
};

}  // namespace Zorvel::Generic
