#pragma once
// What popularity looks like: the crowd and the festivity around one service object, one group
// per popularity level, group i shown from level i + 1. Popularity changes no figure of the game;
// this is what a player gets to see for it. A group that appears after a purchase springs up.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class StationClass;

class PopularityDisplay : public engine::Component {
public:
    static constexpr float SpringSeconds = 0.45f;

    void start() override;
    void onEnable() override;
    void onDestroy() override;
    void Refresh(const StationClass& station);

    int stationindex = 0;
    int objectsid = 0;
    std::vector<engine::GameObject*> levels;

private:
    void RefreshFromModel();

    int listener_ = 0;
    bool started_ = false;
};
