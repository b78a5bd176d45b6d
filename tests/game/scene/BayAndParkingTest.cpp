// Bays, their layouts by building level, and the parking place in front of them.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/model/CoinManager.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/LevelController.h"
#include "game/scene/ParkController.h"
#include "game/scene/WashBehaviour.h"
#include "tests/game/support/GameFixture.h"

namespace {
class BayAndParkingTest : public GameFixture {
protected:
    ObjectsClass& wash() { return PlayerProgress::currentStation().object(0); }
    // Writes the level straight into the model, so no coins are spent and nothing that
    // SceneLevelUp does for the cars takes place. ActiveCurrentLevel gets no argument, so the
    // level has to be set before the call.
    void showLevel(int level) {
        wash().sceneLevel = level;
        layout(0, 0).ActiveCurrentLevel();
    }
    // Makes a car of the wash without driving it.
    CarBehaviour* makeCar() {
        auto& s = spawner(0, 0);
        // CreateCar appends to carList, so back() is the car just made. No frame runs here, so the
        // car has not moved when the caller gets it.
        s.CreateCar();
        return s.carList.back();
    }
};
}  // namespace

TEST_F(BayAndParkingTest, LayoutOfEachBuildingLevelHasMoreBays) {
    startGame();
    int previous = 0;
    // Levels 2, 4, 7, 11 and 15 are those at which SceneryTest expects a further lane to open. The
    // check below is greater-or-equal, so a step such as 15 to 16 may keep the number of bays.
    for (int level : {1, 2, 4, 7, 11, 15, 16}) {
        showLevel(level);
        LevelBehaviour* shown = layout(0, 0).currentLevel;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->gameObject().name(), "Level" + std::to_string(level));
        EXPECT_GE(shown->fullCount, previous) << level;
        EXPECT_EQ(static_cast<int>(shown->splinesList.size()), shown->fullCount);
        previous = shown->fullCount;
        int active = 0;
        // Each shown layout adds 1, so one left on from the previous pass would make the sum 2.
        for (const auto& l : layout(0, 0).levels) active += l->gameObject().activeSelf();
        EXPECT_EQ(active, 1) << "only the layout of the level is shown";
    }
    // After the loop this holds the bay count of level 16, the last one shown.
    EXPECT_EQ(previous, 6);
}

// GetCar takes the bay at the front of emptyList and AddWash puts a freed bay at the back, so the
// list runs from the longest free to the latest. AddWash also calls a parked car, but only when
// the list then holds exactly one bay. No frame runs here, so each effect comes from the calls
// themselves.
TEST_F(BayAndParkingTest, LongestFreeBayIsTakenFirstAndOnlyTheChangeToOneFreeBayCallsAParkedCar) {
    startGame(true, true);
    showLevel(2);
    LevelBehaviour& level = *layout(0, 0).currentLevel;
    ASSERT_EQ(level.fullCount, 2);
    // The bays are remembered by pointer because their places in emptyList change with every
    // GetCar and AddWash.
    WashBehaviour* first = level.emptyList[0];
    WashBehaviour* second = level.emptyList[1];

    CarBehaviour* a = makeCar();
    CarBehaviour* b = makeCar();
    level.GetCar(a);
    level.GetCar(b);
    EXPECT_EQ(first->washingCar, a);
    EXPECT_EQ(second->washingCar, b);
    EXPECT_FALSE(level.WashIsEmpty());

    CarBehaviour* parked = makeCar();
    // The car has to be parked before the bay is freed, since the call happens inside AddWash.
    parking(0, 0).ParkIn(parked);
    level.AddWash(second);  // one free bay: the parked car is called in
    EXPECT_TRUE(parking(0, 0).carList.empty());
    EXPECT_EQ(second->washingCar, parked);

    CarBehaviour* waiting = makeCar();
    parking(0, 0).ParkIn(waiting);
    level.AddWash(first);
    EXPECT_EQ(first->washingCar, waiting) << "again exactly one free bay";
    // The parking place is empty at this point, so the second bay stays free although it is the
    // only one. Freeing the first bay then makes two.
    level.AddWash(second);
    level.AddWash(first);
    CarBehaviour* late = makeCar();
    parking(0, 0).ParkIn(late);
    EXPECT_EQ(level.emptyList.size(), 2u);
    EXPECT_EQ(parking(0, 0).carList.size(), 1u) << "two free bays: nobody is called";
    level.GetCar(late);
    EXPECT_EQ(second->washingCar, late) << "the bay free the longest goes first";
}

TEST_F(BayAndParkingTest, CarsWaitInTheParkingPlaceWhileBaysAreBusyAndNoneIsStuck) {
    startGame();
    wash().carFrequencyLevel = 18;
    std::size_t mostParked = 0;
    // 7200 frames, meant as 120 seconds at 60 frames each.
    for (int f = 0; f < 60 * 120; ++f) {
        frame();
        mostParked = std::max(mostParked, parking(0, 0).carList.size());
    }
    // The maximum over the run has to be exactly 1: 0 would mean the place was never used, 2 that
    // two cars shared it.
    EXPECT_EQ(mostParked, 1u) << "the head of the line waits on the parking place";
    // The limit is a little shorter than the run, so a car that came in the first seconds and got
    // stuck would be older than 110 and fail.
    for (CarBehaviour* car : spawner(0, 0).carList)
        EXPECT_LT(engine::Time::time() - car->bornAt, 110.0) << "every car keeps moving through";
}

TEST_F(BayAndParkingTest, BuildingLevelRisePaysTheCarsInBaysAndReLaysTheBays) {
    startGame();
    wash().carFrequencyLevel = 18;
    auto& s = spawner(0, 0);
    ASSERT_TRUE(runUntil([&] { return !s.washCarList.empty() && !parking(0, 0).carList.empty(); }, 120));
    // Counted before the rise, because the rise takes these cars out of washCarList.
    const std::size_t inBays = s.washCarList.size();
    const int exp = PlayerProgress::exp;
    CoinManager::AddCoin(wash().SceneLevelUpCost());
    // The coins that remain once the cost is paid, before any car pays. With 300 coins and a cost
    // of 1000, AddCoin gives 1300 and this is 300 again, so whatever is above it afterwards came
    // from cars.
    const BigInteger before = CoinManager::coin() - wash().SceneLevelUpCost();
    wash().SceneLevelUp();
    EXPECT_EQ(wash().sceneLevel, 2);
    // Each car in a bay paid its service at once; the parked car moving on may let the held one
    // in, which pays its ticket.
    const BigInteger extra =
        CoinManager::coin() - before - BigInteger(static_cast<int>(inBays) * wash().LevelPrice());
    EXPECT_TRUE(extra == BigInteger(0) || extra == BigInteger(45)) << extra.ToString();
    EXPECT_EQ(PlayerProgress::exp, exp) << "without experience";
    EXPECT_EQ(layout(0, 0).currentLevel->gameObject().name(), "Level2");
    // No frame has run since SceneLevelUp, so the parked car must have been moved on by that call.
    EXPECT_EQ(s.washCarList.size(), 1u) << "the parked car drove into the new layout at once";
    EXPECT_TRUE(parking(0, 0).carList.empty());
    frame();
    // A car that was paid off but stayed in carList alone would make the left side larger than the
    // sum.
    EXPECT_EQ(s.carList.size(), s.waitCarList.size() + s.lineCarList.size() + s.washCarList.size());
}

TEST_F(BayAndParkingTest, FuelCarIsStoppedOnceAtThePump) {
    startGame(true, true);
    PlayerProgress::currentStation().object(1).UnLockThisObject();
    // A timer of zero brings a car at once; the huge value set after it arrives keeps a second one
    // away.
    spawner(0, 1).createTimer = 0.0f;
    ASSERT_TRUE(runUntil([&] { return !spawner(0, 1).carList.empty(); }, 5));
    spawner(0, 1).createTimer = 1e9f;
    // The reference turns empty when the car is destroyed, which ends the loop below. It is tested
    // again after each frame because the frame itself may destroy the car.
    engine::Ref<CarBehaviour> car(spawner(0, 1).carList.front());
    int stops = 0;
    CarState last = car->carState;
    while (car) {
        frame();
        // Counts entries into Gas, not frames spent in it: a stop of many frames adds 1, and a
        // second stop would add another.
        if (car && car->carState == CarState::Gas && last != CarState::Gas) ++stops;
        if (car) last = car->carState;
        // A car that never leaves would keep the loop running, so the game clock ends it.
        if (engine::Time::time() > 120) break;
    }
    EXPECT_EQ(stops, 1);
}

TEST_F(BayAndParkingTest, BuildingSiteCoversALockedObjectUntilItOpens) {
    startGame(true, true);
    ASSERT_NE(layout(0, 1).lockCover, nullptr);
    EXPECT_EQ(layout(0, 0).lockCover, nullptr) << "the wash is never locked";
    EXPECT_TRUE(layout(0, 1).lockCover->activeSelf());
    PlayerProgress::currentStation().object(1).UnLockThisObject();
    frame();
    EXPECT_FALSE(layout(0, 1).lockCover->activeSelf());
    EXPECT_TRUE(layout(0, 2).lockCover->activeSelf()) << "the casino is still locked";
}

TEST_F(BayAndParkingTest, ACarDestroyedAnyWayLeavesEveryListAndTheFlowGoesOn) {
    startGame();
    wash().carFrequencyLevel = 18;
    auto& s = spawner(0, 0);
    // Waits for a moment with cars in a bay, on the parking place and in line together, so that
    // each of these lists has something to lose.
    ASSERT_TRUE(runUntil(
        [&] { return !s.washCarList.empty() && !parking(0, 0).carList.empty() && !s.lineCarList.empty(); },
        120));
    // Not the paths the game destroys cars by: every car goes at once, as with its scenery.
    const std::vector<CarBehaviour*> cars = s.carList;
    // Walks the copy because destroyed cars drop out of s.carList, and because the old pointers
    // are needed for the search below.
    for (CarBehaviour* car : cars) scene->destroy(&car->gameObject());
    frame();
    // From here on the pointers serve as addresses to compare and are never dereferenced, since
    // the cars may be gone.
    for (CarBehaviour* car : cars) {
        EXPECT_EQ(std::count(s.carList.begin(), s.carList.end(), car), 0);
        EXPECT_EQ(std::count(s.waitCarList.begin(), s.waitCarList.end(), car), 0);
        EXPECT_EQ(std::count(s.lineCarList.begin(), s.lineCarList.end(), car), 0);
        EXPECT_EQ(std::count(s.washCarList.begin(), s.washCarList.end(), car), 0);
        const auto& parked = parking(0, 0).carList;
        EXPECT_EQ(std::count(parked.begin(), parked.end(), car), 0);
        EXPECT_NE(s.enterWaitCar, car);
        for (WashBehaviour* bay : layout(0, 0).currentLevel->emptyList) EXPECT_NE(bay->washingCar, car);
    }
    // emptyList holds only free bays, so the busy ones are found through the layout's hierarchy.
    const auto& bays = layout(0, 0).currentLevel->gameObject().getComponentsInChildren<WashBehaviour>(true);
    for (WashBehaviour* bay : bays) {
        EXPECT_EQ(std::count(cars.begin(), cars.end(), bay->washingCar), 0) << "no bay keeps a destroyed car";
        EXPECT_FALSE(bay->washing);
    }
    runSeconds(30);
    EXPECT_FALSE(s.carList.empty()) << "new cars keep coming";
}
