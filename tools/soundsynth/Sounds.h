#pragma once
// The game's sounds: one music loop and the seven effects, in the order the game numbers them
// (0 close, 1 coin arrives, 2 purchase, 3 panel opens, 4 unlock or building level, 5 level-up
// button, 6 level-up and reward burst).
#include <cstdint>
#include <string>
#include <vector>

namespace soundsynth {

struct SoundFile {
    std::string name;  // file name under resources/Audio
    std::vector<std::uint8_t> wav;
};

// Every file, music first, then the effects 0 to 6.
std::vector<SoundFile> MakeAllSounds();

std::vector<float> MakeMusic();
std::vector<float> MakeEffect(int index);
extern const char* const MusicFile;
extern const char* const EffectFiles[7];

}  // namespace soundsynth
