#pragma once
// Returns every process-wide value of the engine to the state the process starts in: frame time,
// the clock, the screen size, the application's settings and quit listeners, input, both random
// generators, the outside-service stand-ins (adverts, analytics, attribution, rating prompt,
// haptics), the device language and folder overrides, the log file and stderr level, the scene
// being played and the built-in fallback store (emptied, and no store installed).
//
// Tests, benchmarks and the executable call it before they set anything up, beside the game's own
// ResetGameStatics(); it expects no scene to be alive. Caches that only save work (fonts, glyphs)
// are kept.
namespace engine {

void resetEngineStatics();

}  // namespace engine
