#pragma once
// The look of the scene: low-poly meshes and effects added to the objects the content builds.
// The content places every object the game's rules need; these add what the player sees.
namespace engine {
class GameObject;
}

struct CarLook;

namespace art {

// Station ground, roads and the country's touch.
void StationGround(engine::GameObject& station, int stationIndex);
// One bay of a wash (objectsid 0) or pump (1) layout at a building level, on its own object.
void Bay(engine::GameObject& bay, int objectsid, int level, int bayIndex);
// The casino building of a layout (its sign's text objects are made by the content).
void Casino(engine::GameObject& layout, int level);
// The parking area and its tap target of an object.
void ParkingArea(engine::GameObject& park, int objectsid);
// A car body under "Render" (its "Trail", "Smoke", "Dirty" and "Spark" parts are made by the content).
void CarBody(engine::GameObject& render, const CarLook& look);
// Pooled world effects: the upgrade sparkle (kind 1) and the earning burst (kind 3).
void SparkleEffect(engine::GameObject& effect);
void EarningEffect(engine::GameObject& effect);
// Locked object cover (padlock sign) over an object that cannot be used yet.
void LockedCover(engine::GameObject& cover, int objectsid);
// What popularity level `level` (1 to 14) adds around an object: people and festivity.
void PopularityLevel(engine::GameObject& group, int objectsid, int level);

}  // namespace art
