#pragma once
// The remote-configuration service as the SDK reaches it: a dependency check, one fetch, activation and the values.
// Every answer comes later on the main thread, never inside the call, and only while its owner lives.

#include "platform/core/Handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace korvel {

enum class FetchStatus { Success, Failure, Pending };

/// The status names the log lines carry.
[[nodiscard]] std::string_view fetchStatusName(FetchStatus status);

class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    /// Answers whether the service can be used and, when not, the status name.
    virtual void checkDependencies(Owner owner, std::function<void(bool available, std::string status)> done) = 0;
    /// A cache expiration of 0 always asks the server. The answer says whether the task completed.
    virtual void fetch(double cacheExpirationSeconds, Owner owner, std::function<void(bool completed)> done) = 0;
    [[nodiscard]] virtual FetchStatus lastFetchStatus() const = 0;
    /// Makes the fetched values current; the answer says whether anything changed.
    virtual void activate(Owner owner, std::function<void(bool changed)> done) = 0;
    /// The active value's text; empty for a key the server does not hold.
    [[nodiscard]] virtual std::string getString(std::string_view key) const = 0;

    /// The installed client, or nullptr. Main thread.
    static RemoteConfigClient* current();
    static void install(RemoteConfigClient* client);
};

} // namespace korvel
