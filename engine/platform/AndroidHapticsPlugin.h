#pragma once
// The phone's side of haptic pulses: the Android build implements this with the platform's
// haptics plugin, which takes the kind (0 to 6) as it is; no other build compiles an
// implementation, and the desktop uses ControllerRumble instead.
#include <memory>

#include "engine/sdk/Haptics.h"

namespace engine {

#if defined(__ANDROID__)
std::unique_ptr<HapticsDevice> CreateAndroidHapticsPlugin();
#endif

}  // namespace engine
