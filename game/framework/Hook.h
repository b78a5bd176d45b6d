#pragma once
// One named call from one part of the game into another that fills it later (the model into the
// scene, the scene into a panel). Empty, a call does nothing and returns the result type's empty
// value (false, 0, null), so each part runs alone in tests and tools.
//
// Whoever fills a hook names itself as its owner; clearing is guarded like the singletons'
// `_instance`: it empties the hook only while the clearing owner is still the one that filled it,
// so a component going away never clears what its successor has filled meanwhile.
#include <functional>
#include <utility>

template <typename Signature>
class Hook;

template <typename R, typename... Args>
class Hook<R(Args...)> {
public:
    using Fn = std::function<R(Args...)>;

    void fill(const void* owner, Fn fn) {
        owner_ = owner;
        fn_ = std::move(fn);
    }
    void clear(const void* owner) {
        if (owner_ != owner) return;
        owner_ = nullptr;
        fn_ = nullptr;
    }
    bool filled() const { return static_cast<bool>(fn_); }
    const void* owner() const { return owner_; }

    R operator()(Args... args) const {
        if (!fn_) return R();
        return fn_(std::forward<Args>(args)...);
    }

private:
    Fn fn_;
    const void* owner_ = nullptr;
};
