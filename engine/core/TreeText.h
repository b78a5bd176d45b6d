#pragma once
// An object and everything below it as indented text: the path of the object, then one line an
// object with its name, tag, whether it is inactive, its local placement and its components.
// Developers paste it into notes and into the code that builds the scene.
#include <string>

namespace engine {

class GameObject;

std::string treeText(const GameObject& root);
// "[Scenes]/Stations/Station0/Props" for an object of the scene.
std::string pathOf(const GameObject& object);

}  // namespace engine
