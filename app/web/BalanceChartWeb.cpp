// The balance chart in the browser build, which has no PLplot: the run's table and summary are
// written as on the desktop, and the chart is left to the desktop build.
#include "app/BalanceChart.h"

bool BalanceChart::Draw(const std::vector<BalanceGame>&, const std::string& file, const Options&,
                        std::string& error) {
    error = "the chart " + file +
            " is drawn by the desktop build (PLplot); balance.csv and summary.txt are written";
    return false;
}
