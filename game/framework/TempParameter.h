#pragma once
// One analytics parameter: a name with a text or an integer value.
#include <cstdint>
#include <string>

class TempParameter {
public:
    TempParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    TempParameter(std::string n, const char* v) : name(std::move(n)), value(v) {}
    TempParameter(std::string n, std::int32_t v)
        : name(std::move(n)), value(std::to_string(v)), valueInt(v), intvalue(true) {}

    std::string name;
    std::string value;
    std::int32_t valueInt = 0;
    bool intvalue = false;
};
