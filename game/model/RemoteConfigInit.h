#pragma once
// Starts analytics and the remote configuration when the game scene starts: the analytics check,
// then (only when it passes) event logging, the first "level_enter" of the run, the defaults of
// the interstitial pacing, the values fetched in an earlier run, and a fetch whose values replace
// them when it completes. A failed check leaves analytics off for the run and the pacing at 7 and 2.
#include <string>

#include "game/framework/LBehaviour.h"

namespace engine {
class UiText;
}

class RemoteConfigInit : public LBehaviour {
public:
    void start() override;

    void DebugLog(const std::string& text);
    void FetchDataAsync();
    void GetData();

    // Optional labels of a developer overlay; the texts are kept without them too.
    engine::UiText* message = nullptr;
    engine::UiText* debug = nullptr;
    const std::string& messageText() const { return message_; }
    const std::string& debugText() const { return debug_; }

private:
    void InitializeFirebase();
    void FetchComplete(int taskState);

    std::string message_;
    std::string debug_;
};
