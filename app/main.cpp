// sudsville: the game, in its window or headless, and the save export and import tools.
#include <cstdio>

#include "app/BalanceRun.h"
#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/SaveFiles.h"

#ifndef SUDS_VERSION
#define SUDS_VERSION "0.0.0"
#endif

// Only Play leaves the switch; the other modes return their exit code from their own case, so no
// GameRunner is built here for them.
int main(int argc, char** argv) {
    std::string error;
    const auto cl = CommandLine::Parse(argc, argv, error);
    if (!cl) {
        // A bad command line prints the usage on stderr and exits with 2, while asking for help
        // prints it on stdout and exits with 0.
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
            return SaveFiles::Export(*cl);
        case CommandLine::Mode::SaveImport:
            return SaveFiles::Import(*cl);
        case CommandLine::Mode::Balance:
            return RunBalance(cl->toolArgs);
        case CommandLine::Mode::Play:
            break;
    }
    GameRunner runner(*cl);
    return runner.Run();
}
