#pragma once
// The two objects the entry creates once a process: "[AudioManager]" (music, effects and the
// listener switch, with the clips of resources/Audio) and "[IOSHapticController]".
void RegisterPersistentObjects();
