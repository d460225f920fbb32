#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform {

// One registration of a callback list. A callback made from an object and a member function, or from
// a free function, has an identity, so an equal one can later remove it. A plain lambda has none: it
// can only go with the whole list, unless it is registered with a key through Keyed().
template <typename... Args>
class Callback {
public:
    Callback() = default;

    template <typename F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Callback>)
    Callback(F fn) : fn_(std::move(fn)) {}

    Callback(void (*fn)(Args...)) : fn_(fn), target_(reinterpret_cast<const void*>(fn)), hasIdentity_(true) {}

    // The method may be declared in a base class of the target's class (an inherited handler).
    template <typename T, typename C>
        requires std::derived_from<T, C>
    Callback(T* target, void (C::*method)(Args...)) : Callback(static_cast<C*>(target), method, 0) {}

    template <typename T, typename C>
        requires std::derived_from<T, C>
    Callback(const T* target, void (C::*method)(Args...) const) : Callback(static_cast<const C*>(target), method, 0) {}

    // A lambda that can be removed again by registering an equal Keyed(key, ...) or Keyed(key).
    static Callback Keyed(const void* key, std::function<void(Args...)> fn = {}) {
        Callback c;
        c.fn_ = std::move(fn);
        c.target_ = key;
        c.hasIdentity_ = true;
        return c;
    }

    template <typename... A>
    void operator()(A&&... args) const {
        if (fn_) fn_(std::forward<A>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    bool operator==(const Callback& other) const {
        return hasIdentity_ && other.hasIdentity_ && target_ == other.target_ && method_ == other.method_;
    }

private:
    template <typename C, typename M>
    Callback(C* target, M method, int)
        : fn_([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }),
          target_(target),
          hasIdentity_(true) {
        StoreMethod(method);
    }

    template <typename M>
    void StoreMethod(M method) {
        static_assert(sizeof(M) <= sizeof(method_), "member function pointer too large");
        std::memcpy(method_.data(), &method, sizeof(M));
    }

    std::function<void(Args...)> fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    bool hasIdentity_ = false;
};

// An ordered list of callbacks: adding appends (duplicates allowed), removing deletes the last equal
// registration, raising calls the callbacks that were registered when the raise began, in order.
// The list is shared copy-on-write, so a raise takes its snapshot without allocating and a callback
// may add or remove callbacks while a raise runs.
template <typename... Args>
class CallbackList {
public:
    using Entry = Callback<Args...>;

    CallbackList() = default;
    CallbackList(std::nullptr_t) {}
    CallbackList& operator=(std::nullptr_t) {
        entries_.reset();
        return *this;
    }

    void Add(Entry callback) { Writable().push_back(std::move(callback)); }

    void Remove(const Entry& callback) {
        if (!entries_) return;
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i] == callback) {
                auto& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    CallbackList& operator+=(Entry callback) {
        Add(std::move(callback));
        return *this;
    }
    CallbackList& operator-=(const Entry& callback) {
        Remove(callback);
        return *this;
    }

    template <typename... A>
    void Raise(A&&... args) const {
        if (!entries_ || entries_->empty()) return;
        std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
        for (const Entry& entry : *snapshot) entry(args...);
    }

    template <typename... A>
    void operator()(A&&... args) const {
        Raise(std::forward<A>(args)...);
    }

    void Clear() { entries_.reset(); }
    bool Empty() const { return !entries_ || entries_->empty(); }
    std::size_t Count() const { return entries_ ? entries_->size() : 0; }

private:
    std::vector<Entry>& Writable() {
        if (!entries_) {
            entries_ = std::make_shared<std::vector<Entry>>();
        } else if (entries_.use_count() > 1) {
            entries_ = std::make_shared<std::vector<Entry>>(*entries_);
        }
        return *entries_;
    }

    std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace Platform
