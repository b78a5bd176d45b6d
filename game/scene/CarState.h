#pragma once
// A car's place in the flow of its service object.
enum class CarState { Move = 0, Park = 1, Wash = 2, Gas = 3, Gam = 4, Out = 5 };

// Boost kinds; on a car, Vip means the car carries no boost offer.
enum class BuffState { Earning = 0, Exp = 1, Speed = 2, Vip = 3 };

inline const char* BuffStateName(BuffState s) {
    switch (s) {
        case BuffState::Earning:
            return "Earning";
        case BuffState::Exp:
            return "Exp";
        case BuffState::Speed:
            return "Speed";
        case BuffState::Vip:
            return "Vip";
    }
    return "";
}
