#pragma once
// Base of everything that lives in a scene (objects and components), and the weak reference
// that reads as null once its target is destroyed.
#include <memory>

namespace engine {

struct ObjectControl {
    bool alive = true;
};

class Object {
public:
    Object() = default;
    // A copy is a new object with a life of its own.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        if (control_) control_->alive = false;
    }

    const std::shared_ptr<ObjectControl>& control() const {
        if (!control_) control_ = std::make_shared<ObjectControl>();
        return control_;
    }

private:
    mutable std::shared_ptr<ObjectControl> control_;
};

// Ref<T>: a reference to a scene object or component that becomes null when it is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) control_ = static_cast<const Object*>(target)->control();
    }

    T* get() const { return control_ && control_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        ptr_ = nullptr;
        control_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectControl> control_;
};

}  // namespace engine
