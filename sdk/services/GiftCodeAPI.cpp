/*
 * Decodes gift-code replies and hands each one to the callback registered for its request. The
 * check method queues the callback first and posts under the id it gets back, so a reply can be
 * matched to its caller. A failed request and a decoded reply both end in deliver, the failure as
 * an empty optional.
 */
#include "sdk/services/GiftCodeAPI.h"

#include "platform/core/Json.h"
#include "sdk/services/ServiceLinks.h"

#include <stdexcept>

namespace korvel {

// A missing field keeps its default, so {"rewards":[{"amount":5}]} yields an empty message, status
// 0 and one reward with amount 5 and type 0.
std::optional<GiftCodeOb> GiftCodeOb::decode(const std::string& text) {
    const auto json = parseJson(text);
    if (!json) throw std::invalid_argument("the reply is not JSON");
    if (json->isNull()) return std::nullopt;
    if (!json->asObject()) throw std::invalid_argument("the reply is not a JSON object");
    GiftCodeOb reply;
    if (const auto* message = json->find("message"); message && message->asString())
        reply.message = *message->asString();
    if (const auto* status = json->find("status")) reply.status = status->toInt32().value_or(0);
    if (const auto* rewards = json->find("rewards"); rewards && rewards->asArray())
        for (const auto& reward : *rewards->asArray()) {
            GiftCodeRewardOb entry;
            if (const auto* amount = reward.find("amount")) entry.amount = amount->toInt32().value_or(0);
            if (const auto* type = reward.find("type")) entry.type = type->toInt32().value_or(0);
            reply.rewards.push_back(entry);
        }
    return reply;
}

void GiftCodeAPI::check(const std::string&, std::function<void(std::optional<GiftCodeOb>)> cb) {
    const auto id = addQueueCallback(ServiceLinks::realTimeMillis(), std::move(cb));
    PostRequest(id, "", -1, false, false);
}

void GiftCodeAPI::OnError(std::int64_t idRequest, const std::string&) {
    deliver(idRequest, std::nullopt);
}

void GiftCodeAPI::Process(std::int64_t idRequest, std::optional<GiftCodeOb> data) {
    deliver(idRequest, std::move(data));
}

} // namespace korvel
