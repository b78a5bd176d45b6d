#include "app/BalanceTimeline.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "app/BalanceOverrides.h"
#include "app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sdk/Ads.h"
#include "engine/time/Time.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/scene/ServedStats.h"

namespace {
long servedEverywhere() {
    long n = 0;
    for (int s = 0; s < 4; ++s)
        for (int o = 0; o < 3; ++o) n += ServedStats::Served(s, o);
    return n;
}

int stationsOpen() {
    int n = 0;
    for (const StationRef& s : PlayerProgress::stations) n += s && s->unlock;
    return n;
}

int carsOwned() {
    int n = CarManager::UnLockCarCount();
    for (const StationRef& s : PlayerProgress::stations)
        if (s && s->unlock)
            for (const CarRef& c : s->carList) n += c && c->unlock;
    return n;
}
}  // namespace

void BalanceTimeline::start() {
    // Every change of the balance passes the ledger's broadcast: a rise is income, a fall a purchase.
    lastBalance_ = CoinManager::coin();
    listener_ = CoinManager::UpdateCoin.add([this](const std::string&) {
        const BigInteger& now = CoinManager::coin();
        if (now > lastBalance_) income_ += now - lastBalance_;
        lastBalance_ = now;
    });
    std::fprintf(out_, "%s\n", Header);
    Sample();
}

void BalanceTimeline::onDestroy() {
    CoinManager::UpdateCoin.remove(listener_);
    if (out_ == stdout)
        std::fflush(out_);
    else
        std::fclose(out_);
}

void BalanceTimeline::update() {
    // Game time is a whole number of fixed frames; the small margin keeps a row from slipping a frame.
    if (engine::Time::time() + 1e-6 >= nextAt_) Sample();
}

void BalanceTimeline::Sample() {
    // Rows stand on a fixed grid of game time (a frame's lateness does not add up over the hours);
    // income is scaled to a minute, so that any sampling step reads alike.
    const long long seconds = static_cast<long long>(nextAt_ - lastRowAt_ + 0.5);
    incomeOfRow_ = seconds > 0 ? income_ * BigInteger(60) / BigInteger(seconds) : BigInteger();
    income_ = BigInteger();
    lastRowAt_ = nextAt_;
    std::fprintf(out_, "%s\n", Row(nextAt_ / 60.0).c_str());
    std::fflush(out_);
    nextAt_ += every_;
}

std::string BalanceTimeline::Row(double minute) const {
    return fmt::format("{:.0f},{},{},{},{},{},{},{}", minute, PlayerProgress::gameLevel,
                       CoinManager::coin().ToString(), incomeOfRow_.ToString(), servedEverywhere(),
                       stationsOpen(), carsOwned(), engine::Ads::shownCount(engine::AdKind::Interstitial));
}

namespace {
// The remote configuration copies its values into the game whenever a fetch completes; a
// designer's values stay in force over it.
class OverridesInForce : public engine::Component {
public:
    explicit OverridesInForce(BalanceOverrides overrides) : overrides_(std::move(overrides)) {}
    int executionOrder() const override { return -1000; }
    void update() override { overrides_.Apply(); }

private:
    BalanceOverrides overrides_;
};
}  // namespace

bool AttachBalanceTools(engine::Scene& scene, const CommandLine& options) {
    if (!options.overrides.empty()) {
        std::string error;
        const auto overrides = BalanceOverrides::Load(options.overrides, error);
        if (!overrides) {
            std::fprintf(stderr, "sudsville: %s\n", error.c_str());
            return false;
        }
        overrides->Apply();
        scene.createObject("[Overrides]")->addComponent<OverridesInForce>(*overrides);
    }
    if (!options.timeline.empty()) {
        std::FILE* out = options.timeline == "-" ? stdout : std::fopen(options.timeline.c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "sudsville: cannot write %s: %s\n", options.timeline.c_str(),
                         std::strerror(errno));
            return false;
        }
        scene.createObject("[Timeline]")->addComponent<BalanceTimeline>(out, 60.0);
    }
    return true;
}
