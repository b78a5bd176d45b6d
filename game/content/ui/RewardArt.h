#pragma once
// The sprites of the reward panels, the boost offers, the coin bubble, the gift and the sponsor
// break: coin piles, rays, ribbons, day cards, boost medallions, the bubble, the gift box, the
// sponsor's soap bottle and the glyphs of their buttons. Added to the interface atlas at start.
namespace engine {
class SpriteAtlas;
}

void AddRewardArt(engine::SpriteAtlas& atlas);
