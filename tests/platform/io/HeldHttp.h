#pragma once
// An HTTP client that holds every request until the test answers it, in any order.

#include "platform/io/Http.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace korvel::testing {

class HeldHttp final : public HttpClient {
public:
    struct Held {
        HttpRequest request;
        HttpCallback done;
    };
    HttpRequestId send(HttpRequest request, Owner, HttpCallback done) override {
        held.push_back({std::move(request), std::move(done)});
        return held.size();
    }
    void abort(HttpRequestId) override {}
    /// Answers the request sent `index`-th, counting from 0.
    void answer(std::size_t index, HttpResponse response) { held.at(index).done(std::move(response)); }

    std::vector<Held> held;
};

} // namespace korvel::testing
