#pragma once
// Everything the rewards add to the game scene: the daily cars' studio, the boost offers and the
// coin bubble, the reward panels, the gift button and boost badges of the top bar, and the
// overlays of the advert and rating services; and their ties to the boost and gift controllers.
namespace engine {
class GameObject;
}
struct CarTemplates;

void BuildRewardInterface(engine::GameObject& game, const CarTemplates& cars);
