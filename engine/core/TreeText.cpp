/*
 * Writes an object tree as text by walking it depth first, every call appending to one shared
 * string. The heading path is built by climbing the parents instead. Tag, position, turn and scale
 * appear only where they differ from their defaults, which keeps plain objects to a short line.
 */
#include "engine/core/TreeText.h"

#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {
std::string vec(const glm::vec3& v) {
    return fmt::format("({:g}, {:g}, {:g})", v.x, v.y, v.z);
}

void describe(const GameObject& o, int depth, std::string& out) {
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + o.name();
    if (!o.tag().empty() && o.tag() != "Untagged") out += " #" + o.tag();
    if (!o.activeSelf()) out += " (inactive)";
    const Transform& t = o.transform();
    if (t.localPosition() != glm::vec3(0.0f)) out += " at " + vec(t.localPosition());
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(t.localRotation()));
    // Angles worked back from a quaternion carry rounding, so a turn under a thousandth of a
    // degree counts as none.
    if (glm::length(euler) > 1e-3f) out += " turned " + vec(euler);
    if (t.localScale() != glm::vec3(1.0f)) out += " scaled " + vec(t.localScale());
    std::string parts;
    for (const auto& c : o.components()) {
        const Component& component = *c;
        // On a reference to a polymorphic object, typeid gives the derived class, not Component.
        const std::string name = typeName(typeid(component));
        if (name == "Transform") continue;
        parts += (parts.empty() ? "" : ", ") + name;
    }
    if (!parts.empty()) out += " [" + parts + "]";
    out += "\n";
    for (const auto& child : o.children()) describe(*child, depth + 1, out);
}
}  // namespace

std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::string treeText(const GameObject& root) {
    std::string out = pathOf(root) + "\n";
    describe(root, 0, out);
    return out;
}

}  // namespace engine
