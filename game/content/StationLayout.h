#pragma once
// Where things stand in a station, in the station's own frame (world units; y up). Every object of
// a station lies in its own band along z; inside a band everything runs along +x: the entrance road
// comes in from the left, the bay lanes point right and the exits leave to the right. Bands never
// cross, so cars of different objects never meet. Bay lanes run along world x because the fuel
// stop compares world x and the brush gantry follows the bay's local x.
//
//   spawn gate ---- entrance road (queue) ---- Enter ---- line of four ---- P (parking) --+
//                                                                                        |
//        lane i:   P -> up to the lane -> bay volume (x -40 .. -4 of the bay) -> exit ---+--> far right
#include <glm/glm.hpp>

namespace layout {

constexpr float CarLength = 9.0f;
constexpr float CarWidth = 4.6f;
constexpr float CarSpacing = 15.0f + CarLength * 0.5f;  // centre to centre of cars stopped by the ray

// Bands of the three objects (z of the entrance road). The casino's lies below the wash's (towards
// the camera) and to its right, just past the edge of the wash's view: the casino's cars pass
// through the corner of that view and one short drag across it brings the casino in.
constexpr float BandZ[3] = {0.0f, 190.0f, -70.0f};

// Entrance road, along +x at the band's z.
constexpr float SpawnX = -520.0f;
constexpr float ParkX = -100.0f;        // where a car waits for a bay (car centre)
constexpr float EntranceEndX = -88.0f;  // the road goes a little past the parking place
// The entrance trigger: where the car held behind a full line of four stands.
constexpr float EnterX = ParkX - 4.0f * CarSpacing - 4.0f;

// Lanes of the wash and the pumps.
constexpr float LaneTurnX = -84.0f;  // the cars go up to their lane here
constexpr float FirstLaneZ = 32.0f;  // above the entrance road
constexpr float LaneSpacing = 20.0f;
constexpr float BayX = 0.0f;             // the bay's origin on its lane
constexpr float BayVolumeFrom = -40.0f;  // the service volume along the lane, bay-local x
constexpr float BayVolumeTo = -4.0f;
constexpr float PumpX = -20.0f;    // the pump point, bay-local x
constexpr float LaneEndX = 60.0f;  // the bay path ends here; the exit path goes on
constexpr float ExitX = 560.0f;

// The casino: one road with the stop in front of the building.
constexpr float CasinoStopX = -20.0f;
constexpr float CasinoExitX = 560.0f;

// The casino's sign stands on posts behind the right of its building: from the wash's view it stays
// wholly past the edge, not cut by it.
constexpr float CasinoSignX = CasinoStopX + 28.0f;
constexpr float CasinoSignZ = 42.0f;  // from the band's road

// Ticket booths stand by the entrance road of the wash and the pumps, on its near side by the
// parking place, where the player looks: a car waits there for its bay.
constexpr float BoothX = -92.0f;
constexpr float BoothZ = -15.0f;  // from the band's road

// The building site over a locked object (its centre and half size on the ground): the pumps'
// covers their first lanes, below the middle of their view so that its caption shows; the
// casino's its building's place, a little to the right so that its caption stands wholly beyond
// the edge of the wash's view.
inline glm::vec3 lockSiteCentre(int objectsid) {
    return objectsid == 2 ? glm::vec3(CasinoStopX + 17.0f, 0.0f, BandZ[2] + 31.0f)
                          : glm::vec3(-30.0f, 0.0f, BandZ[objectsid] + 54.0f);
}
inline glm::vec2 lockSiteHalfSize(int objectsid) {
    return objectsid == 2 ? glm::vec2(40.0f, 22.0f) : glm::vec2(52.0f, 30.0f);
}

// Bays of a wash or pump layout by building level (1 to 16).
constexpr int BayCount[16] = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6};
constexpr int WashLevels = 16;
constexpr int PumpLevels = 16;
constexpr int CasinoLevels = 10;

inline float laneZ(int bay) {
    return FirstLaneZ + LaneSpacing * static_cast<float>(bay);
}

// The camera: the rig turns 45° about y so that its local x is the screen's right and its
// local z the screen's up along the ground; the camera sits behind and above the rig.
constexpr float CameraYaw = 45.0f;
constexpr float CameraPitch = 45.0f;
constexpr glm::vec3 CameraOffset{0.0f, 320.0f, -320.0f};  // in the rig's frame
constexpr float OrthographicSize = 110.0f;

// The point of each object that the camera shows in the middle of the open part of the screen,
// between the main screen's bars (CameraFraming). For the wash and the pumps it is the middle of
// the entrance (the car held at the line), the queue counter and the first bays, so a new
// player sees cars arrive, queue, get served and pay; the casino's is between its stop and the
// building.
inline glm::vec3 objectFocus(int objectsid) {
    constexpr float FocusX[3] = {-75.0f, -75.0f, -10.0f};
    constexpr float FocusZ[3] = {24.0f, 24.0f, 32.0f};
    return {FocusX[objectsid], 0.0f, BandZ[objectsid] + FocusZ[objectsid]};
}

}  // namespace layout
