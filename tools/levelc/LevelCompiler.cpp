#include "tools/levelc/LevelCompiler.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace velmora::levelc {

namespace {

using Json = nlohmann::ordered_json;

constexpr float kPiece = 10;       // length of one road piece
constexpr float kCornerHalf = 3;   // half the side of a corner piece
constexpr float kBehindStart = 10; // road laid behind the start

// The six kinds of troll trap, in the order of their type numbers.
constexpr const char* kTrollTypes[] = {"WallUp", "WallDown", "RunHug", "DeadByMoney", "Boom", "UpSpeed"};

struct Vec {
    float x = 0, y = 0, z = 0;
};

float round3(float value) {
    return std::round(value * 1000) / 1000;
}

Json record(const std::string& name, Vec at, float yaw, Vec scale) {
    Json r;
    r["nameObject"] = name;
    r["posX"] = round3(at.x);
    r["posY"] = round3(at.y);
    r["posZ"] = round3(at.z);
    r["rotX"] = 0;
    r["rotY"] = round3(std::fmod(yaw + 360, 360));
    r["rotZ"] = 0;
    r["scaX"] = round3(scale.x);
    r["scaY"] = round3(scale.y);
    r["scaZ"] = round3(scale.z);
    return r;
}

class Compiler {
public:
    std::string run(std::string_view source) {
        lay("Ground", {0, 0, -kBehindStart / 2}, 0, {1, 1, 1});
        std::istringstream lines{std::string(source)};
        std::string line;
        while (std::getline(lines, line)) {
            ++m_line;
            if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string word; words >> word;) w.push_back(word);
            if (!w.empty()) command(w);
        }
        if (!m_finished) fail("the level has no finish");
        Json map;
        map["m_ListObjects"] = texts(m_objects);
        map["m_ListDoor"] = texts(m_doors);
        map["m_ListTrollItem"] = texts(m_trolls);
        return map.dump(1) + "\n";
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw SourceError(fmt::format("line {}: {}", m_line, why)); }

    static Json texts(const std::vector<Json>& records) {
        Json list = Json::array();
        for (const Json& r : records) list.push_back(r.dump());
        return list;
    }

    float number(const std::vector<std::string>& w, std::size_t i) const {
        if (i >= w.size()) fail(fmt::format("a number is missing after '{}'", w[i - 1]));
        float value = 0;
        const char* begin = w[i].data();
        const auto [end, error] = std::from_chars(begin, begin + w[i].size(), value);
        if (error != std::errc() || end != begin + w[i].size()) fail(fmt::format("'{}' is not a number", w[i]));
        return value;
    }

    /// The heading as a unit vector; yaw 0 is +Z and 90 is +X.
    Vec heading() const {
        const float r = m_yaw * 3.14159265f / 180;
        return {std::round(std::sin(r)), 0, std::round(std::cos(r))};
    }
    Vec along(Vec from, float distance, float side, float up) const {
        const Vec h = heading();
        const Vec right{h.z, 0, -h.x};
        return {from.x + h.x * distance + right.x * side, from.y + up, from.z + h.z * distance + right.z * side};
    }

    std::string named(const std::string& templ) {
        const int n = m_counts[templ]++;
        return n == 0 ? templ : fmt::format("{} ({})", templ, n);
    }
    void lay(const std::string& templ, Vec at, float yaw, Vec scale) {
        m_objects.push_back(record(named(templ), at, yaw, scale));
    }

    void command(const std::vector<std::string>& w) {
        if (m_finished) fail("nothing may follow the finish");
        const std::string& verb = w[0];
        if (verb == "straight") return straight(number(w, 1));
        if (verb == "turn") return turn(w);
        if (verb == "finish") return finish();
        if (std::isdigit(static_cast<unsigned char>(verb[0])) || verb[0] == '.') return item(w);
        fail(fmt::format("unknown command '{}'", verb));
    }

    void straight(float length) {
        if (length <= 0) fail("a straight needs a length above 0");
        m_start = m_cursor;
        m_length = length;
        m_inStraight = true;
        const int whole = static_cast<int>(length / kPiece);
        for (int k = 0; k < whole; ++k)
            lay("Ground", along(m_start, kPiece * static_cast<float>(k) + kPiece / 2, 0, 0), m_yaw, {1, 1, 1});
        if (const float rest = length - kPiece * static_cast<float>(whole); rest > 0.01f)
            lay("Ground", along(m_start, kPiece * static_cast<float>(whole) + rest / 2, 0, 0), m_yaw,
                {1, 1, rest / kPiece});
        m_cursor = along(m_start, length, 0, 0);
    }

    void turn(const std::vector<std::string>& w) {
        if (w.size() < 2 || (w[1] != "left" && w[1] != "right")) fail("say 'turn left' or 'turn right'");
        if (!m_inStraight) fail("a turn must end a straight");
        const bool right = w[1] == "right";
        const Vec corner = along(m_cursor, kCornerHalf, 0, 0);
        // The corner's kerbs close its outer side; a left turn shows it turned a quarter.
        lay("Rotate", corner, right ? m_yaw : m_yaw + 90, {1, 1, 1});
        lay(right ? "TurnRight" : "TurnLeft", corner, m_yaw, {1, 1, 1});
        m_yaw += right ? 90 : -90;
        m_cursor = along(corner, kCornerHalf, 0, 0);
        m_inStraight = false;
    }

    void finish() {
        if (!m_inStraight) fail("the finish must end a straight");
        lay("IsWin", m_cursor, m_yaw, {1, 1, 1});
        lay("SUPERFINISH", m_cursor, m_yaw, {1, 1, 1});
        m_finished = true;
    }

    void item(const std::vector<std::string>& w) {
        if (!m_inStraight) fail("an object must follow a straight");
        const float distance = number(w, 0);
        if (w.size() < 2) fail("an object needs a template name");
        if (distance < 0 || distance > m_length)
            fail(fmt::format("{} lies outside the straight of {}", distance, m_length));
        std::string templ = w[1];
        std::size_t i = 2;
        std::string label;
        int trollType = -1;
        bool armed = false;
        if (templ == "door") {
            if (w.size() < 3) fail("a door needs its kind");
            label = w[2];
            templ = "Door_" + label;
            i = 3;
        } else if (templ == "troll") {
            if (w.size() < 3) fail("a troll trap needs its kind");
            for (int t = 0; t < 6; ++t)
                if (w[2] == kTrollTypes[t]) trollType = t;
            if (trollType < 0) fail(fmt::format("unknown troll trap '{}'", w[2]));
            templ = std::string("Troll_") + w[2];
            i = 3;
        }
        int count = 1;
        float step = 0, side = 0, up = 0, turnBy = 0;
        Vec scale{1, 1, 1};
        while (i < w.size()) {
            const std::string& word = w[i];
            if (word == "row") {
                count = static_cast<int>(number(w, i + 1));
                step = number(w, i + 2);
                if (count < 1) fail("a row needs at least one");
                i += 3;
            } else if (word == "side") {
                side = number(w, ++i), ++i;
            } else if (word == "up") {
                up = number(w, ++i), ++i;
            } else if (word == "turn") {
                turnBy = number(w, ++i), ++i;
            } else if (word == "scale") {
                scale = {number(w, i + 1), number(w, i + 2), number(w, i + 3)};
                i += 4;
            } else if (word == "armed" && trollType >= 0) {
                armed = true, ++i;
            } else {
                fail(fmt::format("unknown word '{}'", word));
            }
        }
        for (int k = 0; k < count; ++k) {
            Json r = record(named(templ), along(m_start, distance + step * static_cast<float>(k), side, up),
                            m_yaw + turnBy, scale);
            if (!label.empty()) {
                r["nameItem"] = label;
                m_doors.push_back(std::move(r));
            } else if (trollType >= 0) {
                r["isTroll"] = armed;
                r["trollType"] = trollType;
                m_trolls.push_back(std::move(r));
            } else {
                m_objects.push_back(std::move(r));
            }
        }
    }

    int m_line = 0;
    Vec m_cursor{};
    Vec m_start{};
    float m_length = 0;
    float m_yaw = 0;
    bool m_inStraight = false;
    bool m_finished = false;
    std::map<std::string, int> m_counts;
    std::vector<Json> m_objects, m_doors, m_trolls;
};

} // namespace

std::string compile(std::string_view source) {
    return Compiler().run(source);
}

} // namespace velmora::levelc
