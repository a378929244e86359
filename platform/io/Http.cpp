/*
 * Holds the rules for HTTP records that need no connection: checking a request before it goes out,
 * encoding a form, finding headers and turning an error status into error text. The functions keep
 * no state, and header names and schemes are compared through one shared helper.
 */
#include "platform/io/Http.h"

#include "platform/core/Encoding.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvel {
namespace {

// Folds only ASCII letters, whatever the locale; texts of different length are unequal.
bool sameLetters(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool breaksLine(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool hasBody(const HttpBody& body) {
    return !std::holds_alternative<HttpNoBody>(body);
}

} // namespace

std::optional<std::string_view> HttpResponse::header(std::string_view name) const {
    for (const auto& header : headers) {
        // The view points into this response's headers, so it must not outlive them.
        if (sameLetters(header.name, name)) return header.value;
    }
    return std::nullopt;
}

std::string formText(const HttpFormBody& form) {
    std::string out;
    for (const auto& [name, value] : form.fields) {
        // Fields a=1 and b=2 give "a=1&b=2"; no fields give an empty string.
        if (!out.empty()) out += '&';
        out += percentEncodeForm(name);
        out += '=';
        out += percentEncodeForm(value);
    }
    return out;
}

std::optional<std::string> requestProblem(const HttpRequest& request) {
    const auto schemeEnd = request.url.find("://");
    // Without "://" the scheme stays empty and is refused below.
    const std::string_view scheme =
        schemeEnd == std::string::npos ? std::string_view() : std::string_view(request.url).substr(0, schemeEnd);
    if (!sameLetters(scheme, "http") && !sameLetters(scheme, "https")) {
        return fmt::format("only http and https addresses can be requested, not \"{}\"", request.url);
    }
    if (breaksLine(request.url)) return std::string("the address holds a line break");
    for (const auto& header : request.headers) {
        if (header.name.empty() || header.name.find(':') != std::string::npos || breaksLine(header.name) ||
            breaksLine(header.value)) {
            return fmt::format("bad request header \"{}\"", header.name);
        }
    }
    // The body's type decides, not its size: even a form without fields is refused on a GET.
    if (request.method == HttpMethod::Get && hasBody(request.body)) return std::string("a GET carries no body");
    return std::nullopt;
}

void failOnErrorStatus(HttpResponse& response, std::string_view statusLine) {
    // An earlier error text is kept, and a status below 400, including 0, adds none.
    if (response.status < 400 || !response.error.empty()) return;
    response.error = statusLine.empty() ? fmt::format("HTTP {}", response.status) : std::string(statusLine);
}

bool hasHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& header) { return sameLetters(header.name, name); });
}

} // namespace korvel
