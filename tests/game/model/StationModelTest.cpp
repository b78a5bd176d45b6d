/*
 * Checks the upgrade economy of a station: the cost and effect of each level, and what a purchase
 * does beyond raising it. The first tests build objects and stations directly, set levels by hand
 * and compare with fixed numbers, without starting a game. The later ones start the game, put
 * coins on the balance where needed, and buy through the current station, watching the stored
 * keys, the sounds and the hooks the game calls. Those numbers are the balance of the game, so a
 * change of a formula shows up here first.
 */
#include <functional>

#include "engine/storage/Settings.h"
#include "game/model/BuffController.h"
#include "game/model/CoinManager.h"
#include "game/model/GameHooks.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "tests/game/support/ModelFixture.h"

using engine::Settings;

namespace {
class StationModelTest : public ModelFixture {};

// One kind of upgrade: how to set its level without buying it, and how to ask for its cost. The
// cost function takes a non-const object because asking for the ticket cost can itself change the
// level.
struct CostRow {
    const char* name;
    std::function<void(ObjectsClass&, int)> setLevel;
    std::function<BigInteger(ObjectsClass&)> cost;
    // Costs at levels 1, 2 and 10 for the wash of the first station, before the factors of pump
    // and casino.
    int l1, l2, l10;
};

std::vector<CostRow> objectRows() {
    return {
        {"scene", [](ObjectsClass& o, int l) { o.sceneLevel = l; },
         [](ObjectsClass& o) { return o.SceneLevelUpCost(); }, 832, 2662, 77450},
        {"price", [](ObjectsClass& o, int l) { o.priceLevel = l; },
         [](ObjectsClass& o) { return o.PriceLevelUpCost(); }, 354, 659, 19227},
        {"speed", [](ObjectsClass& o, int l) { o.speedLevel = l; },
         [](ObjectsClass& o) { return o.SpeedLevelUpCost(); }, 259, 553, 18134},
        {"frequency", [](ObjectsClass& o, int l) { o.carFrequencyLevel = l; },
         [](ObjectsClass& o) { return o.FrequencyLevelUpCost(); }, 425, 1290, 18260},
        {"park", [](ObjectsClass& o, int l) { o.parkCapacityLevel = l; },
         [](ObjectsClass& o) { return o.ParkCapacityLevelUpCost(); }, 536, 1470, 30983},
        {"line", [](ObjectsClass& o, int l) { o.lineCapacityLevel = l; },
         [](ObjectsClass& o) { return o.LineCapacityLevelUpCost(); }, 358, 1233, 30833},
        {"popularity", [](ObjectsClass& o, int l) { o.popLevel = l; },
         [](ObjectsClass& o) { return o.PopLevelUpCost(); }, 3584, 4859, 18139},
        {"ticket", [](ObjectsClass& o, int l) { o.ticketLevel = l; },
         [](ObjectsClass& o) { return o.TicketLevelUpCost(); }, 2988, 4263, 16543},
    };
}
}  // namespace

TEST_F(StationModelTest, FirstStationWashPaysTheBaseCostsAndPumpAndCasinoTheirMultiples) {
    for (const auto& row : objectRows()) {
        for (const auto& [level, base] :
             {std::pair{1, row.l1}, std::pair{2, row.l2}, std::pair{10, row.l10}}) {
            // New objects for each level keep the levels set by other rows out of the cost. The
            // second argument picks the object: 0 wash, 1 pump, 2 casino.
            ObjectsClass wash(0, 0), pump(0, 1), casino(0, 2);
            row.setLevel(wash, level);
            row.setLevel(pump, level);
            row.setLevel(casino, level);
            EXPECT_EQ(row.cost(wash), BigInteger(base)) << row.name << " level " << level;
            // The factor grows with the level: at level 1 it is 13, so pump speed costs 259 * 13 =
            // 3367.
            EXPECT_EQ(row.cost(pump), BigInteger(base * (2 * level + 11)))
                << row.name << " pump level " << level;
            // At level 1 the factor is 25, so casino speed costs 259 * 25 = 6475.
            EXPECT_EQ(row.cost(casino), BigInteger(base * (4 * level + 21)))
                << row.name << " casino level " << level;
        }
    }
    for (const auto& [level, cost] : {std::pair{1, 4580}, std::pair{2, 5855}, std::pair{10, 33542}}) {
        StationClass s(0);
        s.ornamentsLevel = level;
        EXPECT_EQ(s.OrnamentsLevelUpCost(), BigInteger(cost)) << "ornaments level " << level;
    }
}

TEST_F(StationModelTest, LaterStationsAddTheirCountrySurcharge) {
    // The surcharge grows with the square of the station index: 119554 times 0, 1, 4 and 9 on top
    // of 259. Station 2 thus costs 259 + 478216 = 478475.
    const int washSpeed[] = {259, 119813, 478475, 1076245};
    // The surcharge is added after the pump's factor and not multiplied by it: 3367 + 119554 =
    // 122921.
    const int pumpSpeed[] = {3367, 122921, 481583, 1079353};
    // Ornaments follow the same squares with a smaller step: 4580 + 4 * 19554 = 82796 for station
    // 2.
    const int ornaments[] = {4580, 24134, 82796, 180566};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ObjectsClass(i, 0).SpeedLevelUpCost(), BigInteger(washSpeed[i])) << i;
        EXPECT_EQ(ObjectsClass(i, 1).SpeedLevelUpCost(), BigInteger(pumpSpeed[i])) << i;
        EXPECT_EQ(StationClass(i).OrnamentsLevelUpCost(), BigInteger(ornaments[i])) << i;
    }
    // Above level 1 the level term K joins in: station 1, wash speed level 2 = 553 + 119554 + 13830.
    ObjectsClass w(1, 0);
    w.speedLevel = 2;
    EXPECT_EQ(w.SpeedLevelUpCost(), BigInteger(553 + 119554 + (9350 + 2240 * 2)));
    ObjectsClass far(3, 0);
    far.speedLevel = 2;
    // For station 3 both the surcharge and the level term are taken nine times: 553 + 1075986 +
    // 358470 = 1435009.
    EXPECT_EQ(far.SpeedLevelUpCost(), BigInteger(553 + 9 * 119554 + (23350 + 8240 * 2) * 9));
}

TEST_F(StationModelTest, TicketCostOfLevelZeroFirstRaisesTheLevel) {
    ObjectsClass o(0, 0);
    o.ticketLevel = 0;
    // Asking for the cost is not a pure read here: level 0 is raised to 1 and the level 1 cost is
    // returned, so code that merely displays the cost changes the object too.
    EXPECT_EQ(o.TicketLevelUpCost(), BigInteger(2988));
    EXPECT_EQ(o.ticketLevel, 1);
}

TEST_F(StationModelTest, EffectsAtLevelOneAndTheNamedLevels) {
    ObjectsClass wash(0, 0), casino(0, 2);
    // The casino starts closed, and a closed object adds nothing to the background earning checked
    // below.
    casino.unlock = true;
    EXPECT_EQ(wash.LevelPrice(), 95);
    EXPECT_EQ(casino.LevelPrice(), 295);
    EXPECT_EQ(wash.SecondEarning(), 28);
    EXPECT_EQ(casino.SecondEarning(), 88);
    for (const auto& [level, price] : {std::pair{1, 45}, {2, 49}, {3, 54}, {10, 117}, {50, 1417}}) {
        wash.ticketLevel = level;
        EXPECT_EQ(wash.ticketPrice(), price) << level;
    }
    // Level 0 is a valid state in which the ticket brings in nothing.
    wash.ticketLevel = 0;
    EXPECT_EQ(wash.ticketPrice(), 0);
    // Speed rises by 0.8 a level: 20 + 9 * 0.8 = 27.2 at level 10 and 20 + 29 * 0.8 = 43.2 at
    // level 30.
    for (const auto& [level, speed] : {std::pair{1, 20.0}, {10, 27.2}, {30, 43.2}}) {
        wash.speedLevel = level;
        EXPECT_NEAR(wash.Speed(), speed, 1e-5) << level;
    }
    // These are seconds, so a higher level means a smaller value. The wash loses 0.246 a level,
    // 4.754 - 17 * 0.246 = 0.572 at level 18, and the casino 0.3.
    for (const auto& [level, washSeconds, casinoSeconds] :
         {std::tuple{1, 4.754, 9.7}, std::tuple{10, 2.54, 7.0}, std::tuple{18, 0.572, 4.6}}) {
        wash.carFrequencyLevel = casino.carFrequencyLevel = level;
        EXPECT_NEAR(wash.CarFrequency(), washSeconds, 1e-5) << level;
        EXPECT_NEAR(casino.CarFrequency(), casinoSeconds, 1e-5) << level;
    }
    EXPECT_DOUBLE_EQ(wash.LineCapacity(), 2.0);
    // The unlock order differs from the object numbers: in station 1 the wash comes at 40, the
    // casino at 45 and the pump last, at 50.
    EXPECT_EQ(ObjectsClass(1, 1).unlockLevel, 50);
    EXPECT_EQ(ObjectsClass(1, 2).unlockLevel, 45);
    EXPECT_EQ(ObjectsClass(1, 0).unlockLevel, 40);
    EXPECT_EQ(ObjectsClass(1, 2).PopCanUnLockLevel(), 55);
}

TEST_F(StationModelTest, BoostsMultiplyPriceTicketAndSpeed) {
    ObjectsClass wash(0, 0);
    BuffController::doubleEarningTimer = 10;
    BuffController::doubleSpeedTimer = 10;
    EXPECT_EQ(wash.LevelPrice(), 190);
    EXPECT_EQ(wash.ticketPrice(), 90);
    // Despite its name the speed boost triples: 20 becomes 60, while price and ticket are doubled.
    EXPECT_DOUBLE_EQ(wash.Speed(), 60.0);
}

TEST_F(StationModelTest, StationEarnsInTheBackgroundOnlyWhenOpen) {
    StationClass s(1);
    EXPECT_EQ(s.SecondEarning(), 0) << "closed station, whatever its levels";
    s.unlock = true;
    EXPECT_EQ(s.SecondEarning(), 45 + 28) << "wash ticket plus the wash; pump and casino are closed";
}

TEST_F(StationModelTest, PurchasesSpendRaiseStoreSoundAndRefresh) {
    startGame();
    // Far more than the five purchases need together (1932), so none of them is refused for lack
    // of coins.
    CoinManager::AddCoin(BigInteger(1'000'000));
    ObjectsClass& wash = PlayerProgress::currentStation().object(0);
    int bottomRefreshes = 0;
    PlayerProgress::UpdateBottom.add([&](const StationClass&) { ++bottomRefreshes; });

    struct Purchase {
        const char* key;
        std::function<void()> buy;
        std::function<int()> level;
    };
    const Purchase rows[] = {
        {"speedLevel", [&] { wash.SpeedLevelUp(); }, [&] { return wash.speedLevel; }},
        {"priceLevel", [&] { wash.PriceLevelUp(); }, [&] { return wash.priceLevel; }},
        {"carFrequencyLevel", [&] { wash.FrequencyLevelUp(); }, [&] { return wash.carFrequencyLevel; }},
        {"parkCapacityLevel", [&] { wash.ParkCapLevelUp(); }, [&] { return wash.parkCapacityLevel; }},
        {"lineCapacityLevel", [&] { wash.LineCapLevelUp(); }, [&] { return wash.lineCapacityLevel; }},
    };
    for (const auto& p : rows) {
        // Sounds and refreshes are cleared before each purchase, so the checks see that purchase
        // alone. The refresh count is a lower bound because one purchase may ask for more than
        // one.
        sounds.clear();
        bottomRefreshes = 0;
        p.buy();
        EXPECT_EQ(p.level(), 2) << p.key;
        // The new level is also stored under a key of its own, besides the station text checked
        // after the loop.
        EXPECT_EQ(Settings::getInt(p.key), 2) << p.key;
        EXPECT_EQ(sounds, std::vector<int>{2}) << p.key;
        EXPECT_GE(bottomRefreshes, 1) << p.key;
    }
    EXPECT_NE(Settings::getString("jsonkey").find("\"speedLevel\":2"), std::string::npos)
        << "stations stored";

    // Popularity starts at 0, so one purchase gives 1. It is kept without a separate key, unlike
    // the five upgrades above.
    wash.PopLevelUp();
    EXPECT_EQ(wash.popLevel, 1);
    EXPECT_FALSE(Settings::hasKey("popLevel"));
}

TEST_F(StationModelTest, SceneLevelUpRunsItsFollowUpsInOrder) {
    startGame();
    CoinManager::AddCoin(BigInteger(1'000'000));
    std::vector<std::string> order;
    // The recorded name carries both arguments, so "clear00" means station 0 and object 0.
    hooks().clearWash.fill(
        this, [&](int i, int o) { order.push_back("clear" + std::to_string(i) + std::to_string(o)); });
    hooks().activeCurrentLevel.fill(this, [&](int, int) { order.push_back("layout"); });
    hooks().showLevelUpEffect.fill(this, [&](int, int) { order.push_back("sparkle"); });
    hooks().parkOut.fill(this, [&](int, int) { order.push_back("parkOut"); });
    hooks().refreshScenery.fill(this, [&](const StationClass&) { order.push_back("refresh"); });
    sounds.clear();
    PlayerProgress::currentStation().object(0).SceneLevelUp();
    // The follow-ups in order, then one refresh: the one the spending asked for is the same.
    EXPECT_EQ(order, (std::vector<std::string>{"clear00", "layout", "sparkle", "parkOut", "refresh"}));
    EXPECT_EQ(sounds, std::vector<int>{4});
    EXPECT_EQ(Settings::getInt("sceneLevel"), 2);

    // The hooks filled above stay in place, so the exact list below also shows that a ticket
    // upgrade clears no wash and rebuilds no layout. Its effect comes after the refresh, whereas
    // the scene's effect comes before it.
    order.clear();
    hooks().showTicketUpEffect.fill(this,
                                    [&](int kind) { order.push_back("ticket" + std::to_string(kind)); });
    PlayerProgress::currentStation().object(0).TicketLevelUp();
    EXPECT_EQ(order, (std::vector<std::string>{"refresh", "ticket0"}));
}

TEST_F(StationModelTest, RefusedPurchaseChangesNothing) {
    startGame();
    ObjectsClass& wash = PlayerProgress::currentStation().object(0);
    const std::string stored = Settings::getString("jsonkey");
    sounds.clear();
    // The player has just started with 0 coins, so these purchases are refused. A refusal has to
    // leave levels, sounds, keys and the stored text untouched.
    wash.SpeedLevelUp();
    wash.SceneLevelUp();
    PlayerProgress::currentStation().OrnamentsLevelUp();
    EXPECT_EQ(wash.speedLevel, 1);
    EXPECT_EQ(wash.sceneLevel, 1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(Settings::hasKey("speedLevel"));
    EXPECT_EQ(Settings::getString("jsonkey"), stored);
}

TEST_F(StationModelTest, OpeningAnObjectIsFreeAndIdempotent) {
    startGame();
    ObjectsClass& pump = PlayerProgress::currentStation().object(1);
    int layouts = 0;
    // Adds up object numbers instead of counting calls: the pump is 1, so the expected sum of 1
    // means it was laid out once although it was opened twice.
    hooks().activeCurrentLevel.fill(this, [&](int, int o) { layouts += o; });
    sounds.clear();
    pump.UnLockThisObject();
    pump.UnLockThisObject();
    EXPECT_TRUE(pump.unlock);
    EXPECT_EQ(sounds, std::vector<int>{4});
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
}

TEST_F(StationModelTest, RankSummariesReadTheCurrentStation) {
    startGame();
    StationClass& s = PlayerProgress::currentStation();
    EXPECT_EQ(s.BtnRankStr1(), "wash_bottom_speed=1|wash_bottom_price=1|wash_bottom_upgrade=1|");
    EXPECT_EQ(s.BtnRankStr2(), "wash_line=1|wash_traffic=1|");
    EXPECT_EQ(s.BtnRankStr3(), "wash_ticket=1|offline=1|ornaments=1|");
    // A closed object reports 0 for its levels, whatever they are. The spelling of the names is
    // part of the expected text.
    EXPECT_EQ(s.BtnRankStr4(), "casion_price=0|casion_speed=0|casion_traffic=0|");
    EXPECT_EQ(s.BtnRankStr5(), "gas_bottom_speed=0|gas_bottom_price=0|gas_bottom_upgrade=0|");
    EXPECT_EQ(s.BtnRankStr6(), "gas_line=0|gas_traffic=0|");
    EXPECT_EQ(s.BtnRankStr7(), "gas_ticket=0|");
    // Once open, the pump reports its real levels: 3 for the speed set here and 1 for those left
    // as they were.
    s.object(1).unlock = true;
    s.object(1).speedLevel = 3;
    // The ticket of the open wash is reported as it stands, so level 0 appears as 0 and is not
    // raised by being read.
    s.object(0).ticketLevel = 0;
    EXPECT_EQ(s.BtnRankStr5(), "gas_bottom_speed=3|gas_bottom_price=1|gas_bottom_upgrade=1|");
    EXPECT_EQ(s.BtnRankStr7(), "gas_ticket=1|");
    EXPECT_EQ(s.BtnRankStr3(), "wash_ticket=0|offline=1|ornaments=1|");
    EXPECT_EQ(PlayerProgress::stations[2]->BtnRankStr5(), s.BtnRankStr5())
        << "any station reports the current one";
}
