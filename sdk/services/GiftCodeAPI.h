#pragma once
// The gift-code endpoint of an older server interface: it posts to an empty address and ignores the code. Nothing
// calls it.

#include "sdk/services/BaseApi.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

struct GiftCodeRewardOb {
    int amount = 0;
    int type = 0;
};

struct GiftCodeOb {
    std::string message;
    std::vector<GiftCodeRewardOb> rewards;
    int status = 0;

    /// Walks the rewards; grants nothing in this build.
    void RcvReward() const {
        for ([[maybe_unused]] const auto& reward : rewards) {
        }
    }
    /// Nothing for a JSON null; throws for a text that is not such a record.
    static std::optional<GiftCodeOb> decode(const std::string& text);
};

class GiftCodeAPI final : public SingleTonApi<GiftCodeAPI, GiftCodeOb> {
public:
    void check(const std::string& code, std::function<void(std::optional<GiftCodeOb>)> cb);
    void OnError(std::int64_t idRequest, const std::string& error) override;
    void Process(std::int64_t idRequest, std::optional<GiftCodeOb> data) override;
};

} // namespace korvel
