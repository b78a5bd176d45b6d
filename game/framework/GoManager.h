#pragma once
// The controller registry: every GoController on the registry object and below it, keyed by its
// class name. Built when the registry object is created, before the other game components.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "game/framework/LBehaviour.h"

class GoManager : public LBehaviour {
public:
    // Creation runs before every other game component, but after the entry's version check.
    int executionOrder() const override { return -1000; }
    void awake() override;

    void GetControlInChild(engine::GameObject& parent);
    void SaveToDict();

    // The registered controller of class T; a class that is not registered is an error at the
    // caller (the calling operation stops there).
    template <typename T>
    static T* GetController() {
        if (!_instance) throw std::runtime_error("no controller registry in the scene");
        auto it = _instance->controller_dict.find(engine::typeName<T>());
        if (it == _instance->controller_dict.end())
            throw std::runtime_error("controller " + engine::typeName<T>() + " is not registered");
        return static_cast<T*>(it->second);
    }
    // Like GetController, but nothing when the class is not registered.
    template <typename T>
    static T* FindController() {
        if (!_instance) return nullptr;
        auto it = _instance->controller_dict.find(engine::typeName<T>());
        return it == _instance->controller_dict.end() ? nullptr : static_cast<T*>(it->second);
    }

    void onDestroy() override;
    static void ResetStatics() { _instance = nullptr; }

    std::vector<GoController*> controllerlist;
    std::map<std::string, GoController*> controller_dict;
    static inline GoManager* _instance = nullptr;
};
