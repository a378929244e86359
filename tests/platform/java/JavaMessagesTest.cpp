/*
 * Tests messages that plugin code sends to scene objects by name. Sending, from whichever thread,
 * only queues the message; the engine's next frame finds the object, then its handler, and runs it
 * on the main thread. A message that cannot be delivered, or whose handler throws, leaves a line
 * in the log and does not stop those behind it. The fixture gathers these lines through a log sink
 * and can end the runtime in mid-test.
 */
#include "platform/core/Log.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/Component.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace korvel {
namespace {

/// Answers the plugin's "OnNote" messages, as the SDK's receivers do, noting the text and the thread.
class NoteTaker final : public Component {
public:
    std::vector<std::string> notes;
    // Filled in step with notes: entry i is the thread on which note i was handled.
    std::vector<std::thread::id> threads;

protected:
    void onCreate() override {
        onMessage("OnNote", [this](const std::string& text) {
            // Throws before either vector grows, so a failed note leaves no trace in them.
            if (text == "bad") throw std::runtime_error("a broken note");
            notes.push_back(text);
            threads.push_back(std::this_thread::get_id());
        });
    }
};

class JavaMessages : public testing::EngineFixture {
protected:
    JavaMessages() {
        Log::setSink([this](LogLevel level, std::string_view line) { logged.emplace_back(level, line); });
    }
    // The sink must be cleared here: logged is declared after runtime and so destroyed first, and
    // a line logged during the runtime's teardown would otherwise reach a dead vector.
    ~JavaMessages() override { Log::setSink({}); }

    NoteTaker& receiver(const std::string& name) { return Object::create(name)->add<NoteTaker>(); }

    // Held by pointer so that a test can destroy the runtime while the engine keeps running.
    std::unique_ptr<JavaRuntime> runtime = std::make_unique<JavaRuntime>(engine.dispatcher());
    std::vector<std::pair<LogLevel, std::string>> logged;
};

TEST_F(JavaMessages, MessagesFromAPluginThreadArriveOnTheMainThreadInOrder) {
    auto& notes = receiver("GameHelper");
    std::thread plugin([] {
        for (int i = 0; i < 200; ++i) JavaRuntime::sendMessageToObject("GameHelper", "OnNote", std::to_string(i));
    });
    // Joining first means that all 200 messages are queued before the frame, and that nothing else
    // touches the queue during the checks.
    plugin.join();
    EXPECT_TRUE(notes.notes.empty()); // queued, never delivered inside the call
    frame();
    ASSERT_EQ(notes.notes.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(notes.notes[i], std::to_string(i));
    for (auto id : notes.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// Names are resolved at delivery. The first message goes to a name nobody bears when it is sent
// and still arrives; the second is sent to a valid name and is dropped, because the object was
// renamed before the frame.
TEST_F(JavaMessages, TheObjectIsFoundByTheNameItBearsAtDelivery) {
    auto& notes = receiver("GameObject");
    JavaRuntime::sendMessageToObject("GameAdsHelperBridge", "OnNote", "to the new name");
    JavaRuntime::sendMessageToObject("GameObject", "OnNote", "to the old name");
    notes.object().setName("GameAdsHelperBridge"); // as a component renames its object when created
    frame();
    EXPECT_EQ(notes.notes, std::vector<std::string>{"to the new name"});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].second, "Java message OnNote dropped: no active object is named \"GameObject\"");
}

TEST_F(JavaMessages, UndeliverableOrFailingMessagesEndAloneAndTheRestGoOn) {
    auto& notes = receiver("GameHelper");
    // The inactive object does have a handler, so its message fails on activity alone and is
    // logged as if no such object existed.
    receiver("Hidden").object().setActive(false);
    JavaRuntime::sendMessageToObject("Nobody", "OnNote", "lost");
    JavaRuntime::sendMessageToObject("Hidden", "OnNote", "lost");
    JavaRuntime::sendMessageToObject("GameHelper", "HandleGetCountryCode", "lost");
    // The handler throws on this text, and the message after it must still arrive in the same
    // frame.
    JavaRuntime::sendMessageToObject("GameHelper", "OnNote", "bad");
    JavaRuntime::sendMessageToObject("GameHelper", "OnNote", "kept");
    frame();
    EXPECT_EQ(notes.notes, std::vector<std::string>{"kept"});
    std::vector<std::string> lines;
    for (const auto& [level, line] : logged) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Java message OnNote dropped: no active object is named \"Nobody\"",
                         "Java message OnNote dropped: no active object is named \"Hidden\"",
                         "Java message HandleGetCountryCode dropped: object \"GameHelper\" has no handler for it",
                         "exception in OnNote: a broken note",
                     }));
}

TEST_F(JavaMessages, MessagesStillQueuedWhenTheRuntimeGoesAreDropped) {
    auto& notes = receiver("GameHelper");
    JavaRuntime::sendMessageToObject("GameHelper", "OnNote", "queued");
    // The first message is already queued and is discarded without a log line; the second finds no
    // runtime and is logged. That is why one line is expected below. The frame still runs the
    // engine's queue, which must cope with the runtime being gone.
    runtime.reset();
    JavaRuntime::sendMessageToObject("GameHelper", "OnNote", "too late");
    frame();
    EXPECT_TRUE(notes.notes.empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].second, "Java message OnNote to \"GameHelper\" dropped: no Java runtime is running");
}

} // namespace
} // namespace korvel
