/*
 * Handles the developer keys in two steps: AfterUpdate reads the input, and AfterDraw does the
 * work that needs the renderer. A screenshot request waits between them in `screenshotAsked_`,
 * while `recorder_` holds whether a recording is running.
 */
#include "app/DeveloperKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TreeText.h"
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPicker.h"
#include "game/content/dev/TestPanel.h"

using engine::Input;
using engine::Key;

void DeveloperKeys::AfterUpdate(engine::Scene& scene) {
    if (Input::keyDown(Key::F12)) screenshotAsked_ = true;
    if (Input::keyDown(Key::F9)) {
        if (recorder_.recording())
            recorder_.StopRecording();
        else
            recorder_.StartRecording();
    }
    // Does nothing when the scene has no [Developer] object or that object has no TestPanel.
    if (Input::keyDown(Key::F1))
        if (engine::GameObject* root = scene.find("[Developer]"))
            if (auto* panel = root->getComponent<TestPanel>()) panel->Toggle();
    if (Input::keyDown(Key::MouseMiddle)) CopyTreeUnderPointer(scene);
}

void DeveloperKeys::AfterDraw(engine::RenderBackend& renderer) {
    if (screenshotAsked_) recorder_.Screenshot(renderer);
    // Cleared on each draw, so one press gives one screenshot.
    screenshotAsked_ = false;
    if (recorder_.recording()) {
        const engine::Camera* camera = engine::Camera::main();
        // Without a main camera, the clear colour passed is all zeros.
        recorder_.RecordFrame(renderer, camera ? camera->clearColor : glm::vec4(0.0f));
    }
}

void DeveloperKeys::CopyTreeUnderPointer(engine::Scene& scene) {
    engine::GameObject* picked = engine::meshUnder(scene, Input::pointerPosition());
    if (!picked) {
        engine::Log::info("nothing is drawn under the pointer");
        return;
    }
    const std::string text = engine::treeText(*picked);
    // When the clipboard does not take the text, the whole tree goes to the log instead.
    if (engine::Clipboard::setText(text))
        engine::Log::info("copied {} to the clipboard", engine::pathOf(*picked));
    else
        engine::Log::warning("no clipboard here; the tree of {} is:\n{}", engine::pathOf(*picked), text);
}
