#pragma once
// Connects the hooks of the model and the scene to the panels of the interface (filled by the
// panel registry, `owner`, when it is built) and undoes that.
struct GameHooks;

void ConnectInterface(GameHooks& hooks, const void* owner);
void DisconnectInterface(GameHooks& hooks, const void* owner);

// Returns the interface layer's process-wide values (and everything below it) to their start.
void ResetInterfaceStatics();
