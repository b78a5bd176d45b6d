#pragma once
// Connects the callbacks of the model and the scene to the panels of the interface (filled when
// the panel registry is built) and undoes that.
void ConnectInterface();
void DisconnectInterface();

// Returns the interface layer's process-wide values (and everything below it) to their start.
void ResetInterfaceStatics();
