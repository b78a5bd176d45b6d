#pragma once
// Returns the scene layer's process-wide values (and everything below it) to their start state.
void ResetSceneStatics();
