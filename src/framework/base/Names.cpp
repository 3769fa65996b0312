/*
 * Turns a type's mangled name into a readable one without its namespaces.
 */
#include "framework/base/Names.h"

#include <cxxabi.h>

#include <cstdlib>

namespace kerbside {

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // The search runs back from the first '<', so template arguments keep their namespaces:
    // a::B<c::D> gives B<c::D>. Without a colon, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace kerbside
