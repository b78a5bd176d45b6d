#pragma once
// The upgrade panels under the interface root: the park upgrade panel of each object, the
// building panel (offline earnings and ornaments) and the casino panel.
namespace engine {
class GameObject;
}

void BuildUpgradePanels(engine::GameObject& ui);
