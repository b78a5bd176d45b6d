#pragma once
// What every offer of a rewarded video shares: its analytics events (the opportunity, the button
// shown, the button becoming ready or unready) and, for the panels with one video button, the
// readiness check that lights or darkens that button.
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Component;
class TweenAnimation;
class UiButton;
class UiImage;
}  // namespace engine

struct RewardOffer {
    // The tint of a video button while no video is ready.
    static constexpr glm::vec4 Darkened{0.4f, 0.42f, 0.46f, 1.0f};

    // A new offer session id.
    static std::string NewSession();

    static void LogOpportunity(const std::string& session, int ready, const std::string& scene);
    // The button is shown (four parameters).
    static void LogShown(const std::string& session, int ready, const std::string& scene, bool checkvideoing);
    // The button became ready (btn_hide 0) or unready (btn_hide 1) while offered.
    static void LogChanged(const std::string& session, bool ready, const std::string& scene);

    // Steps 2 and 3 of a single video button's readiness check: lights the button and plays its
    // tween when a video is ready, else darkens it, stops the tween and asks for a load.
    static void UpdateVideoButton(engine::UiButton* button, engine::UiImage* image,
                                  engine::TweenAnimation* tween, bool logReady, int& videoReday,
                                  const std::string& session, const std::string& scene);
};

// The interface position (centre origin, canvas units) of an element's centre.
glm::vec2 UiPositionOf(const engine::Component* element);
