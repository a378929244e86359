/*
 * Answers save and leaderboard requests from an in-memory list that starts with generated sample
 * players. A request's fields are read from its query string, a save replaces or adds one record,
 * and the ranking is sorted afresh from the list for each reply. The mutex is taken in the public
 * methods, and the private ranking code relies on its caller holding it.
 */
#include "platform/standins/StandinGameServer.h"

#include "platform/core/Encoding.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace korvel {

// The first pair with the name wins, and only its first '=' splits, so "a=b=c" gives "b=c" for
// "a". A missing name and an undecodable value both give an empty string.
std::string queryValue(const std::string& query, const std::string& name) {
    for (const auto& pair : split(query, '&')) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos || pair.substr(0, equals) != name) continue;
        return percentDecode(pair.substr(equals + 1), PlusSign::MeansSpace).value_or("");
    }
    return {};
}

namespace {

std::vector<StandinGameServer::Record> sampleRecords() {
    const char* names[] = {"Mira", "Tomas", "Aiko",  "Lena", "Ravi", "Noor",  "Elif", "Jonas", "Sofia", "Kwame",
                           "Yuki", "Marta", "Idris", "Chen", "Olga", "Diego", "Hana", "Pavel", "Ines",  "Arjun"};
    const char* countries[] = {"us", "vn", "de", "jp", "in", "br", "fr", "gb", "tr", "kr"};
    std::vector<StandinGameServer::Record> records;
    // Nothing here is random, so each run starts from the same list. Levels fall from 60 to 21
    // without repeats; money stays within 500 to 25499, as for i = 4, where 31676 % 25000 + 500 is
    // 7176.
    for (int i = 0; i < 40; ++i) {
        records.push_back(
            {"sample-" + std::to_string(i), names[i % 20], countries[(i * 3) % 10], (i * 7919) % 25000 + 500, 60 - i});
    }
    return records;
}

// Equal records must compare false both ways, as the sort requires.
bool ranksBefore(const StandinGameServer::Record& a, const StandinGameServer::Record& b) {
    if (a.level != b.level) return a.level > b.level;
    return a.money > b.money;
}

ServerReply json(std::string body) {
    return {.status = 200, .body = std::move(body), .headers = {{"Content-Type", "application/json"}}};
}

} // namespace

StandinGameServer::StandinGameServer() : m_records(sampleRecords()) {}

std::vector<StandinGameServer::Record> StandinGameServer::records() const {
    std::lock_guard lock(m_mutex);
    return m_records;
}

// Call with m_mutex held: it isn't recursive, so locking again here would hang.
std::string StandinGameServer::leaderboard(const std::string& userId, const std::string& country, int page,
                                           bool countryOnly) const {
    std::vector<Record> world = m_records;
    // The stable sort leaves players with equal level and money in the order they were stored.
    std::stable_sort(world.begin(), world.end(), ranksBefore);
    std::vector<Record> local;
    // Copied from the sorted list, so the country list needs no sort of its own.
    std::copy_if(world.begin(), world.end(), std::back_inserter(local),
                 [&](const Record& record) { return record.country == country; });
    // Ranks count from 1; 0 means the player isn't in that list.
    auto rankIn = [&](const std::vector<Record>& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].userId == userId) return static_cast<int>(i) + 1;
        return 0;
    };
    auto reply = JsonValue::object();
    reply.set("status", 1);
    reply.set("top_global", rankIn(world));
    reply.set("top_country", rankIn(local));
    auto& data = reply.set("data", JsonValue::array());
    const auto& shown = countryOnly ? local : world;
    // Page 1 covers indexes 20 to 39, whose "top" values are 21 to 40. A negative page counts as
    // 0, and one past the end gives an empty "data" array.
    const std::size_t first = static_cast<std::size_t>(std::max(page, 0)) * kPageSize;
    for (std::size_t i = first; i < shown.size() && i < first + kPageSize; ++i) {
        auto entry = JsonValue::object();
        entry.set("userId", shown[i].userId);
        entry.set("name", shown[i].name);
        entry.set("country", shown[i].country);
        entry.set("money", shown[i].money);
        entry.set("level", shown[i].level);
        entry.set("top", static_cast<int>(i) + 1);
        data.push(std::move(entry));
    }
    return reply.dump();
}

ServerReply StandinGameServer::handle(const ServerRequest& request) {
    std::lock_guard lock(m_mutex);
    if (request.method != "POST") return {.status = 405, .body = "POST only"};
    const auto user = queryValue(request.query, "userid");
    const auto page = parseInt(queryValue(request.query, "page")).value_or(0);
    auto country = queryValue(request.query, "country");
    if (request.path == "/api/velmora/savedata") {
        // Money or level that is missing or not a number is saved as 0.
        Record saved{user, queryValue(request.query, "name"), country,
                     parseInt(queryValue(request.query, "money")).value_or(0),
                     parseInt(queryValue(request.query, "level")).value_or(0)};
        auto found = std::find_if(m_records.begin(), m_records.end(),
                                  [&](const Record& record) { return record.userId == user; });
        if (user.empty()) return json(R"({"status":0})");
        // The new save replaces the whole record, even when its level or money is lower.
        if (found != m_records.end())
            *found = saved;
        else
            m_records.push_back(saved);
        return json(leaderboard(user, country, 0, false));
    }
    if (request.path == "/api/velmora/leaderboard") return json(leaderboard(user, country, page, false));
    if (request.path == "/api/velmora/leaderboard_country") return json(leaderboard(user, country, page, true));
    return {.status = 404, .body = "no such endpoint"};
}

} // namespace korvel
