#pragma once
// The four station sceneries under "[Scenes]/Stations": per station its anchors and its three
// service objects with their spawn gate, entrance road, parking area, tap targets and one level
// layout per building level.
namespace engine {
class GameObject;
}

void BuildStations(engine::GameObject& scenes);
