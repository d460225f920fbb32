#pragma once

namespace Zorvel::Generic {

// IObserver<> marks anything a messenger can hold; IObserver<Ev> receives messages of type Ev. An
// observer of several message types derives from several IObserver<Ev>, which share one marker.
template <typename Ev = void>
class IObserver;

template <>
class IObserver<void> {
public:
    virtual ~IObserver() = default;
};

template <typename Ev>
class IObserver : public virtual IObserver<void> {
public:
    virtual void ReceiveMessage(const Ev& ev) = 0;
};

}  // namespace Zorvel::Generic
