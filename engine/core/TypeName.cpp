/*
 * Turns a compiler's type name into a short class name by demangling it and cutting its
 * qualifiers.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Keep the last component of a qualified name, ignoring template arguments.
    std::size_t depth = 0, start = 0;
    // For "a::B<c::D>" start becomes 3 and the inner "::" is skipped at depth 1, giving "B<c::D>".
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

}  // namespace engine
