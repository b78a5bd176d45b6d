#pragma once
// Advert stand-in: rewarded videos and interstitials played in the game itself. A shown advert
// runs for `duration` seconds of unscaled time (the game draws a full-screen card with a
// countdown while playing() is true), then reports rewarded (videos) and closed. Availability can
// be set for tests and balancing: always, never, or after a load delay.
#include <functional>
#include <string>

namespace engine {

class Ads {
public:
    enum class Availability { Always, Never, AfterLoadDelay };
    enum class Kind { Rewarded, Interstitial };

    struct Callbacks {
        std::function<void()> started;
        std::function<void()> rewarded;
        std::function<void(bool rewarded)> closed;
    };

    static void setAvailability(Availability a, double loadDelaySeconds = 2.0);
    static Availability availability() { return availability_; }
    static void setDuration(double seconds) { duration_ = seconds; }
    static double duration() { return duration_; }

    // Requests a load; with AfterLoadDelay the advert is ready that many seconds later.
    static void load(Kind kind);
    static bool ready(Kind kind);
    // Plays an advert; false (and nothing called) when none is ready or one is playing.
    static bool show(Kind kind, const std::string& placement, Callbacks callbacks);
    static bool playing() { return playing_; }
    static Kind playingKind() { return playingKind_; }
    static double remaining() { return remaining_; }
    // Closes the playing advert early; a rewarded video closed early grants no reward.
    static void skip();

    // Adverts shown so far, by kind.
    static int shownCount(Kind kind) { return kind == Kind::Rewarded ? rewardedShown_ : interstitialShown_; }

    // Advances loads and the playing advert; called once a frame with unscaled seconds.
    static void update(double seconds);
    static void reset();

private:
    static void finish(bool rewarded);

    static inline Availability availability_ = Availability::Always;
    static inline double loadDelay_ = 2.0;
    static inline double duration_ = 5.0;
    static inline double rewardedLoad_ = -1.0;  // seconds until ready; -1 not requested
    static inline double interstitialLoad_ = -1.0;
    static inline bool playing_ = false;
    static inline Kind playingKind_ = Kind::Rewarded;
    static inline double remaining_ = 0.0;
    static inline Callbacks current_;
    static inline int rewardedShown_ = 0;
    static inline int interstitialShown_ = 0;
};

}  // namespace engine
