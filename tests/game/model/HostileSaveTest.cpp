// A save edited by hand, damaged, or crafted: every stored number comes back in the range play
// gives it, no text nests or grows without bound, and no stored extreme reaches an arithmetic
// overflow (the sanitizer build stops at the first one).
#include <functional>
#include <limits>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/GameTimer.h"
#include "game/model/GiftManager.h"
#include "game/model/SaveJson.h"
#include "game/model/TutorialController.h"
#include "game/services/SFXManager.h"
#include "tests/game/support/ModelFixture.h"

using engine::Settings;

namespace {
// The ends of the int range, where adding or subtracting one already overflows.
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// Prepares a save, lets a test damage it, then runs the model on it. Storing has to come before
// play(), because startGame reads the settings. The members are public because the functions in
// the table below reach them from outside the class.
class HostileSaveTest : public ModelFixture {
public:
    GiftManager* gift = nullptr;
    int offlineOffers = 0;

    // A returning player at level 12 with 777 coins, and four new stations.
    void storeReturningPlayer() {
        // The stations are written by the game's own writer, so whatever a test changes afterwards
        // is the one thing out of order.
        std::vector<StationRef> stations;
        for (int i = 0; i < 4; ++i) stations.push_back(std::make_shared<StationClass>(i));
        Settings::setInt("firstload", 2);
        Settings::setInt("gameLevel", 12);
        Settings::setString("coin", "777");
        Settings::setString("jsonkey", SaveJson::WriteStations(stations));
    }
    // The stored stations, changed by `edit`.
    void editStations(const std::function<void(std::vector<StationRef>&)>& edit) {
        // The result is dereferenced unchecked, so a readable station text must already be stored;
        // storeReturningPlayer provides it.
        auto stations = *SaveJson::ReadStations(Settings::getString("jsonkey"));
        edit(stations);
        Settings::setString("jsonkey", SaveJson::WriteStations(stations));
    }
    // The whole model with the gift countdown and the game timer, played for a few seconds.
    void play() {
        startGame();
        // Filled after startGame, because the hooks come with the scene, and before any time runs,
        // so that an offer made during play is counted.
        hooks().showOfflinePanel.fill(this, [this](const BigInteger&) { ++offlineOffers; });
        auto* o = scene->createObject("Gift");
        o->addComponent<engine::RectTransform>();
        gift = o->addComponent<GiftManager>();
        gift->timerTxts = {o->addComponent<engine::UiText>()};
        scene->createObject("[GameTimer]")->addComponent<GameTimer>();
        runSeconds(3.0);
    }
};

// One row of the table test: store runs before the game starts, check after three seconds of play.
struct Extreme {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(HostileSaveTest&)> store;  // the hostile values, over a returning player
    std::function<void(HostileSaveTest&)> check;  // what the player gets
};

const Extreme kExtremes[] = {
    {"GameLevelHighest", [](auto&) { Settings::setInt("gameLevel", IntMax); },
     [](auto&) {
         // The limit applies to the stored value as it is loaded. A level gained in play may pass
         // it by one, and the earnings for that level must still be positive rather than wrapped
         // round.
         EXPECT_EQ(GameController::gameLevel, GameController::MaxGameLevel);
         GameController::_instance->LevelUp();
         EXPECT_EQ(GameController::gameLevel, GameController::MaxGameLevel + 1);
         EXPECT_GT(GameController::LevelUPEarning(), BigInteger(0));
     }},
    {"GameLevelLowest", [](auto&) { Settings::setInt("gameLevel", IntMin); },
     [](auto&) { EXPECT_EQ(GameController::gameLevel, 1); }},
    {"ExperienceExtremes", [](auto&) { Settings::setInt("exp", IntMax); },
     [](auto&) {
         // A gain is 20, or 40 with the boost, and is added while the bar is not yet full. The
         // highest reachable value is thus need - 1 + 40, which is 39 above the need.
         EXPECT_LE(GameController::exp, static_cast<int>(GameController::levelUpExp()) + 39);
         // One more award at the top of the range must not overflow.
         GameController::_instance->GetExp();
     }},
    {"LevelTimerHighest", [](auto&) { Settings::setInt("LevelTimerKey", IntMax); },
     [](auto&) {
         // Three seconds of ticks have passed since the load, so an unguarded counter would have
         // wrapped to a negative number.
         EXPECT_EQ(GameController::_instance->levelTimer, IntMax)
             << "the timer stops at the end of its range";
         EXPECT_EQ(Settings::getInt("LevelTimerKey"), IntMax);
     }},
    {"LevelTimerLowest", [](auto&) { Settings::setInt("LevelTimerKey", IntMin); },
     [](auto&) {
         // The negative time is loaded as 0. Three seconds of play then add about three ticks, and
         // the range leaves room for one at either end.
         EXPECT_GE(GameController::_instance->levelTimer, 2);
         EXPECT_LE(GameController::_instance->levelTimer, 4);
     }},
    {"GameTimerExtremes",
     [](auto&) {
         Settings::setInt("min", IntMin);
         Settings::setInt("second", IntMax);
     },
     [](auto&) {
         EXPECT_EQ(GameTimer::min, 0);
         // Play has moved the seconds on since the load, so they are checked by range and not by
         // an exact value.
         EXPECT_GE(GameTimer::second, 0);
         EXPECT_LE(GameTimer::second, 60);
     }},
    {"GiftCountHighest", [](auto&) { Settings::setInt("CountDownTargetNum", IntMax); },
     [](HostileSaveTest& t) {
         // The stored count is cut to MaxClaims on loading and this claim adds one. The wait is
         // the longest one, 8 hours, as for any count past the fourth gift.
         t.gift->OnGiftBtnClick();
         EXPECT_EQ(Settings::getInt("CountDownTargetNum"), GiftManager::MaxClaims + 1);
         EXPECT_EQ(t.gift->currentTargetSeconds, 28800);
     }},
    {"GiftTicksLowest",
     [](auto&) {
         // This is the smallest signed 64-bit value: it parses without error, but taking it from
         // the present time would overflow. GiftReadyNum 0 makes the manager treat the countdown
         // as running.
         Settings::setString("LastCountDownTicks", "-9223372036854775808");
         Settings::setInt("GiftReadyNum", 0);
     },
     [](HostileSaveTest& t) {
         EXPECT_LE(t.gift->RemainingSeconds(), t.gift->currentTargetSeconds);
         // The margin of ten seconds covers the three seconds of play since the countdown
         // restarted.
         EXPECT_GT(t.gift->RemainingSeconds(), t.gift->currentTargetSeconds - 10)
             << "the countdown starts now";
     }},
    {"GiftTicksHighest",
     [](auto&) {
         // A start in the far future would leave more time than the whole countdown; the remainder
         // must not exceed its length.
         Settings::setString("LastCountDownTicks", "9223372036854775807");
         Settings::setInt("GiftReadyNum", 0);
     },
     [](HostileSaveTest& t) { EXPECT_LE(t.gift->RemainingSeconds(), t.gift->currentTargetSeconds); }},
    {"StationAndOfflineLevelAndTutorial",
     [](auto&) {
         Settings::setInt("stationIndex", IntMin);
         Settings::setInt("offlineLevel", IntMax);
         Settings::setInt("showRateLevel", IntMin);
     },
     [](auto&) {
         // A value below the range goes to its lower end and one above it to the upper end:
         // station 0 and offline level 100.
         EXPECT_EQ(GameController::stationIndex, 0);
         EXPECT_EQ(GameController::offlineLevel, 100);
         EXPECT_GT(GameController::offlineEarning(), 0);
         // The level-up has to get through with a showRateLevel that was stored as IntMin.
         GameController::_instance->LevelUp();
     }},
    {"StationCarFields",
     [](HostileSaveTest& t) {
         // The numbers are changed on loaded objects and written back, so the text stays well
         // formed and the range checks on the fields are what is tested.
         t.editStations([](std::vector<StationRef>& s) {
             s[0]->coinCarList[0]->index = IntMin;
             s[0]->levelCarlist[3]->stationIndex = IntMax;
             s[0]->levelCarlist[3]->index = IntMax;
             s[0]->researchCarList[1]->CurrentAttribute = IntMin;
             auto extra = std::make_shared<CarClass>(IntMax, CarManagerState::Level, IntMax, IntMin);
             extra->unlock = true;
             s[0]->levelCarlist.push_back(extra);  // beyond the list's length: kept, in range
         });
     },
     [](auto&) {
         const StationClass& s = *GameController::stations[0];
         for (const CarRef& car : s.carList) {
             // Stops at a null entry, since the lines below dereference the car.
             ASSERT_TRUE(car);
             EXPECT_GE(car->UnLockAttribute(), -1);
             EXPECT_GE(car->Earning(), 0.0f);
             EXPECT_LE(car->Earning(), 2.0f);
             // An extra car moves the ids of the lists after it along, as the list repair says.
             EXPECT_GE(car->id, 0);
             EXPECT_LE(car->id, 2 * CarClass::StationCars);
             // The station index follows from the station that holds the car, so the stored IntMax
             // is replaced by 0.
             EXPECT_EQ(car->stationIndex, 0);
         }
         const CarRef& coinCar = s.coinCarList[0];
         EXPECT_FALSE(coinCar->CanClaim()) << "777 coins do not buy a coin car";
         // A cost that came out negative or tiny would be accepted here. Cost has to return false
         // and take nothing, so the 777 coins stay whole.
         EXPECT_FALSE(CoinManager::Cost(BigInteger(coinCar->UnLockAttribute())));
         EXPECT_EQ(CoinManager::coin(), BigInteger(777));
         EXPECT_EQ(s.researchCarList[1]->CurrentAttribute, 0);
     }},
    {"DailyCarFields",
     [](auto&) {
         // One car object fills all four places, so each stored entry carries the same extremes,
         // and there is one entry more than the three daily cars of a new game.
         auto car = std::make_shared<CarClass>(IntMax, CarManagerState::Daily, IntMin, IntMax);
         car->CurrentAttribute = IntMin;
         Settings::setInt("FirstLoadCars", 1);
         Settings::setString("CarsJsonKey", SaveJson::WriteCars({car, car, car, car}));
     },
     [](auto&) {
         for (const CarRef& car : CarManager::dailycarList) {
             EXPECT_EQ(car->AddPercentageStr(), "+150%");
             EXPECT_GE(car->Earning(), 0.0f);
             EXPECT_EQ(car->stationIndex, 0);
         }
     }},
    {"ResearchStartedInYearOne",
     [](HostileSaveTest& t) {
         t.editStations([](std::vector<StationRef>& s) {
             // The start time counts for a car whose research is running, so the flag is set
             // together with the date.
             s[0]->researchCarList[0]->reaching = true;
             s[0]->researchCarList[0]->researchTime = "0001-01-01 00:00:00";
         });
     },
     [](auto&) {
         CarClass& car = *GameController::stations[0]->researchCarList[0];
         // About two thousand years have passed since the start, so the time left must stop at
         // zero instead of going negative, and the car is ready to claim.
         EXPECT_EQ(car.ResearchTimerString(), "00:00:00");
         EXPECT_TRUE(car.CanClaim());
     }},
    {"CoinTextsOfAMillionDigits",
     [](auto&) {
         // A run of a single digit stays the same run when cut, so the expected text is simply
         // MaxStoredDigits nines.
         Settings::setString("coin", std::string(1'000'000, '9'));
         Settings::setString("level_produce", "-" + std::string(1'000'000, '7'));
     },
     [](auto&) {
         EXPECT_EQ(CoinManager::coin().ToString(), std::string(CoinManager::MaxStoredDigits, '9'));
         EXPECT_EQ(Settings::getString("coin").size(), CoinManager::MaxStoredDigits) << "stored back capped";
         // The extra character is the minus sign, which does not count towards the digit limit.
         EXPECT_EQ(CoinManager::level_produce.ToString().size(), CoinManager::MaxStoredDigits + 1);
         EXPECT_EQ(CoinManager::CoinStr(), "9.999E") << "the largest amount reads in the last unit";
     }},
    {"VolumeThatIsNotANumber",
     [](auto&) {
         Settings::setInt("FirstLoadSFXVolume", 1);
         // NaN compares false with every number, so a plain limit check by less-than and
         // greater-than would let it through. The expected result is full volume.
         Settings::setFloat("SFXVolume", std::numeric_limits<float>::quiet_NaN());
     },
     [](auto&) {
         SFXManager::LoadVolume();
         EXPECT_EQ(SFXManager::Volume(), 1.0f);
     }},
};

// Deriving from HostileSaveTest lets the test hand itself to the store and check functions of its
// row.
class StoredExtremeTest : public HostileSaveTest, public ::testing::WithParamInterface<Extreme> {};

}  // namespace

TEST_P(StoredExtremeTest, LoadsToASaneValue) {
    storeReturningPlayer();
    GetParam().store(*this);
    play();
    GetParam().check(*this);
    // Some checks level up or add experience, so two more seconds let the ticks work on the values
    // they left behind.
    runSeconds(2.0);
}

// The empty prefix keeps the names short: StoredExtremeTest.LoadsToASaneValue/GameLevelHighest.
INSTANTIATE_TEST_SUITE_P(, StoredExtremeTest, ::testing::ValuesIn(kExtremes),
                         [](const auto& test) { return std::string(test.param.name); });

// No returning player is stored here, so the step is read on a first start; IntMax is brought down
// to 10.
TEST_F(HostileSaveTest, FirstStartTakesOnlyATutorialStepThatExists) {
    Settings::setInt("tutorialIndex", IntMax);
    play();
    EXPECT_EQ(TutorialController::tutorialIndex(), 10);
}

TEST_F(HostileSaveTest, DeeplyNestedTextsAreRefusedWithoutACrash) {
    // The brackets balance, so depth is the sole reason to refuse the text. A reader that recursed
    // once per level would run out of stack.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    storeReturningPlayer();
    Settings::setString("jsonkey", deep);
    Settings::setInt("FirstLoadCars", 1);
    Settings::setString("CarsJsonKey", deep);
    Settings::setInt("FirstLoadDailyCarId", 1);
    Settings::setString("DailyCarIdJsonKey", deep);
    play();
    // The refused texts are replaced by a new game's content: four stations, three daily cars and
    // the standard table. The coins have their own setting and are kept.
    EXPECT_EQ(GameController::stations.size(), 4u);
    EXPECT_EQ(CoinManager::coin(), BigInteger(777)) << "no gift for a text that cannot be read";
    EXPECT_EQ(CarManager::dailycarList.size(), 3u);
    EXPECT_EQ(Settings::getString("DailyCarIdJsonKey"), "[-1,0,-1,-1,1,-1,2]");
    std::string why;
    // Called directly to see the refusal itself: an empty result, with the reason written to the
    // string passed in.
    EXPECT_FALSE(SaveJson::ReadStations(deep, &why));
    EXPECT_NE(why.find("nested deeper"), std::string::npos) << why;
    EXPECT_TRUE(SaveJson::ReadInts("[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]")) << "fifteen levels are fine";
}

TEST_F(HostileSaveTest, ClockFarAheadKeepsEveryStoredDateReadable) {
    storeReturningPlayer();
    editStations([](std::vector<StationRef>& s) {
        s[0]->researchCarList[0]->reaching = true;
        s[0]->researchCarList[0]->researchTime = "2026-12-23 10:00:00";
    });
    Settings::setString("LastDateTime", "2026-12-23 10:00:00");
    Settings::setInt("tutorialIndex", 10);
    // 27,000 * 365 days is close to 26,982 calendar years, which puts the clock near the year
    // 29,008. Such a year has five digits, while the stored dates above use four.
    engine::Clock::setManual(engine::DateTime::fromParts(2026, 12, 23).addDays(27'000 * 365));
    play();
    EXPECT_EQ(offlineOffers, 1) << "the gap is offered once, not every second";
    for (const char* key : {"LastDateTime"}) {
        const std::string text = Settings::getString(key);
        EXPECT_TRUE(engine::DateTime::parse(text)) << key << " = " << text;
    }
    CarClass& car = *GameController::stations[0]->researchCarList[0];
    EXPECT_EQ(car.ResearchTimerString(), "00:00:00");
    // Starting research stores the present time, so the far date passes through writing and
    // parsing again.
    car.Reserach();
    ASSERT_TRUE(car.researchTime);
    EXPECT_TRUE(engine::DateTime::parse(*car.researchTime)) << *car.researchTime;
    DailySignIn* daily = GoManager::FindController<DailySignIn>();
    // FindController may return null, so the pointer is checked before it is used.
    ASSERT_TRUE(daily);
    // The day's state is worked out before signing, in the order the daily tests use.
    daily->UpdateDailyState();
    daily->SignIn();
    EXPECT_TRUE(engine::DateTime::parse(Settings::getString("LastSignDay")));
}
