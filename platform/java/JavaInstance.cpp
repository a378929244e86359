/*
 * Supplies the fallbacks for a Java object that has no members of its own: each access throws,
 * naming the class and the member asked for. A plain JavaInstance therefore works as an opaque
 * handle.
 */
#include "platform/java/JavaInstance.h"

#include "platform/java/JavaException.h"

#include <fmt/core.h>

namespace korvel {

JavaValue JavaInstance::call(std::string_view method, const JavaArgs& args) {
    throw JavaException(JavaException::kNoSuchMethod,
                        fmt::format("no method {}.{}{}", m_className, method, args.signature()));
}

JavaValue JavaInstance::field(std::string_view name) const {
    throw JavaException(JavaException::kNoSuchField, fmt::format("no field {}.{}", m_className, name));
}

void JavaInstance::setField(std::string_view name, const JavaValue&) {
    throw JavaException(JavaException::kNoSuchField, fmt::format("no field {}.{}", m_className, name));
}

} // namespace korvel
