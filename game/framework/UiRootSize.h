#pragma once
// Size of the interface root in interface units. The interface layer installs the reader when it
// builds the root; until then the root is the reference width (750) matched to the screen's shape.
#include <functional>

#include <glm/glm.hpp>

class UiRootSize {
public:
    static glm::vec2 Read();
    static inline std::function<glm::vec2()> reader;
};
