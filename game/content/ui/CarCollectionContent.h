#pragma once
// The car collection's part of the interface root: the collection panel with its four pages of
// cards, the reveal of a collected car (with the studio that draws its model), the unlock tip,
// and the main screen car button's attention animation. The cars' models come from the portrait
// studio and the daily car templates, so the portrait studio is built first.
namespace engine {
class GameObject;
}

void BuildCarCollection(engine::GameObject& ui);
