#pragma once
// A fixed interface text taken from the string table by id when its object first becomes active
// (the table is read once the scene is built, so texts built with the scene wait for it).
#include "engine/core/Component.h"

class LocalizedText : public engine::Component {
public:
    void start() override;
    int id = 0;
};
