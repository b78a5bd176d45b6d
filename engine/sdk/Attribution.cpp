/*
 * Keeps the state of install attribution in memory: init() decides by the developer key whether it
 * is started, and while it is, events are counted.
 */
#include "engine/sdk/Attribution.h"

#include "engine/core/Log.h"

namespace engine {

void Attribution::init(const std::string& developerKey, const std::string& callbackObject) {
    developerKey_ = developerKey;
    started_ = !developerKey.empty();
    // The key itself stays out of the log.
    Log::info("install attribution {} for {} (callbacks to {})", started_ ? "started" : "not started: no key",
              appId_, callbackObject);
}

// Before a successful init() an event is logged but not counted; its values are ignored.
void Attribution::richEvent(const std::string& name, const std::map<std::string, std::string>&) {
    if (started_) ++events_;
    Log::debug("attribution event {}", name);
}

void Attribution::reset() {
    developerKey_.clear();
    appId_.clear();
    started_ = false;
    events_ = 0;
}

}  // namespace engine
