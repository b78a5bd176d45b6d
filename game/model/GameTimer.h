#pragma once
// A small persistent minutes-and-seconds countdown ("min", "second"), kept running and stored.
#include "engine/core/Component.h"

class GameTimer : public engine::Component {
public:
    void awake() override;
    void Tick();
    static void ReSetTime();

    static inline int min = 0;
    static inline int second = 0;
    static inline bool cangetreward = false;

    static void ResetStatics() {
        min = second = 0;
        cangetreward = false;
    }
};
