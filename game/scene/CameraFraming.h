#pragma once
// How the station camera frames what it looks at on screens of every shape. The main screen's
// bars cover the top (130 canvas units, 170 on phones taller than 2:1) and the bottom (the upgrade
// bar with its tabs, 410 units) of a canvas 750 units wide; the station shows in the band between.
// A point of interest (StationLayout's focus of each object) goes to the middle of that band,
// and the camera's size keeps the band at least as wide and as tall, in world units, as on the
// reference screen of 750 × 1334 at size 120. Screens wider than 1.4:1 keep the size the entry
// gives them (120).
#include <glm/glm.hpp>

namespace CameraFraming {

constexpr float ReferenceSize = 120.0f;
constexpr float ReferenceRatio = 1334.0f / 750.0f;
constexpr float CanvasWidth = 750.0f;
constexpr float TopBar = 130.0f;
constexpr float TallTopBar = 170.0f;
constexpr float TallRatio = 2.0f;
constexpr float BottomBar = 410.0f;
constexpr float WideRatio = 1.4f;

// The orthographic size for a screen of that height-to-width ratio (0 for the wide screens,
// whose size the entry sets).
float OrthographicSize(float ratio);
// The camera's offset from where it would stand to centre the point on the screen, so that the
// point shows in the middle of the open band instead (camera size `size`, looking along
// `cameraForward`; ground units).
// `bottomCovered` is false while the main screen hides its bottom bar (the tutorial's first steps).
glm::vec3 FocusShift(float ratio, float size, const glm::vec3& cameraForward, bool bottomCovered = true);

}  // namespace CameraFraming
