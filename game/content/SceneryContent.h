#pragma once
// The parts of a station that follow its model through its StationBehaviour: ticket booths and
// their sparkles, ornament groups, the tap targets' highlights, the unlock captions over locked
// objects, and the building plots of lanes not built yet.
namespace engine {
class GameObject;
}
class StationBehaviour;

namespace content {

// Objects{0,1}/Tickets/Booth0.. and Spark: booths 0-2 of the wash, 3-6 of the pumps.
void BuildTicketBooths(engine::GameObject& object, int stationIndex, int objectsid,
                       StationBehaviour& station);
// Ornaments/Group0..12: the groups of ornament levels 2 to 14, hidden until bought.
void BuildOrnaments(engine::GameObject& stationObject, int stationIndex, StationBehaviour& station);
// The highlight under a parking area's tap target (the casino's: over its building).
void BuildParkHighlight(engine::GameObject& cursor, int objectsid, StationBehaviour& station);
// The caption over the building site of a locked object (LockCover/Caption/Text, its first child
// the Thai text).
void BuildUnlockCaption(engine::GameObject& cover, int objectsid, StationBehaviour& station);
// Objects{0,1}/Plots/Lane1..5: the fenced plot of each lane that a higher building level adds,
// signed with that level.
void BuildLanePlots(engine::GameObject& object, int stationIndex, int objectsid, StationBehaviour& station);

}  // namespace content
