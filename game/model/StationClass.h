#pragma once
// One station (country map) with its three service objects, ornaments and 32 collectible cars.
#include <memory>
#include <string>
#include <vector>

#include "game/model/CarClass.h"
#include "game/model/ObjectsClass.h"

class StationClass {
public:
    // As the JSON reader makes it: zero fields, ornaments level 1, no objects, no car lists.
    StationClass() = default;
    // A new station i with its objects and car lists.
    explicit StationClass(int stationIndex);

    std::int32_t SecondEarning() const;
    bool canunlock() const;
    int OrnamentsCanUnLockLevel() const { return 1; }
    // A random collected car of carList, or nothing when none is collected.
    CarRef GetRandomCar() const;
    // Repairs the four car lists and rebuilds carList from them.
    void CheckNull();
    BigInteger OrnamentsLevelUpCost() const;
    BigInteger CountryCostDeal(std::int32_t base, std::int32_t level) const;
    void OrnamentsLevelUp();

    std::string BtnRankStr1() const;
    std::string BtnRankStr2() const;
    std::string BtnRankStr3() const;
    std::string BtnRankStr4() const;
    std::string BtnRankStr5() const;
    std::string BtnRankStr6() const;
    std::string BtnRankStr7() const;

    ObjectsClass& object(int objectsid) { return *objects.at(static_cast<std::size_t>(objectsid)); }
    const ObjectsClass& object(int objectsid) const {
        return *objects.at(static_cast<std::size_t>(objectsid));
    }

    // Fields, in stored order. A list that was absent in stored data is nullopt until CheckNull.
    int index = 0;
    bool unlock = false;
    std::vector<std::shared_ptr<ObjectsClass>> objects;
    int unlockLevel = 0;
    int ornamentsLevel = 1;
    std::vector<CarRef> levelCarlist;
    std::vector<CarRef> itemLevelCarList;
    std::vector<CarRef> coinCarList;
    std::vector<CarRef> researchCarList;
    std::vector<CarRef> carList;

    // Names by index (GameController.currentStationStr).
    static std::string NameOf(int stationIndex);
    static constexpr int MaxOrnaments = 14;

private:
    void InitLevelCar();
    void InitItemLevelCar();
    void InitCoinCar();
    void InitResearchCar();
    void RepairList(std::vector<CarRef>& list, CarManagerState state, int count, int firstId);
};

using StationRef = std::shared_ptr<StationClass>;
