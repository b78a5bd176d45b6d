#pragma once
// One service object of a station (0 car wash, 1 fuel pumps, 2 casino): its upgrade levels, the
// effects the scene reads and the cost of every next level.
#include <cstdint>

#include "game/framework/BigInteger.h"

class ObjectsClass {
public:
    // As the JSON reader makes it: every field zero.
    ObjectsClass() = default;
    // A new object of station i and kind o.
    ObjectsClass(int stationIndex, int objectsId);

    // Effects.
    std::int32_t LevelPrice() const;
    std::int32_t ticketPrice() const;
    std::int32_t SecondEarning() const;
    double Speed() const;
    double CarFrequency() const;
    double LineCapacity() const { return lineCapacityLevel + 1; }
    bool canunlock() const;
    int PopCanUnLockLevel() const { return unlockLevel + 10; }
    int TicketCanUnLockLevel() const { return 0; }

    // Costs of the next level.
    BigInteger SceneLevelUpCost() const;
    BigInteger PriceLevelUpCost() const;
    BigInteger SpeedLevelUpCost() const;
    BigInteger FrequencyLevelUpCost() const;
    BigInteger ParkCapacityLevelUpCost() const;
    BigInteger LineCapacityLevelUpCost() const;
    BigInteger PopLevelUpCost() const;
    // A ticket level of 0 is first raised to 1, then level 1 is priced.
    BigInteger TicketLevelUpCost();
    BigInteger CountryCostDeal(std::int32_t base, std::int32_t level) const;

    // Purchases: spend the cost; only on success raise the level and follow up.
    void SceneLevelUp();
    void SpeedLevelUp();
    void PriceLevelUp();
    void FrequencyLevelUp();
    void ParkCapLevelUp();
    void LineCapLevelUp();
    void PopLevelUp();
    void TicketLevelUp();
    // Opens the object for free (idempotent).
    void UnLockThisObject();

    // Fields, in stored order.
    int index = 0;
    int objectsid = 0;
    bool unlock = false;
    int unlockLevel = 0;
    int sceneLevel = 0;
    int priceLevel = 0;
    int speedLevel = 0;
    int carFrequencyLevel = 0;
    int parkCapacityLevel = 0;
    int lineCapacityLevel = 0;
    int popLevel = 0;
    int ticketLevel = 0;

    // The panels' maxima (the model itself has none).
    static constexpr int MaxSpeed = 30, MaxPrice = 30, MaxScene = 16, MaxParkCapacity = 8,
                         MaxLineCapacity = 9, MaxFrequency = 18, MaxCasinoScene = 10, MaxPop = 14,
                         MaxTicket = 50;
};

// T(P) of the price and ticket formulas: single (P × 0.5 + 3) × (P − 1) + 45, truncated.
std::int32_t PriceStep(std::int32_t p);
