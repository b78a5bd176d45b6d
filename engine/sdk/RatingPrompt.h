#pragma once
// Rating prompt stand-in: each request opens the store's small rating dialog, which the game draws
// while pending() (five stars, submit, not now); the player's answer is recorded and logged.
namespace engine {

class RatingPrompt {
public:
    static void show();
    static bool pending() { return pending_; }
    // stars 1 to 5; 0 is "not now".
    static void answer(int stars);

    static int shownCount() { return shown_; }
    static int answerCount() { return answers_; }
    // The stars of the last answer (0: not now, -1: never answered).
    static int lastAnswer() { return lastAnswer_; }
    static void reset();

private:
    static inline bool pending_ = false;
    static inline int shown_ = 0;
    static inline int answers_ = 0;
    static inline int lastAnswer_ = -1;
};

}  // namespace engine
