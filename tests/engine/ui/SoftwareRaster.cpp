/*
 * Turns the index triples of a draw list into blended pixels, command by command in list order, so
 * later commands cover earlier ones. Each triangle is limited to the target and the command's clip
 * rectangle, then tested at pixel centres; a covered pixel takes the sampled texture times the
 * interpolated vertex colour. The target is not cleared first, so the result lies over whatever it
 * already holds.
 */
#include "SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace engine::testing {
namespace {
// Coordinates outside the image repeat its edge pixels, which lets the bilinear filter ask for a
// neighbour past the border.
glm::vec4 texel(const Image& img, int x, int y) {
    x = std::clamp(x, 0, img.width() - 1);
    y = std::clamp(y, 0, img.height() - 1);
    return glm::vec4(img.pixel(x, y)) / 255.0f;
}

glm::vec4 sample(const Image* img, glm::vec2 uv) {
    // White leaves the vertex colour unchanged, so untextured quads need no separate path.
    if (!img || img->empty()) return glm::vec4(1.0f);
    // Texel centres sit at half coordinates. In an image 4 wide, u = 0.5 gives p.x = 1.5, an even
    // mix of texels 1 and 2.
    const glm::vec2 p = uv * glm::vec2(img->width(), img->height()) - 0.5f;
    if (!img->linearFilter)
        return texel(*img, static_cast<int>(std::floor(p.x + 0.5f)),
                     static_cast<int>(std::floor(p.y + 0.5f)));
    const int x0 = static_cast<int>(std::floor(p.x));
    const int y0 = static_cast<int>(std::floor(p.y));
    const float fx = p.x - static_cast<float>(x0);
    const float fy = p.y - static_cast<float>(y0);
    const glm::vec4 top = glm::mix(texel(*img, x0, y0), texel(*img, x0 + 1, y0), fx);
    const glm::vec4 bottom = glm::mix(texel(*img, x0, y0 + 1), texel(*img, x0 + 1, y0 + 1), fx);
    return glm::mix(top, bottom, fy);
}

// Twice the signed area of a, b, p: positive when p lies to the left of the line from a to b, with
// y upwards.
float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void blend(Image& target, int x, int row, const glm::vec4& src) {
    const glm::vec4 dst = glm::vec4(target.pixel(x, row)) / 255.0f;
    // The colour is divided by the resulting alpha because the target stores straight alpha.
    // Half-opaque red over a fully transparent pixel stays full red with alpha 0.5. When the
    // result has no alpha, black avoids dividing by zero.
    const float a = src.a + dst.a * (1.0f - src.a);
    glm::vec3 rgb =
        a > 0.0f ? (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / a : glm::vec3(0.0f);
    target.setPixel(x, row, glm::u8vec4(glm::clamp(glm::vec4(rgb, a) * 255.0f + 0.5f, 0.0f, 255.0f)));
}

void triangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const DrawCommand2D& cmd,
              Image& target) {
    const float area = edge(a.position, b.position, c.position);
    // A triangle without area covers nothing, and the weights below divide by the area.
    if (std::abs(area) < 1e-8f) return;
    glm::vec2 lo = glm::min(a.position, glm::min(b.position, c.position));
    glm::vec2 hi = glm::max(a.position, glm::max(b.position, c.position));
    // Keeping the box inside the target also keeps each pixel written below in range.
    lo = glm::max(lo, glm::vec2(0.0f));
    hi = glm::min(hi, glm::vec2(target.width(), target.height()));
    if (cmd.clipped) {
        lo = glm::max(lo, cmd.clip.min);
        hi = glm::min(hi, cmd.clip.max);
    }
    for (int y = static_cast<int>(std::floor(lo.y)); y < static_cast<int>(std::ceil(hi.y)); ++y)
        for (int x = static_cast<int>(std::floor(lo.x)); x < static_cast<int>(std::ceil(hi.x)); ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The loop bounds round outwards, so this drops the pixels whose centres miss the box:
            // with lo.x = 10.7, column 10 is visited but its centre at 10.5 is skipped.
            if (p.x < lo.x || p.y < lo.y || p.x > hi.x || p.y > hi.y) continue;
            // Dividing by the signed area makes the weights positive inside the triangle for
            // either winding.
            const float w0 = edge(b.position, c.position, p) / area;
            const float w1 = edge(c.position, a.position, p) / area;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            const glm::vec2 uv = a.uv * w0 + b.uv * w1 + c.uv * w2;
            const glm::vec4 color = a.color * w0 + b.color * w1 + c.color * w2;
            // Screen rows count up from the bottom; image rows from the top.
            blend(target, x, target.height() - 1 - y, sample(cmd.texture, uv) * color);
        }
}
}  // namespace

void rasterize(const DrawList2D& list, Image& target) {
    // Indices left over after the last full triple are ignored: a count of 7 draws two triangles.
    for (const DrawCommand2D& cmd : list.commands)
        for (std::uint32_t i = cmd.firstIndex; i + 3 <= cmd.firstIndex + cmd.indexCount; i += 3)
            triangle(list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                     list.vertices[list.indices[i + 2]], cmd, target);
}

}  // namespace engine::testing
