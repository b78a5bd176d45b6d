#pragma once
// The executable's dealings with the save file beyond playing: the export and import tools, the
// refusal of a second copy of the game on the same save, and the word at the end of a run whose
// progress could not be saved.
//
// Exit codes: 0 done; 1 the tool failed (the save is unchanged); 2 a bad command line, or another
// copy of the game holds the save; 3 the run could not save what it played.
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class KeyValueStore;
}

namespace SaveFiles {

constexpr const char* FileName = "sudsville.db";
constexpr int SecondCopyExit = 2;
constexpr int NotSavedExit = 3;

// The save's folder as the command line gives it.
std::filesystem::path SaveFile(const CommandLine& cl);

// True when another process holds the lock of `file`; `holder` says which.
bool HeldElsewhere(const std::filesystem::path& file, std::string& holder);
// Tells the player that another copy runs on `folder`, and gives the exit code.
int RefuseSecondCopy(const std::filesystem::path& folder, const std::string& holder);
// Tells what kept the run's progress from the save, and gives the exit code: `code` when the run
// failed otherwise already.
int ReportNotSaved(const engine::KeyValueStore& store, const std::filesystem::path& file, int code);

// `save export`: the whole save as JSON on stdout, read beside a game that may be running.
int Export(const CommandLine& cl);
// `save import FILE`: replaces the save after checking the file.
int Import(const CommandLine& cl);

}  // namespace SaveFiles
