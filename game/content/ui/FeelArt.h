#pragma once
// Sprites of the feedback effects and the tutorial: a soft glow, a soft ripple, the pointing
// finger and the spotlight's hole. Added to the interface atlas when it is drawn.
namespace engine {
class SpriteAtlas;
}

namespace uiart {
void AddFeelSprites(engine::SpriteAtlas& atlas);
}
