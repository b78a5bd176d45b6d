/*
 * Checks two things around the player's view: the cancreate flag of a spawner's gate, and how the
 * camera follows a finger. The gate test puts a collider inside the gate and watches the flag over
 * time. The camera tests press once, then move the pointer and run one frame per step, reading the
 * position of cameraTrans after the frame. That order matters, because the pointer's step reaches
 * the camera only when a frame runs.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/GoManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/CreateCarBehaviour.h"
#include "tests/game/support/GameFixture.h"

namespace {
class CameraAndGateTest : public GameFixture {};
}  // namespace

TEST_F(CameraAndGateTest, GateReopensAfterTenSecondsEvenWithACarInsideIt) {
    startGame(true, true);
    CreateCarBehaviour* gate = spawner(0, 0).createCarBehaviour;
    ASSERT_NE(gate, nullptr);
    engine::GameObject* blocker = gate->gameObject().createChild("Blocker");
    // Kinematic, so neither gravity nor a push moves the blocker out of the gate during the ten
    // seconds.
    blocker->addComponent<engine::Rigidbody>()->isKinematic = true;
    blocker->addComponent<engine::BoxCollider>()->size = {2, 2, 2};
    frame();
    frame();
    EXPECT_FALSE(gate->cancreate);
    // Two frames and 9.9 seconds stay just under ten; the further 0.2 passes it while the blocker
    // is still inside.
    runSeconds(9.9);
    EXPECT_FALSE(gate->cancreate);
    runSeconds(0.2);
    EXPECT_TRUE(gate->cancreate) << "ten seconds at most";
    scene->destroy(blocker);
    frame();
    EXPECT_TRUE(gate->cancreate);
}

TEST_F(CameraAndGateTest, DragPansTheCameraAndNeverLeavesTheBounds) {
    startGame();
    runSeconds(0.5);
    auto* camera = GoManager::GetController<CameraController>();
    const glm::vec3 start = camera->cameraTrans->transform().position();
    glm::vec2 at(270, 480);
    press(at);
    frame();
    for (int f = 0; f < 30; ++f) {
        // Thirty steps of 4 pixels take the finger from x 270 to 390.
        at.x += 4.0f;
        engine::Input::pointerMoved(at);
        frame();
    }
    const glm::vec3 moved = camera->cameraTrans->transform().position();
    EXPECT_GT(glm::length(moved - start), 1.0f) << "the drag moved the camera";
    // A long, fast drag in every direction stays inside the rectangle.
    for (const glm::vec2 dir : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
        for (int f = 0; f < 600; ++f) {
            at = glm::clamp(at + dir * 200.0f, glm::vec2(0), glm::vec2(540, 960));
            // A finger at 470 would go on to 670, is clamped to 540 and put back at the centre, so
            // it stays on the 540 by 960 screen.
            if (at.x <= 0 || at.x >= 540 || at.y <= 0 || at.y >= 960) at = {270, 480};
            engine::Input::pointerMoved(at);
            frame();
            const glm::vec3 p = camera->cameraTrans->transform().position();
            ASSERT_GE(p.x, camera->MinPos.x - 1e-3f);
            ASSERT_LE(p.x, camera->MaxPos.x + 1e-3f);
            // The bounds are two-dimensional: their y limits the camera's world z.
            ASSERT_GE(p.z, camera->MinPos.y - 1e-3f);
            ASSERT_LE(p.z, camera->MaxPos.y + 1e-3f);
        }
    }
    release(at);
    frame();
}

TEST_F(CameraAndGateTest, ModalMarkerFreezesPanning) {
    startGame();
    runSeconds(0.5);  // the start-up glide to the wash is over
    auto* camera = GoManager::GetController<CameraController>();
    camera->mask->setActive(true);
    const glm::vec3 start = camera->cameraTrans->transform().position();
    glm::vec2 at(270, 480);
    press(at);
    frame();
    for (int f = 0; f < 30; ++f) {
        at.y += 5.0f;
        engine::Input::pointerMoved(at);
        frame();
    }
    // Compared exactly, so even a slight drift under the mask fails.
    EXPECT_EQ(camera->cameraTrans->transform().position(), start);
    camera->mask->setActive(false);
    // The finger travelled 150 pixels while the mask was on. Only this last step of 5 may move the
    // camera.
    at.y += 5.0f;
    engine::Input::pointerMoved(at);
    frame();
    const glm::vec3 now = camera->cameraTrans->transform().position();
    EXPECT_LT(glm::length(now - start), 5.0f) << "no jump: the step is measured from the last frame";
    EXPECT_GT(glm::length(now - start), 0.0f);
}
