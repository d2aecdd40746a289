/*
 * Finds an object's component by the plain name of its run-time type: each component's type name
 * is demangled, stripped of namespaces and compared with the name asked for.
 */
#include "platform/engine/lookup.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace felumora {

namespace {

// "felumora::ui::Rect" gives "Rect"; a "::" inside template brackets is not a namespace.
std::string withoutNamespaces(std::string_view full) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        // The last match wins, so nested namespaces all go: "a::Grid<b::Cell>" sets start to 3,
        // skips the inner "::" and gives "Grid<b::Cell>".
        if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return std::string(full.substr(start));
}

}  // namespace

std::string typeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its text with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
    return withoutNamespaces(status == 0 && readable ? readable.get() : mangled);
}

Component* findComponent(const Object& object, std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& component : object.components())
        if (typeName(*component) == name) return component.get();
    return nullptr;
}

}  // namespace felumora
