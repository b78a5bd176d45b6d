#pragma once
// The settings panel (rating, sound and haptics) and the country selection under the interface
// root.
namespace engine {
class GameObject;
}

void BuildSettingsPanels(engine::GameObject& ui);
