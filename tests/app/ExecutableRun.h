#pragma once
// Running the real executable from a test, and its report as two runs may be compared.
#include <array>
#include <cstdio>
#include <string>

// Runs the game with these arguments and gives what it printed (stderr is left out).
inline std::string runExecutable(const std::string& args) {
    const std::string cmd = std::string(SUDS_EXECUTABLE) + " " + args + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf{};
        while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
        pclose(p);
    }
    return out;
}

// The report without the wall time, which is the only thing that may differ between two runs.
inline std::string withoutWallTime(std::string report) {
    const auto at = report.find("\"wall_seconds\":");
    if (at == std::string::npos) return report;
    const auto end = report.find(',', at);
    return report.erase(at, end - at + 1);
}
