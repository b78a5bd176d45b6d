#pragma once
// Install-attribution stand-in: takes the developer key and application id, starts with the name of
// the object that receives its callbacks, and records the rich events it is sent.
#include <map>
#include <string>

namespace engine {

class Attribution {
public:
    static void setDeveloperKey(const std::string& key) { developerKey_ = key; }
    static void setAppId(const std::string& id) { appId_ = id; }
    static void init(const std::string& developerKey, const std::string& callbackObject);
    static void richEvent(const std::string& name, const std::map<std::string, std::string>& values);

    static bool started() { return started_; }
    static const std::string& appId() { return appId_; }
    static int eventCount() { return events_; }
    static void reset();

private:
    static inline std::string developerKey_;
    static inline std::string appId_;
    static inline bool started_ = false;
    static inline int events_ = 0;
};

}  // namespace engine
