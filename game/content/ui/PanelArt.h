#pragma once
// The sprites of the upgrade, casino, settings and country panels and of the main screen's
// attention effects: cards with a coloured header, row icons, the close button, the red dot,
// country cards and glows. Drawn into the interface atlas with the rest (UiArt).
namespace uiart {

void BuildPanelArt();

}  // namespace uiart
