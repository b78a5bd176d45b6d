#pragma once
// The anchors and tints the reward content shares.
#include <glm/glm.hpp>

namespace rewardlook {
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec2 Center{0.5f, 0.5f};
constexpr glm::vec2 Top{0.5f, 1.0f};
constexpr glm::vec2 Bottom{0.5f, 0.0f};
// The dark layer behind a modal panel or dialog.
constexpr glm::vec4 Dim{0.02f, 0.05f, 0.12f, 0.62f};
}  // namespace rewardlook
