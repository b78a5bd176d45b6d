#pragma once
// Plain class names ("CoinManager") for registries that are keyed by class, as the game's are.
#include <string>
#include <typeinfo>

namespace engine {

// The demangled name without namespaces: the game's classes live in the global namespace, so
// this is exactly the class name.
std::string typeName(const std::type_info& type);

template <typename T>
const std::string& typeName() {
    static const std::string name = typeName(typeid(T));
    return name;
}

}  // namespace engine
