/*
 * Finds a class in the running JavaRuntime once, then serves calls, fields and construction from
 * that entry. Methods and the constructor come from the class's definition and are called without
 * taking its mutex here, while current field values sit in a map that is read and written under
 * it. A missing member throws JavaException with "Class.member" in the message.
 */
#include "platform/java/JavaClass.h"

#include "platform/java/JavaException.h"

#include <fmt/core.h>

namespace korvel {

JavaClass::JavaClass(std::string_view name) : m_class(JavaRuntime::current().findClass(name)) {}

const std::string& JavaClass::name() const {
    return m_class->definition.name;
}

std::string JavaClass::where(std::string_view member) const {
    return fmt::format("{}.{}", name(), member);
}

JavaValue JavaClass::callStaticWith(std::string_view method, const JavaArgs& args) const {
    const auto& methods = m_class->definition.staticMethods;
    auto at = methods.find(method);
    if (at == methods.end())
        throw JavaException(JavaException::kNoSuchMethod,
                            fmt::format("no static method {}{}", where(method), args.signature()));
    // args is const and belongs to the caller, so a copy takes the "Class.method" label before the
    // method receives it.
    JavaArgs named = args;
    named.setWhere(where(method));
    return at->second(named);
}

JavaValue JavaClass::staticField(std::string_view field) const {
    std::lock_guard lock(m_class->mutex);
    auto at = m_class->fields.find(field);
    if (at == m_class->fields.end())
        throw JavaException(JavaException::kNoSuchField, fmt::format("no static field {}", where(field)));
    // The value is copied out before the lock is released, so the caller holds no reference into
    // the shared map.
    return at->second;
}

void JavaClass::setStatic(std::string_view field, const JavaValue& value) const {
    std::lock_guard lock(m_class->mutex);
    auto at = m_class->fields.find(field);
    if (at == m_class->fields.end())
        throw JavaException(JavaException::kNoSuchField, fmt::format("no static field {}", where(field)));
    // The declared type is that of the first value; a null one was declared as a reference of any kind.
    const JavaValue& declared = m_class->definition.staticFields.find(field)->second;
    const bool reference =
        value.type() == JavaType::String || value.type() == JavaType::Object || value.type() == JavaType::StringArray;
    // Relies on JavaType listing reference kinds from String onwards, which lets null into fields
    // declared as one. declared comes from the definition, not from the current value, so a String
    // field that was set to null still refuses a StringArray.
    const bool fits = value.type() == declared.type() || (value.isNull() && declared.type() >= JavaType::String) ||
                      (declared.isNull() && reference);
    if (!fits)
        throw JavaException(JavaException::kIllegalArgument,
                            fmt::format("{} of type {} cannot hold {}", where(field), javaTypeName(declared.type()),
                                        javaTypeName(value.type())));
    at->second = value;
}

JavaObject JavaClass::newObjectWith(const JavaArgs& args) const {
    const auto& construct = m_class->definition.construct;
    if (!construct)
        throw JavaException(JavaException::kNoSuchMethod,
                            fmt::format("no public constructor {}{}", where("<init>"), args.signature()));
    JavaArgs named = args;
    // "<init>" is the JVM's own name for a constructor.
    named.setWhere(where("<init>"));
    auto instance = construct(named);
    // A construct function that returns null is reported here, before a JavaObject could wrap it.
    if (!instance) throw JavaException(JavaException::kIllegalState, fmt::format("{} made nothing", where("<init>")));
    return JavaObject(std::move(instance));
}

} // namespace korvel
