/*
 * Tests C++ listeners that Java code calls back through a proxy. A plugin object holds a Java
 * reference to the listener and calls it from its own thread; the listener passes the news on as a
 * message, which a scene object receives on the main thread at the next frame. The reference may
 * outlive the proxy, so the other tests cover teardown: late calls are dropped, running calls on
 * other threads are waited for, and a proxy may be destroyed from inside its own call.
 */
#include "platform/java/JavaProxy.h"
#include "platform/core/Log.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/Component.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace korvel {
namespace {

constexpr const char* kListener = "korvel.test.IFListener";

/// The Java side of an ad plugin: made with the activity and a listener, it reports a load from a thread of its own.
class AdPlugin final : public JavaInstance {
public:
    explicit AdPlugin(JavaObject listener) : JavaInstance("korvel.test.AdPlugin"), m_listener(std::move(listener)) {}
    ~AdPlugin() override {
        // Destroying a std::thread that is still joinable ends the program. After an explicit
        // join() it no longer is, hence the test.
        if (m_thread.joinable()) m_thread.join();
    }

    JavaValue call(std::string_view method, const JavaArgs& args) override {
        if (method != "loadFull") return JavaInstance::call(method, args);
        // Listener and placement are captured by value because the thread goes on after this call
        // and its args are gone. Assigning over a thread that is still joinable ends the program,
        // so a second load has to come after join().
        m_thread = std::thread([listener = m_listener, placement = args.get<std::string>(0)] {
            listener.call("onLoaded", 4, placement, "unit-1", "admob");
        });
        return {};
    }
    void join() { m_thread.join(); }

private:
    JavaObject m_listener;
    std::thread m_thread;
};

/// As the SDK's proxies do: routes each listener call to a scene object by message.
class AdListener final : public JavaProxy {
public:
    AdListener() : JavaProxy(kListener) {}
    // Disconnecting here, in the most derived destructor, waits for running calls while calls,
    // scratch and the invoke override still exist. In the base destructor it would be too late.
    ~AdListener() override { disconnect(); }

    // Runs on the caller's thread, so it touches no scene object directly and counts with an
    // atomic.
    JavaValue invoke(std::string_view method, const JavaArgs& args) override {
        calls.fetch_add(1);
        if (method == "onPing") {
            // Long enough that a proxy torn down without waiting would be caught in here.
            for (int i = 0; i < 2000; ++i) scratch[i % scratch.size()] += i;
            return true;
        }
        // The base class throws for methods not handled here, and the exception reaches the Java
        // caller.
        if (method != "onLoaded") return JavaProxy::invoke(method, args);
        args.require(method, {JavaType::Int, JavaType::String, JavaType::String, JavaType::String});
        // Number and placement are joined into one text, since a message carries a single string:
        // 4 and "full_default" become "4;full_default".
        JavaRuntime::sendMessageToObject("AdsBridge", "onLoaded",
                                         std::to_string(args.get<int>(0)) + ";" + args.get<std::string>(1));
        return {};
    }

    std::atomic<int> calls{0};
    // Plain memory on purpose different from the atomic: freeing it during a ping would be a
    // detectable race.
    std::vector<int> scratch = std::vector<int>(64);
};

class JavaProxies : public testing::EngineFixture {
protected:
    JavaProxies() {
        JavaClassDefinition plugin{.name = "korvel.test.AdPlugin"};
        plugin.construct = [](const JavaArgs& args) {
            args.require("<init>", {JavaType::Object, JavaType::Object});
            return std::make_shared<AdPlugin>(args.get<JavaObject>(1));
        };
        runtime.registerClass(plugin);
        Log::setSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // logged is destroyed before runtime, so the sink must be gone before the members are torn
    // down.
    ~JavaProxies() override { Log::setSink({}); }

    JavaRuntime runtime{engine.dispatcher()};
    std::vector<std::string> logged;
};

TEST_F(JavaProxies, AListenerCalledOnAPluginThreadReachesTheSceneOnTheMainThread) {
    std::vector<std::string> received;
    const auto mainThread = std::this_thread::get_id();
    Object::create("AdsBridge")->add<Component>().onMessage("onLoaded", [&](const std::string& text) {
        received.push_back(text);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });
    AdListener listener;
    JavaObject plugin = JavaClass("korvel.test.AdPlugin").newObject(JavaRuntime::currentActivity(), listener);
    plugin.call("loadFull", "full_default", "unit-1");
    // After the join the listener has certainly been called, so the empty received below shows
    // that the message waits for the frame.
    plugin.instanceAs<AdPlugin>()->join();
    EXPECT_EQ(listener.calls.load(), 1);
    EXPECT_TRUE(received.empty());
    frame();
    EXPECT_EQ(received, std::vector<std::string>{"4;full_default"});
}

TEST_F(JavaProxies, AMethodTheProxyDoesNotImplementThrowsAtTheJavaCaller) {
    AdListener listener;
    EXPECT_EQ(listener.javaObject().className(), kListener);
    // Converting the proxy to a value gives the same Java object as javaObject(), so Java code can
    // compare listeners by reference.
    EXPECT_EQ(JavaValue(listener).as<JavaObject>(), listener.javaObject());
    EXPECT_THROW(listener.javaObject().call("onDesTroyAd", 4, "pl", "id"), JavaException);
    EXPECT_THROW(listener.javaObject().call("onLoaded", 4), JavaException); // wrong arguments
}

TEST_F(JavaProxies, CallsOnAReferenceThatOutlivesItsProxyAreDropped) {
    auto listener = std::make_unique<AdListener>();
    JavaObject held = listener->javaObject();
    listener.reset();
    // JavaValue accepts whatever comes back, including the null of a dropped call; asking for an
    // int would throw on null.
    EXPECT_TRUE(held.call<JavaValue>("onLoaded", 4, "pl", "id", "admob").isNull());
    EXPECT_EQ(logged,
              std::vector<std::string>{"listener call korvel.test.IFListener.onLoaded dropped: its proxy is gone"});
}

TEST_F(JavaProxies, DestroyingAProxyWaitsForTheCallsRunningOnOtherThreads) {
    auto listener = std::make_unique<AdListener>();
    // Refers into the listener, so it may be read only until the reset below.
    const std::atomic<int>& calls = listener->calls;
    // The thread holds the Java reference and not the proxy, so it does not keep the proxy alive.
    // Waiting for 50 answered pings before the reset makes the teardown meet a steady stream of
    // calls.
    std::thread plugin([held = listener->javaObject()] {
        // The proxy answers every ping until it is gone; then the call is dropped and reads as null.
        while (!held.call<JavaValue>("onPing").isNull()) {
        }
    });
    while (calls.load() < 50) std::this_thread::yield();
    listener.reset(); // neither crashes nor races with a call in flight (the sanitizers check)
    plugin.join();
    // The first dropped call returns null and ends the loop, so exactly one line is logged.
    // Reading logged is sound after the join, as the plugin's thread wrote it.
    EXPECT_EQ(logged.size(), 1u);
}

// Here the running call is on the destroying thread itself; waiting for it would never end.
TEST_F(JavaProxies, AProxyDestroyedFromWithinItsOwnCallDoesNotWaitForItself) {
    struct SelfDestroying final : JavaProxy {
        explicit SelfDestroying(std::unique_ptr<JavaProxy>& self) : JavaProxy(kListener), self(self) {}
        JavaValue invoke(std::string_view, const JavaArgs&) override {
            self.reset(); // as a click handler that tears down the ad's owner
            // The object is already destroyed at this point, so nothing but a constant may be
            // used.
            return 1;
        }
        // A reference to the test's own pointer, so that resetting it destroys this object.
        std::unique_ptr<JavaProxy>& self;
    };
    std::unique_ptr<JavaProxy> proxy;
    // The pointer is declared first and filled here because the constructor needs a reference to
    // that very variable.
    proxy = std::make_unique<SelfDestroying>(proxy);
    const JavaObject held = proxy->javaObject();
    // The result still reaches the caller although the proxy died during the call.
    EXPECT_EQ(held.call<int>("onClick"), 1);
    EXPECT_EQ(proxy, nullptr);
}

} // namespace
} // namespace korvel
