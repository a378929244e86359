/*
 * Tests calls from C++ into Java classes that are themselves written in C++ and registered with a
 * runtime. The fixture registers a class of static methods and fields and one whose objects can be
 * constructed; the tests then look them up by name through JavaClass and JavaObject. Arguments
 * travel as typed values, and the template argument of a call states the type the result must
 * have. Mismatches and missing names come back as a JavaException carrying the Java class name.
 * The final test runs without the fixture, so no runtime exists.
 */
#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaRuntime.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace korvel {
namespace {

constexpr const char* kUtil = "korvel.test.Util";

/// A Java object of the test class, with one method and one field.
class Counter final : public JavaInstance {
public:
    Counter(JavaObject activity, std::string label)
        : JavaInstance("korvel.test.Counter"), activity(std::move(activity)), label(std::move(label)) {}

    // Returns the running total and not the amount added: adding 2 and then 3 answers 2 and then
    // 5. Other names go to the base class.
    JavaValue call(std::string_view method, const JavaArgs& args) override {
        if (method != "add") return JavaInstance::call(method, args);
        // Throws when count or types differ, so the read below can rely on argument 0 being an
        // int; add(1.0) ends here.
        args.require(method, {JavaType::Int});
        total += args.get<int>(0);
        return total;
    }
    // Names other than "label" fall to the base class, which throws for them.
    JavaValue field(std::string_view name) const override {
        return name == "label" ? JavaValue(label) : JavaInstance::field(name);
    }

    JavaObject activity;
    std::string label;
    int total = 0;
};

class JavaCalls : public testing::EngineFixture {
protected:
    JavaCalls() {
        JavaClassDefinition util{.name = kUtil};
        util.staticMethods["echo"] = [](const JavaArgs& args) { return args.at(0); };
        util.staticMethods["typeOf"] = [](const JavaArgs& args) { return JavaValue(javaTypeName(args.at(0).type())); };
        // Answers an int despite the yes-or-no name, which the tests of mismatched result types
        // depend on.
        util.staticMethods["isVn"] = [](const JavaArgs&) { return JavaValue(1); };
        // The return type is spelled out because a lambda that only throws would be deduced as
        // returning void.
        util.staticMethods["fail"] = [](const JavaArgs&) -> JavaValue {
            throw JavaException(JavaException::kRuntime, "the plugin broke");
        };
        util.staticMethods["vibrate"] = [](const JavaArgs& args) {
            args.require("vibrate", {JavaType::Object, JavaType::Int, JavaType::Int});
            return JavaValue();
        };
        // The initial value also fixes the field's type: 3 makes it an int, so a later write of
        // text or a long is refused. A null start leaves the next field open to any reference.
        util.staticFields["level"] = 3;
        util.staticFields["listener"] = nullptr;
        // No constructor is set on this definition, and a test relies on newObject() failing for
        // it.
        runtime.registerClass(util);

        JavaClassDefinition counter{.name = "korvel.test.Counter"};
        counter.construct = [](const JavaArgs& args) {
            // Both argument types are checked before the object is built, so newObject("label")
            // without the activity fails as a missing constructor.
            args.require("<init>", {JavaType::Object, JavaType::String});
            return std::make_shared<Counter>(args.get<JavaObject>(0), args.get<std::string>(1));
        };
        runtime.registerClass(counter);
    }

    // The runtime works on the engine's dispatcher. As a member it is built after the base fixture
    // that owns the engine and destroyed before it.
    JavaRuntime runtime{engine.dispatcher()};
};

// "typeOf" shows how a C++ argument arrives, and "echo" shows that the same value survives the way
// back.
TEST_F(JavaCalls, EachCppTypeCrossesAsItsJavaTypeAndComesBack) {
    const JavaClass util(kUtil);
    EXPECT_EQ(util.callStatic<std::string>("typeOf", 7), "int");
    EXPECT_EQ(util.callStatic<std::string>("typeOf", std::int64_t{7}), "long");
    EXPECT_EQ(util.callStatic<std::string>("typeOf", true), "boolean");
    EXPECT_EQ(util.callStatic<std::string>("typeOf", 1.5f), "float");
    EXPECT_EQ(util.callStatic<std::string>("typeOf", 1.5), "double");
    // A string literal is a pointer and could convert to bool, so this pins that it arrives as
    // text.
    EXPECT_EQ(util.callStatic<std::string>("typeOf", "text"), "String");
    EXPECT_EQ(util.callStatic<std::string>("typeOf", std::string("text")), "String");
    EXPECT_EQ(util.callStatic<std::string>("typeOf", nullptr), "null");
    EXPECT_EQ(util.callStatic<std::string>("typeOf", std::vector<std::string>{"a"}), "String[]");
    EXPECT_EQ(util.callStatic<std::string>("typeOf", JavaRuntime::currentActivity()), "Object");

    EXPECT_EQ(util.callStatic<int>("echo", -5), -5);
    // 1 << 40 needs more than 32 bits; cut to an int it would come back as 0.
    EXPECT_EQ(util.callStatic<std::int64_t>("echo", std::int64_t{1} << 40), std::int64_t{1} << 40);
    EXPECT_TRUE(util.callStatic<bool>("echo", true));
    EXPECT_EQ(util.callStatic<float>("echo", 0.1f), 0.1f);
    // 0.1 has no exact binary form, so a detour through float would return a slightly different
    // double.
    EXPECT_EQ(util.callStatic<double>("echo", 0.1), 0.1);
    EXPECT_EQ(util.callStatic<std::string>("echo", "vn"), "vn");
    EXPECT_EQ(util.callStatic<std::vector<std::string>>("echo", std::vector<std::string>{"a", "b"}),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(util.callStatic<JavaObject>("echo", JavaRuntime::currentActivity()), JavaRuntime::currentActivity());
}

// A C++ type without a Java counterpart would slip in as another (unsigned as boolean, a pointer as boolean).
static_assert(!std::is_constructible_v<JavaValue, unsigned>);
// Checked apart from unsigned because it is a different type on 64-bit platforms.
static_assert(!std::is_constructible_v<JavaValue, std::size_t>);
static_assert(!std::is_constructible_v<JavaValue, char>);
static_assert(!std::is_constructible_v<JavaValue, const int*>);
// The counterpart to the refusals above: a constraint that rejected everything would fail here.
static_assert(std::is_constructible_v<JavaValue, std::string_view>);

// Reading null as std::string gives the same result as an empty text; a caller who must tell them
// apart asks for std::optional. Number types have no empty value, so null read as int throws in
// the next test.
TEST_F(JavaCalls, NullReadsAsAnEmptyReferenceOfTheWantedKind) {
    const JavaClass util(kUtil);
    EXPECT_EQ(util.callStatic<std::string>("echo", nullptr), "");
    EXPECT_EQ(util.callStatic<std::optional<std::string>>("echo", nullptr), std::nullopt);
    EXPECT_TRUE(util.callStatic<std::vector<std::string>>("echo", nullptr).empty());
    EXPECT_TRUE(util.callStatic<JavaObject>("echo", nullptr).isNull());
}

// The match is exact, without even the widening from int to long that Java source would allow.
TEST_F(JavaCalls, AResultOfAnotherTypeThrows) {
    const JavaClass util(kUtil);
    // "isVn" answers a Java int.
    EXPECT_THROW(util.callStatic<std::int64_t>("isVn"), JavaException);
    EXPECT_THROW(util.callStatic<bool>("isVn"), JavaException);
    EXPECT_THROW(util.callStatic<float>("isVn"), JavaException);
    EXPECT_THROW(util.callStatic<std::string>("isVn"), JavaException);
    EXPECT_THROW(util.callStatic<JavaObject>("isVn"), JavaException);
    EXPECT_THROW(util.callStatic<int>("echo", nullptr), JavaException);
    try {
        (void)util.callStatic<std::string>("isVn");
        FAIL();
    } catch (const JavaException& e) {
        EXPECT_EQ(e.javaClass(), JavaException::kClassCast);
        // The message names the method, the type it returned and the type asked for.
        EXPECT_STREQ(e.what(), "java.lang.ClassCastException: isVn: int cannot be read as String");
    }
    EXPECT_EQ(util.callStatic<int>("isVn"), 1);
    EXPECT_NO_THROW(util.callStatic("isVn")); // a dropped result may be of any type
}

TEST_F(JavaCalls, MissingClassesMethodsAndFieldsThrowAsJavaWould) {
    try {
        // The lookup happens in the constructor, so a missing class fails here and not at the
        // first call.
        JavaClass missing("korvel.plugin.util.GameUtil");
        FAIL();
    } catch (const JavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.ClassNotFoundException: korvel.plugin.util.GameUtil");
    }
    const JavaClass util(kUtil);
    // Runs a call and returns the Java class of its exception, or "nothing" when it returns
    // normally. Other C++ exceptions pass through and fail the test.
    const auto thrown = [](auto call) -> std::string {
        try {
            call();
        } catch (const JavaException& e) {
            return e.javaClass();
        }
        return "nothing";
    };
    EXPECT_EQ(thrown([&] { util.callStatic("nope", 1); }), JavaException::kNoSuchMethod);
    EXPECT_EQ(thrown([&] { (void)util.getStatic<int>("nope"); }), JavaException::kNoSuchField);
    EXPECT_EQ(thrown([&] { util.newObject(); }), JavaException::kNoSuchMethod); // no constructor
    // "vibrate" wants an object before its two ints. Wrong arguments count as a missing method,
    // since Java looks methods up by name and signature together.
    EXPECT_EQ(thrown([&] { util.callStatic("vibrate", 100, 200); }), JavaException::kNoSuchMethod);
    EXPECT_EQ(thrown([&] { util.callStatic("vibrate", JavaRuntime::currentActivity(), 100, 200); }), "nothing");
    EXPECT_EQ(thrown([&] { JavaClass("korvel.test.Counter").newObject("label"); }), JavaException::kNoSuchMethod);
    EXPECT_EQ(thrown([&] { JavaObject().call("add", 1); }), JavaException::kNullPointer);
}

TEST_F(JavaCalls, AnExceptionInsideThePluginReachesTheCaller) {
    try {
        // The exception leaves the method before any result exists, so the <int> plays no part and
        // the original class and message arrive unchanged.
        JavaClass(kUtil).callStatic<int>("fail");
        FAIL();
    } catch (const JavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.RuntimeException: the plugin broke");
    }
}

TEST_F(JavaCalls, StaticFieldsKeepTheirJavaType) {
    const JavaClass util(kUtil);
    EXPECT_EQ(util.getStatic<int>("level"), 3);
    util.setStatic("level", 4);
    // A second handle sees the 4, so the value lives with the registered class and not with the
    // handle that set it.
    EXPECT_EQ(JavaClass(kUtil).getStatic<int>("level"), 4);
    EXPECT_THROW(util.setStatic("level", "four"), JavaException);
    EXPECT_THROW(util.setStatic("level", std::int64_t{4}), JavaException);
    util.setStatic("listener", JavaRuntime::currentActivity()); // declared null: any reference
    EXPECT_EQ(util.getStatic<JavaObject>("listener"), JavaRuntime::currentActivity());

    // The new definition has no fields, so "level" is gone along with the value written to it.
    runtime.registerClass({.name = kUtil}); // a replaced class starts afresh
    EXPECT_THROW((void)JavaClass(kUtil).getStatic<int>("level"), JavaException);
}

TEST_F(JavaCalls, ObjectsAreMadeWithTheHostActivityAndCalledByName) {
    const JavaObject activity = JavaRuntime::currentActivity();
    EXPECT_EQ(activity.className(), JavaRuntime::kActivityClass);
    EXPECT_EQ(JavaClass(JavaRuntime::kPlayerClass).getStatic<JavaObject>("currentActivity"), activity);

    JavaObject counter = JavaClass("korvel.test.Counter").newObject(activity, "coins");
    // instanceAs reaches the C++ object behind the reference, which shows that the activity passed
    // to newObject arrived as the same reference.
    EXPECT_EQ(counter.instanceAs<Counter>()->activity, activity);
    EXPECT_EQ(counter.get<std::string>("label"), "coins");
    EXPECT_EQ(counter.call<int>("add", 2), 2);
    EXPECT_EQ(counter.call<int>("add", 3), 5);
    EXPECT_THROW(counter.call<int>("add", 1.0), JavaException);
    EXPECT_THROW((void)counter.get<int>("missing"), JavaException);

    counter.release();
    EXPECT_TRUE(counter.isNull());
}

// An object prints as its class name, and the signature uses the same type names as "typeOf"; null
// has no declared type and shows as null.
TEST_F(JavaCalls, ArgumentsAndValuesPrintAsJavaWould) {
    const JavaArgs args{JavaRuntime::currentActivity(),    "t", 3600, true, nullptr, 1.5f,
                        std::vector<std::string>{"a", "b"}};
    EXPECT_EQ(args.texts(),
              (std::vector<std::string>{"korvel.engine.GameActivity", "t", "3600", "true", "null", "1.5", "[a, b]"}));
    EXPECT_EQ(args.signature(), "(Object, String, int, boolean, null, float, String[])");
}

// Uses no fixture, because the fixture would start a runtime. A lookup must then throw like any
// missing class.
TEST(JavaRuntimeAbsent, ClassesCannotBeFound) {
    EXPECT_FALSE(JavaRuntime::exists());
    EXPECT_THROW(JavaClass("korvel.test.Util"), JavaException);
}

} // namespace
} // namespace korvel
