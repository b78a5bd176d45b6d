#pragma once
// Haptics stand-in: desktops have no vibration, so pulses are only counted (tests read them).
#include <array>
#include <cstddef>

namespace engine {

class Haptics {
public:
    static void pulse(int kind) {
        last_[count_ % last_.size()] = kind;
        ++count_;
    }
    static std::size_t count() { return count_; }
    // The kind of the most recent pulse, or -1.
    static int lastKind() { return count_ == 0 ? -1 : last_[(count_ - 1) % last_.size()]; }
    static void reset() { count_ = 0; }

private:
    static inline std::array<int, 16> last_{};
    static inline std::size_t count_ = 0;
};

}  // namespace engine
