#pragma once
// Analytics and remote configuration. Events logged while no instance exists are dropped; with an instance they
// wait in its queue until the analytics client is ready.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class FIRhelper : public Component {
public:
    using Params = std::map<std::string, std::string>;
    struct QueuedEvent {
        std::string name;
        std::optional<Params> params;
    };

    static Handle<FIRhelper> Instance;

    /// Never fails toward the caller.
    static void logEvent(std::string_view eventName, std::optional<Params> params = std::nullopt);
    static void checkGroupTier(std::string_view countrycode);
    void checkcounty();
    [[nodiscard]] static std::string getAdformatAdmob(int adKind);
    [[nodiscard]] static std::string getAdsourceAdmob(const std::optional<std::string>& source);
    static void logEventAdsPaidAdmob(std::string_view placement, std::string_view adformat, std::string_view adSource,
                                     std::string_view adunitId, std::int64_t vaMicros, std::int64_t originVaM,
                                     std::string_view currencyCode);

    /// The app-open skip code; a scene setting that no code writes.
    std::uint8_t isAdSkip = 0;

    [[nodiscard]] const std::vector<QueuedEvent>& queuedEvents() const { return m_queued; }

protected:
    void onCreate() override;

private:
    std::vector<QueuedEvent> m_queued;
};

} // namespace korvel
