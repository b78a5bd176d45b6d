#pragma once
// AudioListener: the ears of the scene, on the main camera. While no enabled listener exists every
// sound is muted (the device keeps playing, so music goes on where it was when it comes back).
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    // Enabled listeners in the scenes that exist.
    static int enabledCount() { return enabled_; }
    static void reset() { enabled_ = 0; }

private:
    static inline int enabled_ = 0;
};

}  // namespace engine
