/*
 * Collects interface triangles into one shared vertex and index buffer, starting a new command
 * only when the texture or clip rectangle changes, so that a run of alike quads shares one
 * command.
 */
#include "engine/render/DrawList2D.h"

namespace engine {
namespace {
bool sameClip(const DrawCommand2D& cmd, const ClipRect* clip) {
    if (!clip) return !cmd.clipped;
    return cmd.clipped && cmd.clip.min == clip->min && cmd.clip.max == clip->max;
}
}  // namespace

void DrawList2D::addTriangles(const Image* texture, const std::vector<Vertex2D>& verts,
                              const std::vector<std::uint32_t>& idx, const ClipRect* clip) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts.begin(), verts.end());
    // Only the last command is compared, since joining an earlier one would change what is drawn
    // over what.
    if (commands.empty() || commands.back().texture != texture || !sameClip(commands.back(), clip)) {
        DrawCommand2D cmd;
        cmd.texture = texture;
        cmd.firstIndex = static_cast<std::uint32_t>(indices.size());
        if (clip) {
            cmd.clipped = true;
            cmd.clip = *clip;
        }
        commands.push_back(cmd);
    }
    // Incoming indices count from the batch's own first vertex: with 4 vertices already stored, 0
    // 1 2 becomes 4 5 6.
    for (std::uint32_t i : idx) indices.push_back(base + i);
    commands.back().indexCount += static_cast<std::uint32_t>(idx.size());
}

void DrawList2D::addQuad(const Image* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                         const glm::vec4& color, const ClipRect* clip) {
    std::vector<Vertex2D> v(4);
    for (int i = 0; i < 4; ++i) v[static_cast<std::size_t>(i)] = {corners[i], uvs[i], color};
    addTriangles(texture, v, {0, 1, 2, 0, 2, 3}, clip);
}

}  // namespace engine
