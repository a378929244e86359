/*
 * Builds tables of callable bodies that answer for a Java class or object, wrapping them so that a
 * call is logged before it runs. A StandinClass is filled through chained setters and then copied
 * out by definition(), while a StandinObject is itself the live instance and looks methods up on
 * each call.
 */
#include "platform/standins/StandinClass.h"

#include "platform/java/JavaException.h"

namespace korvel {

StandinClass::StandinClass(std::string name, CallLog& log) : m_log(log) {
    m_definition.name = std::move(name);
    // Goes through constructor(), so even the default construction is logged; a later
    // constructor() call replaces it.
    constructor([name = m_definition.name](const JavaArgs& args) -> std::shared_ptr<JavaInstance> {
        args.require("<init>", {});
        return std::make_shared<JavaInstance>(name);
    });
}

StandinClass& StandinClass::staticMethod(std::string method, Method body) {
    // The lambda takes the log's address and copies of the names, not this, so a definition may
    // outlive its builder. A repeated name replaces the earlier body.
    m_definition.staticMethods.insert_or_assign(
        method, [log = &m_log, name = m_definition.name, method, body = std::move(body)](const JavaArgs& args) {
            log->record(name, method, args);
            return body(args);
        });
    return *this;
}

StandinClass& StandinClass::staticField(std::string field, JavaValue value) {
    m_definition.staticFields.insert_or_assign(std::move(field), std::move(value));
    return *this;
}

StandinClass& StandinClass::constructor(JavaClassDefinition::Constructor construct) {
    m_definition.construct = [log = &m_log, name = m_definition.name,
                              construct = std::move(construct)](const JavaArgs& args) {
        log->record(name, "<init>", args);
        return construct(args);
    };
    return *this;
}

JavaClassDefinition StandinClass::definition() const {
    return m_definition;
}

StandinObject::StandinObject(std::string className, CallLog& log) : JavaInstance(std::move(className)), m_log(log) {}

StandinObject& StandinObject::method(std::string name, Method body) {
    m_methods.insert_or_assign(std::move(name), std::move(body));
    return *this;
}

JavaValue StandinObject::call(std::string_view method, const JavaArgs& args) {
    auto at = m_methods.find(method);
    // An unlisted method falls to the base class and leaves no record in the log.
    if (at == m_methods.end()) return JavaInstance::call(method, args);
    m_log.record(className(), std::string(method), args);
    return at->second(args);
}

} // namespace korvel
