#pragma once
// Builders of one service object's parts (used by StationContent).
namespace engine {
class GameObject;
}

namespace content {

// Enter/CreateCarBehaviour, Enter/EnterSpline/Spline and (wash and pumps) the entrance trigger.
void BuildEntrance(engine::GameObject& object, int objectsid);
// Park/CarCapacity, the parking trigger and the tap target (the casino: its tap target only).
void BuildParking(engine::GameObject& object, int objectsid);
// One layout of a wash or pump building level under Levels (inactive until shown), in the
// colours of its station's country.
void BuildBayLevel(engine::GameObject& levels, int stationIndex, int objectsid, int level);
// One layout of the casino's building level under Levels.
void BuildCasinoLevel(engine::GameObject& levels, int level);

}  // namespace content
