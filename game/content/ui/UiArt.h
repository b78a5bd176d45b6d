#pragma once
// The interface's sprites, drawn at start into one atlas: cards, buttons, the coin, the padlock,
// the icons of every upgrade row and button, the four country flags. Drawn once a process and
// kept; the window keeps it on disk too (next to the save), drawn again when the drawing code
// changes.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Image;
class SpriteAtlas;
struct Sprite;
struct SpriteBorder;
}  // namespace engine

namespace uiart {

// Where the atlas is kept between starts (empty: nowhere, it is drawn every start).
void KeepOnDisk(std::filesystem::path file);
// Draws the atlas, or reads what an earlier start kept (once a process; again after Reset).
void Build();
// The sprite of that name; an unknown name is an error at the caller.
std::shared_ptr<const engine::Sprite> Get(std::string_view name);
void Reset();
// Adds a sprite while the atlas is drawn (the art files of the panels draw theirs through it).
void AddSprite(const std::string& name, const engine::Image& image, const engine::SpriteBorder& border);

// Helpers the art files share: a colour from 0xrrggbb, the points of a five-pointed star.
glm::vec4 Hex(int rgb, float alpha = 1.0f);
std::vector<glm::vec2> StarPoints(glm::vec2 centre, float outer, float inner);

// The palette the interface shares.
constexpr glm::vec4 Ink{0.16f, 0.2f, 0.3f, 1.0f};
constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 Gold{1.0f, 0.84f, 0.25f, 1.0f};
constexpr glm::vec4 TextOutline{0.12f, 0.16f, 0.28f, 1.0f};

}  // namespace uiart
