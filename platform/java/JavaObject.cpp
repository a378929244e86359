/*
 * Forwards calls by name to the referenced instance, or to its class for static methods. Both
 * paths go through instance(), so a null reference throws before anything is called.
 */
#include "platform/java/JavaObject.h"

#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"

#include <fmt/core.h>

namespace korvel {

JavaInstance& JavaObject::instance() const {
    if (!m_instance) throw JavaException(JavaException::kNullPointer, "a method or field of a null object was used");
    return *m_instance;
}

JavaValue JavaObject::callWith(std::string_view method, const JavaArgs& args) const {
    JavaInstance& target = instance();
    // Copied because args is const and the label for argument errors must be set.
    JavaArgs named = args;
    named.setWhere(fmt::format("{}.{}", target.className(), method));
    return target.call(method, named);
}

JavaValue JavaObject::callStaticWith(std::string_view method, const JavaArgs& args) const {
    return JavaClass(className()).callStaticWith(method, args);
}

} // namespace korvel
