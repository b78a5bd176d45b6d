#pragma once
// Haptic pulses of one of seven kinds (selection, light, medium, heavy, success, warning,
// failure: 0 to 6). They go to the installed device: a game controller's rumble on the desktop,
// the platform's vibration on a phone; without one a pulse is only counted (tests read them).
#include <array>
#include <cstddef>
#include <memory>

namespace engine {

class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void pulse(int kind) = 0;
};

class Haptics {
public:
    static void pulse(int kind) {
        last_[count_ % last_.size()] = kind;
        ++count_;
        if (device_) device_->pulse(kind);
    }
    static std::size_t count() { return count_; }
    // The kind of the most recent pulse, or -1.
    static int lastKind() { return count_ == 0 ? -1 : last_[(count_ - 1) % last_.size()]; }
    static void install(std::unique_ptr<HapticsDevice> device) { device_ = std::move(device); }
    static HapticsDevice* device() { return device_.get(); }
    // Forgets the count; the device stays (the platform installed it for the process).
    static void reset() { count_ = 0; }

private:
    static inline std::array<int, 16> last_{};
    static inline std::size_t count_ = 0;
    static inline std::unique_ptr<HapticsDevice> device_;
};

}  // namespace engine
