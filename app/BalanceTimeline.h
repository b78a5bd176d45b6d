#pragma once
// The timeline of one headless game for balancing: every `everySeconds` of game time (and at the
// start) one CSV row of where the player stands. The balance run reads it from each game it runs;
// a designer can write it for a single game with --timeline FILE.
//
//   minute,level,coins,income_per_minute,served,stations,cars_owned,interstitials
//
// coins is the balance as decimal text (any size); income_per_minute the coins that entered the
// ledger in the minute before the row (car payments, background and offline earnings, rewards);
// served the cars paid for in every station; stations the stations opened; cars_owned the cars of
// the collection the player owns (in the stations opened, and the daily cars); interstitials the
// interstitial adverts shown so far.
#include <cstdio>
#include <string>

#include "engine/core/Component.h"
#include "game/framework/BigInteger.h"

class BalanceTimeline : public engine::Component {
public:
    static constexpr const char* Header =
        "minute,level,coins,income_per_minute,served,stations,cars_owned,interstitials";

    // Writes to `out`, a row every `everySeconds` of game time; closes it at the end unless it is
    // the standard output.
    BalanceTimeline(std::FILE* out, double everySeconds) : out_(out), every_(everySeconds) {}

    int executionOrder() const override { return 1000; }  // after the frame's earnings
    void start() override;
    void update() override;
    void onDestroy() override;

    // One row of the table as it stands now, `minute` being the game time in minutes.
    std::string Row(double minute) const;

private:
    void Sample();

    std::FILE* out_;
    double every_;
    double nextAt_ = 0.0;
    int listener_ = 0;
    BigInteger lastBalance_;
    BigInteger income_;  // since the last row
    BigInteger incomeOfRow_;
    double lastRowAt_ = 0.0;
};

namespace engine {
class Scene;
}
struct CommandLine;

// Sets up the balancing parts of a headless game that asked for them (--overrides, --timeline);
// false, with the reason on stderr, when a file cannot be read or written.
bool AttachBalanceTools(engine::Scene& scene, const CommandLine& options);
