#pragma once
// Player actions that several places perform the same way (the panels' buttons and the bot).
class CarClass;

class GameFlow {
public:
    // Pays the level-up earning (times the multiplier: 3 after a video) and levels up.
    static void ClaimLevelUp(int multiplier = 1);
    // Opens the current station's pumps for free (the gas tab does this once the level allows).
    static void OpenPumps();
    // Opens the current station's casino for free and shows its layout.
    static void OpenCasino();
    // Collects a claimable car: coin cars are paid first. False when it cannot be collected now.
    static bool ClaimCar(CarClass& car);
};
