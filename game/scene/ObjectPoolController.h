#pragma once
// Pools of short-lived world effects, one pool per kind (0 sphere burst, 1 upgrade sparkle,
// 3 earning effect at a served car). A pool grows by one template copy only when every member is
// busy; members are never destroyed.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/framework/LBehaviour.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

class ObjectBase : public engine::Component {
public:
    ENGINE_CLONEABLE(ObjectBase)
    static constexpr double LifeSeconds = 3.0;

    // Attached to `parent` for three seconds at a uniform scale, then back to its former parent.
    virtual void ActiveThis(engine::GameObject* parent, float scale);
    // At a world position for three seconds.
    virtual void ActiveThis(const glm::vec3& pos);

    engine::GameObject* initParent = nullptr;
    bool active = false;
};

class DestroyBase : public engine::Component {
public:
    ENGINE_CLONEABLE(DestroyBase)
    void awake() override;
    engine::Rigidbody* rigi = nullptr;
};

// A burst of small spheres that fly apart, shrink and come back.
class DestroyEffect : public ObjectBase {
public:
    ENGINE_CLONEABLE(DestroyEffect)
    void awake() override;
    void ActiveThis(const glm::vec3& pos) override;
    using ObjectBase::ActiveThis;
    void ChildComplete();

    std::vector<DestroyBase*> spheres;
    int completecount = 0;

private:
    void StartSphere(DestroyBase& sphere);
};

class ObjectPoolController : public GoController {
public:
    void awake() override;
    void GetCompontents() override;
    // A free effect of the kind (made from the template when all are busy); nothing for an
    // unknown kind.
    ObjectBase* GetEffect(int kind);
    template <typename T>
    T* GetEffectAs(int kind) {
        return dynamic_cast<T*>(GetEffect(kind));
    }

    std::vector<std::vector<ObjectBase*>> objectList;
    std::vector<engine::GameObject*> templateList;

private:
    void BuildPools();
    bool built_ = false;
};
