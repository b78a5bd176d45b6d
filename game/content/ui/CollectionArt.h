#pragma once
// The sprites of the car collection and its reveal, drawn into the interface atlas (and so kept
// on disk with it): portrait slots, badges, the page dots, the reveal's backdrop, rays, platform
// and light, the pointing finger, and the car, video, check and close glyphs.
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SpriteAtlas;
struct Sprite;
}  // namespace engine

namespace collectionart {

// Draws the collection's sprites into the interface atlas as it is drawn.
void AddTo(engine::SpriteAtlas& atlas);
// The name a collection sprite has in the interface atlas.
std::string AtlasName(std::string_view name);

// The sprite of that name; an unknown name is an error at the caller.
std::shared_ptr<const engine::Sprite> Get(std::string_view name);

}  // namespace collectionart
