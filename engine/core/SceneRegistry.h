#pragma once
// SceneRegistry<T>: the enabled components of one kind in one scene (cameras, mesh renderers,
// lights, particle emitters, canvases), in the order they were enabled. Each scene keeps its own,
// so drawing a scene never walks what another scene holds, and enabling or disabling one is
// constant time: a leaving component leaves a hole that the next read closes, keeping the order.
//
// Components register in onEnable and leave in onDisable:
//     void onEnable() override { SceneRegistry<Camera>::of(scene()).add(*this); }
//     void onDisable() override { SceneRegistry<Camera>::leave(*this); }
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

template <typename T>
class SceneRegistry : public SceneSystem {
public:
    // The scene's registry, made on first use.
    static SceneRegistry& of(Scene& scene) {
        if (auto* r = scene.system<SceneRegistry>()) return *r;
        return *scene.addSystem<SceneRegistry>();
    }
    // The scene's registry if it has one (nothing of the kind was ever enabled there otherwise).
    static SceneRegistry* in(const Scene& scene) { return scene.system<SceneRegistry>(); }
    // Takes a component out of its scene's registry; nothing when it is not in one.
    static void leave(T& item) {
        if (item.registrySlot_ < 0) return;
        if (auto* r = in(item.scene())) r->remove(item);
    }

    void step(FramePhase) override {}

    void add(T& item) {
        if (item.registrySlot_ >= 0) return;
        // Headless runs never read the lists: holes are closed here too once they are half of it.
        if (holes_ > 16 && holes_ * 2 > items_.size()) compact();
        item.registrySlot_ = static_cast<int>(items_.size());
        items_.push_back(&item);
    }
    void remove(T& item) {
        if (item.registrySlot_ < 0) return;
        items_[static_cast<std::size_t>(item.registrySlot_)] = nullptr;
        item.registrySlot_ = -1;
        ++holes_;
    }

    // Enabled ones, in the order they were enabled.
    const std::vector<T*>& items() const {
        if (holes_ > 0) compact();
        return items_;
    }
    std::size_t size() const { return items_.size() - holes_; }
    // Places held, with the holes not yet closed (stays within twice the size).
    std::size_t slotCount() const { return items_.size(); }
    bool empty() const { return size() == 0; }

private:
    void compact() const {
        std::size_t kept = 0;
        for (T* item : items_)
            if (item) {
                item->registrySlot_ = static_cast<int>(kept);
                items_[kept++] = item;
            }
        items_.resize(kept);
        holes_ = 0;
    }

    mutable std::vector<T*> items_;
    mutable std::size_t holes_ = 0;
};

}  // namespace engine
