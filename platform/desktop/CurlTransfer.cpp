/*
 * Turns an HttpRequest into a configured libcurl easy handle and gathers the reply while libcurl
 * runs it. The constructor sets options, headers and body; libcurl then calls onHeader and onBody
 * with this object as context, and finish() combines what they collected with the result code. The
 * body text, header list, form parts and error buffer live in the object because libcurl only
 * points at them, so it must stay in place until the handle is cleaned up.
 */
#include "platform/desktop/CurlTransfer.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace korvel {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kFormType = "application/x-www-form-urlencoded";

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) throw std::runtime_error(fmt::format("cannot open the file \"{}\"", path));
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw std::runtime_error(fmt::format("cannot read the file \"{}\"", path));
    return bytes;
}

// "photos/cat.png" gives "cat.png"; a path without a slash comes back whole.
std::string lastComponent(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The result is a view into the given text and lives no longer than it does; text of blanks alone
// gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

CurlTransfer::CurlTransfer(HttpRequestId id, Owner owner, const HttpRequest& request)
    : m_id(id), m_owner(owner), m_easy(curl_easy_init()) {
    if (!m_easy) throw std::runtime_error("libcurl could not start a request");
    // Zero and negative timeouts select the default.
    const double seconds = request.timeoutSeconds > 0 ? request.timeoutSeconds : HttpRequest::kDefaultTimeoutSeconds;

    // Lets the worker get from a finished easy handle back to its transfer.
    curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(m_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorText);
    // Redirects too must stay on the web: never file://, ftp:// or anything else libcurl could speak.
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Rounded up because libcurl takes 0 as no limit: 0.0004 seconds becomes 1 millisecond, not 0.
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(seconds * 1000)));
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name.
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals would reach the game's threads; the threaded resolver needs none.
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // Cleaning up a handle whose name look-up still runs leaves the resolver thread behind instead of waiting for it.
    curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);

    try {
        for (const auto& header : request.headers) addHeader(header.name + ": " + header.value);
        if (request.method == HttpMethod::Post) setBody(request);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle and
        // lists are freed here.
        release();
        throw;
    }
    // Handed over last, since setBody() may add lines and the list has no head until the first
    // one.
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
}

CurlTransfer::~CurlTransfer() {
    release();
}

void CurlTransfer::release() {
    // The easy handle goes first because it still refers to the form parts and the header list.
    // The other two calls accept null, so a half-built transfer can be released too.
    curl_easy_cleanup(m_easy);
    curl_mime_free(m_mime);
    curl_slist_free_all(m_headers);
}

void CurlTransfer::setBody(const HttpRequest& request) {
    // Without this, libcurl holds bodies back for a "100 Continue" that some servers never send.
    addHeader("Expect:");
    if (const auto* multipart = std::get_if<HttpMultipartBody>(&request.body)) {
        setMultipart(*multipart);
        return;
    }
    std::string type;
    // A form without fields leaves both text and type empty, so the POST goes out with a body of 0
    // bytes.
    if (const auto* form = std::get_if<HttpFormBody>(&request.body); form && !form->fields.empty()) {
        m_sent = formText(*form);
        type = kFormType;
    } else if (const auto* raw = std::get_if<HttpRawBody>(&request.body)) {
        m_sent = raw->bytes;
        type = raw->contentType;
    }
    curl_easy_setopt(m_easy, CURLOPT_POST, 1L);
    // The size is given outright because raw bytes may contain zeros. libcurl does not copy
    // POSTFIELDS, which is why the body is kept in m_sent.
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_sent.size()));
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_sent.c_str());
    setContentType(request, type);
}

void CurlTransfer::setContentType(const HttpRequest& request, const std::string& type) {
    // The caller's own Content-Type wins over the one derived from the body.
    if (hasHeader(request.headers, "Content-Type")) return;
    // An empty value removes the form type that libcurl would otherwise add to every POST, even an empty one.
    addHeader(type.empty() ? std::string("Content-Type:") : "Content-Type: " + type);
}

void CurlTransfer::setMultipart(const HttpMultipartBody& body) {
    // Stored in the member at once, so release() frees it when a file part cannot be read. No
    // Content-Type is added for this kind of body, as libcurl writes one with the boundary.
    m_mime = curl_mime_init(m_easy);
    for (const auto& part : body.parts) {
        curl_mimepart* field = curl_mime_addpart(m_mime);
        curl_mime_name(field, part.name.c_str());
        const std::string bytes = part.filePath.empty() ? part.value : readWholeFile(part.filePath);
        // libcurl copies the data, so the local bytes may go at the end of each round.
        curl_mime_data(field, bytes.data(), bytes.size());
        // A file name alone is enough: a part with a value and a fileName is sent as a file.
        const bool isFile = !part.filePath.empty() || !part.fileName.empty();
        if (isFile) {
            const std::string name = part.fileName.empty() ? lastComponent(part.filePath) : part.fileName;
            curl_mime_filename(field, name.c_str());
            curl_mime_type(field, part.contentType.empty() ? "application/octet-stream" : part.contentType.c_str());
        } else if (!part.contentType.empty()) {
            curl_mime_type(field, part.contentType.c_str());
        }
    }
    curl_easy_setopt(m_easy, CURLOPT_MIMEPOST, m_mime);
}

void CurlTransfer::addHeader(const std::string& line) {
    curl_slist* grown = curl_slist_append(m_headers, line.c_str());
    // A failed append leaves the old list intact, so m_headers is replaced only after this check
    // and can still be freed.
    if (!grown) throw std::runtime_error("out of memory for request headers");
    m_headers = grown;
}

HttpResponse CurlTransfer::finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    m_response.status = static_cast<int>(status);
    // Tested first, because a body refused by onBody also reaches here as a general write error,
    // which would hide the real reason.
    if (m_tooLarge) {
        m_response.error = fmt::format("the reply is larger than {} bytes", kMaxBodyBytes);
    } else if (result != CURLE_OK) {
        m_response.error = m_errorText[0] ? std::string(m_errorText) : std::string(curl_easy_strerror(result));
    }
    failOnErrorStatus(m_response, m_statusLine);
    // Moves the reply out, so this is to be called once.
    return std::move(m_response);
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    // Checked before appending: a body of exactly 67108864 bytes passes and one more byte does
    // not. Returning 0 for a chunk that has bytes makes libcurl end the exchange.
    if (transfer.m_response.body.size() + bytes > kMaxBodyBytes) {
        transfer.m_tooLarge = true;
        return 0;
    }
    transfer.m_response.body.append(data, bytes);
    return bytes;
}

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::string_view line = trimmed(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
        // A new reply (after a redirect or a "100 Continue"): only the last one's headers count.
        transfer.m_statusLine = line;
        transfer.m_response.headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits: "X-Time: 10:30" gives "X-Time" and "10:30". The blank line
        // that ends the headers has no colon and is skipped.
        transfer.m_response.headers.push_back(
            {std::string(trimmed(line.substr(0, colon))), std::string(trimmed(line.substr(colon + 1)))});
    }
    // Any other count would make libcurl abort the exchange.
    return size * count;
}

} // namespace korvel
