#pragma once
// The input state of the current frame: one pointer (the mouse, or the first touch: multi-touch is
// off) and the keyboard. The platform feeds events between frames; headless runs and tests script
// them the same way. Positions are screen pixels from the bottom-left (engine/core/Screen.h).
#include <cstdint>
#include <deque>
#include <set>

#include <glm/glm.hpp>

namespace engine {

// Printable keys are their lowercase character ('l', 'e', 'c'); others below.
enum class Key : std::int32_t {
    Escape = 27,
    Space = ' ',
    F1 = 0x1000 + 1,  // F1 to F12 follow on
    F8 = 0x1000 + 8,
    F9 = 0x1000 + 9,
    F12 = 0x1000 + 12,
    MouseMiddle = 0x2000,  // the middle button counts as a key
};

class Input {
public:
    // Pointer.
    static glm::vec2 pointerPosition() { return pointer_; }
    static bool pointerHeld() { return held_; }
    static bool pointerWentDown() { return wentDown_; }  // this frame
    static bool pointerWentUp() { return wentUp_; }      // this frame

    // Keyboard.
    static bool keyDown(Key key) { return keysDown_.count(static_cast<std::int32_t>(key)) != 0; }
    static bool keyDown(char c) { return keysDown_.count(static_cast<std::int32_t>(c)) != 0; }
    static bool key(Key key) { return keysHeld_.count(static_cast<std::int32_t>(key)) != 0; }

    // Fed by the platform or a script, between frames.
    static void beginFrame();  // clears the this-frame flags
    static void pointerMoved(glm::vec2 position);
    static void pointerPressed(glm::vec2 position);
    static void pointerReleased(glm::vec2 position);
    static void keyPressed(std::int32_t code);
    static void keyReleased(std::int32_t code);
    static void keyPressed(char c) { keyPressed(static_cast<std::int32_t>(c)); }

    // Scripted gestures (the bot, demos): queued pointer events are applied by beginFrame, one a
    // frame, so a press and its release reach the game on consecutive frames, as a finger's do.
    enum class PointerAction { Press, Move, Release };
    static void queuePointer(PointerAction action, glm::vec2 position);
    static bool pointerQueueEmpty() { return queued_.empty(); }

    // Set when the interface took this frame's press, so the scene does not see it.
    static bool pressTakenByInterface() { return takenByInterface_; }
    static void setPressTakenByInterface(bool taken) { takenByInterface_ = taken; }

    static void reset();

private:
    static inline glm::vec2 pointer_{0.0f};
    static inline bool held_ = false;
    static inline bool wentDown_ = false;
    static inline bool wentUp_ = false;
    static inline bool takenByInterface_ = false;
    static inline std::set<std::int32_t> keysDown_;
    static inline std::set<std::int32_t> keysHeld_;
    struct QueuedPointer {
        PointerAction action;
        glm::vec2 position;
    };
    static inline std::deque<QueuedPointer> queued_;
};

}  // namespace engine
