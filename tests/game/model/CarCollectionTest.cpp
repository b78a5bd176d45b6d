/*
 * Checks the car collection of a station: what each category asks for, how progress and claims
 * follow from it, and how cars are saved, restored and repaired. Each station holds its cars in
 * lists by category and once more in carList, where the id equals the position. Level cars are
 * collected for all stations together, the others for one. Research is measured on the clock, so
 * it also advances while the game is closed.
 */
#include "engine/clock/Clock.h"
#include "engine/storage/Settings.h"
#include "game/framework/PellKit.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/GameHooks.h"
#include "game/model/PlayerProgress.h"
#include "game/model/SaveJson.h"
#include "tests/game/support/ModelFixture.h"

using engine::Settings;

namespace {
class CarCollectionTest : public ModelFixture {};
}  // namespace

TEST_F(CarCollectionTest, RequirementsByCategory) {
    StationClass s0(0), s3(3);
    const int level[] = {-1, 2, 5, 8, 11, 15, 20, 25, 30, 35, 40};
    const int item[] = {4, 7, 7, 8, 16, 16, 12, 27, 27, 16};
    const int coin[] = {60000, 120400, 181200, 242400, 304000, 366000};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(s0.levelCarlist[i]->UnLockAttribute(), level[i]) << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s0.itemLevelCarList[i]->UnLockAttribute(), item[i]) << i;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s0.coinCarList[i]->UnLockAttribute(), coin[i]) << i;
        // Coin prices grow by station: 60000 in station 0, six times that in station 1 and sixteen
        // times in station 3.
        EXPECT_EQ(s3.coinCarList[i]->UnLockAttribute(), coin[i] * 16) << i;
    }
    EXPECT_EQ(StationClass(1).coinCarList[0]->UnLockAttribute(), 360000);
    // 43200 is twelve hours in seconds, the research time.
    EXPECT_EQ(s0.researchCarList[4]->UnLockAttribute(), 43200);
    EXPECT_EQ(CarClass(0, CarManagerState::Daily, 0, 0).UnLockAttribute(), 0);
    // 366000 * 16 = 5856000, which PellKit shows in thousands as 5.856B.
    EXPECT_EQ(PellKit::BigToString(BigInteger(s3.coinCarList[5]->UnLockAttribute())), "5.856B");
}

TEST_F(CarCollectionTest, NewStationOwnsOnlyItsFirstLevelCarWithIdsInListOrder) {
    const StationClass s(2);
    int owned = 0;
    for (std::size_t i = 0; i < s.carList.size(); ++i) {
        EXPECT_EQ(s.carList[i]->id, static_cast<int>(i));
        EXPECT_EQ(s.carList[i]->stationIndex, 2);
        // Adding the flag counts the owned cars, so the sum of 1 proves that no other car starts
        // out owned.
        owned += s.carList[i]->unlock;
    }
    EXPECT_EQ(owned, 1);
    EXPECT_TRUE(s.levelCarlist[0]->unlock);
    EXPECT_FLOAT_EQ(s.levelCarlist[0]->FiilAmount(), 0.0f) << "its requirement is -1";
    EXPECT_EQ(s.itemLevelCarList[4]->itemType, ItemType::CARWASH_SPEED);
    // With a single owned car the random choice has one possible result, which makes it testable.
    EXPECT_EQ(s.GetRandomCar(), s.levelCarlist[0]);
}

TEST_F(CarCollectionTest, ClaimRulesAndProgressByCategory) {
    startGame();
    StationClass& s = PlayerProgress::currentStation();
    PlayerProgress::gameLevel = 5;
    // Car 2 needs level 5 and reaching it is enough; car 3 needs 8, so its progress is 5/8.
    EXPECT_TRUE(s.levelCarlist[2]->CanClaim());
    EXPECT_FALSE(s.levelCarlist[3]->CanClaim());
    EXPECT_FLOAT_EQ(s.levelCarlist[3]->FiilAmount(), 5.0f / 8.0f);

    s.object(0).speedLevel = 7;  // item car 1 watches the wash speed and needs 7
    EXPECT_TRUE(s.itemLevelCarList[1]->CanClaim());
    // It needs 7 as well, so the refusal comes from the attribute it watches, not from the number.
    EXPECT_FALSE(s.itemLevelCarList[2]->CanClaim()) << "item car 2 watches the price";

    CoinManager::AddCoin(BigInteger(30000));
    EXPECT_FALSE(s.coinCarList[0]->CanClaim());
    // 30000 of 60000 coins is half; the second 30000 meets the price exactly and allows the claim.
    EXPECT_FLOAT_EQ(s.coinCarList[0]->FiilAmount(), 0.5f);
    CoinManager::AddCoin(BigInteger(30000));
    EXPECT_TRUE(s.coinCarList[0]->CanClaim());
    CoinManager::AddCoin(BigInteger(1'000'000));
    EXPECT_FLOAT_EQ(s.coinCarList[0]->FiilAmount(), 1.0f) << "clamped";
}

TEST_F(CarCollectionTest, CollectingALevelCarCollectsItInEveryStation) {
    startGame();
    CarRef shown;
    hooks().showUnlockedCar.fill(this, [&](const CarRef& c) { shown = c; });
    PlayerProgress::stations[0]->levelCarlist[3]->UnLock();
    for (const auto& s : PlayerProgress::stations) EXPECT_TRUE(s->levelCarlist[3]->unlock) << s->index;
    EXPECT_FALSE(PlayerProgress::stations[1]->levelCarlist[4]->unlock);
    EXPECT_EQ(shown, PlayerProgress::stations[0]->levelCarlist[3]);
    // Looks for station 3's copy although the car was unlocked in station 0, so the sharing has
    // reached the saved text too. The match is literal and depends on the order of the fields.
    EXPECT_NE(
        Settings::getString("jsonkey").find("\"id\":3,\"index\":3,\"stationIndex\":3,\"researchTime\":null,"
                                            "\"claimed\":false,\"reaching\":false,\"state\":1,\"itemType\":0,"
                                            "\"unlock\":true"),
        std::string::npos);
    PlayerProgress::stations[0]->coinCarList[2]->UnLock();
    EXPECT_FALSE(PlayerProgress::stations[1]->coinCarList[2]->unlock) << "only level cars are shared";
}

TEST_F(CarCollectionTest, ResearchTakesTwelveHoursOfClockTimeAndVideosCutTwoHoursEach) {
    startGame();
    CarClass& car = *PlayerProgress::currentStation().researchCarList[0];
    EXPECT_TRUE(car.CanResearch());
    // The second research car has to wait until the first is unlocked, which the end of this test
    // confirms.
    EXPECT_FALSE(PlayerProgress::currentStation().researchCarList[1]->CanResearch());
    EXPECT_EQ(car.ResearchTimerString(), "12:00:00");
    car.Reserach();
    EXPECT_TRUE(car.reaching);
    // The clock is moved without running a frame, so the remaining time must be worked out from
    // the clock on request.
    engine::Clock::advance(1.0);
    EXPECT_EQ(car.ResearchTimerString(), "11:59:59");
    EXPECT_FALSE(car.CanClaim());
    // Five videos take ten hours off 11:59:59 and leave 01:59:59. The sixth takes off more than is
    // left, and the time stops at zero.
    for (int video = 0; video < 5; ++video) car.GetVideoTime();
    EXPECT_EQ(car.ResearchTimerString(), "01:59:59");
    car.GetVideoTime();
    EXPECT_EQ(car.ResearchTimerString(), "00:00:00");
    EXPECT_TRUE(car.CanClaim());
    EXPECT_FLOAT_EQ(car.FiilAmount(), 1.0f);

    car.UnLock();
    EXPECT_TRUE(PlayerProgress::currentStation().researchCarList[1]->CanResearch())
        << "the next one can start";
}

TEST_F(CarCollectionTest, ResearchRunsWhileTheGameIsClosed) {
    startGame();
    PlayerProgress::currentStation().researchCarList[0]->Reserach();
    engine::Clock::advance(13 * 3600.0);
    restart();
    // Fetched anew, because the restart loads the stations again and earlier references do not
    // carry over.
    CarClass& car = *PlayerProgress::currentStation().researchCarList[0];
    EXPECT_EQ(car.ResearchTimerString(), "00:00:00");
    EXPECT_TRUE(car.CanClaim());
}

TEST_F(CarCollectionTest, EarningBonusAndPercentText) {
    const StationClass s(0);
    EXPECT_FLOAT_EQ(s.levelCarlist[2]->Earning(), 0.2f);
    EXPECT_FLOAT_EQ(s.itemLevelCarList[0]->Earning(), 0.1f);
    EXPECT_FLOAT_EQ(s.coinCarList[1]->Earning(), 0.4f);
    EXPECT_FLOAT_EQ(s.researchCarList[3]->Earning(), 1.0f);
    // The arguments are id, category, index within the category and station.
    const CarClass daily(2, CarManagerState::Daily, 2, 0);
    EXPECT_FLOAT_EQ(daily.Earning(), 1.5f);
    // The bonus is a fraction, so 1.5 reads as 150 percent.
    EXPECT_EQ(daily.AddPercentageStr(), "+150%");
}

TEST_F(CarCollectionTest, DailyCarListIsCompletedWhenShortAndKeptWhenLonger) {
    Settings::setInt("FirstLoadCars", 1);
    // One stored car is kept with its unlock flag and two more are made to reach the three daily
    // cars.
    Settings::setString("CarsJsonKey", R"([{"id":0,"unlock":true}])");
    startGame();
    ASSERT_EQ(CarManager::dailycarList.size(), 3u);
    EXPECT_TRUE(CarManager::dailycarList[0]->unlock);
    EXPECT_EQ(CarManager::dailycarList[2]->id, 2);
    EXPECT_EQ(CarManager::UnLockCarCount(), 1);

    Settings::setString("CarsJsonKey", "not json");
    restart();
    EXPECT_EQ(CarManager::dailycarList.size(), 3u);
    EXPECT_EQ(Settings::getString("CarsJsonKey"), "not json")
        << "a made-up list is not stored until the next save";

    // One more than the usual three: a longer list is not cut, so no stored car is lost.
    std::vector<CarRef> four;
    for (int k = 0; k < 4; ++k) four.push_back(std::make_shared<CarClass>(k, CarManagerState::Daily, k, 0));
    Settings::setString("CarsJsonKey", SaveJson::WriteCars(four));
    restart();
    EXPECT_EQ(CarManager::dailycarList.size(), 4u);
}

TEST_F(CarCollectionTest, StationListsAreRepairedToTheirSizesWithIdsRenumbered) {
    StationClass s;
    s.index = 1;
    // A single level car with an id that fits no position; the other lists are left empty for
    // CheckNull to fill.
    s.levelCarlist = {std::make_shared<CarClass>(40, CarManagerState::Level, 0, 1)};
    s.levelCarlist[0]->unlock = true;
    s.CheckNull();
    EXPECT_EQ(s.levelCarlist.size(), 11u);
    EXPECT_EQ(s.levelCarlist[0]->id, 0);
    EXPECT_TRUE(s.levelCarlist[0]->unlock) << "nothing else of a kept car changes";
    // Ids run on from list to list: 11 level cars take 0 to 10, so the item cars begin at 11, and
    // the last research car closes the 32 with id 31.
    EXPECT_EQ(s.itemLevelCarList.front()->id, 11);
    EXPECT_EQ(s.researchCarList.back()->id, 31);
    EXPECT_EQ(s.carList.size(), 32u);
}
