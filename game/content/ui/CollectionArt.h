#pragma once
// The sprites of the car collection and its reveal, drawn at first use into an atlas of their
// own: portrait slots, badges, the page dots, the reveal's backdrop, rays, platform and light, the
// pointing finger, and the car, video, check and close glyphs.
#include <memory>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace collectionart {

// The sprite of that name; an unknown name is an error at the caller.
std::shared_ptr<const engine::Sprite> Get(std::string_view name);

}  // namespace collectionart
