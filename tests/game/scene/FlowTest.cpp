// The flow of cars through the service objects of the first station, played frame by frame.
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sdk/Ads.h"
#include "engine/spline/SplineFollower.h"
#include "engine/text/TextMesh.h"
#include "engine/time/Time.h"
#include "game/model/BuffController.h"
#include "game/model/CoinManager.h"
#include "game/model/GameAnalytics.h"
#include "game/model/GameFlow.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/LevelController.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "tests/game/support/GameFixture.h"

namespace {
// One change of the balance, with the followed car's state as it stands at the end of the frame in
// which the change was seen.
struct Payment {
    long long amount;
    CarState state;
    bool inLine;
};

class FlowTest : public GameFixture {
protected:
    ObjectsClass& object(int o) { return PlayerProgress::currentStation().object(o); }

    // Lets exactly one car come to object `o` (the others' spawners stay quiet) and records every
    // coin change with the state that car was in at that moment, until it has left the scene.
    std::vector<Payment> followOneCar(int o) {
        // Zero makes the spawner's next car due at once. Once it is there the timer is set out of
        // reach, so no second car's payments mix with the first one's.
        spawner(0, o).createTimer = 0.0f;
        EXPECT_TRUE(runUntil([&] { return !spawner(0, o).carList.empty(); }, 5));
        spawner(0, o).createTimer = 1e9f;
        engine::Ref<CarBehaviour> car(spawner(0, o).carList.front());
        std::vector<Payment> paid;
        BigInteger last = CoinManager::coin();
        // The loop ends when the reference turns empty, or after 7200 frames for a car that never
        // leaves.
        for (int f = 0; f < 60 * 120 && car; ++f) {
            frame();
            if (CoinManager::coin() != last) {
                const BigInteger delta = CoinManager::coin() - last;
                last = CoinManager::coin();
                // The frame that changed the coins may also have destroyed the car, so its state
                // is read only if it still exists.
                if (car) paid.push_back({static_cast<long long>(delta.ToDouble()), car->carState, car->line});
            }
        }
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_FALSE(car) << "the car left the scene";
        return paid;
    }
};
}  // namespace

TEST_F(FlowTest, WashCarPaysItsTicketOnAdmissionAndOnceAtTheBayExit) {
    startGame(true, true);
    const auto paid = followOneCar(0);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].amount, 45) << "ticket";
    EXPECT_TRUE(paid[0].inLine);
    EXPECT_EQ(paid[1].amount, 95);
    EXPECT_EQ(paid[1].state, CarState::Out);
    EXPECT_EQ(PlayerProgress::exp, 20);
}

// The body eases towards the box's facing every frame of a whole trip, straights and corners, to
// the bit of the step worked out afresh from the rotations before the frame.
TEST_F(FlowTest, CarBodyEasesTowardsItsBoxAlongTheWholeTrip) {
    startGame(true, true);
    spawner(0, 0).createTimer = 0.0f;
    ASSERT_TRUE(runUntil([&] { return !spawner(0, 0).carList.empty(); }, 5));
    spawner(0, 0).createTimer = 1e9f;
    engine::Ref<CarBehaviour> car(spawner(0, 0).carList.front());
    int turning = 0;
    for (int f = 0; f < 60 * 120 && car; ++f) {
        const engine::Transform& body = car->render->transform();
        // Both rotations are copied before the frame, since the frame overwrites them.
        const glm::quat from = body.rotation();
        const glm::quat target = car->splineController->transform().rotation();
        frame();
        // When the car is destroyed its body goes too, so the reference taken above must not be
        // used after this point.
        if (!car) break;
        // The easing works on world rotations, and the result is turned into a local one for
        // comparison. The factor is ten times the frame's length: at 1/60 second, about 0.17 of
        // the remaining turn.
        const glm::quat expected =
            body.localRotationFor(engine::lerpRotation(from, target, engine::Time::deltaTime() * 10.0f));
        ASSERT_EQ(body.localRotation(), expected) << "frame " << f;
        // Counts frames in which the body really turned. A trip on a straight path would pass the
        // comparison above without testing much.
        if (body.rotation() != from) ++turning;
    }
    EXPECT_GT(turning, 30) << "the trip has corners";
}

TEST_F(FlowTest, FuelCarPaysAtTheEndOfItsStopAndNotAgainAtTheExit) {
    startGame(true, true);
    object(1).UnLockThisObject();
    const auto paid = followOneCar(1);
    // Two entries for the whole trip rule out a third payment at the exit.
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].amount, 45);
    EXPECT_EQ(paid[1].amount, 95);
    EXPECT_EQ(paid[1].state, CarState::Wash) << "paid as the stop ended, still in the bay";
}

TEST_F(FlowTest, CasinoCarPaysAtTheEndOfItsStop) {
    startGame(true, true);
    // The level is raised to 10, the casino's unlock level, before it is opened.
    PlayerProgress::gameLevel = 10;
    GameFlow::OpenCasino();
    const auto paid = followOneCar(2);
    // A single entry: unlike the wash and the pumps, the casino takes no ticket.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].amount, 295);
    EXPECT_EQ(paid[0].state, CarState::Wash);
}

TEST_F(FlowTest, VipCarPaysFiveTimesTheServiceAndTwiceTheTicket) {
    startGame(true, true);
    // Set before followOneCar makes the spawner create its car, so that this car is the VIP.
    spawner(0, 0).vipCount = 1;
    const auto paid = followOneCar(0);
    ASSERT_EQ(paid.size(), 2u);
    // Twice the ordinary ticket, 2 * 45 = 90, and five times the service, 5 * 95 = 475.
    EXPECT_EQ(paid[0].amount, 90);
    EXPECT_EQ(paid[1].amount, 475);
}

TEST_F(FlowTest, QueueStopsAtSixCarsAtLineLevelOneAndTheCounterSaysSo) {
    startGame();
    object(0).carFrequencyLevel = 18;
    auto& s = spawner(0, 0);
    std::size_t most = 0;
    bool held = false, counterFull = false;
    for (int f = 0; f < 60 * 60; ++f) {
        frame();
        // The limit of six covers both lists together. As the line holds at most four, a full
        // queue has at least two cars in waitCarList.
        const std::size_t queued = s.waitCarList.size() + s.lineCarList.size();
        most = std::max(most, queued);
        // Once true, both flags stay true, so one frame in the run is enough for each.
        held = held || s.enterWaitCar != nullptr;
        counterFull = counterFull || (queued == 6 && s.parkCapacityText->text() == "6/6");
        ASSERT_LE(s.lineCarList.size(), 4u);
    }
    EXPECT_EQ(most, 6u) << "no seventh car while six wait or stand in line";
    EXPECT_TRUE(counterFull);
    EXPECT_TRUE(held) << "a full line holds the next car at the entrance";
}

TEST_F(FlowTest, HeldCarMovesOnTheMomentALineCarGoesToABay) {
    startGame();
    object(0).carFrequencyLevel = 18;
    auto& s = spawner(0, 0);
    ASSERT_TRUE(runUntil([&] { return s.enterWaitCar != nullptr; }, 60));
    CarBehaviour* held = s.enterWaitCar;
    EXPECT_EQ(held->carState, CarState::Park);
    const std::size_t washing = s.washCarList.size();
    // Stops at the first frame in which more cars are in the bays than before. The checks below
    // therefore demand that the held car moved on in that frame or earlier, not some time later.
    ASSERT_TRUE(runUntil([&] { return s.washCarList.size() > washing; }, 60));
    EXPECT_NE(s.enterWaitCar, held);
    EXPECT_EQ(held->carState, CarState::Move);
    EXPECT_NE(std::find(s.lineCarList.begin(), s.lineCarList.end(), held), s.lineCarList.end());
}

TEST_F(FlowTest, PathSpeedNeverExceedsSeventy) {
    startGame();
    object(0).speedLevel = 30;
    object(0).carFrequencyLevel = 18;
    // Lasts far longer than the 30 seconds played, so the boost never runs out during the test.
    BuffController::doubleSpeedTimer = 1000.0f;
    float fastest = 0.0f;
    for (int f = 0; f < 60 * 30; ++f) {
        frame();
        for (CarBehaviour* car : spawner(0, 0).carList) {
            // Set anew after every frame, so cars that have just arrived get it too and a burst
            // that ran out is renewed.
            car->speedoffset = 2.0f;  // a burst on top of the boost
            fastest = std::max(fastest, car->splineController->speed);
        }
    }
    // Equality shows both that the cap is reached and that no car passed it. A run that stayed
    // slower would fail as well.
    EXPECT_FLOAT_EQ(fastest, 70.0f);
}

TEST_F(FlowTest, TapGivesABurstThatEndsAfterTwoSeconds) {
    startGame();
    ASSERT_TRUE(runUntil([&] { return !spawner(0, 0).carList.empty(); }, 5));
    CarBehaviour* car = spawner(0, 0).carList.front();
    car->onPointerDown();
    EXPECT_FLOAT_EQ(car->speedoffset, 2.0f);
    runSeconds(1.0);
    car->onPointerDown();  // already bursting: nothing more
    EXPECT_FLOAT_EQ(car->speedoffset, 2.0f);
    // This is 2.1 seconds after the first tap but only 1.1 after the second. Had the second tap
    // restarted the burst, it would still be on.
    runSeconds(1.1);
    EXPECT_FLOAT_EQ(car->speedoffset, 1.0f);
}

TEST_F(FlowTest, BoostOfferCarsComeOnlyWhenAVideoCanBeWatched) {
    // Set before the game starts, so that no video can be loaded while it starts up.
    engine::Ads::setFill(engine::AdFill::Never);
    startGame(true, true);
    GameAnalytics::isAnalyticsAva = true;
    auto& s = spawner(0, 0);
    // Counts the logged chances whose second parameter equals `ready`: 0 when no video could be
    // watched, 1 when one could.
    auto opportunities = [&](int ready) {
        int n = 0;
        for (const auto& e : analytics->events)
            if (e.name == "reward_opportunity" && std::get<std::int64_t>(e.parameters[1].value) == ready) ++n;
        return n;
    };
    // No video can be watched yet: a drawn chance is logged and an ordinary car comes.
    for (int i = 0; i < 40 && opportunities(0) == 0; ++i) {
        // Makes an offer due for each car. Whether one is drawn is still left to chance, hence up
        // to 40 tries.
        s.buffcartimer = 0.0f;
        s.CreateCar();
    }
    EXPECT_GT(opportunities(0), 0);
    // BuffState::Vip is what a car without a boost offer carries, so any other value marks an
    // offer.
    for (CarBehaviour* car : s.carList) EXPECT_EQ(car->buffState, BuffState::Vip);

    engine::Ads::setFill(engine::AdFill::Always);
    AdDemoIOS::_instance->loadtimerbase = 0.0f;
    AdDemoIOS::_instance->LoadRewardVideo();
    runSeconds(2.0);
    ASSERT_TRUE(AdDemoIOS::RewardReady());
    CarBehaviour* offer = nullptr;
    for (int i = 0; i < 40 && !offer; ++i) {
        s.buffcartimer = 0.0f;
        s.CreateCar();
        if (s.carList.back()->buffState != BuffState::Vip) offer = s.carList.back();
    }
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->buffState, BuffState::Earning) << "the wash spawner offers earnings first";
    // 36 characters is the length of a UUID written with its hyphens.
    EXPECT_EQ(offer->sessionId.size(), 36u);
    // CreateCar refilled the timer when it made the offer. The loop stops there and no frame has
    // run, so the value has not begun to count down.
    EXPECT_GE(s.buffcartimer, 130.0f) << "the next offer waits 130 to 149 seconds";
    EXPECT_EQ(s.buffindex, 1);
    EXPECT_EQ(opportunities(1), 1);
}
