/*
 * Turns the upgrade levels of a station's object into prices, speeds and costs, and carries out
 * the purchases that raise them. The cost methods pick a base cost by the current level and pass
 * it through CountryCostDeal, which adds the station and kind surcharges. A purchase goes through
 * Buy, which spends the coins before it touches the level, and then has GameController refresh the
 * game.
 */
#include "game/model/ObjectsClass.h"

#include "engine/storage/Settings.h"
#include "game/model/Arithmetic.h"
#include "game/model/BuffController.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/services/SFXManager.h"

using arith::add;
using arith::mul;
using arith::sub;
using std::int32_t;

namespace {
// (a·L + b)(L − 1) + c in 32-bit, the shape of every base cost.
int32_t quad(int32_t a, int32_t b, int32_t c, int32_t level) {
    // At level 1 the product is zero and c alone remains: quad(88, 1654, 832, 1) is 832, and level
    // 2 gives 1830 + 832 = 2662.
    return add(mul(add(mul(a, level), b), sub(level, 1)), c);
}
}  // namespace

int32_t PriceStep(int32_t p) {
    // Gives 45, 49, 54 and 60 for p = 1 to 4, the step growing by one each time.
    const float v = (static_cast<float>(p) * 0.5f + 3.0f) * static_cast<float>(sub(p, 1)) + 45.0f;
    return arith::truncate(v);
}

// Kind 2 has its own offset, which puts it between the other two: station 1 gives 40, 50 and 45
// for kinds 0, 1 and 2. Kind 0 starts open in every station, whatever its unlockLevel.
ObjectsClass::ObjectsClass(int stationIndex, int objectsId)
    : index(stationIndex),
      objectsid(objectsId),
      unlock(objectsId == 0),
      unlockLevel(objectsId == 2 ? 35 * stationIndex + 10 : 35 * stationIndex + 10 * objectsId + 5),
      sceneLevel(1),
      priceLevel(1),
      speedLevel(1),
      carFrequencyLevel(1),
      parkCapacityLevel(1),
      lineCapacityLevel(1),
      popLevel(0),
      ticketLevel(1) {}

int32_t ObjectsClass::LevelPrice() const {
    const int32_t p = priceLevel;
    // A new object has 50 + 45 = 95 before the buff factor; kind 2 adds 200 at price level 1, for
    // 295.
    const int32_t casino = objectsid == 2 ? quad(300, 51, 200, p) : 0;
    return mul(add(add(mul(sceneLevel, 50), PriceStep(p)), casino), BuffController::EarningOffset());
}

int32_t ObjectsClass::ticketPrice() const {
    if (ticketLevel == 0) return 0;
    return mul(PriceStep(ticketLevel), BuffController::EarningOffset());
}

int32_t ObjectsClass::SecondEarning() const {
    if (!unlock) return 0;
    const float levels = static_cast<float>(add(add(speedLevel, carFrequencyLevel), sceneLevel));
    return arith::truncate(static_cast<float>(LevelPrice()) * 0.1f * levels);
}

double ObjectsClass::Speed() const {
    const float base = static_cast<float>(sub(speedLevel, 1)) * 0.8f + 20.0f;
    return static_cast<double>(base * static_cast<float>(BuffController::SpeedOffset()));
}

double ObjectsClass::CarFrequency() const {
    // The value falls as the level rises: for kinds 0 and 1 it is 4.754 at level 1 and 0.572 at
    // level 18. Past level 20 it would drop below zero, so MaxFrequency must not go above that.
    const float l = static_cast<float>(carFrequencyLevel);
    if (objectsid == 2) return static_cast<double>(10.0f + (3.0f * l) * -0.1f);
    return static_cast<double>(5.0f + (l * 2.46f) * -0.1f);
}

bool ObjectsClass::canunlock() const {
    return GameController::gameLevel >= unlockLevel;
}

BigInteger ObjectsClass::CountryCostDeal(int32_t base, int32_t level) const {
    const int32_t i = index;
    // The squared index makes both station surcharges vanish at station 0. At station 1, level 2,
    // k is (9350 + 4480) × 1 = 13830, so a kind 0 object with base 2662 costs 2662 + 119554 +
    // 13830 = 136046.
    const int32_t i2 = mul(i, i);
    const int32_t k = i <= 1 ? mul(mul(add(9350, mul(2240, level)), sub(level, 1)), i2)
                             : mul(mul(add(23350, mul(8240, level)), sub(level, 1)), i2);
    const BigInteger b(base);
    return b + BigInteger(objectsid) * b * BigInteger(2LL * level + 10) +
           BigInteger(i2) * BigInteger(119554) + BigInteger(k);
}

BigInteger ObjectsClass::SceneLevelUpCost() const {
    const int32_t l = sceneLevel;
    // The level tested is the one held now, so the dearer range starts with the step from 5 to 6:
    // the base is 6850 at level 4 and 18936 at level 5.
    const int32_t b = l <= 4   ? quad(88, 1654, 832, l)
                      : l <= 9 ? quad(88, 3658, 2544, l)
                               : quad(254, 5571, 4451, l);
    return CountryCostDeal(b, l);
}

BigInteger ObjectsClass::PriceLevelUpCost() const {
    const int32_t l = priceLevel;
    return CountryCostDeal(l <= 9 ? quad(10, 285, 354, l) : quad(20, 1765, 1542, l), l);
}

BigInteger ObjectsClass::SpeedLevelUpCost() const {
    const int32_t l = speedLevel;
    const int32_t b = l <= 9    ? quad(5, 284, 259, l)
                      : l <= 19 ? quad(10, 1854, 548, l)
                                : quad(20, 3564, 1352, l);
    return CountryCostDeal(b, l);
}

BigInteger ObjectsClass::FrequencyLevelUpCost() const {
    const int32_t l = carFrequencyLevel;
    return CountryCostDeal(l <= 8 ? quad(15, 835, 425, l) : quad(25, 1685, 845, l), l);
}

BigInteger ObjectsClass::ParkCapacityLevelUpCost() const {
    const int32_t l = parkCapacityLevel;
    return CountryCostDeal(l <= 3 ? quad(39, 856, 536, l) : quad(84, 2543, 536, l), l);
}

BigInteger ObjectsClass::LineCapacityLevelUpCost() const {
    const int32_t l = lineCapacityLevel;
    return CountryCostDeal(l <= 3 ? quad(25, 825, 358, l) : quad(35, 2925, 1358, l), l);
}

BigInteger ObjectsClass::PopLevelUpCost() const {
    const int32_t l = popLevel;
    // Level 0 is a real start here and has its own constant; the formula would give 3584 − 1245 =
    // 2339.
    const int32_t b = l == 0 ? 3584 : l <= 8 ? quad(15, 1245, 3584, l) : quad(15, 1245, 5584, l);
    return CountryCostDeal(b, l);
}

BigInteger ObjectsClass::TicketLevelUpCost() {
    // Asking for the price can write the level, so afterwards ticketPrice no longer takes its zero
    // exit, even if nothing is bought.
    if (ticketLevel == 0) ticketLevel = 1;
    const int32_t l = ticketLevel;
    return CountryCostDeal(l <= 8 ? quad(15, 1245, 2988, l) : quad(15, 1245, 3988, l), l);
}

namespace {
// The one purchase pattern: spend, then raise, sound, store the row's key, follow up.
bool Buy(const BigInteger& cost, int sound, int& level, const char* storedKey) {
    // The cost was worked out from the old level before this call; a refused payment leaves level,
    // sound and storage untouched.
    if (!CoinManager::Cost(cost)) return false;
    level += 1;
    SFXManager::Play(sound);
    if (storedKey) engine::Settings::setInt(storedKey, level);
    return true;
}
}  // namespace

void ObjectsClass::SceneLevelUp() {
    if (!Buy(SceneLevelUpCost(), 4, sceneLevel, "sceneLevel")) return;
    GameHooks::Current().clearWash(index, objectsid);
    GameHooks::Current().activeCurrentLevel(index, objectsid);
    GameController::ShowLevelUpEffect(index, objectsid);
    GameHooks::Current().parkOut(index, objectsid);
    GameController::UpdateInfo();
}

void ObjectsClass::SpeedLevelUp() {
    if (Buy(SpeedLevelUpCost(), 2, speedLevel, "speedLevel")) GameController::UpdateInfo();
}

void ObjectsClass::PriceLevelUp() {
    if (Buy(PriceLevelUpCost(), 2, priceLevel, "priceLevel")) GameController::UpdateInfo();
}

void ObjectsClass::FrequencyLevelUp() {
    if (Buy(FrequencyLevelUpCost(), 2, carFrequencyLevel, "carFrequencyLevel")) GameController::UpdateInfo();
}

void ObjectsClass::ParkCapLevelUp() {
    if (Buy(ParkCapacityLevelUpCost(), 2, parkCapacityLevel, "parkCapacityLevel"))
        GameController::UpdateInfo();
}

void ObjectsClass::LineCapLevelUp() {
    if (Buy(LineCapacityLevelUpCost(), 2, lineCapacityLevel, "lineCapacityLevel"))
        GameController::UpdateInfo();
}

void ObjectsClass::PopLevelUp() {
    if (Buy(PopLevelUpCost(), 2, popLevel, nullptr)) GameController::UpdateInfo();
}

void ObjectsClass::TicketLevelUp() {
    // From ticket level 0 a paid step ends at 2, since pricing has already made it 1.
    if (!Buy(TicketLevelUpCost(), 2, ticketLevel, nullptr)) return;
    GameController::UpdateInfo();
    GameController::ShowTicketUpEffect(objectsid);
}

void ObjectsClass::UnLockThisObject() {
    // A second call stops here, so sound and effect are not repeated. canunlock is not consulted,
    // which leaves the level test to the caller.
    if (unlock) return;
    SFXManager::Play(4);
    unlock = true;
    GameController::UpdateInfo();
    GameHooks::Current().activeCurrentLevel(index, objectsid);
    GameController::ShowLevelUpEffect(index, objectsid);
}
