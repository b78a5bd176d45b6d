#include "engine/sdk/Ads.h"

#include "engine/core/Log.h"

namespace engine {

void Ads::setAvailability(Availability a, double loadDelaySeconds) {
    availability_ = a;
    loadDelay_ = loadDelaySeconds;
}

void Ads::load(Kind kind) {
    double& slot = kind == Kind::Rewarded ? rewardedLoad_ : interstitialLoad_;
    if (slot < 0.0) slot = availability_ == Availability::AfterLoadDelay ? loadDelay_ : 0.0;
}

bool Ads::ready(Kind kind) {
    switch (availability_) {
        case Availability::Always:
            return true;
        case Availability::Never:
            return false;
        case Availability::AfterLoadDelay: {
            const double slot = kind == Kind::Rewarded ? rewardedLoad_ : interstitialLoad_;
            return slot == 0.0;
        }
    }
    return false;
}

bool Ads::show(Kind kind, const std::string& placement, Callbacks callbacks) {
    if (playing_ || !ready(kind)) return false;
    playing_ = true;
    playingKind_ = kind;
    remaining_ = duration_;
    current_ = std::move(callbacks);
    ++(kind == Kind::Rewarded ? rewardedShown_ : interstitialShown_);
    (kind == Kind::Rewarded ? rewardedLoad_ : interstitialLoad_) = -1.0;  // used up: load again
    Log::info("advert {} '{}' playing", kind == Kind::Rewarded ? "video" : "interstitial", placement);
    if (current_.started) current_.started();
    return true;
}

void Ads::skip() {
    if (playing_) finish(false);
}

void Ads::finish(bool rewarded) {
    playing_ = false;
    remaining_ = 0.0;
    Callbacks done = std::move(current_);
    current_ = {};
    if (rewarded && done.rewarded) done.rewarded();
    if (done.closed) done.closed(rewarded);
}

void Ads::update(double seconds) {
    for (double* slot : {&rewardedLoad_, &interstitialLoad_})
        if (*slot > 0.0) *slot = *slot > seconds ? *slot - seconds : 0.0;
    if (!playing_) return;
    remaining_ -= seconds;
    if (remaining_ <= 0.0) finish(playingKind_ == Kind::Rewarded);
}

void Ads::reset() {
    availability_ = Availability::Always;
    loadDelay_ = 2.0;
    duration_ = 5.0;
    rewardedLoad_ = interstitialLoad_ = -1.0;
    playing_ = false;
    remaining_ = 0.0;
    current_ = {};
    rewardedShown_ = interstitialShown_ = 0;
}

}  // namespace engine
