/*
 * Gives code one shared spelling for each tag as a compile-time constant, since a mistyped literal
 * would simply fail to match.
 */
#pragma once
// Tag names of the scene's physics objects.
class TAG {
public:
    static constexpr const char* Player = "Player";
    static constexpr const char* Enemy = "Enemy";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Park = "Park";
    static constexpr const char* Car = "Car";
    static constexpr const char* Enter = "Enter";
    static constexpr const char* Wash = "Wash";
};
