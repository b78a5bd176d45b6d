/*
 * Maintains the object tree, in which each parent owns its children and the scene owns the roots.
 * Moving an object transfers that ownership between lists. Activity is cached per object:
 * setActive and setParent recompute it down the subtree, collect the objects whose state flipped,
 * and report them to the scene in one call.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, so components outlive the objects below them.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::createChild(std::string name) {
    return scene_->createObject(std::move(name), this);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // Reached when the object is not in the list it should belong to; setSiblingIndex then does
    // nothing.
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = siblingIndex();
    if (from < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    // The index counts positions after the removal: moving A to 2 in A B C D gives B C A D.
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::setAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    setSiblingIndex(static_cast<int>(list.size()) - 1);
}

// Follows the path one name at a time, taking the first child that matches and never going back to
// try another of the same name. Empty parts are skipped, so "a//b" equals "a/b", and an empty path
// returns this object.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    // Refuses a parent inside the object's own subtree, which would make a cycle.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isChildOf(*this))) return;
    // The world pose has to be read before the parent changes, since it depends on the parent.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy_;

    auto self = scene_->detach(*this);
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else
        scene_->attachRoot(std::move(self));
    transform_.markDirty();
    scene_->touchHierarchy();
    if (keepWorldPosition) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        // Divides per axis: a world scale of 2 under a parent scaled by 4 needs a local scale of
        // 0.5.
        transform_.setLocalScale(worldScale / parentScale);
    }

    std::vector<GameObject*> changed;
    refreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true, changed);
    // A non-empty list means this object itself flipped, so its new state is the opposite of
    // wasActive.
    if (!changed.empty()) scene_->onActivityChanged(changed, !wasActive);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    std::vector<GameObject*> changed;
    // Under an inactive parent nothing flips, so the scene is not told and only activeSelf_
    // changes.
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, changed);
    if (!changed.empty()) scene_->onActivityChanged(changed, active);
}

void GameObject::refreshActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;  // the subtree below keeps its state too
    activeInHierarchy_ = now;
    // Parents are listed before their children, and all entries flip in the same direction.
    changed.push_back(this);
    for (const auto& c : children_) c->refreshActiveInHierarchy(now, changed);
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    c->transform_ = &transform_;
    components_.push_back(std::move(c));
    Component* raw = components_.back().get();
    // Owner and transform are set by now, so the scene receives a fully attached component.
    scene_->onComponentAttached(*raw);
    return raw;
}

}  // namespace engine
