#pragma once
// The region entries of the remote ads configuration that may still match a campaign, in the order the server gave
// them, kept until attribution data arrives and picks one.

#include "sdk/services/ObjectAdsCf.h"

#include <memory>
#include <string>
#include <vector>

namespace korvel {

/// One parked entry: its own copy, or (for an entry that already matched) a mark that it is the live
/// configuration itself, which it does not own.
struct RegionWaitEntry {
    std::string key;
    std::shared_ptr<ObjectAdsCf> own;

    [[nodiscard]] bool isLive() const { return own == nullptr; }
    /// The entry's configuration: its own copy, or the live one given.
    [[nodiscard]] ObjectAdsCf* config(ObjectAdsCf* live) const { return own ? own.get() : live; }
};

using RegionWaitList = std::vector<RegionWaitEntry>;

} // namespace korvel
