/*
 * Does arithmetic on two stored corners without ordering them, so width() and height() turn
 * negative if max lies below min.
 */
#pragma once
// An axis-aligned rectangle by its corners.
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct Rect2D {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect2D fromPositionSize(const glm::vec2& position, const glm::vec2& size) {
        return {position, position + size};
    }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, whereas overlaps() excludes rectangles that merely touch.
    bool contains(const glm::vec2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
    bool overlaps(const Rect2D& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect2D intersection(const Rect2D& o) const {
        Rect2D r{glm::max(min, o.min), glm::min(max, o.max)};
        // Disjoint inputs would leave max below min; raising it gives zero extent there, e.g. x
        // 0..2 and 5..9 yield 5..5.
        r.max = glm::max(r.max, r.min);
        return r;
    }
    Rect2D inflated(float by) const { return {min - by, max + by}; }
    bool operator==(const Rect2D&) const = default;
};

}  // namespace engine
