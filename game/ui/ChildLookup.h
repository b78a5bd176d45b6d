#pragma once
// Finding a panel's children by their fixed paths when the panel is created.
#include "engine/core/GameObject.h"

template <typename T>
T* ChildAt(engine::GameObject& root, const char* path) {
    engine::GameObject* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}

inline void SetShown(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

template <typename C>
void SetShown(C* c, bool on) {
    if (c) c->gameObject().setActive(on);
}
