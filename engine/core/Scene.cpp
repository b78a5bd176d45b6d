/*
 * Drives the life of objects and components: creation, awake and enable hooks, per-frame calls,
 * and destruction. New components pass through awakenBatch, which awakes and enables them;
 * enabling puts them in the update lists and in pendingStarts_, which the next runPendingStarts
 * drains. Hooks run inside guard, so a throwing one does not stop the rest. Since hooks may
 * create, disable or destroy objects while a list is being walked, the loops work on moved-out
 * batches, weak references or index limits fixed beforehand, and freeing waits for
 * processDestroys.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"

namespace engine {

Scene::Scene() : scheduler_(std::make_unique<Scheduler>()) {
    current_ = this;
    // The scheduler keeps owners as untyped pointers. The cast back is valid only if they were
    // handed over as Component pointers, not as pointers to a derived type.
    scheduler_->onFailure = [](const void* owner, const char* what) {
        reportFailure("timer or routine", static_cast<const Component*>(owner), what);
    };
}

Scene::~Scene() {
    // Tear down like a scene unload: disable and destroy every awake component, then free. A
    // hook that throws is logged and the rest still run, as in a frame (a destructor must not
    // let an exception out).
    std::vector<Component*> all;
    // Passing false includes inactive objects: their components may have been awoken earlier and
    // are still owed onDestroy.
    for (const auto& r : roots_) collectComponents(*r, all, false);
    for (Component* c : all)
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            guard("onDisable", c, [c] { c->onDisable(); });
        }
    for (Component* c : all)
        if (c->awoken_) guard("onDestroy", c, [c] { c->onDestroy(); });
    // Timers and the lists refer to components, so they go before roots_ frees those. Systems go
    // last, so a component's destructor can still reach them.
    scheduler_.reset();
    updates_.slots.clear();
    lateUpdates_.slots.clear();
    pendingStarts_.clear();
    roots_.clear();
    systemKeys_.clear();
    systems_.clear();
    // A newer scene may have become current meanwhile; that one is left in place.
    if (current_ == this) current_ = nullptr;
}

void Scene::finishLoading() {
    if (awakeSuspended_ == 0) return;
    // Loads nest: after two beginLoading() calls the first finishLoading() goes from 2 to 1 and
    // returns, and the second runs the hooks. Objects inactive by then are left out and awake when
    // activated.
    if (--awakeSuspended_ > 0) return;
    std::vector<Component*> batch;
    for (const auto& r : roots_) collectComponents(*r, batch, true);
    awakenBatch(std::move(batch));
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        // A new object has activeSelf_ true, so its activity in the tree is simply the parent's.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        attachRoot(std::move(obj));
    }
    return raw;
}

GameObject* Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The first root with a matching name settles the search, even when rest is not found below
    // it.
    for (const auto& r : roots_)
        if (r->name() == first) return rest.empty() ? r.get() : r->find(rest);
    // Not a root: the first object of that name anywhere, depth first.
    std::vector<const GameObject*> stack;
    // Pushed in reverse, so that popping from the back visits siblings in their own order.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (o->name() == first) {
            GameObject* found = const_cast<GameObject*>(o);
            return rest.empty() ? found : found->find(rest);
        }
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void Scene::attachRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

// Takes the object out of its owner's list, keeping the order of the others, and hands ownership
// to the caller. parent_ is left as it was; dropping the result frees the whole subtree.
std::unique_ptr<GameObject> Scene::detach(GameObject& object) {
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == list.end()) throw std::logic_error("object is not in its parent's children");
    auto owned = std::move(*it);
    list.erase(it);
    return owned;
}

std::unique_ptr<GameObject> Scene::cloneTree(const GameObject& original, GameObject* parent) {
    auto copy = std::make_unique<GameObject>(*this, original.name());
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->parent_ = parent;
    copy->activeInHierarchy_ = original.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    copy->transform_.copyLocal(original.transform_);
    for (const auto& c : original.components_) {
        auto cc = c->clone();
        // A component that yields no clone stops the copy with an exception, rather than leaving
        // it out of the new object unnoticed.
        if (!cc) {
            const Component& component = *c;
            throw std::logic_error("component " + typeName(typeid(component)) + " on template '" +
                                   original.name() + "' cannot be cloned");
        }
        copy->attach(std::move(cc));
    }
    // Children are copied after their parent's activity is set, because they derive their own from
    // it. The topmost copy is not yet in its parent's list; instantiate adds it.
    for (const auto& ch : original.children_) copy->children_.push_back(cloneTree(*ch, copy.get()));
    return copy;
}

GameObject* Scene::instantiate(const GameObject& original, GameObject* parent) {
    // Makes loading() true, so components attached during the copy do not awake one by one in a
    // half-built tree.
    ++awakeSuspended_;
    auto copy = cloneTree(original, parent);
    --awakeSuspended_;
    GameObject* raw = copy.get();
    if (parent)
        parent->children_.push_back(std::move(copy));
    else
        attachRoot(std::move(copy));
    // When the scene itself is loading, the copy waits for finishLoading(), which finds it through
    // the tree.
    if (!loading() && raw->activeInHierarchy_) {
        std::vector<Component*> batch;
        collectComponents(*raw, batch, true);
        awakenBatch(std::move(batch));
    }
    return raw;
}

void Scene::destroy(GameObject* object) {
    // Null and repeated calls are ignored, so an object is queued once. The flag is set on this
    // object, not on its children.
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    ++destroyVersion_;
    pendingDestroy_.emplace_back(object);
}

void Scene::whenCreated(std::function<void()> fn) {
    if (awakeningDepth_ > 0)
        whenCreated_.push_back(std::move(fn));
    else
        fn();
}

void Scene::collectComponents(const GameObject& root, std::vector<Component*>& out, bool onlyActive) {
    // Descendants of an inactive object are inactive too, so the whole branch can be skipped.
    if (onlyActive && !root.activeInHierarchy_) return;
    for (const auto& c : root.components_) out.push_back(c.get());
    for (const auto& ch : root.children_) collectComponents(*ch, out, onlyActive);
}

void Scene::onComponentAttached(Component& c) {
    // Counted before the early return, so that caches also notice components attached while
    // loading or on inactive objects.
    ++attachVersion_;
    if (loading() || !c.owner_->activeInHierarchy_) return;
    awakenBatch({&c});
}

void Scene::awakenBatch(std::vector<Component*> batch) {
    // Lower orders run first and ties keep their collected order, parent before child: orders 0,
    // -10, 0 run as second, first, third.
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        return a->executionOrder() < b->executionOrder();
    });
    ++awakeningDepth_;
    // Objects may be destroyed or deactivated by earlier hooks of the batch; check each time.
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& ref : refs) {
        Component* c = ref.get();
        if (!c || c->awoken_ || !c->owner_->activeInHierarchy_) continue;
        // Set before the hook, so a nested batch started from awake() does not awake this
        // component again. Enabling follows at once, so its onEnable runs before the next
        // component's awake.
        c->awoken_ = true;
        guard("awake", c, [c] { c->awake(); });
        if (ref.get() && c->enabled_ && c->owner_->activeInHierarchy_) enableComponent(*c);
    }
    --awakeningDepth_;
    if (awakeningDepth_ == 0) {
        // Only the outermost batch gets here. Moving the callbacks out lets one of them create
        // objects, whose own batch may refill whenCreated_, without disturbing this loop.
        auto callbacks = std::move(whenCreated_);
        whenCreated_.clear();
        for (auto& fn : callbacks) guard("creation callback", nullptr, fn);
    }
}

void Scene::onActivityChanged(const std::vector<GameObject*>& changed, bool nowActive) {
    if (loading()) return;
    // Gathered before any hook runs, since a hook may add components to these objects.
    std::vector<Component*> comps;
    for (GameObject* o : changed)
        for (const auto& c : o->components_) comps.push_back(c.get());
    if (nowActive) {
        // Components awoken earlier are enabled right away; those on an object active for the
        // first time go through awake as one batch afterwards.
        std::vector<Component*> fresh;
        for (Component* c : comps) {
            if (!c->awoken_)
                fresh.push_back(c);
            else if (c->enabled_)
                enableComponent(*c);
        }
        if (!fresh.empty()) awakenBatch(std::move(fresh));
    } else {
        for (Component* c : comps) {
            disableComponent(*c);
            scheduler_->stopRoutines(c);
        }
    }
}

void Scene::enableComponent(Component& c) {
    if (c.enabledCalled_) return;
    // The flag and the lists are set before the hook, so an onEnable() that disables its own
    // component finds everything in place to undo.
    c.enabledCalled_ = true;
    if (!c.updateUnused_) updates_.add(c, &Component::updateSlot_);
    if (!c.lateUpdateUnused_) lateUpdates_.add(c, &Component::lateSlot_);
    // Disabling does not take the entry out again, so a component switched off and on before its
    // start is listed twice; started_ makes the second entry harmless.
    if (!c.started_) pendingStarts_.push_back(&c);
    guard("onEnable", &c, [&c] { c.onEnable(); });
}

void Scene::disableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    updates_.remove(c, &Component::updateSlot_);
    lateUpdates_.remove(c, &Component::lateSlot_);
    guard("onDisable", &c, [&c] { c.onDisable(); });
}

void Scene::runPendingStarts() {
    // A start() that enables further components refills the list, and the loop starts those in the
    // same call.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            return a->executionOrder() < b->executionOrder();
        });
        std::vector<Ref<Component>> refs(batch.begin(), batch.end());
        for (auto& ref : refs) {
            Component* c = ref.get();
            // A component disabled before its start is dropped here. It keeps started_ false, so
            // enabling it queues it again.
            if (!c || c->started_ || !c->enabledCalled_) continue;
            c->started_ = true;
            guard("start", c, [c] { c->start(); });
        }
    }
}

void Scene::UpdateList::add(Component& c, int Component::*slot) {
    c.*slot = static_cast<int>(slots.size());
    slots.push_back(&c);
}

void Scene::UpdateList::remove(Component& c, int Component::*slot) {
    // A slot of -1 means not in the list, which makes a second removal do nothing.
    if (c.*slot < 0) return;
    // Leaving a hole rather than erasing keeps the other components' stored indices valid, also
    // during a running pass.
    slots[static_cast<std::size_t>(c.*slot)] = nullptr;
    ++nulls;
    c.*slot = -1;
}

void Scene::UpdateList::compact(int Component::*slot) {
    // Needs more than 64 holes and more than half the list: 65 holes in 100 slots are closed,
    // leaving 35, while 65 in 200 stay.
    if (nulls <= 64 || nulls * 2 <= slots.size()) return;
    std::erase(slots, nullptr);
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->*slot = static_cast<int>(i);
    nulls = 0;
}

void Scene::runUpdates(bool late) {
    UpdateList& list = late ? lateUpdates_ : updates_;
    int Component::*slot = late ? &Component::lateSlot_ : &Component::updateSlot_;
    // Components enabled during this pass wait for the next frame.
    const std::size_t count = list.slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.slots[i];
        // Null is a hole. An unstarted component was enabled after the last runPendingStarts() and
        // waits for its start().
        if (!c || !c->started_) continue;
        if (late) {
            guard("lateUpdate", c, [c] { c->lateUpdate(); });
            if (c->lateUpdateUnused_) list.remove(*c, slot);
        } else {
            guard("update", c, [c] { c->update(); });
            // If update() disabled the component, its slot is already -1 and this does nothing.
            if (c->updateUnused_) list.remove(*c, slot);
        }
    }
}

std::size_t Scene::updatingComponentCount() const {
    // Includes components still waiting for start(), as they join the list on being enabled.
    return updates_.size();
}

void Scene::stepSystems(FramePhase phase) {
    // A step may add a system (a canvas made by a callback installs its input); it joins next phase.
    const std::size_t count = systems_.size();
    // Walked by index because adding a system can reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        SceneSystem* s = systems_[i].get();
        guard("system", nullptr, [&] { s->step(phase); });
    }
}

void Scene::reportFailure(const char* where, const Component* c, const char* what) {
    if (c && c->owner_)
        Log::error("{} of {} on '{}' failed: {}", where, typeName(typeid(*c)), c->owner_->name(), what);
    else
        Log::error("{} failed: {}", where, what);
}

void Scene::guarded(const char* where, const Component* c, const std::function<void()>& fn) {
    guard(where, c, fn);
}

void Scene::frame(float deltaSeconds) {
    Time::advance(deltaSeconds);
    MainThread::runPending([](const std::function<void()>& fn) { guard("posted call", nullptr, fn); });
    runPendingStarts();
    stepSystems(FramePhase::BeforeUpdate);
    runUpdates(false);
    scheduler_->tick();
    stepSystems(FramePhase::AfterUpdate);
    // Second round, so that components enabled during update() or by a timer get start() before
    // their first lateUpdate() in this same frame.
    runPendingStarts();
    runUpdates(true);
    stepSystems(FramePhase::Physics);
    scheduler_->tickEndOfFrame();
    stepSystems(FramePhase::EndOfFrame);
    // Last, because the passes above hold plain component pointers that must outlive them.
    processDestroys();
}

void Scene::processDestroys() {
    // An onDestroy() hook may destroy further objects; these are handled before the frame ends.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // The weak reference reads null when the object was already freed along with an ancestor
        // earlier in the batch.
        for (auto& ref : batch)
            if (GameObject* o = ref.get()) destroyNow(*o);
    }
    // Compaction renumbers slots, so it waits until no update pass is walking the lists.
    updates_.compact(&Component::updateSlot_);
    lateUpdates_.compact(&Component::lateSlot_);
}

void Scene::destroyNow(GameObject& object) {
    std::vector<Component*> comps;
    collectComponents(object, comps, false);
    // The whole subtree is disabled before the first onDestroy(), while its objects are all still
    // in memory.
    for (Component* c : comps) disableComponent(*c);
    for (Component* c : comps) {
        // A component that was not awoken gets no onDestroy(), but its scheduler entries are
        // removed all the same.
        if (c->awoken_) guard("onDestroy", c, [c] { c->onDestroy(); });
        scheduler_->removeOwner(c);
    }
    // pendingStarts_ holds plain pointers, which would dangle once the subtree is freed below.
    std::erase_if(pendingStarts_,
                  [&](Component* c) { return std::find(comps.begin(), comps.end(), c) != comps.end(); });
    auto owned = detach(object);
    owned.reset();
}

}  // namespace engine
