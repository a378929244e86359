#pragma once
// Helpers for stand-ins that play Java classes: every call that reaches them is recorded in a CallLog.

#include "platform/java/JavaClassDefinition.h"
#include "platform/java/JavaInstance.h"
#include "platform/standins/CallLog.h"

#include <functional>
#include <map>
#include <string>

namespace korvel {

/// Builds the definition of a Java class that a stand-in plays. Each static method and construction is recorded in
/// the log (construction as "<init>") before it runs. The log must outlive the class's registration.
class StandinClass {
public:
    using Method = std::function<JavaValue(const JavaArgs&)>;

    StandinClass(std::string name, CallLog& log);

    StandinClass& staticMethod(std::string method, Method body);
    StandinClass& staticField(std::string field, JavaValue value);
    /// Without one the class has a public constructor that takes no arguments and makes a plain object.
    StandinClass& constructor(JavaClassDefinition::Constructor construct);

    [[nodiscard]] JavaClassDefinition definition() const;

private:
    JavaClassDefinition m_definition;
    CallLog& m_log;
};

/// A Java object that a stand-in plays, with its instance methods in a table. Each call of a listed method is
/// recorded in the log before it runs. Add the methods before the object is handed out; calls may then come from
/// any thread.
class StandinObject : public JavaInstance {
public:
    using Method = std::function<JavaValue(const JavaArgs&)>;

    StandinObject(std::string className, CallLog& log);

    StandinObject& method(std::string name, Method body);
    JavaValue call(std::string_view method, const JavaArgs& args) override;

private:
    std::map<std::string, Method, std::less<>> m_methods;
    CallLog& m_log;
};

} // namespace korvel
