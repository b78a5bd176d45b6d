#pragma once
// Rating prompt stand-in: on the desktop it only records and logs the request.
namespace engine {

class RatingPrompt {
public:
    static void show();
    static int shownCount() { return shown_; }
    static void reset() { shown_ = 0; }

private:
    static inline int shown_ = 0;
};

}  // namespace engine
