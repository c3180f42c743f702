/*
 * Demangles a type's name and strips its scope.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // Searching back from the first '<' spares scopes in template arguments:
    // `Engine::Ref<Engine::Object>` gives `Ref<Engine::Object>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Engine
