#pragma once
// Local advert service: behaves like a network advert SDK, with the adverts themselves played by
// the game. A caller obtains a handle (rewarded video, interstitial or banner), loads a placement,
// asks whether it is available and shows it. Loads finish after a short delay and may fail; every
// callback is queued and delivered from update() on the game's thread, in the order a network SDK
// documents (started, playing, then finished and rewarded only when the video was watched to the
// end, then closed). Once a newer handle of the same kind loads or shows, the callbacks of the
// older ones are no longer delivered.
//
// While an advert plays (playing()), the game draws a full-screen break with a countdown and a
// close button; closePlaying() ends the advert early (a rewarded video then earns nothing) and
// clickPlaying() reports a tap on it. Time runs by update(seconds), so headless runs play adverts
// in simulated time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"

namespace engine {

// What loads bring: every load fills, none does ("no fill"), or some fail at random.
enum class AdFill { Always, Never, Flaky };

struct AdServiceSettings {
    AdFill fill = AdFill::Always;
    double loadSeconds = 1.5;
    double flakyFailureRate = 0.4;  // share of flaky loads that fail; a quarter of it fails shows
    double videoSeconds = 5.0;
    double interstitialSeconds = 3.0;

    // "always", "never" or "flaky"; false for anything else.
    static bool ParseFill(const std::string& text, AdFill& fill);
};

enum class AdKind { RewardedVideo, Interstitial, Banner };

struct AdInfo {
    std::string placementId;
    std::string adId;
};

namespace adcode {
constexpr int NoFill = 1001;
constexpr int Timeout = 1002;
constexpr int NotReady = 1003;
constexpr int PlaybackFailed = 1004;
constexpr int NotInitialised = 1005;
}  // namespace adcode

class AdHandle {
public:
    virtual ~AdHandle() = default;
    AdKind kind() const { return kind_; }
    int id() const { return id_; }

protected:
    AdHandle(AdKind kind, int id) : kind_(kind), id_(id) {}

private:
    AdKind kind_;
    int id_;
};

class RewardedVideoAd : public AdHandle {
public:
    struct Callbacks {
        std::function<void(int code, const std::string& message)> loadFailed;
        std::function<void(const AdInfo&)> loaded;
        std::function<void()> started;
        std::function<void()> playing;
        std::function<void()> closed;
        std::function<void()> finished;
        std::function<void()> clicked;
        std::function<void(const std::string& reward)> rewarded;
        std::function<void(int code, const std::string& message)> error;
    };
    Callbacks callbacks;

    void load(const std::string& placement);
    bool isAvailable(const std::string& placement) const;
    void show(const std::string& placement);

private:
    friend class Ads;
    explicit RewardedVideoAd(int id) : AdHandle(AdKind::RewardedVideo, id) {}
};

class InterstitialAd : public AdHandle {
public:
    struct Callbacks {
        std::function<void(const AdInfo&)> loaded;
        std::function<void(int code, const std::string& message)> loadFailed;
        std::function<void()> clicked;
        std::function<void()> closed;
        std::function<void(int code, const std::string& message)> error;
        std::function<void()> impression;
    };
    Callbacks callbacks;

    void load(const std::string& placement);
    bool isAvailable(const std::string& placement) const;
    void show(const std::string& placement);

private:
    friend class Ads;
    explicit InterstitialAd(int id) : AdHandle(AdKind::Interstitial, id) {}
};

// A standard-size banner at a pixel position, or anchored at the bottom centre of the screen.
class BannerAd : public AdHandle {
public:
    struct Callbacks {
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void(int code, const std::string& message)> error;
        std::function<void(const AdInfo&)> loaded;
    };
    Callbacks callbacks;

    void load();
    void hide();
    bool visible() const { return visible_; }
    const std::string& placement() const { return placement_; }
    bool anchoredBottom() const { return anchoredBottom_; }
    int x() const { return x_; }
    int y() const { return y_; }

private:
    friend class Ads;
    BannerAd(int id, std::string placement, bool anchoredBottom, int x, int y)
        : AdHandle(AdKind::Banner, id),
          placement_(std::move(placement)),
          anchoredBottom_(anchoredBottom),
          x_(x),
          y_(y) {}
    std::string placement_;
    bool anchoredBottom_;
    int x_, y_;
    bool visible_ = false;
};

class Ads {
public:
    static void configure(const AdServiceSettings& settings) { settings_ = settings; }
    static const AdServiceSettings& settings() { return settings_; }
    static void setFill(AdFill fill) { settings_.fill = fill; }
    // Seeds the draws of flaky loads (the run's seed, so a run can be played again).
    static void seed(std::uint64_t seed) { random_.setSeed(seed); }

    static void initialise(const std::string& apiToken, const std::string& appKey);
    static bool initialised() { return initialised_; }

    static std::shared_ptr<RewardedVideoAd> createRewardedVideo();
    static std::shared_ptr<InterstitialAd> createInterstitial();
    static std::shared_ptr<BannerAd> createBanner(const std::string& placement, int x, int y);
    static std::shared_ptr<BannerAd> createBottomBanner(const std::string& placement);

    // The advert on screen.
    static bool playing() { return playing_.active; }
    static AdKind playingKind() { return playing_.kind; }
    static double playingLength() { return playing_.length; }
    static double remaining() { return playing_.remaining; }
    static void closePlaying();
    static void clickPlaying();

    // Adverts shown so far by kind, and rewarded videos watched to the end.
    static int shownCount(AdKind kind);
    static int rewardedCount() { return rewarded_; }
    static int handleCount() { return nextId_ - 1; }

    // Advances loads and the playing advert, then delivers the callbacks due.
    static void update(double seconds);
    static void reset();

private:
    friend class RewardedVideoAd;
    friend class InterstitialAd;
    friend class BannerAd;

    struct Slot {
        enum class State { Empty, Loading, Ready } state = State::Empty;
        double remaining = 0.0;
        int owner = 0;
        AdKind kind = AdKind::RewardedVideo;
        std::string adId;
    };
    struct Playing {
        bool active = false;
        AdKind kind = AdKind::RewardedVideo;
        int owner = 0;
        std::string placement;
        double length = 0.0;
        double remaining = 0.0;
    };
    struct Event {
        int handle;
        std::function<void(AdHandle&)> deliver;
    };

    static void keep(const std::shared_ptr<AdHandle>& handle);
    static void startLoad(AdHandle& handle, const std::string& placement);
    static bool available(const std::string& placement);
    static void startShow(AdHandle& handle, const std::string& placement);
    static void finishLoad(const std::string& placement, Slot& slot);
    static void endPlaying(bool watched);
    static void makeCurrent(const AdHandle& handle) { current_[handle.kind()] = handle.id(); }
    static void post(int handle, std::function<void(AdHandle&)> deliver);
    template <typename H>
    static void postTo(int handle, std::function<void(H&)> deliver);
    static void deliverQueued();

    static AdServiceSettings settings_;
    static Random random_;
    static bool initialised_;
    static int nextId_;
    static std::map<int, std::weak_ptr<AdHandle>> handles_;
    static std::map<AdKind, int> current_;
    static std::map<std::string, Slot> slots_;
    static Playing playing_;
    static std::vector<Event> queue_;
    static std::map<AdKind, int> shown_;
    static int rewarded_;
    static int adSerial_;
};

}  // namespace engine
