/*
 * Holds one node of the scene tree and the lookups that run over it. An object owns its children
 * and components through unique_ptr, while parent_ and scene_ point back without owning. Component
 * lookups walk these lists with dynamic_cast, down through children_ or up through parent_, and
 * the downward ones stop at inactive objects unless told otherwise. Scene, a friend, writes the
 * links and flags directly when it creates, clones, detaches or destroys objects, so a change to
 * what these fields mean has to be matched there.
 */
#pragma once
// GameObject: a named node of the scene tree with a tag, an active flag, a transform, ordered
// children and components. Objects are created, cloned and destroyed through the Scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Public so that std::make_unique can call it. Construction alone does not place the object in
    // the tree: Scene::createObject and Scene::cloneTree set its links and inherited activity
    // afterwards.
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    GameObject* createChild(std::string name);
    // Moves this object under newParent (nullptr: a scene root), at the end of its children.
    void setParent(GameObject* newParent, bool keepWorldPosition = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Path relative to this object: "Back/CloseBtn". Inactive objects are found too.
    GameObject* find(std::string_view path) const;
    bool isChildOf(const GameObject& ancestor) const;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    // Components.
    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <typename T>
    T* getComponent() const {
        // The cast also matches a base class or interface of the component, and the first match in
        // list order wins.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first, children in order.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object hides its whole subtree, so starting from one gives null unless
        // includeInactive is set.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* getComponentInParent() const {
        // Starts at this object, not at its parent, and ignores activity.
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Scene;

    // The recursion appends to one shared vector, so results come out parent before child without
    // joining a vector per level.
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_) ch->collectInChildren(out, includeInactive);
    }
    Component* attach(std::unique_ptr<Component> c);
    void refreshActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    // Null for a root. It must agree with the list that owns the object: Scene::detach picks that
    // list from parent_ and throws when the object is not in it.
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Cached combination of activeSelf_ here and on the ancestors: an object with activeSelf_ true
    // under an inactive parent has false here.
    bool activeInHierarchy_ = true;
    // Set by Scene::destroy; the object stays in the tree until the frame's destruction step.
    bool destroyPending_ = false;
};

}  // namespace engine
