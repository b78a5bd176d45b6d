#pragma once
// Connects the hooks of the car collection (the reveal of a collected car, the unlock tip) and the
// research video's reward to the panels, and undoes that. The panel registry calls both (see
// UiWiring).
struct GameHooks;

void ConnectCollection(GameHooks& hooks, const void* owner);
void DisconnectCollection(GameHooks& hooks, const void* owner);
