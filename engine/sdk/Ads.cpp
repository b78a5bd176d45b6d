/*
 * Simulates an advert service with one slot per placement and at most one playing advert, all in
 * static state that the handles share. The handle classes forward to startLoad() and startShow(),
 * which change that state and queue the outcome. update() counts the timers down, moves slots from
 * Loading to Ready or back to Empty, ends the advert whose time is up and then runs the queue.
 * Queued events name their handle by id, so one whose handle is gone or no longer current is
 * dropped at delivery.
 */
#include "engine/sdk/Ads.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

AdServiceSettings Ads::settings_;
Random Ads::random_{1};
bool Ads::initialised_ = false;
// Ids start at 1 and rise by one per handle, which lets handleCount() return nextId_ - 1; a slot's
// default owner 0 matches no handle.
int Ads::nextId_ = 1;
// Weak, so the service does not keep a handle alive once the game lets go of it.
std::map<int, std::weak_ptr<AdHandle>> Ads::handles_;
std::map<AdKind, int> Ads::current_;
std::map<std::string, Ads::Slot> Ads::slots_;
Ads::Playing Ads::playing_;
std::vector<Ads::Event> Ads::queue_;
std::map<AdKind, int> Ads::shown_;
int Ads::rewarded_ = 0;
int Ads::adSerial_ = 0;

bool AdServiceSettings::ParseFill(const std::string& text, AdFill& fill) {
    if (text == "always")
        fill = AdFill::Always;
    else if (text == "never")
        fill = AdFill::Never;
    else if (text == "flaky")
        fill = AdFill::Flaky;
    else
        return false;
    return true;
}

// ---------------------------------------------------------------- handles

void RewardedVideoAd::load(const std::string& placement) {
    Ads::startLoad(*this, placement);
}
bool RewardedVideoAd::isAvailable(const std::string& placement) const {
    return Ads::available(placement);
}
void RewardedVideoAd::show(const std::string& placement) {
    Ads::startShow(*this, placement);
}

void InterstitialAd::load(const std::string& placement) {
    Ads::startLoad(*this, placement);
}
bool InterstitialAd::isAvailable(const std::string& placement) const {
    return Ads::available(placement);
}
void InterstitialAd::show(const std::string& placement) {
    Ads::startShow(*this, placement);
}

void BannerAd::load() {
    Ads::startLoad(*this, placement_);
}
// Only the flag changes: a load still under way shows the banner again when its result is
// delivered.
void BannerAd::hide() {
    visible_ = false;
}

// ---------------------------------------------------------------- service

void Ads::initialise(const std::string& apiToken, const std::string& appKey) {
    initialised_ = !apiToken.empty() && !appKey.empty();
    // The credentials themselves stay out of the log.
    Log::info("advert service {}", initialised_ ? "initialised" : "not initialised: credentials missing");
}

void Ads::keep(const std::shared_ptr<AdHandle>& handle) {
    // Handles the game has let go of are forgotten, so a long session keeps only the live ones.
    std::erase_if(handles_, [](const auto& entry) { return entry.second.expired(); });
    handles_[handle->id()] = handle;
}

std::shared_ptr<RewardedVideoAd> Ads::createRewardedVideo() {
    std::shared_ptr<RewardedVideoAd> h(new RewardedVideoAd(nextId_++));
    keep(h);
    return h;
}

std::shared_ptr<InterstitialAd> Ads::createInterstitial() {
    std::shared_ptr<InterstitialAd> h(new InterstitialAd(nextId_++));
    keep(h);
    return h;
}

std::shared_ptr<BannerAd> Ads::createBanner(const std::string& placement, int x, int y) {
    std::shared_ptr<BannerAd> h(new BannerAd(nextId_++, placement, false, x, y));
    keep(h);
    return h;
}

std::shared_ptr<BannerAd> Ads::createBottomBanner(const std::string& placement) {
    std::shared_ptr<BannerAd> h(new BannerAd(nextId_++, placement, true, 0, 0));
    keep(h);
    return h;
}

void Ads::post(int handle, std::function<void(AdHandle&)> deliver) {
    queue_.push_back({handle, std::move(deliver)});
}

// The cast is unchecked, so H must be the class that matches the handle's kind; callers choose it
// by testing the kind.
template <typename H>
void Ads::postTo(int handle, std::function<void(H&)> deliver) {
    post(handle, [deliver = std::move(deliver)](AdHandle& h) { deliver(static_cast<H&>(h)); });
}

namespace {
// Calls a callback when it is set.
template <typename Fn, typename... Args>
void fire(const Fn& fn, Args&&... args) {
    if (fn) fn(std::forward<Args>(args)...);
}
}  // namespace

// Makes the handle current for its kind, then joins or starts the placement's load. The latest
// caller becomes the slot's owner and alone hears the result. A load already running keeps its
// timer: with 1.5 seconds to load, a second call after 1.0 second is answered 0.5 seconds later.
void Ads::startLoad(AdHandle& handle, const std::string& placement) {
    makeCurrent(handle);
    if (!initialised_) {
        const int id = handle.id();
        const auto message = std::string("the advert service is not initialised");
        switch (handle.kind()) {
            case AdKind::RewardedVideo:
                postTo<RewardedVideoAd>(id, [message](auto& h) {
                    fire(h.callbacks.loadFailed, adcode::NotInitialised, message);
                });
                break;
            case AdKind::Interstitial:
                postTo<InterstitialAd>(id, [message](auto& h) {
                    fire(h.callbacks.loadFailed, adcode::NotInitialised, message);
                });
                break;
            case AdKind::Banner:
                postTo<BannerAd>(
                    id, [message](auto& h) { fire(h.callbacks.error, adcode::NotInitialised, message); });
                break;
        }
        return;
    }
    Slot& slot = slots_[placement];
    slot.owner = handle.id();
    slot.kind = handle.kind();
    if (slot.state == Slot::State::Ready) {
        finishLoad(placement, slot);  // already filled: the new owner hears of it at once
        return;
    }
    if (slot.state == Slot::State::Empty) {
        slot.state = Slot::State::Loading;
        slot.remaining = settings_.loadSeconds;
    }
}

// False for every placement while an advert plays, even a Ready one. Using find() keeps a query
// from adding an empty slot.
bool Ads::available(const std::string& placement) {
    auto it = slots_.find(placement);
    return it != slots_.end() && it->second.state == Slot::State::Ready && !playing_.active;
}

// Decides a load whose timer ran out, or announces again an advert that is already Ready. Only the
// first case can fail, since the fill setting applies to Loading slots alone; a Ready one keeps
// its adId and takes no random draw.
void Ads::finishLoad(const std::string& placement, Slot& slot) {
    bool fills = true;
    int code = 0;
    std::string message;
    if (slot.state == Slot::State::Loading) {
        if (settings_.fill == AdFill::Never) {
            fills = false;
            code = adcode::NoFill;
            message = "no advert to show";
        } else if (settings_.fill == AdFill::Flaky && random_.value() < settings_.flakyFailureRate) {
            fills = false;
            code = adcode::Timeout;
            message = "the advert took too long to load";
        }
    }
    const int owner = slot.owner;
    if (!fills) {
        slot.state = Slot::State::Empty;
        switch (slot.kind) {
            case AdKind::RewardedVideo:
                postTo<RewardedVideoAd>(
                    owner, [code, message](auto& h) { fire(h.callbacks.loadFailed, code, message); });
                break;
            case AdKind::Interstitial:
                postTo<InterstitialAd>(
                    owner, [code, message](auto& h) { fire(h.callbacks.loadFailed, code, message); });
                break;
            case AdKind::Banner:
                postTo<BannerAd>(owner, [code, message](auto& h) { fire(h.callbacks.error, code, message); });
                break;
        }
        return;
    }
    if (slot.state != Slot::State::Ready) {
        slot.state = Slot::State::Ready;
        slot.adId = fmt::format("ad-{}", ++adSerial_);
    }
    const AdInfo info{placement, slot.adId};
    switch (slot.kind) {
        case AdKind::RewardedVideo:
            postTo<RewardedVideoAd>(owner, [info](auto& h) { fire(h.callbacks.loaded, info); });
            break;
        case AdKind::Interstitial:
            postTo<InterstitialAd>(owner, [info](auto& h) { fire(h.callbacks.loaded, info); });
            break;
        case AdKind::Banner:
            // A banner shows as soon as it has loaded.
            slot.state = Slot::State::Empty;
            // Visibility is set at delivery and before the callbacks, so they already see the
            // banner as visible; a banner that is no longer current stays as it was.
            postTo<BannerAd>(owner, [info](auto& h) {
                h.visible_ = true;
                fire(h.callbacks.loaded, info);
                fire(h.callbacks.impression);
            });
            break;
    }
}

// Starts the placement's advert for a rewarded video or an interstitial; banners have no show().
// The handle becomes current even when the show then fails, so that its error passes the check in
// deliverQueued().
void Ads::startShow(AdHandle& handle, const std::string& placement) {
    makeCurrent(handle);
    const int id = handle.id();
    const bool video = handle.kind() == AdKind::RewardedVideo;
    auto failWith = [&](int code, const std::string& message) {
        if (video)
            postTo<RewardedVideoAd>(id, [code, message](auto& h) { fire(h.callbacks.error, code, message); });
        else
            postTo<InterstitialAd>(id, [code, message](auto& h) { fire(h.callbacks.error, code, message); });
    };
    if (!available(placement)) {
        failWith(adcode::NotReady, playing_.active ? "an advert is already playing" : "no advert is loaded");
        return;
    }
    slots_[placement].state = Slot::State::Empty;  // an advert plays once
    // The slot is already emptied, so a failed playback uses up the advert too. The default rate
    // 0.4 gives 0.4 / 4 = 0.1, about one show in ten.
    if (settings_.fill == AdFill::Flaky && random_.value() < settings_.flakyFailureRate / 4.0) {
        failWith(adcode::PlaybackFailed, "the advert could not be played");
        return;
    }
    const double length = video ? settings_.videoSeconds : settings_.interstitialSeconds;
    playing_ = Playing{};
    playing_.active = true;
    playing_.kind = handle.kind();
    playing_.owner = id;
    playing_.placement = placement;
    playing_.length = playing_.remaining = length;
    ++shown_[handle.kind()];
    Log::info("{} '{}' playing", video ? "rewarded video" : "interstitial", placement);
    if (video)
        postTo<RewardedVideoAd>(id, [](auto& h) {
            fire(h.callbacks.started);
            fire(h.callbacks.playing);
        });
    else
        postTo<InterstitialAd>(id, [](auto& h) { fire(h.callbacks.impression); });
}

// Ends the advert when its timer runs out (watched) or through closePlaying(). Does nothing when
// none plays, so a second call cannot reward or close twice.
void Ads::endPlaying(bool watched) {
    if (!playing_.active) return;
    const Playing done = playing_;
    playing_ = Playing{};
    if (done.kind == AdKind::RewardedVideo) {
        // Raised here and not on delivery, so the video counts even if its owner is gone by then.
        if (watched) ++rewarded_;
        postTo<RewardedVideoAd>(done.owner, [watched](auto& h) {
            if (watched) {
                fire(h.callbacks.finished);
                fire(h.callbacks.rewarded, std::string("reward"));
            }
            fire(h.callbacks.closed);
        });
    } else {
        postTo<InterstitialAd>(done.owner, [](auto& h) { fire(h.callbacks.closed); });
    }
}

void Ads::closePlaying() {
    endPlaying(false);
}

void Ads::clickPlaying() {
    if (!playing_.active) return;
    if (playing_.kind == AdKind::RewardedVideo)
        postTo<RewardedVideoAd>(playing_.owner, [](auto& h) { fire(h.callbacks.clicked); });
    else
        postTo<InterstitialAd>(playing_.owner, [](auto& h) { fire(h.callbacks.clicked); });
}

int Ads::shownCount(AdKind kind) {
    auto it = shown_.find(kind);
    return it == shown_.end() ? 0 : it->second;
}

void Ads::deliverQueued() {
    // Callbacks may queue more (a reload from a close): those wait for the next update.
    std::vector<Event> due;
    due.swap(queue_);
    for (Event& e : due) {
        auto it = handles_.find(e.handle);
        if (it == handles_.end()) continue;
        // The shared pointer holds the handle alive through its callbacks, even if one of them
        // drops the game's last reference.
        std::shared_ptr<AdHandle> h = it->second.lock();
        if (!h) {
            handles_.erase(it);
            continue;
        }
        // Checked per event, so a callback that loads or shows another handle of the same kind
        // also silences the rest of this batch for the older one.
        if (current_[h->kind()] != h->id()) continue;  // a newer handle has taken over
        e.deliver(*h);
    }
}

// Loads come first, then the playing advert, then delivery, so whatever ends in this step is
// reported in the same call. With 1.5 seconds to load and steps of 0.5, the third update()
// delivers the result. Callbacks run after the loop, so none can change slots_ while it is walked.
void Ads::update(double seconds) {
    for (auto& [placement, slot] : slots_) {
        if (slot.state != Slot::State::Loading) continue;
        slot.remaining -= seconds;
        if (slot.remaining <= 0.0) finishLoad(placement, slot);
    }
    if (playing_.active) {
        playing_.remaining -= seconds;
        if (playing_.remaining <= 0.0) endPlaying(true);
    }
    deliverQueued();
}

// Returns to the values above, seed 1 included, so a run with its own seed must call seed()
// afterwards. Ids start again at 1: a handle kept from before may share its id with a new one.
void Ads::reset() {
    settings_ = {};
    random_.setSeed(1);
    initialised_ = false;
    nextId_ = 1;
    handles_.clear();
    current_.clear();
    slots_.clear();
    playing_ = Playing{};
    queue_.clear();
    shown_.clear();
    rewarded_ = 0;
    adSerial_ = 0;
}

}  // namespace engine
