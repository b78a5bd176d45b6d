#pragma once
// Base of the game's controllers, panels and scene components that take part in the two-phase
// lifecycle. The engine's start hook runs GetCompontents() then Init(); the scene's entry object
// drives the first phase (LAwake) and the second phase (LStart) over the components below it.
#include "engine/core/Component.h"

class LBehaviour : public engine::Component {
public:
    void start() override {
        GetCompontents();
        Init();
    }
    virtual void LAwake() {}
    virtual void LStart() {}
    // Looks up the child objects and components the subclass uses.
    virtual void GetCompontents() {}
    // Loads state and binds events.
    virtual void Init() {}
};

// Base of every scene-wide controller; found by its class name through GoManager.
class GoController : public LBehaviour {};
