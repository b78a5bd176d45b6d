#pragma once
// The station camera: drags pan it within the station's bounds, glides take it to points of
// interest, and its modal marker (switched on by open panels) freezes panning and holds back
// automatic prompts.
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "game/framework/LBehaviour.h"

namespace engine {
class GameObject;
}

class CameraController : public GoController {
public:
    static constexpr float ReferenceWidth = 750.0f;
    static constexpr float ReferenceHeight = 1334.0f;
    static constexpr float MaxDragStep = 60.0f;
    static constexpr float GlideSeconds = 0.3f;

    void awake() override;
    void onDestroy() override;
    void update() override;

    // Glides to a camera anchor: where the camera stands to centre the anchor's point on the
    // reference screen, moved so the point shows between the main screen's bars on this one.
    void SetCameraPos(const glm::vec3& worldPos);
    // The camera's size and first position for the screen's shape (CameraFraming).
    void FrameForScreen();
    glm::vec3 FocusShift() const;
    // The main screen shows or hides its bottom bar: the camera glides so that what it shows
    // stays in the middle of the open part.
    void SetBottomCovered(bool covered);
    bool bottomCovered = true;
    void SetCamerParentPos(const glm::vec3& worldPos);
    // Keeps the camera's world x and z inside the bounds.
    void ClampToBounds();

    // The modal marker is on (a modal panel is open).
    static bool ModalOpen();

    engine::GameObject* cameraTrans = nullptr;
    bool down = false;
    glm::vec3 downpos{0.0f};
    glm::vec3 moveDir{0.0f};
    glm::vec2 MaxPos{0.0f};
    glm::vec2 MinPos{0.0f};
    engine::GameObject* mask = nullptr;

    static inline CameraController* _instance = nullptr;

private:
    void Glide(const glm::vec3& target);
    engine::Tween glide_;
    glm::vec3 glideTarget_{0.0f};
};

// A small test mover along a quadratic curve between three objects; the middle mouse button
// restarts it.
class Bezier : public engine::Component {
public:
    void awake() override;
    void update() override;

    engine::GameObject* trans[3] = {nullptr, nullptr, nullptr};
    glm::vec3 p0{0.0f}, p1{0.0f}, p2{0.0f};
    float timer = 10.0f;  // 10: idle
    float speed = 1.0f;
    float ztime = 1.0f;
};
