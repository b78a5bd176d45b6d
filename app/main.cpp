// sudsville: the game, in its window or headless, and the save export and import tools.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/BalanceRun.h"
#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/SaveTransfer.h"
#include "engine/platform/Paths.h"
#include "engine/storage/KeyValueStore.h"

#ifndef SUDS_VERSION
#define SUDS_VERSION "0.0.0"
#endif

namespace {
std::unique_ptr<engine::KeyValueStore> openSave(const CommandLine& cl) {
    if (!cl.dataDir.empty()) engine::Paths::setDataDir(cl.dataDir);
    return engine::KeyValueStore::open(engine::Paths::dataDir() / "sudsville.db");
}

int exportSave(const CommandLine& cl) {
    auto store = openSave(cl);
    std::cout << SaveTransfer::Export(*store);
    return 0;
}

int importSave(const CommandLine& cl) {
    std::ifstream in(cl.importFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sudsville: cannot read %s\n", cl.importFile.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto values = SaveTransfer::Parse(text.str(), error);
    if (!values) {
        std::fprintf(stderr, "sudsville: %s is not a save export (%s); the save is unchanged\n",
                     cl.importFile.c_str(), error.c_str());
        return 1;
    }
    auto store = openSave(cl);
    if (!store->replaceAll(*values)) {
        std::fprintf(stderr, "sudsville: the save could not be written; see the log\n");
        return 1;
    }
    std::fprintf(stderr, "sudsville: imported %zu keys into %s\n", values->size(),
                 store->file().string().c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto cl = CommandLine::Parse(argc, argv, error);
    if (!cl) {
        std::fprintf(stderr, "sudsville: %s\n\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    switch (cl->mode) {
        case CommandLine::Mode::Help:
            std::printf("%s", CommandLine::Usage().c_str());
            return 0;
        case CommandLine::Mode::Version:
            std::printf("sudsville %s\n", SUDS_VERSION);
            return 0;
        case CommandLine::Mode::SaveExport:
            return exportSave(*cl);
        case CommandLine::Mode::SaveImport:
            return importSave(*cl);
        case CommandLine::Mode::Balance:
            return RunBalance(cl->toolArgs);
        case CommandLine::Mode::Play:
            break;
    }
    GameRunner runner(*cl);
    return runner.Run();
}
