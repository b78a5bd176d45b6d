#include "game/scene/CameraFraming.h"

#include <algorithm>
#include <cmath>

namespace CameraFraming {
namespace {
float topBar(float ratio) {
    return ratio > TallRatio ? TallTopBar : TopBar;
}
float openShare(float ratio) {
    const float height = CanvasWidth * ratio;
    return std::max(0.1f, (height - topBar(ratio) - BottomBar) / height);
}
}  // namespace

float OrthographicSize(float ratio) {
    if (ratio < WideRatio) return 0.0f;
    const float sameWidth = ReferenceSize * ratio / ReferenceRatio;
    const float sameOpenHeight = ReferenceSize * openShare(ReferenceRatio) / openShare(ratio);
    return std::max(sameWidth, sameOpenHeight);
}

glm::vec3 FocusShift(float ratio, float size, const glm::vec3& cameraForward, bool bottomCovered) {
    const float height = CanvasWidth * std::max(ratio, 0.1f);
    // How far the open band's middle sits above the screen's, in world units on the screen...
    const float bottom = bottomCovered ? BottomBar : 0.0f;
    const float up = size * 2.0f * (bottom - topBar(ratio)) * 0.5f / height;
    // ...and the ground distance that looks that long under the camera's pitch: the camera steps
    // back along its view over the ground.
    const glm::vec3 flat(cameraForward.x, 0.0f, cameraForward.z);
    const float across = glm::length(flat);
    if (across < 1e-4f) return glm::vec3(0.0f);
    const float pitchSine = std::abs(cameraForward.y) / glm::length(cameraForward);
    if (pitchSine < 1e-4f) return glm::vec3(0.0f);
    return -(up / pitchSine) * (flat / across);
}

}  // namespace CameraFraming
