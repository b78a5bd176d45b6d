#pragma once
// One collectible car: its category, its opening requirement, the progress toward it and, for
// research cars, a 12-hour research timer that rewarded videos shorten by two hours each.
#include <memory>
#include <optional>
#include <string>

#include "engine/clock/DateTime.h"

enum class CarManagerState { Daily = 0, Level = 1, ItemLevel = 2, Coin = 3, ResearchLevel = 4 };
enum class ItemType { CARWASH_UPGRADE = 0, CARWASH_SPEED = 1, CARWASH_PRICE = 2 };

class StationClass;

class CarClass {
public:
    static constexpr int ResearchSeconds = 43200;
    static constexpr int StationCars = 32;

    // As the JSON reader makes it: every field zero, no research time.
    CarClass() = default;
    CarClass(int id, CarManagerState state, int index, int stationIndex);

    int UnLockAttribute() const;
    bool CanClaim() const;
    float FiilAmount() const;
    bool CanResearch() const;
    void Reserach();
    engine::TimeSpan ResearchTimer() const;
    int ResearchTimerInt() const;
    std::string ResearchTimerString();
    void GetVideoTime();
    void UnLock();
    float Earning() const;
    std::string AddPercentageStr() const;

    // Cars in each category: the length of its list (Part of the station) and of the daily list.
    static int CategorySize(CarManagerState category);
    // Brings fields read from a save into the ranges play gives them, for a car of `category` in
    // station `station` (0 for the daily cars): a hostile index or id would otherwise turn
    // requirements, bonuses and percentages into overflowing arithmetic.
    void KeepStoredFieldsInRange(CarManagerState category, int station);

    // Fields, in stored order.
    int id = 0;
    int index = 0;
    int stationIndex = 0;
    std::optional<std::string> researchTime;
    bool claimed = false;
    bool reaching = false;
    CarManagerState state = CarManagerState::Daily;
    ItemType itemType = ItemType::CARWASH_UPGRADE;
    bool unlock = false;
    int CurrentAttribute = 0;

private:
    // The owning station's model (station cars), or nothing (daily cars, detached cars).
    const StationClass* ownerStation() const;
    std::optional<engine::DateTime> researchStart() const;
};

using CarRef = std::shared_ptr<CarClass>;
