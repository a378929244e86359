/*
 * Checks the HTTP helpers that need no network: the encoding of form text, the check a request
 * must pass before it goes out, and how replies look up headers and turn an error status into an
 * error text. The first two run through tables of inputs with the result expected for each.
 */
#include "platform/io/Http.h"
#include "platform/core/Encoding.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(FormEncoding, KeepsOnlyLettersDigitsAndSevenMarksAndWritesLowerCaseHex) {
    const struct {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"", ""},
        {"aZ09()*-._~", "aZ09()*-._~"},
        {"a b", "a%20b"},
        {"{\"status\":1}", "%7b%22status%22%3a1%7d"},
        {"!#$%&'+,/:;=?@[]", "%21%23%24%25%26%27%2b%2c%2f%3a%3b%3d%3f%40%5b%5d"},
        {std::string("\0\n\x7f", 3), "%00%0a%7f"},
        {"é", "%c3%a9"},
    };
    // Encoding goes byte by byte, not by character: "é" is two bytes in UTF-8 and becomes %c3%a9.
    // The NUL case needs its explicit length of 3, or the string would be empty.
    for (const auto& c : cases) EXPECT_EQ(percentEncodeForm(c.text), c.encoded) << c.text;
    // Names and values are encoded apart, so the "&" in "v&w" becomes %26 and cannot be taken for
    // a separator. An empty value keeps its "=".
    EXPECT_EQ(formText({{{"k 1", "v&w"}, {"e", ""}}}), "k%201=v%26w&e=");
}

TEST(HttpRequestCheck, LetsOnlyWellFormedWebRequestsThrough) {
    // Adds one header to a request that is valid otherwise, so a refusal can only be due to that
    // header.
    auto withHeader = [](std::string name, std::string value) {
        auto request = HttpRequest::get("https://example.test/");
        request.headers.push_back({std::move(name), std::move(value)});
        return request;
    };
    const struct {
        HttpRequest request;
        bool goesOut;
    } cases[] = {
        {HttpRequest::get("http://example.test/a?b=c"), true},
        {HttpRequest::get("HTTPS://example.test/"), true},
        {HttpRequest::post("https://example.test/", HttpRawBody{"x", "text/plain"}), true},
        {withHeader("X-Ok", "fine"), true},
        {HttpRequest::get("file:///etc/passwd"), false},
        {HttpRequest::get("ftp://example.test/"), false},
        {HttpRequest::get("httpx://example.test/"), false},
        {HttpRequest::get("//example.test/"), false},
        {HttpRequest::get("http://example.test/\r\nHost: other"), false},
        {withHeader("X-Bad", "a\r\nX-Injected: 1"), false},
        {withHeader("X:Bad", "a"), false},
        {withHeader("", "a"), false},
        {{.method = HttpMethod::Get, .url = "https://example.test/", .body = HttpRawBody{"x", ""}}, false},
    };
    // requestProblem gives nothing for a request that may go out, hence the negation.
    for (const auto& c : cases) EXPECT_EQ(!requestProblem(c.request), c.goesOut) << c.request.url;
}

TEST(HttpReply, FindsHeadersWithoutRegardToCaseAndNamesErrorStatuses) {
    HttpResponse reply{.status = 404, .headers = {{"Date", "d1"}, {"date", "d2"}}};
    // Both headers match when case is ignored, and the first one in the list wins.
    EXPECT_EQ(reply.header("DATE"), "d1");
    EXPECT_FALSE(reply.header("Age"));
    failOnErrorStatus(reply);
    EXPECT_EQ(reply.error, "HTTP 404");

    // 399 lies just below the 4xx range, so it must not count as an error, even with a status line
    // passed along.
    HttpResponse fine{.status = 399};
    failOnErrorStatus(fine, "HTTP/1.1 399 Odd");
    EXPECT_TRUE(fine.ok());
}

} // namespace
} // namespace korvel
