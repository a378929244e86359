#pragma once
// Steps 2 to 9 of the configuration parse: media-source names, the ads configuration by region and campaign, ad-unit
// ids and placements, floor lists and the A/B-test keys. Each step reads one remote value; an empty one is "not
// set". A bad value raises ConfigError, which ends the whole parse.

#include "sdk/services/ObjectAdsCf.h"
#include "sdk/services/RemoteValues.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

class RemoteConfigParser {
public:
    explicit RemoteConfigParser(RemoteText remote) : m_remote(std::move(remote)) {}

    void parseMediaSources();
    void parseRegions();
    void parseRegions2();
    void parseDefaultIds();
    void parsePlacements();
    void parseFloors(std::string_view key, bool yandex);
    void parseABTestKeys();
    /// Whether any step marked the ads configuration as changed.
    [[nodiscard]] bool changed() const { return m_changed; }

private:
    /// The live configuration, or a scratch one without the ads controller, so that rows with a stored copy still
    /// store it.
    ObjectAdsCf& live();
    /// The live configuration and every parked private copy: what the later steps write must reach both, or a
    /// later campaign match would copy stale values back.
    std::vector<ObjectAdsCf*> targets();

    RemoteText m_remote;
    bool m_changed = false;
    std::unique_ptr<ObjectAdsCf> m_scratch;
};

} // namespace korvel
