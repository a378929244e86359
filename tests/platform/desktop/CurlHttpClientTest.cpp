/*
 * Runs a real CurlHttpClient against an httplib server on loopback and checks what reaches the
 * callbacks. The fixture starts a new server thread and a new client for each test; the handlers
 * run on server threads, so what they share with the test sits behind one mutex. Most tests go
 * through exchange, which sends a request and then runs engine frames until the reply is
 * dispatched, because the client posts its replies to the engine's dispatcher. The client has to
 * be destroyed before the server is stopped.
 */
#include "platform/desktop/CurlHttpClient.h"
#include "platform/scene/Object.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Loopback.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <thread>

namespace korvel {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// What the loopback server last received.
struct Received {
    std::string method;
    std::string body;
    // Stays unset when the request had no such header, which the POST test tells apart from a
    // header with an empty value.
    std::optional<std::string> contentType;
    std::string token;
    std::map<std::string, std::string> fields;
    std::map<std::string, std::pair<std::string, std::string>> files; // name -> (file name, content)
};

class CurlHttp : public testing::EngineFixture {
protected:
    void SetUp() override {
        m_server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Thing", "a b");
            res.set_header("Date", "Tue, 29 Dec 2026 00:00:00 GMT");
            // The length is given because the body holds a zero byte: 2 + 1 + 5 = 8 bytes, where a
            // plain C string would end after "hi".
            res.set_content(std::string("hi\0there", 8), "application/octet-stream");
        });
        // The digits in the path become the status, so /status/404 answers 404 with the body
        // "nope".
        m_server.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("nope", "text/plain");
        });
        m_server.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // A redirect that leads away from http to a local file, which the client must not follow.
        m_server.Get("/to-file",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // Holds the reply until TearDown sets the flag, for 10 s at most. The wait gives up
            // the mutex while it sleeps, so other handlers can go on, and the predicate covers
            // both a spurious wake-up and a release that came before the wait.
            m_released.wait_for(lock, 10s, [this] { return m_release; });
            res.set_content("late", "text/plain");
        });
        m_server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            // Assigning a whole new value also clears the content type, fields and files left by
            // the request before.
            m_received = {req.method, req.body};
            // get_header_value gives an empty string for a missing header, so has_header has to
            // tell missing from empty.
            if (req.has_header("Content-Type")) m_received.contentType = req.get_header_value("Content-Type");
            m_received.token = req.get_header_value("X-Token");
            for (const auto& [name, file] : req.files) {
                // A multipart part without a file name is a plain field. Of several parts with the
                // same name, the last one read stays.
                if (file.filename.empty()) {
                    m_received.fields[name] = file.content;
                } else {
                    m_received.files[name] = {file.filename, file.content};
                }
            }
            res.set_content("ok", "text/plain");
        });
        // The handlers are registered before this point, since httplib reads its lists of them
        // without a lock once it serves.
        m_base = testing::serveOnLoopback(m_server, m_serverThread);
        ASSERT_FALSE(m_base.empty());
    }

    void TearDown() override {
        // The client first: the server would otherwise wait out the kept-alive connections.
        client.reset();
        {
            // Set under the mutex that /slow waits with: otherwise the change could fall between
            // its check and its sleep, the notification would be lost, and the handler would sleep
            // out its 10 s.
            std::lock_guard lock(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
        testing::stopServing(m_server, m_serverThread);
    }

    /// Runs frames until the condition holds or a few real seconds have passed.
    bool pumpUntil(const std::function<bool()>& done, Seconds limit = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            frame();
            // Checked after the frame, so a reply dispatched in that frame counts at once. With a
            // condition that is never true, this simply runs frames for the whole limit.
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    /// Sends one request and waits for its reply, checking that it came once, later, on this thread.
    HttpResponse exchange(HttpRequest request) {
        // Kept alive until the reply is in, because a request whose owner is destroyed gets no
        // callback.
        auto owner = Object::create("owner");
        int calls = 0;
        HttpResponse reply;
        const auto mainThread = std::this_thread::get_id();
        client->send(std::move(request), *owner, [&](HttpResponse response) {
            ++calls;
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            reply = std::move(response);
        });
        // Must hold even for an address the client refuses at once: callers may rely on send
        // returning before their callback runs.
        EXPECT_EQ(calls, 0) << "called inside send";
        EXPECT_TRUE(pumpUntil([&] { return calls > 0; })) << "no reply";
        // Three more frames give a second, mistaken reply time to arrive, which would make calls
        // 2.
        frames(3);
        EXPECT_EQ(calls, 1);
        Object::destroy(owner);
        return reply;
    }

    Received received() {
        // Returns a copy made under the lock, since a handler may be writing on a server thread.
        std::lock_guard lock(m_mutex);
        return m_received;
    }

    std::string m_base;
    // Built from the base fixture's engine, which exists before this member does. Tests may reset
    // the client themselves; the reset in TearDown then does nothing.
    std::unique_ptr<CurlHttpClient> client = std::make_unique<CurlHttpClient>(engine.dispatcher());

private:
    httplib::Server m_server;
    std::thread m_serverThread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    Received m_received;
};

// Both paths must look the same to the caller: a followed redirect leaves no trace in the status,
// the body or the headers.
TEST_F(CurlHttp, GetDeliversStatusBodyAndTheFinalReplysHeaders) {
    for (const char* path : {"/hello", "/to-hello"}) {
        const HttpResponse reply = exchange(HttpRequest::get(m_base + path));
        EXPECT_TRUE(reply.ok()) << path << ": " << reply.error;
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_EQ(reply.body, std::string("hi\0there", 8)) << path;
        // The server sent "X-Thing", so finding it by its lower-case name shows that the lookup
        // does not depend on the server's spelling.
        EXPECT_EQ(reply.header("x-thing"), "a b") << path;
        EXPECT_EQ(reply.header("date"), "Tue, 29 Dec 2026 00:00:00 GMT") << path;
        EXPECT_FALSE(reply.header("Location")) << path << ": headers of the redirect itself leaked through";
    }
}

// Waits for the in-flight count without running a frame, so nothing drains the queue meanwhile. If
// the count fell before the reply was posted, code that waits for 0 and then drains once could
// miss the reply.
TEST_F(CurlHttp, ReplyIsPostedBeforeTheExternalWorkEndsAndRunsOnlyAtADrain) {
    auto owner = Object::create("owner");
    int calls = 0;
    client->send(HttpRequest::get(m_base + "/hello"), *owner, [&](HttpResponse) { ++calls; });
    EXPECT_EQ(engine.dispatcher().externalInFlight(), 1);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (engine.dispatcher().externalInFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(engine.dispatcher().externalInFlight(), 0);
    EXPECT_FALSE(engine.dispatcher().empty()) << "the reply must be queued by the time the work ends";
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
}

// An error status is a failure that still carries its status. The redirect to a file address ends
// as the 302 it stopped at, with the reason naming "file".
TEST_F(CurlHttp, FailuresCarryAReason) {
    const struct {
        std::string url;
        int status;
        std::string errorHas;
    } cases[] = {
        {"/status/404", 404, "404"},
        {"/status/500", 500, "500"},
        {"/to-file", 302, "file"},
    };
    for (const auto& c : cases) {
        const HttpResponse reply = exchange(HttpRequest::get(m_base + c.url));
        EXPECT_FALSE(reply.ok()) << c.url;
        EXPECT_EQ(reply.status, c.status) << c.url;
        EXPECT_NE(reply.error.find(c.errorHas), std::string::npos) << c.url << ": " << reply.error;
    }
    // The body of a failed reply is kept, so callers can read what the server said.
    EXPECT_EQ(exchange(HttpRequest::get(m_base + "/status/404")).body, "nope");
}

TEST_F(CurlHttp, RefusedConnectionFails) {
    // A socket that is bound but not listening makes the port refuse for as long as it is held.
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed struct asks for port 0, which lets the kernel pick a free port; getsockname then
    // reads back which one it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    const HttpResponse reply =
        exchange(HttpRequest::get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/"));
    ::close(socketFd);
    EXPECT_FALSE(reply.ok());
    // No HTTP reply came at all, so the status stays 0 and the error text alone tells what
    // happened.
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
}

TEST_F(CurlHttp, SlowPeerTimesOutAtTheRequestsOwnLimit) {
    auto request = HttpRequest::get(m_base + "/slow");
    // The peer holds its reply for up to 10 s and pumpUntil waits 5 s, so an end within 3 s can
    // only come from this limit.
    request.timeoutSeconds = 0.3;
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse reply = exchange(std::move(request));
    EXPECT_FALSE(reply.ok());
    EXPECT_NE(reply.error.find("timed out"), std::string::npos) << reply.error;
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - started).count(), 3);
}

// Three requests that must stay silent: one whose owner is destroyed right after the send, one
// that is aborted, and one sent with an Owner that refers to nothing.
TEST_F(CurlHttp, NoCallbackOnceTheOwnerIsGoneOrTheRequestAborted) {
    int calls = 0;
    auto owner = Object::create("owner");
    client->send(HttpRequest::get(m_base + "/hello"), *owner, [&](HttpResponse) { ++calls; });
    Object::destroy(owner);
    auto keeper = Object::create("keeper");
    const HttpRequestId aborted =
        client->send(HttpRequest::get(m_base + "/hello"), *keeper, [&](HttpResponse) { ++calls; });
    client->abort(aborted);
    client->send(HttpRequest::get(m_base + "/hello"), Owner(), [&](HttpResponse) { ++calls; });

    // The wait comes first: checked while requests are still under way, a count of 0 would prove
    // nothing. The frames after it would dispatch any reply that had been posted.
    EXPECT_TRUE(pumpUntil([&] { return engine.dispatcher().externalInFlight() == 0; }));
    frames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(CurlHttp, OnlyWebAddressesGoOutAndTheirRefusalComesLater) {
    // The last two have no scheme: an empty address and a bare host. exchange also checks that the
    // refusal comes after send has returned.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "", "127.0.0.1/x"}) {
        const HttpResponse reply = exchange(HttpRequest::get(url));
        EXPECT_FALSE(reply.ok()) << url;
        EXPECT_TRUE(reply.body.empty()) << url;
    }
    auto post = HttpRequest::post(m_base + "/echo");
    // The line break would end this header and start a second one, so the request must fail
    // instead of going out.
    post.headers.push_back({"X-Token", "a\r\nX-Injected: 1"});
    EXPECT_FALSE(exchange(std::move(post)).ok());
}

TEST_F(CurlHttp, PostBodiesArriveAsSent) {
    // In the form, a space becomes %20 rather than +, and hex digits are lower case: "1 2" arrives
    // as 1%202, and the key "b&" as b%26, so its & is not taken for a separator. A form without
    // fields goes out like no body, without a content type. The raw body is 7 bytes with a zero at
    // index 5, which must not cut it short.
    const struct {
        std::string what;
        HttpBody body;
        std::string arrives;
        std::optional<std::string> contentType;
    } cases[] = {
        {"empty", HttpNoBody{}, "", std::nullopt},
        {"form", HttpFormBody{{{"a", "1 2"}, {"b&", "{\"x\":1}"}}}, "a=1%202&b%26=%7b%22x%22%3a1%7d",
         "application/x-www-form-urlencoded"},
        {"no fields", HttpFormBody{}, "", std::nullopt},
        {"raw", HttpRawBody{std::string("{\"k\":\0}", 7), "application/json"}, std::string("{\"k\":\0}", 7),
         "application/json"},
        {"raw untyped", HttpRawBody{"bytes", ""}, "bytes", std::nullopt},
    };
    for (const auto& c : cases) {
        auto request = HttpRequest::post(m_base + "/echo", c.body);
        // The case's name travels along as a header, so the token check shows that received
        // returns this request and not the one before.
        request.headers.push_back({"X-Token", c.what});
        EXPECT_TRUE(exchange(std::move(request)).ok()) << c.what;
        const Received got = received();
        EXPECT_EQ(got.method, "POST") << c.what;
        EXPECT_EQ(got.token, c.what);
        EXPECT_EQ(got.body, c.arrives) << c.what;
        EXPECT_EQ(got.contentType, c.contentType) << c.what;
    }
}

TEST_F(CurlHttp, MultipartSendsFieldsAndWholeFiles) {
    const std::string path = ::testing::TempDir() + "velmora-upload.bin";
    // Ten bytes, 4 + 2 + 1 + 3, with a line ending and a zero byte that any text handling would
    // change or stop at.
    const std::string content("line\r\n\0end", 10);
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the upload reads it.
    std::ofstream(path, std::ios::binary) << content;
    // Three kinds of part: a bare value is a field, a path sends the file's content under the
    // file's own name, and a value with a file name is sent as a file from memory.
    HttpMultipartBody form{{{.name = "user", .value = "id 1"},
                            {.name = "shot", .filePath = path},
                            {.name = "note", .value = "inline", .fileName = "n.txt", .contentType = "text/plain"}}};
    EXPECT_TRUE(exchange(HttpRequest::post(m_base + "/echo", form)).ok());
    const Received got = received();
    EXPECT_EQ(got.fields, (std::map<std::string, std::string>{{"user", "id 1"}}));
    EXPECT_EQ(got.files.at("shot"), std::make_pair(std::string("velmora-upload.bin"), content));
    EXPECT_EQ(got.files.at("note"), std::make_pair(std::string("n.txt"), std::string("inline")));

    // The form still names the removed file, so the same body must now fail with the path in its
    // reason.
    std::remove(path.c_str());
    const HttpResponse missing = exchange(HttpRequest::post(m_base + "/echo", form));
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find(path), std::string::npos) << missing.error;
}

/// A certificate that no authority signed, for a loopback TLS server.
struct SelfSigned {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "prime256v1");
    X509* certificate = X509_new();

    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        // Valid from now for 3600 seconds, so the dates give no cause for refusal and the missing
        // authority is left as the reason.
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which is what makes the certificate self-signed.
        X509_set_issuer_name(certificate, name);
        X509_set_pubkey(certificate, key);
        // Signing comes last, because the signature covers the fields set above.
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        // The certificate holds its own reference to the key, so both are freed here.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

TEST_F(CurlHttp, UntrustedCertificateFails) {
    // Declared before the server that is built from it, and so destroyed after it.
    SelfSigned credentials;
    httplib::SSLServer tls(credentials.certificate, credentials.key);
    tls.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    std::thread serving;
    const std::string base = testing::serveOnLoopback(tls, serving, "https");
    ASSERT_FALSE(base.empty());
    const HttpResponse reply = exchange(HttpRequest::get(base + "/"));
    // Reset before the server stops, in the same order as in TearDown.
    client.reset();
    testing::stopServing(tls, serving);
    EXPECT_FALSE(reply.ok());
    EXPECT_TRUE(reply.body.empty());
    EXPECT_NE(reply.error.find("certificate"), std::string::npos) << reply.error;
}

TEST_F(CurlHttp, DestroyingTheClientDoesNotWaitForASlowPeer) {
    int calls = 0;
    auto owner = Object::create("owner");
    client->send(HttpRequest::get(m_base + "/slow"), *owner, [&](HttpResponse) { ++calls; });
    // Give the request time to reach the peer, so the cut happens mid-exchange.
    pumpUntil([] { return false; }, 0.1s);
    const auto started = std::chrono::steady_clock::now();
    client.reset();
    // /slow may hold its reply for 10 s, so an end within half a second shows that the destructor
    // cuts the request short. It also settles the in-flight count before it returns.
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - started).count(), 0.5);
    EXPECT_EQ(engine.dispatcher().externalInFlight(), 0);
    frames(3);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace korvel
