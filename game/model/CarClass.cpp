/*
 * Works out what a car demands before it can be collected, how far the player has come toward
 * that, and what the car earns. UnLockAttribute gives the demand; CanClaim and FiilAmount set it
 * against the game level, the wash levels, the coin balance or the research time left. That time
 * is held in CurrentAttribute and counts down only when ResearchTimerString runs, so for a
 * research car that call has to come before the other two. UnLock sets the flag, stores the daily
 * cars and the stations, and then has the car shown.
 */
#include "game/model/CarClass.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "game/model/Arithmetic.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/GameHooks.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"

using arith::add;
using arith::mul;

// Car 0 of a station starts unlocked, while a daily car never does. CurrentAttribute starts at the
// full 43200 seconds, so a fresh research car cannot be claimed before its timer has run.
CarClass::CarClass(int carId, CarManagerState category, int categoryIndex, int station)
    : id(carId),
      index(categoryIndex),
      stationIndex(station),
      state(category),
      itemType(static_cast<ItemType>(categoryIndex % 3)),
      unlock(carId == 0 && category != CarManagerState::Daily),
      CurrentAttribute(ResearchSeconds) {}

// Daily cars carry station 0 but belong to no station, so they are turned away before the index is
// used.
const StationClass* CarClass::ownerStation() const {
    if (state == CarManagerState::Daily) return nullptr;
    if (stationIndex < 0 || stationIndex >= static_cast<int>(PlayerProgress::stations.size())) return nullptr;
    return PlayerProgress::stations[static_cast<std::size_t>(stationIndex)].get();
}

int CarClass::UnLockAttribute() const {
    switch (state) {
        case CarManagerState::Level:
            // Index 1 needs level 2 and index 4 level 11; from index 5 the steps widen, from 15 up
            // to 40 at index 10. Index 0 gives -1, which any game level meets.
            return index < 5 ? 3 * index - 1 : 5 * index - 10;
        case CarManagerState::ItemLevel: {
            // Indices 0, 1 and 2 need wash levels 4, 7 and 7; index 3 needs 8 and index 4 needs (1
            // + 7) * (1 + 1) = 16.
            const int q = index / 3, r = index % 3;
            return r == 0 ? 4 * q + 4 : mul(q + 7, q + 1);
        }
        case CarManagerState::Coin:
            // The first coin car of station 0 costs 200 * 300 * 1 = 60000; the last one of station
            // 3 costs 1200 * 305 * 16 = 5856000.
            return mul(mul(add(mul(200, index), 200), add(index, 300)), add(1, mul(5, stationIndex)));
        case CarManagerState::ResearchLevel:
            return ResearchSeconds;
        case CarManagerState::Daily:
            return 0;
    }
    return 0;
}

namespace {
// Object 0 of a station is its wash. Without a station or a wash the level reads as 0, which is
// below every wash requirement, so the car stays closed.
int washLevel(const StationClass* station, ItemType type) {
    if (!station || station->objects.empty() || !station->objects[0]) return 0;
    const ObjectsClass& w = *station->objects[0];
    switch (type) {
        case ItemType::CARWASH_UPGRADE:
            return w.sceneLevel;
        case ItemType::CARWASH_SPEED:
            return w.speedLevel;
        case ItemType::CARWASH_PRICE:
            return w.priceLevel;
    }
    return 0;
}
}  // namespace

bool CarClass::CanClaim() const {
    switch (state) {
        case CarManagerState::Level:
            return PlayerProgress::gameLevel >= UnLockAttribute();
        case CarManagerState::ItemLevel:
            return washLevel(ownerStation(), itemType) >= UnLockAttribute();
        case CarManagerState::Coin:
            return CoinManager::coin() >= BigInteger(UnLockAttribute());
        case CarManagerState::ResearchLevel:
            // Reads the time left as last worked out; it does not look at the clock.
            return CurrentAttribute <= 0;
        case CarManagerState::Daily:
            return false;
    }
    return false;
}

float CarClass::FiilAmount() const {
    float f = 0.0f;
    const float need = static_cast<float>(UnLockAttribute());
    switch (state) {
        case CarManagerState::Level:
            f = static_cast<float>(PlayerProgress::gameLevel) / need;
            break;
        case CarManagerState::ItemLevel:
            f = static_cast<float>(washLevel(ownerStation(), itemType)) / need;
            break;
        case CarManagerState::Coin:
            f = static_cast<float>(CoinManager::coin().ToDouble() / need);
            break;
        case CarManagerState::ResearchLevel:
            // With 10800 of 43200 seconds left the bar stands at 0.75.
            f = 1.0f - static_cast<float>(CurrentAttribute) / static_cast<float>(ResearchSeconds);
            break;
        case CarManagerState::Daily:
            f = 0.0f;
            break;
    }
    // Level car 0 has a requirement of -1 and so a negative quotient, which ends here as an empty
    // bar.
    if (!(f >= 0.0f)) return 0.0f;  // also NaN
    return std::min(f, 1.0f);
}

// Cars of a category are researched in order: all but the first need the car before them in the
// station's carList to be unlocked. This relies on a car's id being its position in that list.
bool CarClass::CanResearch() const {
    if (index == 0) return true;
    const StationClass* station = ownerStation();
    if (!station || id - 1 < 0 || id - 1 >= static_cast<int>(station->carList.size())) return false;
    const auto& previous = station->carList[static_cast<std::size_t>(id - 1)];
    return previous && previous->unlock;
}

// Starts the full twelve hours from now. UpdateInfo stores the stations, so the start time
// outlives the session.
void CarClass::Reserach() {
    CurrentAttribute = ResearchSeconds;
    reaching = true;
    researchTime = engine::Clock::now().toDateTimeText();
    PlayerProgress::UpdateInfo();
}

std::optional<engine::DateTime> CarClass::researchStart() const {
    if (!researchTime) return std::nullopt;
    return engine::DateTime::parse(*researchTime);
}

// Without a readable start the elapsed time is zero, which leaves the whole research still to run.
engine::TimeSpan CarClass::ResearchTimer() const {
    const auto start = researchStart();
    return start ? engine::Clock::now() - *start : engine::TimeSpan();
}

int CarClass::ResearchTimerInt() const {
    // A start far in the past (or a clock far ahead) spans more seconds than an int holds.
    const engine::TimeSpan t = ResearchTimer();
    // The sum is made in 64 bits because 24856 days already come to more seconds than an int
    // holds.
    const std::int64_t seconds =
        std::int64_t{t.days()} * 86400 + t.hours() * 3600 + t.minutes() * 60 + t.seconds();
    return static_cast<int>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<int>::min() + ResearchSeconds, std::numeric_limits<int>::max()));
}

// Besides making the text, this refreshes CurrentAttribute for CanClaim and FiilAmount. It does
// not store anything itself. For example, 3725 seconds left read as "01:02:05".
std::string CarClass::ResearchTimerString() {
    if (!reaching) return "12:00:00";
    if (!researchStart()) {
        // A research flag without a readable start: start the research clock now.
        engine::Log::warning("research car {} has no readable start time; it restarts now", id);
        researchTime = engine::Clock::now().toDateTimeText();
    }
    const int remaining = ResearchSeconds - ResearchTimerInt();
    CurrentAttribute = remaining;
    if (remaining <= 0) return "00:00:00";
    return fmt::format("{:02}:{:02}:{:02}", remaining / 3600, remaining / 60 % 60, remaining % 60);
}

// Moving the start two hours back shortens the wait: with three hours gone, nine hours left become
// seven. ResearchTimerString is then called for its refresh of CurrentAttribute, not for its text.
void CarClass::GetVideoTime() {
    if (const auto start = researchStart())
        researchTime = (*start - engine::TimeSpan::fromHours(2)).toDateTimeText();
    ResearchTimerString();
}

void CarClass::UnLock() {
    unlock = true;
    // A level requirement is the same in every station, so collecting one level car opens its
    // counterpart in all of them.
    if (state == CarManagerState::Level) {
        for (const auto& station : PlayerProgress::stations) {
            if (!station) continue;
            for (const auto& car : station->levelCarlist)
                if (car && car->index == index) car->unlock = true;
        }
    }
    // The daily cars and the stations are stored under separate keys, and this car may belong to
    // either, so both are written.
    CarManager::SaveCars();
    PlayerProgress::UpdateInfo();
    // The unlock panel shows the model of the car just collected.
    for (const auto& station : PlayerProgress::stations)
        if (station)
            for (const auto& car : station->carList)
                if (car.get() == this) {
                    // The hook is given the shared reference from the list, found by comparing
                    // addresses, as only the raw pointer is known here.
                    GameHooks::Current().showUnlockedCar(car);
                    return;
                }
    for (const auto& car : CarManager::dailycarList)
        if (car.get() == this) GameHooks::Current().showUnlockedCar(car);
}

// Level cars count from 0, so the first adds nothing and the last 1.0. The other categories count
// from 1: the last daily car adds 0.5 * 3 = 1.5.
float CarClass::Earning() const {
    const float i = static_cast<float>(index);
    switch (state) {
        case CarManagerState::Level:
            return 0.1f * i;
        case CarManagerState::ItemLevel:
            return 0.1f * (i + 1.0f);
        case CarManagerState::Coin:
            return 0.2f * (i + 1.0f);
        case CarManagerState::ResearchLevel:
            return 0.25f * (i + 1.0f);
        case CarManagerState::Daily:
            return 0.5f * (i + 1.0f);
    }
    return 0.0f;
}

// The four station categories add up to 11 + 10 + 6 + 5 = 32, which is StationCars. A change here
// has to keep that sum.
int CarClass::CategorySize(CarManagerState category) {
    switch (category) {
        case CarManagerState::Level:
            return 11;
        case CarManagerState::ItemLevel:
            return 10;
        case CarManagerState::Coin:
            return 6;
        case CarManagerState::ResearchLevel:
            return 5;
        case CarManagerState::Daily:
            return 3;
    }
    return 1;
}

// Category and station come from where the car was found, not from the save. The item type is
// derived again after the index is clamped: a daily index of 9 becomes 2, and with it the type
// CARWASH_PRICE.
void CarClass::KeepStoredFieldsInRange(CarManagerState category, int station) {
    const int lastId = category == CarManagerState::Daily ? CategorySize(category) - 1 : StationCars - 1;
    state = category;
    stationIndex = station;
    id = std::clamp(id, 0, lastId);
    index = std::clamp(index, 0, CategorySize(category) - 1);
    itemType = static_cast<ItemType>(index % 3);
    // What is left of a research: 0 or below means done, which 0 says as well.
    CurrentAttribute = std::clamp(CurrentAttribute, 0, ResearchSeconds);
}

// Follows the daily rate in Earning, taking id for index: car 0 shows "+50%" and car 2 "+150%".
std::string CarClass::AddPercentageStr() const {
    return fmt::format("+{}%", 50 * id + 50);
}
