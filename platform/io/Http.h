#pragma once
// HTTP as the SDK sees it: a request record, a reply record and a client that answers later, on the main thread.
// Only http and https addresses go out; files on disk (file://) are read by the asset and cache readers, never here.

#include "platform/core/Handle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvel {

using HttpRequestId = std::uint64_t;

struct HttpHeader {
    std::string name;
    std::string value;
};

enum class HttpMethod { Get, Post };

/// No body at all: a POST then carries no content type either.
struct HttpNoBody {};

/// name=value pairs joined by "&", each side form-encoded (see percentEncodeForm). No fields: sent as no body.
struct HttpFormBody {
    std::vector<std::pair<std::string, std::string>> fields;
};

/// Bytes sent unchanged. An empty content type sends none.
struct HttpRawBody {
    std::string bytes;
    std::string contentType;
};

/// A text field, or a file part when fileName or filePath is set. A file part with a path sends the whole file,
/// read when the request goes out, and is named after the path's last component unless fileName says otherwise.
struct HttpPart {
    std::string name;
    std::string value;
    std::string filePath;
    std::string fileName;
    std::string contentType;
};

/// multipart/form-data, parts in this order.
struct HttpMultipartBody {
    std::vector<HttpPart> parts;
};

using HttpBody = std::variant<HttpNoBody, HttpFormBody, HttpRawBody, HttpMultipartBody>;

struct HttpRequest {
    static constexpr double kDefaultTimeoutSeconds = 30;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    /// Only a POST carries one; a GET with a body fails.
    HttpBody body;
    /// The whole exchange, redirects included. Zero or less means the default.
    double timeoutSeconds = kDefaultTimeoutSeconds;

    static HttpRequest get(std::string url) { return {.method = HttpMethod::Get, .url = std::move(url)}; }
    static HttpRequest post(std::string url, HttpBody body = {}) {
        return {.method = HttpMethod::Post, .url = std::move(url), .body = std::move(body)};
    }
};

struct HttpResponse {
    /// The final reply's status; 0 when no reply came.
    int status = 0;
    std::string body;
    /// The final reply's headers, in the order they came, names as the server spelt them.
    std::vector<HttpHeader> headers;
    /// Empty on success. Otherwise why it failed: no connection, a time-out, an error status (400 and up), ...
    std::string error;

    [[nodiscard]] bool ok() const { return error.empty(); }
    /// The first header of that name, compared without regard to case.
    [[nodiscard]] std::optional<std::string_view> header(std::string_view name) const;

    static HttpResponse failure(std::string error) { return {.error = std::move(error)}; }
};

using HttpCallback = std::function<void(HttpResponse)>;

/// Sends HTTP requests. Every request has an owner and one callback, which runs once, on the main thread, at a frame's
/// dispatch, never inside send(), and never once the owner is gone or the request was aborted. A client that is
/// destroyed drops the callbacks of everything still in flight.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Main thread. Returns at once. A request that cannot go out (not http or https, a header with a line break, a
    /// GET with a body) fails through its callback like any other.
    virtual HttpRequestId send(HttpRequest request, Owner owner, HttpCallback done) = 0;
    /// Main thread. The request's callback will not run. A finished or unknown id is ignored.
    virtual void abort(HttpRequestId id) = 0;
};

/// The body of a form: the fields encoded by percentEncodeForm as name=value, joined by "&".
std::string formText(const HttpFormBody& form);

/// Why a request cannot go out, or nothing when it can.
std::optional<std::string> requestProblem(const HttpRequest& request);

/// Gives a reply with an error status (400 and up) and no error text one: its status line when known, such as
/// "HTTP/1.1 404 Not Found", else "HTTP 404".
void failOnErrorStatus(HttpResponse& response, std::string_view statusLine = {});

/// Whether a header of that name is among the headers, without regard to case.
bool hasHeader(const std::vector<HttpHeader>& headers, std::string_view name);

} // namespace korvel
