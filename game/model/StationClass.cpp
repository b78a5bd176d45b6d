/*
 * Builds a station, repairs its stored car lists, works out its income and ornament prices, and
 * writes upgrade levels as report text. CheckNull takes the four car lists in a fixed order, since
 * the ids of one go on from the last id of the one before, and then joins them into carList, which
 * GetRandomCar draws from. An ornament upgrade is paid through CoinManager before the level rises.
 * The BtnRankStr texts describe the player's current station, whichever station they are called
 * on.
 */
#include "game/model/StationClass.h"

#include "engine/random/Random.h"
#include "game/model/Arithmetic.h"
#include "game/model/CoinManager.h"
#include "game/model/GameHooks.h"
#include "game/model/PlayerProgress.h"
#include "game/services/SFXManager.h"

using arith::add;
using arith::mul;
using arith::sub;
using std::int32_t;

// Stations open 35 game levels apart: station 0 needs level 0, station 2 needs level 70.
StationClass::StationClass(int stationIndex)
    : index(stationIndex), unlockLevel(35 * stationIndex), ornamentsLevel(1) {
    // The objects go in by number, because object(o) finds them by their position.
    for (int o = 0; o < 3; ++o) objects.push_back(std::make_shared<ObjectsClass>(stationIndex, o));
    CheckNull();  // fills the four car lists and joins them
}

std::string StationClass::NameOf(int stationIndex) {
    switch (stationIndex) {
        case 1:
            return "CHINA";
        case 2:
            return "AUSTRALIA";
        case 3:
            return "JAPAN";
        default:
            return "USA";
    }
}

int32_t StationClass::SecondEarning() const {
    if (!unlock || objects.empty()) return 0;
    int32_t sum = objects[0]->ticketPrice();
    for (const auto& o : objects)
        if (o) sum = add(sum, o->SecondEarning());
    return sum;
}

bool StationClass::canunlock() const {
    return PlayerProgress::gameLevel >= unlockLevel;
}

// Null entries can stay in carList, so they are filtered out with the locked cars before the draw.
CarRef StationClass::GetRandomCar() const {
    std::vector<CarRef> open;
    for (const auto& c : carList)
        if (c && c->unlock) open.push_back(c);
    if (open.empty()) return nullptr;
    return open[static_cast<std::size_t>(engine::Random::game().range(0, static_cast<int>(open.size())))];
}

// Makes the first `count` slots hold cars with ids running up from firstId. A car already there
// stays and has its id rewritten; a null slot or a short tail gets a new car. A longer list is not
// cut, and null entries past `count` stay null.
void StationClass::RepairList(std::vector<CarRef>& list, CarManagerState state, int count, int firstId) {
    const int n = static_cast<int>(list.size());
    // Every stored car, those beyond the list's length too, keeps to the ranges play gives it.
    for (const CarRef& car : list)
        if (car) car->KeepStoredFieldsInRange(state, index);
    for (int k = 0; k < count; ++k) {
        if (k < n) {
            if (!list[static_cast<std::size_t>(k)])
                list[static_cast<std::size_t>(k)] = std::make_shared<CarClass>(firstId + k, state, k, index);
            else
                list[static_cast<std::size_t>(k)]->id = firstId + k;
        } else {
            list.push_back(std::make_shared<CarClass>(firstId + k, state, k, index));
        }
    }
}

namespace {
// With lists of exactly their own counts the ids come out as 0 to 10, 11 to 20, 21 to 26 and 27 to
// 31. A longer list passes on the id of its last entry plus one; an empty list or a null last
// entry restarts at 0.
int nextFirstId(const std::vector<CarRef>& previous) {
    return previous.empty() || !previous.back() ? 0 : previous.back()->id + 1;
}
}  // namespace

void StationClass::InitLevelCar() {
    RepairList(levelCarlist, CarManagerState::Level, 11, 0);
}
void StationClass::InitItemLevelCar() {
    RepairList(itemLevelCarList, CarManagerState::ItemLevel, 10, nextFirstId(levelCarlist));
}
void StationClass::InitCoinCar() {
    RepairList(coinCarList, CarManagerState::Coin, 6, nextFirstId(itemLevelCarList));
}
void StationClass::InitResearchCar() {
    RepairList(researchCarList, CarManagerState::ResearchLevel, 5, nextFirstId(coinCarList));
}

void StationClass::CheckNull() {
    InitLevelCar();
    InitItemLevelCar();
    InitCoinCar();
    InitResearchCar();
    // Emptied first, so a repeated call does not double the cars. The entries are shared with the
    // four lists, so a car changed through one shows in the other.
    carList.clear();
    for (auto* list : {&levelCarlist, &itemLevelCarList, &coinCarList, &researchCarList})
        carList.insert(carList.end(), list->begin(), list->end());
}

// The surcharge grows with the square of the station index, so station 0 pays the bare base.
// Station 1 at level 2: 5855 + 19554 + (884 * 2 + 1335) * 1 = 28512.
BigInteger StationClass::CountryCostDeal(int32_t base, int32_t level) const {
    const int32_t i2 = mul(index, index);
    const int32_t k = mul(mul(add(mul(884, level), 1335), sub(level, 1)), i2);
    return BigInteger(base) + BigInteger(19554) * BigInteger(i2) + BigInteger(k);
}

// The base price follows a steeper line from level 9 on: level 8 gives 1365 * 7 + 4580 = 14135,
// level 9 gives 2773 * 8 + 8360 = 30544.
BigInteger StationClass::OrnamentsLevelUpCost() const {
    const int32_t l = ornamentsLevel;
    const int32_t b = l <= 8 ? add(mul(add(mul(15, l), 1245), sub(l, 1)), 4580)
                             : add(mul(add(mul(25, l), 2548), sub(l, 1)), 8360);
    return CountryCostDeal(b, l);
}

void StationClass::OrnamentsLevelUp() {
    // The price is that of the present level, so it is taken before the level rises; a refused
    // payment changes nothing.
    if (!CoinManager::Cost(OrnamentsLevelUpCost())) return;
    ornamentsLevel += 1;
    SFXManager::Play(2);
    PlayerProgress::UpdateInfo();
    GameHooks::Current().unlockOrnaments();
}

namespace {
std::string pair(const char* key, int value) {
    return std::string(key) + std::to_string(value) + "|";
}
const StationClass& current() {
    return PlayerProgress::currentStation();
}
const ObjectsClass& currentObject(int o) {
    return current().object(o);
}
}  // namespace

std::string StationClass::BtnRankStr1() const {
    const auto& w = currentObject(0);
    return pair("wash_bottom_speed=", w.speedLevel) + pair("wash_bottom_price=", w.priceLevel) +
           pair("wash_bottom_upgrade=", w.sceneLevel);
}

std::string StationClass::BtnRankStr2() const {
    const auto& w = currentObject(0);
    return pair("wash_line=", w.lineCapacityLevel) + pair("wash_traffic=", w.carFrequencyLevel);
}

std::string StationClass::BtnRankStr3() const {
    const auto& w = currentObject(0);
    return pair("wash_ticket=", w.ticketLevel > 0 ? w.ticketLevel : 0) +
           pair("offline=", PlayerProgress::offlineLevel) + pair("ornaments=", current().ornamentsLevel);
}

std::string StationClass::BtnRankStr4() const {
    const auto& c = currentObject(2);
    // A locked object reports 0 for its levels, whatever its fields hold.
    const bool open = c.unlock;
    return pair("casion_price=", open ? c.sceneLevel : 0) + pair("casion_speed=", open ? c.speedLevel : 0) +
           pair("casion_traffic=", open ? c.carFrequencyLevel : 0);
}

std::string StationClass::BtnRankStr5() const {
    const auto& g = currentObject(1);
    const bool open = g.unlock;
    return pair("gas_bottom_speed=", open ? g.speedLevel : 0) +
           pair("gas_bottom_price=", open ? g.priceLevel : 0) +
           pair("gas_bottom_upgrade=", open ? g.sceneLevel : 0);
}

std::string StationClass::BtnRankStr6() const {
    const auto& g = currentObject(1);
    const bool open = g.unlock;
    return pair("gas_line=", open ? g.lineCapacityLevel : 0) +
           pair("gas_traffic=", open ? g.carFrequencyLevel : 0);
}

std::string StationClass::BtnRankStr7() const {
    const auto& g = currentObject(1);
    return pair("gas_ticket=", g.unlock && g.ticketLevel > 0 ? g.ticketLevel : 0);
}
