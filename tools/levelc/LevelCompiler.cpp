#include "tools/levelc/LevelCompiler.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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
// The heading snaps when the runner enters a corner, and a box bounce carries it about 5 units back: corners closer
// than this, or a box this close after one, send the runner off the road.
constexpr float kCornerSpacing = 15;
constexpr float kBoxAfterCorner = 6;
// A chunk's ends meet other chunks' corners, so each end keeps half the spacing.
constexpr float kChunkEndToCorner = kCornerSpacing / 2;
// A continue gives 50 notes, 20 units of flight; a gap must leave room to land.
constexpr float kLongestGap = 14;
constexpr float kRoadBeforeFirstGap = 10;
// The pit under a gap: a kill zone below the decks, a little longer than the gap.
constexpr float kPitDepth = -4.5f;
constexpr float kPitOverhang = 2;
// Under the whole map lies one more, so that a runner who leaves the road anywhere dies instead of falling forever.
constexpr float kFloorDepth = -5.5f;
constexpr float kFloorMargin = 30;
constexpr float kPitWidth = 14; // the pit template's size across the road and its height
constexpr float kPitHeight = 3;
// The heading snaps when the capsule's front touches the turn trigger; set that far past the corner's middle, the
// runner is then on the new centre line.
constexpr float kTurnTriggerAhead = 0.35f + 0.15f;

// The six kinds of troll trap, in the order of their type numbers.
constexpr const char* kTrollTypes[] = {"WallUp", "WallDown", "RunHug", "DeadByMoney", "Boom", "UpSpeed"};
// What the runner bounces off: none may stand just after a corner.
constexpr std::string_view kBoxLike[] = {"Box", "SwitchWall", "Troll_WallUp", "Troll_WallDown", "Troll_RunHug"};

// What throws the runner up, and how far along the road it comes down: no corner may lie under that flight.
struct Launcher {
    std::string_view name;
    float carries;
};
constexpr Launcher kLaunchers[] = {{"JumpPad", 20}, {"SlideBar", 10}};

// The endings other than the ramp: the record, and how far before the finish it stands.
struct Ending {
    std::string_view word;
    std::string_view templ;
    float before;
};
constexpr Ending kEndings[] = {{"fight", "FightArena", 20}, {"gate", "ReviewGate", 10}};

enum class Kind { Level, Chunk, ChunkStart, ChunkFinish };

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
    r["rotY"] = round3(std::fmod(yaw + 720, 360));
    r["rotZ"] = 0;
    r["scaX"] = round3(scale.x);
    r["scaY"] = round3(scale.y);
    r["scaZ"] = round3(scale.z);
    return r;
}

class Compiler {
public:
    explicit Compiler(const Options& options) : m_options(options) {}

    std::string run(std::string_view source) {
        std::istringstream lines{std::string(source)};
        std::string line;
        while (std::getline(lines, line)) {
            ++m_line;
            if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string word; words >> word;) w.push_back(word);
            if (w.empty()) continue;
            if (w[0] == "normal:" || w[0] == "troll:") {
                const bool troll = w[0] == "troll:";
                w.erase(w.begin());
                if (w.empty()) fail("a variant mark needs a command after it");
                if (troll != (m_options.variant == Variant::Troll)) continue;
            }
            if (!m_begun) begin(w);
            if (!w.empty()) command(w);
        }
        if (!m_begun) {
            std::vector<std::string> none;
            begin(none);
        }
        end();
        floor();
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

    // The first command may say what the source is; a level lays the road behind the start.
    void begin(std::vector<std::string>& w) {
        m_begun = true;
        if (!w.empty() && w[0] == "chunk") {
            if (w.size() == 1)
                m_kind = Kind::Chunk;
            else if (w[1] == "start")
                m_kind = Kind::ChunkStart;
            else if (w[1] == "finish")
                m_kind = Kind::ChunkFinish;
            else
                fail(fmt::format("a chunk is plain, 'start' or 'finish', not '{}'", w[1]));
            w.clear();
        }
        if (m_kind == Kind::Level || m_kind == Kind::ChunkStart) lay("Ground", {0, 0, -kBehindStart / 2}, 0, {1, 1, 1});
        if (m_kind == Kind::Chunk || m_kind == Kind::ChunkFinish) m_lastCorner = 0, m_chunkEntry = true;
    }

    void end() {
        switch (m_kind) {
        case Kind::Level:
        case Kind::ChunkFinish:
            if (!m_finished) fail("the level has no finish");
            break;
        case Kind::Chunk:
            if (!m_exited) fail("the chunk has no exit");
            break;
        case Kind::ChunkStart: break;
        }
    }

    void floor() {
        float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
        for (const auto* list : {&m_objects, &m_doors, &m_trolls})
            for (const Json& r : *list) {
                minX = std::min(minX, r["posX"].get<float>()), maxX = std::max(maxX, r["posX"].get<float>());
                minZ = std::min(minZ, r["posZ"].get<float>()), maxZ = std::max(maxZ, r["posZ"].get<float>());
            }
        const Vec at{(minX + maxX) / 2, kFloorDepth, (minZ + maxZ) / 2};
        lay("Pit", at, 0,
            {(maxX - minX + 2 * kFloorMargin) / kPitWidth, 1 / kPitHeight, maxZ - minZ + 2 * kFloorMargin});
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
    void check(const std::string& templ) const {
        if (m_options.knows && !m_options.knows(templ)) fail(fmt::format("unknown template '{}'", templ));
    }
    void lay(const std::string& templ, Vec at, float yaw, Vec scale) {
        check(templ);
        m_objects.push_back(record(named(templ), at, yaw, scale));
    }

    void command(const std::vector<std::string>& w) {
        if (m_finished || m_exited) fail("nothing may follow the end of the route");
        const std::string& verb = w[0];
        if (verb == "straight") return segment(number(w, 1), false);
        if (verb == "gap") return segment(number(w, 1), true);
        if (verb == "turn") return turn(w);
        if (verb == "finish") return finish(w);
        if (verb == "exit") return exit();
        if (std::isdigit(static_cast<unsigned char>(verb[0])) || verb[0] == '.') return item(w);
        fail(fmt::format("unknown command '{}'", verb));
    }

    void requireStraight(const char* what) const {
        if (m_segment == Segment::None) fail(fmt::format("{} must end a straight", what));
        if (m_segment == Segment::Gap) fail(fmt::format("{} cannot end a gap: the runner needs road to land", what));
    }

    void segment(float length, bool gap) {
        if (length <= 0) fail("a length must be above 0");
        if (m_kind == Kind::ChunkStart) fail("the start chunk holds only the road behind the origin");
        if (gap) {
            if (m_segment == Segment::Gap) fail("two gaps in a row: put road between them");
            if (length > kLongestGap) fail(fmt::format("a gap of {} is longer than {}", length, kLongestGap));
            if (m_travelled < kRoadBeforeFirstGap)
                fail(fmt::format("a gap needs {} units of road before it, so it is safe as a start",
                                 kRoadBeforeFirstGap));
        }
        m_start = m_cursor;
        m_length = length;
        m_segment = gap ? Segment::Gap : Segment::Straight;
        m_sinceCorner = m_cornerAtSegment ? 0 : m_sinceCorner + m_lastLength;
        m_cornerAtSegment = false;
        if (gap) {
            lay("Pit", along(m_start, length / 2, 0, kPitDepth), m_yaw, {1, 1, length + 2 * kPitOverhang});
        } else {
            pieces("Ground", 0, length, 0);
        }
        m_cursor = along(m_start, length, 0, 0);
        m_travelled += length;
        m_lastLength = length;
    }

    void corner(const char* what) {
        const float at = m_travelled + kCornerHalf;
        if (m_lastCorner >= 0) {
            const float spacing = m_chunkEntry ? kChunkEndToCorner : kCornerSpacing;
            if (at - m_lastCorner < spacing)
                fail(fmt::format("{} is {} from the last corner{}; keep {} apart", what, at - m_lastCorner,
                                 m_chunkEntry ? " (the chunk's entry)" : "", spacing));
        }
        m_chunkEntry = false;
        m_lastCorner = at;
        for (const auto& [name, landsAt] : m_flights)
            if (landsAt > at - kCornerHalf)
                fail(fmt::format("{} lies under the flight from the {}: it lands at {}, past the corner at {}", what,
                                 name, landsAt, at));
    }

    void turn(const std::vector<std::string>& w) {
        if (w.size() < 2 || (w[1] != "left" && w[1] != "right")) fail("say 'turn left' or 'turn right'");
        requireStraight("a turn");
        corner("this corner");
        const bool right = w[1] == "right";
        const Vec at = along(m_cursor, kCornerHalf, 0, 0);
        // The corner's kerbs close its outer side; a left turn shows it turned a quarter.
        lay("Rotate", at, right ? m_yaw : m_yaw + 90, {1, 1, 1});
        lay(right ? "TurnRight" : "TurnLeft", along(at, kTurnTriggerAhead, 0, 0), m_yaw, {1, 1, 1});
        m_yaw += right ? 90 : -90;
        m_netTurn += right ? 1 : -1;
        m_cursor = along(at, kCornerHalf, 0, 0);
        m_travelled += 2 * kCornerHalf;
        m_segment = Segment::None;
        m_cornerAtSegment = true;
    }

    void finish(const std::vector<std::string>& w) {
        if (m_kind == Kind::Chunk || m_kind == Kind::ChunkStart)
            fail("only a level or the finish chunk ends in a finish");
        requireStraight("the finish");
        if (w.size() > 1) ending(w[1]);
        const float at = m_travelled;
        if (m_lastCorner >= 0 && at - m_lastCorner < (m_chunkEntry ? kChunkEndToCorner : kCornerSpacing))
            fail(fmt::format("the finish is {} from the last corner; keep {} apart", at - m_lastCorner,
                             m_chunkEntry ? kChunkEndToCorner : kCornerSpacing));
        // The finish scene's endings and the fight are staged for a runner heading +Z, as it starts.
        if (m_netTurn % 4 != 0) fail("the finish must head the way the level starts: let its corners cancel out");
        lay("IsWin", m_cursor, m_yaw, {1, 1, 1});
        lay("SUPERFINISH", m_cursor, m_yaw, {1, 1, 1});
        m_finished = true;
    }

    // A fight or the review gate stands on the last straight before the ramp, on clear road.
    void ending(const std::string& kind) {
        const auto* at =
            std::find_if(std::begin(kEndings), std::end(kEndings), [&](const Ending& e) { return e.word == kind; });
        if (at == std::end(kEndings)) fail(fmt::format("a finish is plain, 'fight' or 'gate', not '{}'", kind));
        const float clear = at->before + 2;
        if (m_length < clear) fail(fmt::format("a {} needs {} units of straight before the finish", kind, clear));
        for (const auto* list : {&m_objects, &m_doors, &m_trolls})
            for (const Json& r : *list) {
                const std::string name = r["nameObject"];
                if (name.starts_with("Ground") || name.starts_with("Pit")) continue;
                const float off =
                    std::abs(r["posX"].get<float>() - m_cursor.x) + std::abs(r["posZ"].get<float>() - m_cursor.z);
                if (off < clear)
                    fail(
                        fmt::format("{} stands where the {} is held: keep the last {} units clear", name, kind, clear));
            }
        lay(std::string(at->templ), along(m_cursor, -at->before, 0, 0), m_yaw, {1, 1, 1});
    }

    void exit() {
        if (m_kind != Kind::Chunk) fail("only a chunk has an exit");
        requireStraight("the exit");
        if (m_netTurn != 0) fail("the chunk's corners must cancel out, so that chunks never cross");
        if (m_lastCorner > 0 && m_travelled - m_lastCorner < kChunkEndToCorner)
            fail(fmt::format("the exit is {} from the last corner; keep {}", m_travelled - m_lastCorner,
                             kChunkEndToCorner));
        lay("Stage", m_cursor, m_yaw, {1, 1, 1});
        m_exited = true;
    }

    void item(const std::vector<std::string>& w) {
        if (m_segment == Segment::None) fail("an object must follow a straight or a gap");
        const float distance = number(w, 0);
        if (w.size() < 2) fail("an object needs a template name");
        if (distance < 0 || distance > m_length)
            fail(fmt::format("{} lies outside the stretch of {}", distance, m_length));
        std::string templ = w[1];
        std::size_t i = 2;
        std::string label;
        int trollType = -1;
        bool armed = false;
        float deck = 0;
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
        } else if (templ == "deck") {
            deck = number(w, 2);
            templ = "GroundHigh";
            i = 3;
        }
        check(templ);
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
        const float last = distance + step * static_cast<float>(count - 1);
        if (last > m_length + 0.01f) fail(fmt::format("the row ends at {}, past the stretch of {}", last, m_length));
        if (m_segment == Segment::Gap && up <= 0 && deck <= 0) fail("over a gap an object needs 'up'");
        if (std::find(std::begin(kBoxLike), std::end(kBoxLike), templ) != std::end(kBoxLike) &&
            m_sinceCorner + kCornerHalf + distance < kBoxAfterCorner && m_lastCorner >= 0 && !m_chunkEntry)
            fail(fmt::format("a {} {} after a corner: the bounce throws the runner back into it", templ,
                             m_sinceCorner + kCornerHalf + distance));
        if (deck > 0) return raise(distance, deck, up);
        for (const Launcher& launcher : kLaunchers)
            if (templ == launcher.name)
                m_flights.emplace_back(templ, m_travelled - m_length + distance + launcher.carries);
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

    // A raised deck, a high lane over the road: under it the runner must still fit.
    void raise(float from, float length, float up) {
        constexpr float kHeadroom = 3.5f;
        if (up < kHeadroom) fail(fmt::format("a deck lower than {} leaves no room under it", kHeadroom));
        if (from + length > m_length + 0.01f) fail("the deck runs past its stretch");
        pieces("GroundHigh", from, length, up);
    }

    // Whole pieces from `from` along the stretch, and a shortened last one.
    void pieces(const std::string& templ, float from, float length, float up) {
        const int whole = static_cast<int>(length / kPiece);
        for (int k = 0; k < whole; ++k)
            lay(templ, along(m_start, from + kPiece * static_cast<float>(k) + kPiece / 2, 0, up), m_yaw, {1, 1, 1});
        if (const float rest = length - kPiece * static_cast<float>(whole); rest > 0.01f)
            lay(templ, along(m_start, from + kPiece * static_cast<float>(whole) + rest / 2, 0, up), m_yaw,
                {1, 1, rest / kPiece});
    }

    enum class Segment { None, Straight, Gap };

    const Options& m_options;
    Kind m_kind = Kind::Level;
    bool m_begun = false;
    int m_line = 0;
    Vec m_cursor{};
    Vec m_start{};
    float m_length = 0;
    float m_lastLength = 0;
    float m_yaw = 0;
    int m_netTurn = 0;
    float m_travelled = 0;
    float m_lastCorner = -1; // route distance of the last corner, -1 before the first
    float m_sinceCorner = 0; // route distance from the last corner to the start of this stretch, less the corner
    bool m_cornerAtSegment = false;
    bool m_chunkEntry = false; // the last "corner" is the chunk's entry
    Segment m_segment = Segment::None;
    bool m_finished = false;
    bool m_exited = false;
    std::map<std::string, int> m_counts;
    std::vector<std::pair<std::string, float>> m_flights; // launchers met, and the route distance where they land
    std::vector<Json> m_objects, m_doors, m_trolls;
};

} // namespace

std::string compile(std::string_view source, const Options& options) {
    return Compiler(options).run(source);
}

} // namespace velmora::levelc
