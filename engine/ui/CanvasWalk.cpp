/*
 * Walks a canvas depth first, starting each node as a copy of its parent's, so group state and
 * clip build up downward without leaking between siblings. An inactive object ends its whole
 * branch. Matrices chain in canvas units, and one uniform scale on top takes them to screen
 * pixels. The visitor sees a node once it is complete and before its children.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
struct Walker {
    const std::function<void(const UiNode&)>& visit;
    glm::mat4 canvasToScreen;
    bool mirror;

    void node(GameObject& object, const UiNode& parent, bool isRoot) {
        if (!object.activeSelf()) return;
        UiNode n = parent;
        n.object = &object;
        n.rectTransform = object.getComponent<RectTransform>();
        // The root keeps the rectangle walkCanvas gave it, whatever its own RectTransform says.
        if (n.rectTransform && !isRoot) {
            n.rect = n.rectTransform->rectIn(parent.rect.size());
            n.toCanvas = parent.toCanvas * n.rectTransform->localMatrixIn(parent.rect);
            if (mirror) n.rectTransform->mirrorToTransform(parent.rect);
        }
        n.toScreen = canvasToScreen * n.toCanvas;
        if (const auto* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
            n.alpha *= group->alpha();
            n.interactable = n.interactable && group->interactable();
            n.blocksRaycasts = n.blocksRaycasts && group->blocksRaycasts();
        }
        if (const auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
            // The clip is the upright box around the mask's corners, so a rotated mask clips to an
            // area larger than itself.
            const Rect2D bounds = n.screenBounds(n.rect);
            ClipRect clip{bounds.min, bounds.max};
            if (parent.clip) {
                clip.min = glm::max(clip.min, parent.clip->min);
                // The outer max stops the clip from inverting when the two do not overlap: a mask
                // from x 50 to 80 under a clip ending at 40 gives 50 to 50, not 50 to 40.
                clip.max = glm::max(clip.min, glm::min(clip.max, parent.clip->max));
            }
            n.clip = clip;
        }
        visit(n);
        for (const auto& child : object.children()) node(*child, n, false);
    }
};
}  // namespace

glm::vec2 UiNode::screenToLocal(const glm::vec2& p) const {
    // Needs an invertible toScreen, which an element scaled to zero does not have.
    return glm::vec2(glm::inverse(toScreen) * glm::vec4(p, 0.0f, 1.0f));
}

Rect2D UiNode::screenBounds(const Rect2D& local) const {
    // Under rotation any corner can be the extreme one, so all four are transformed.
    const glm::vec2 corners[4] = {
        local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    Rect2D r{localToScreen(corners[0]), localToScreen(corners[0])};
    for (const glm::vec2& c : corners) {
        const glm::vec2 s = localToScreen(c);
        r.min = glm::min(r.min, s);
        r.max = glm::max(r.max, s);
    }
    return r;
}

bool UiNode::clipContains(const glm::vec2& screen) const {
    return !clip || (screen.x >= clip->min.x && screen.y >= clip->min.y && screen.x <= clip->max.x &&
                     screen.y <= clip->max.y);
}

void walkCanvas(Canvas& canvas, const std::function<void(const UiNode&)>& visit, bool mirrorTransforms) {
    const float s = canvas.scaleFactor();
    Walker w{
        visit,
        glm::mat4(glm::vec4(s, 0, 0, 0), glm::vec4(0, s, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1)),
        mirrorTransforms};
    UiNode root;
    root.rect = {glm::vec2(0.0f), canvas.size()};
    w.node(canvas.gameObject(), root, true);
}

}  // namespace engine
