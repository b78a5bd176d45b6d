#pragma once
// The look of the scene: low-poly meshes and effects added to the objects the content builds.
// The content places every object the game's rules need; these add what the player sees.
#include <memory>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class MeshRenderer;
struct Material;
}  // namespace engine

struct CarLook;

namespace art {

// Station ground, roads and the country's touch.
void StationGround(engine::GameObject& station, int stationIndex);
// One bay of a wash (objectsid 0) or pump (1) layout at a building level, on its own object, in
// the colours of its country.
void Bay(engine::GameObject& bay, int objectsid, int level, int bayIndex, int stationIndex = 0);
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
// Where the top of a building site's padlock board stands, from the site's centre.
glm::vec3 LockSignTop();
// The plate behind the caption over a building site (the caption faces the camera).
void CaptionPlate(engine::GameObject& caption);

// A ticket booth of the wash (grades 0-2) or the pumps (0-3), grander with the ticket level, in
// the country's style; it faces its road (+z).
void TicketBooth(engine::GameObject& booth, int stationIndex, int objectsid, int grade);
// The glitter and the spinning ticket over the booths after a ticket upgrade.
void TicketSparkle(engine::GameObject& spark);
// A tap target's highlight: round a parking lot a glowing outline with a badge over it (returned:
// the renderer whose material the scenery swaps); over the casino its badge alone (null).
engine::MeshRenderer* ParkHighlight(engine::GameObject& highlight, int objectsid);
// The highlight's look while an upgrade there can be paid, and while none can.
std::shared_ptr<const engine::Material> HighlightMaterial(bool affordable);
// The fenced plot of a lane not built yet, in the lane's frame, with "Sign/Board" for its level.
void LanePlot(engine::GameObject& plot, int stationIndex, int objectsid, int lane);
// Ornament group `groupIndex` (0-12, bought at ornament levels 2-14) of a station: placed in the
// station where its object's view shows it, each piece a child of its own.
void OrnamentGroup(engine::GameObject& group, int stationIndex, int groupIndex);
// What popularity level `level` (1 to 14) adds around an object: people and festivity.
void PopularityLevel(engine::GameObject& group, int objectsid, int level);

}  // namespace art
