#pragma once
// A scene with a canvas on a chosen screen, helpers to build elements and to script the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/reset/EngineReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRenderer.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { makeScene(750, 1334); }
    void TearDown() override {
        scene.reset();
        resetEngineStatics();
    }

    void makeScene(int screenWidth, int screenHeight) {
        scene.reset();
        resetEngineStatics();
        Screen::setSize(screenWidth, screenHeight);
        scene = std::make_unique<Scene>();
        root = scene->createObject("Canvas");
        canvas = root->addComponent<Canvas>();
    }

    // A child with a RectTransform placed at an anchor point of its parent.
    GameObject* element(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                        glm::vec2 position = glm::vec2(0.0f)) {
        GameObject* o = parent->createChild(name);
        o->addComponent<RectTransform>()->placeAt(anchor, size, position);
        return o;
    }
    GameObject* image(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                      glm::vec2 position = glm::vec2(0.0f), glm::vec4 color = glm::vec4(1.0f)) {
        GameObject* o = element(parent, name, anchor, size, position);
        o->addComponent<UiImage>()->setColor(color);
        return o;
    }
    static RectTransform& rt(GameObject* o) { return *o->getComponent<RectTransform>(); }

    // One frame with pointer events fed before it, as the platform does.
    void frame() { scene->frame(1.0f / 60.0f); }
    void press(glm::vec2 screen) {
        Input::beginFrame();
        Input::pointerPressed(screen);
        frame();
    }
    void moveTo(glm::vec2 screen) {
        Input::beginFrame();
        Input::pointerMoved(screen);
        frame();
    }
    void release(glm::vec2 screen) {
        Input::beginFrame();
        Input::pointerReleased(screen);
        frame();
    }
    void tap(glm::vec2 screen) {
        press(screen);
        release(screen);
    }
    // Canvas units to screen pixels.
    glm::vec2 px(glm::vec2 canvasPoint) const { return canvas->toScreen(canvasPoint); }

    DrawList2D draw() {
        DrawList2D list;
        UiRenderer::build(*canvas, list);
        return list;
    }

    std::unique_ptr<Scene> scene;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
