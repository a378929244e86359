#pragma once
// One HTTP exchange on a libcurl easy handle: what it sends, and the reply as it comes in. Worker thread only.

#include "platform/io/Http.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace korvel {

/// Owns the easy handle and everything libcurl reads from while the request is in flight.
class CurlTransfer {
public:
    /// Redirects are followed up to this many times.
    static constexpr long kMaxRedirects = 10;
    /// A reply body beyond this size ends the exchange with an error rather than exhausting memory.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;

    /// Sets up the exchange; throws std::runtime_error with the reason when it cannot be (an unreadable file part).
    CurlTransfer(HttpRequestId id, Owner owner, const HttpRequest& request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    [[nodiscard]] CURL* easy() const { return m_easy; }
    [[nodiscard]] HttpRequestId id() const { return m_id; }
    [[nodiscard]] Owner owner() const { return m_owner; }

    /// The reply, once libcurl reports the exchange done with this result.
    HttpResponse finish(CURLcode result);

private:
    void release();
    void setBody(const HttpRequest& request);
    void setMultipart(const HttpMultipartBody& body);
    void addHeader(const std::string& line);
    void setContentType(const HttpRequest& request, const std::string& type);

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);

    HttpRequestId m_id;
    Owner m_owner;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    curl_mime* m_mime = nullptr;
    std::string m_sent;
    char m_errorText[CURL_ERROR_SIZE] = {};
    std::string m_statusLine;
    bool m_tooLarge = false;
    HttpResponse m_response;
};

} // namespace korvel
