#pragma once

// A watch holds the address of a local only while a raise runs: either the callbacks fire it (and it
// lets go) or it is disarmed before RaiseWatched returns. GCC cannot see that and warns where Arm is
// inlined (Clang has no such warning).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif

namespace Zorvel::Tween {

// Tells a running update that the object it belongs to was destroyed or overwritten by one of the
// callbacks it raised. Owners commonly drop or replace a motion from its own end callback (a new motion
// in the same field); the update must then stop touching the object's state.
class ReplaceWatch {
public:
    ReplaceWatch() = default;
    ReplaceWatch(const ReplaceWatch&) {}
    ReplaceWatch& operator=(const ReplaceWatch&) {
        Fire();
        return *this;
    }
    ~ReplaceWatch() { Fire(); }

    void Arm(bool* replaced) { _replaced = replaced; }
    void Disarm() { _replaced = nullptr; }

private:
    void Fire() {
        if (_replaced) *_replaced = true;
        _replaced = nullptr;
    }

    bool* _replaced = nullptr;
};

// Raises list with args; false when a callback destroyed or overwrote the object that owns watch, in
// which case the caller must return at once.
template <typename List, typename... Args>
bool RaiseWatched(ReplaceWatch& watch, const List& list, const Args&... args) {
    bool replaced = false;
    watch.Arm(&replaced);
    list.Raise(args...);
    if (replaced) return false;
    watch.Disarm();
    return true;
}

}  // namespace Zorvel::Tween

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
