#include "engine/sdk/RatingPrompt.h"

#include "engine/core/Log.h"

namespace engine {

void RatingPrompt::show() {
    ++shown_;
    Log::info("rating prompt requested");
}

}  // namespace engine
