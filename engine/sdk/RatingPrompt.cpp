/*
 * Records rating requests and answers in static state shared by the whole process; an answer
 * counts only while a request is pending, so a second one is ignored.
 */
#include "engine/sdk/RatingPrompt.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void RatingPrompt::show() {
    ++shown_;
    pending_ = true;
    Log::info("rating prompt requested");
}

void RatingPrompt::answer(int stars) {
    if (!pending_) return;
    pending_ = false;
    ++answers_;
    // Out-of-range input is pulled in: 7 is stored as 5, and -2 as 0, which means not now.
    lastAnswer_ = std::clamp(stars, 0, 5);
    if (lastAnswer_ == 0)
        Log::info("rating prompt answered: not now");
    else
        Log::info("rating prompt answered: {} stars", lastAnswer_);
}

void RatingPrompt::reset() {
    pending_ = false;
    shown_ = 0;
    answers_ = 0;
    lastAnswer_ = -1;
}

}  // namespace engine
