// The cross-promotion catalogue: promoted games from the remote configuration, kept as JSON text in the
// preferences, rotated over the unclicked ones; and the more-games list handed to the SDK manager.
#include "platform/clients/AttributionClient.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"
#include "sdk/core/CacheFiles.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/PromoGameOb.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/ServiceLinks.h"

#include <stdexcept>

namespace korvel {
namespace {

// 24 hours in milliseconds. It limits taps from the catalogue; taps from native slots are kept
// under another key and are cleared by getGame4Native.
constexpr std::int64_t kClickMemoryMs = 86'400'000;
constexpr std::string_view kThisApp = "com.velmora.doruzivudar3a";
constexpr std::string_view kCampaign = "cross_promo_campaign";
/// Within this long after the run's first choice the native slots keep their current game.
constexpr std::int64_t kNativeKeepMs = 10'000;
constexpr int kNativeHorizontal = 1;

Prefs& prefs() {
    return Prefs::current();
}

/// The "games" array of the stored catalogue; none when it is short, undecodable or of another shape.
std::optional<std::vector<JsonValue>> storedGames() {
    const std::string text = prefs().getString("cf_game_promo", "");
    // Ten characters or fewer counts as no catalogue, which covers the empty text parserPromo
    // writes to discard one. An empty list, {"games":[]}, has 12 characters and comes back as an
    // empty array, so callers must handle both cases.
    if (charCount(text) <= 10) return std::nullopt;
    const auto parsed = parseJson(text);
    const JsonValue* games = parsed ? parsed->find("games") : nullptr;
    const auto* list = games ? games->asArray() : nullptr;
    if (!list) return std::nullopt;
    return *list;
}

// A missing key and a value that is not text both read as empty, so callers need no separate
// check.
std::string textOf(const JsonValue& game, std::string_view key) {
    const JsonValue* value = game.find(key);
    const std::string* text = value ? value->asString() : nullptr;
    return text ? *text : std::string();
}

/// The first address of a game's "icon": the one its button and prefetch look for.
std::string firstIcon(const JsonValue& game) {
    // Relies on split giving at least one piece even for an empty text. "a.png,b.png" gives
    // "a.png".
    return split(textOf(game, "icon"), ',').front();
}

bool iconCached(const std::string& url) {
    if (url.empty()) return false;
    const auto entry = cache::entryOf(ImageLoader::url2nameData(url, 1));
    return entry && cache::exists(*entry);
}

// An empty package has to be excluded first, because a search for empty text succeeds in any
// string and would mark the game as clicked.
bool clicked(const std::string& clicks, const std::string& pkg) {
    return !pkg.empty() && clicks.find(pkg) != std::string::npos;
}

/// A usable entry of the list: an object with a text "pkg". Anything else in the list is skipped.
const std::string* packageOf(const JsonValue& game) {
    // The returned pointer refers into the given game, so it is valid only while that list lives.
    const JsonValue* pkg = game.asObject() ? game.find("pkg") : nullptr;
    return pkg ? pkg->asString() : nullptr;
}

void openPromoGame(const PromoGameOb& game) {
    auto* helper = GameHelper::Instance.tryGet();
    if (!helper) return;
    // A link of ten characters or fewer counts as absent, and the store page of the package is
    // opened instead.
    if (charCount(game.link) > 10)
        helper->gotoLink(game.link);
    else
        helper->gotoStore(game.pkg);
}

/// A tap on a promoted game, from the catalogue or a native slot: the tap is recorded under clicksKey and reported
/// through the attribution service; a tap on the current game (or with none current) clears it and pickNext chooses
/// again, so the tapped game leaves that rotation; then the game opens.
template <class PickNext>
void tapPromoGame(std::string_view clicksKey, std::string_view event, const PromoGameOb& game,
                  std::shared_ptr<PromoGameOb>& current, PickNext pickNext) {
    // Each tap appends ";package,milliseconds". This must come before pickNext, which reads the
    // same key to pass over the tapped game.
    prefs().setString(clicksKey, prefs().getString(clicksKey, "") + ";" + game.pkg + "," +
                                     std::to_string(ServiceLinks::realTimeMillis()));
    FIRhelper::logEvent(event);
    if (auto* client = AttributionClient::current())
        client->attributeAndOpenStore(game.appid, std::string(kCampaign), {{"af_promo_appid", std::string(kThisApp)}});
    // Games are compared by name, since the tapped record may be another object than the current
    // one. Clearing current does not free game, because the callers hold their own shared pointer
    // to it.
    if (!current || current->name == game.name) {
        current.reset();
        pickNext();
    }
    openPromoGame(game);
}

enum class Pictures { Kept, Dropped };

/// A game record from its JSON object; the list of other games shows no promotion pictures, so it drops them.
std::shared_ptr<PromoGameOb> promoRecord(const JsonValue& gameData, Pictures pictures) {
    auto game = std::make_shared<PromoGameOb>();
    game->pkg = textOf(gameData, "pkg");
    game->name = textOf(gameData, "name");
    game->appid = textOf(gameData, "appid");
    game->setImg(textOf(gameData, "icon"));
    game->link = textOf(gameData, "link");
    game->des = textOf(gameData, "des");
    if (pictures == Pictures::Dropped) return game;
    if (gameData.find("ad_h")) game->imgH = textOf(gameData, "ad_h");
    if (gameData.find("ad_v")) game->imgV = textOf(gameData, "ad_v");
    return game;
}

} // namespace

std::shared_ptr<PromoGameOb> FIRhelper::getGameObFromData(const JsonValue& gameData) {
    return promoRecord(gameData, Pictures::Kept);
}

// Keeps returning the same game until something clears gamePromoCurr. Otherwise it takes the
// unclicked game stored as next, or failing that the first unclicked one. When every game has been
// clicked the result is null.
std::shared_ptr<PromoGameOb> FIRhelper::getGamePromo() {
    if (gamePromoCurr) return gamePromoCurr;
    if (charCount(prefs().getString("cf_game_promo", "")) <= 10) {
        gamePromoCurr.reset();
        return nullptr;
    }
    const auto games = storedGames();
    if (!games) return nullptr;
    const std::string clicks = prefs().getString("mem_game_promo_click", "");
    const std::string will = prefs().getString("mem_game_will_promo", "");
    std::shared_ptr<PromoGameOb> fallback;
    const std::size_t count = games->size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string pkg = textOf((*games)[i], "pkg");
        if (clicked(clicks, pkg)) continue;
        // Fewer than five characters means that no next game is stored, so the first unclicked
        // game is taken.
        if (charCount(will) < 5 || will == pkg) {
            gamePromoCurr = getGameObFromData((*games)[i]);
            if (count >= 2)
                for (std::size_t step = 1; step <= count; ++step) {
                    const std::string next = textOf((*games)[(i + step) % count], "pkg");
                    if (!clicked(clicks, next)) {
                        prefs().setString("mem_game_will_promo", next);
                        break;
                    }
                }
            break;
        }
        // Used when the stored next game has been clicked or is no longer listed. Choosing it
        // leaves the stored next package as it was.
        if (!fallback) fallback = getGameObFromData((*games)[i]);
    }
    if (!gamePromoCurr && fallback) gamePromoCurr = fallback;
    if (gamePromoCurr) downLoadIconPromoGame(*games, gamePromoCurr->pkg);
    return gamePromoCurr;
}

std::shared_ptr<PromoGameOb> FIRhelper::nextGamePromo() {
    // Without this reset getGamePromo would return the current game again. With A, B and C
    // unclicked and nothing stored, successive calls give A, B, C and then A.
    gamePromoCurr.reset();
    return getGamePromo();
}

// Requests the missing icons of the given game and the four after it, wrapping round the end.
void FIRhelper::downLoadIconPromoGame(const std::vector<JsonValue>& listmemgames, const std::string& pkgstart) {
    if (listmemgames.empty()) return;
    std::size_t at = 0; // an unlisted package starts at the first game
    for (std::size_t i = 0; i < listmemgames.size(); ++i)
        if (textOf(listmemgames[i], "pkg") == pkgstart) {
            at = i;
            break;
        }
    // Always five steps, so a list of two games is walked A, B, A, B, A. The cache test skips
    // icons that have already arrived.
    for (int n = 0; n < 5; ++n) {
        const std::string url = firstIcon(listmemgames[at]);
        if (!url.empty() && !iconCached(url)) ImageLoader::loadImageTexture(url, 100, 100, nullptr);
        at = (at + 1) % listmemgames.size();
    }
}

// Looks first for an unclicked game whose icon is cached, then for any game with a cached icon. It
// starts no download, so the result is null until an icon has arrived.
std::shared_ptr<PromoGameOb> FIRhelper::getGameHasIcon() const {
    const auto games = storedGames();
    if (!games || games->empty()) return nullptr;
    const std::string clicks = prefs().getString("mem_game_promo_click", "");
    for (const JsonValue& game : *games)
        if (!clicked(clicks, textOf(game, "pkg")) && iconCached(firstIcon(game))) return getGameObFromData(game);
    for (const JsonValue& game : *games)
        if (iconCached(firstIcon(game))) return getGameObFromData(game);
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<PromoGameOb>>> FIRhelper::getListGamePromo(int num) {
    const auto games = storedGames();
    if (!games) return std::nullopt;
    const int count = static_cast<int>(games->size());
    int start = prefs().getInt("mem_idx_promo_ed", 0);
    // The stored position may lie past the end after a shorter catalogue has replaced the old one.
    if (start < 0 || start >= count) start = 0;
    Log::info("korvelsdk: fir getListGamePromo idxproed={}", start);
    std::vector<std::shared_ptr<PromoGameOb>> result;
    // Handled apart because the step below takes a remainder by count. The caller gets an empty
    // list here, not the null that means no catalogue.
    if (count == 0) {
        prefs().setInt("mem_idx_promo_ed", start);
        return result;
    }
    const std::string clicks = prefs().getString("mem_game_promo_click", "");
    std::vector<std::shared_ptr<PromoGameOb>> clickedGames;
    int at = start;
    // Clicked games are set aside and do not count towards num, so the walk goes on until num
    // unclicked games are found or each game has been seen once.
    for (int looked = 0; looked < count && static_cast<int>(result.size()) < num; ++looked) {
        const JsonValue& data = (*games)[static_cast<std::size_t>(at)];
        auto game = promoRecord(data, Pictures::Dropped);
        (clicked(clicks, game->pkg) ? clickedGames : result).push_back(game);
        at = (at + 1) % count;
    }
    // The next call continues here: with five games, start 3, num 2 and no clicks, it returns
    // games 3 and 4 and stores 0.
    prefs().setInt("mem_idx_promo_ed", at);
    // Clicked games only fill the places left over, so they come after all unclicked ones.
    for (const auto& game : clickedGames) {
        if (static_cast<int>(result.size()) >= num) break;
        result.push_back(game);
    }
    if (!result.empty()) downLoadIconPromoGame(*games, result.back()->pkg);
    return result;
}

void FIRhelper::onClickPromoGame(std::shared_ptr<PromoGameOb> game) {
    if (!game) return;
    // The current game is already cleared when the callback runs, so getGamePromo makes a new
    // choice instead of returning early.
    tapPromoGame("mem_game_promo_click", "click_promo", *game, gamePromoCurr, [this] { getGamePromo(); });
}

void FIRhelper::checkOvertimePromoClick() {
    const std::string text = prefs().getString("mem_game_promo_click", "");
    const std::int64_t now = ServiceLinks::realTimeMillis();
    std::vector<std::string> kept;
    bool expired = false;
    for (const std::string& part : split(text, ';')) {
        const auto fields = split(part, ',');
        // A record whose time is not a whole number counts as of another shape. A part of another shape (the empty
        // one before the leading ";" among them) is no record: it goes at a rewrite, but is no reason for one.
        const auto at = fields.size() == 2 ? parseInt64(fields[1]) : std::nullopt;
        if (!at) continue;
        // A tap exactly 24 hours old is still kept, and so is one dated in the future.
        if (now - *at <= kClickMemoryMs)
            kept.push_back(part);
        else
            expired = true;
    }
    // The joined text has no leading ";", but later taps bring their own, so the records stay
    // separated.
    if (expired) prefs().setString("mem_game_promo_click", join(kept, ";"));
}

// Chooses by cached icon and catalogue clicks, unlike getGame4Native, and leaves the native slots'
// stored next game and taps untouched.
std::shared_ptr<PromoGameOb> FIRhelper::nextPromo4Native() {
    gameNtPromoCurr.reset();
    gameNtPromoCurr = getGameHasIcon();
    return gameNtPromoCurr;
}

std::shared_ptr<PromoGameOb> FIRhelper::getGame4Native(int orient) {
    const std::int64_t now = ServiceLinks::unixMillis();
    // A negative time means that no choice has been asked for yet. It is set once and not renewed
    // here, so after the first 10 s every call chooses again.
    if (tMemPromo4Native < 0) tMemPromo4Native = now;
    // Orientation is not compared here: the kept game may have been chosen for the other one.
    if (gameNtPromoCurr && now - tMemPromo4Native < kNativeKeepMs) return gameNtPromoCurr;
    const auto games = storedGames();
    if (!games) return gameNtPromoCurr;
    const std::string taps = prefs().getString("mem_game_ntpromo_click", "");
    const std::string next = prefs().getString("mem_game_will_ntpromo", "");
    gameNtPromoCurr.reset();
    // Starts a new round by clearing the native taps and the stored next game.
    const auto forget = [] {
        prefs().setString("mem_game_ntpromo_click", "");
        prefs().setString("mem_game_will_ntpromo", "");
    };
    if (games->empty()) {
        forget();
        return nullptr;
    }
    const std::string_view picture = orient == kNativeHorizontal ? "ad_h" : "ad_v";
    std::optional<std::size_t> firstTapped, firstUntapped, current;
    // Stays true when every game with this picture is tapped, and also when no game has it; either
    // case starts a new round below.
    bool allTapped = true;
    for (std::size_t i = 0; i < games->size(); ++i) {
        const JsonValue& game = (*games)[i];
        const std::string* pkg = packageOf(game);
        if (!pkg || !game.find(picture)) continue;
        if (contains(taps, *pkg)) {
            if (!firstTapped) firstTapped = i;
            continue;
        }
        allTapped = false;
        if (charCount(next) < 5 || next == *pkg) {
            current = i;
            break;
        }
        if (!firstUntapped) firstUntapped = i;
    }
    if (!current && allTapped) forget();
    // Order of preference: the stored next game, the first untapped one, then the first tapped
    // one. The last applies even though forget has just cleared the taps, so a round that ends
    // still shows a game.
    if (!current) current = firstUntapped ? firstUntapped : firstTapped;
    if (!current) return nullptr;
    gameNtPromoCurr = getGameObFromData((*games)[*current]);
    // Stores the entry right after the chosen one without checking its picture or taps; the next
    // call does that and falls back to the first untapped game. From the last of three games, (2 +
    // 1) % 3 leads to the first.
    const std::string* after = packageOf((*games)[(*current + 1) % games->size()]);
    prefs().setString("mem_game_will_ntpromo", after ? *after : std::string());
    return gameNtPromoCurr;
}

void FIRhelper::onclickNativePromo(std::shared_ptr<PromoGameOb> game) {
    if (!game) return;
    // After a tap the replacement is chosen by its horizontal picture, whichever orientation the
    // tapped slot had.
    tapPromoGame("mem_game_ntpromo_click", "click_promont", *game, gameNtPromoCurr,
                 [this] { getGame4Native(kNativeHorizontal); });
}

void FIRhelper::parserPromo(const std::string& remoteText) {
    if (remoteText.empty()) return;
    Log::info("korvelsdk: fir cf_game_promo");
    const auto parsed = parseJson(remoteText);
    if (!parsed || !parsed->asObject()) throw std::runtime_error("cf_game_promo_android is not an object");
    int ver = 0;
    if (const JsonValue* v = parsed->find("ver")) ver = v->toInt32().value_or(0);
    // A higher version discards the stored catalogue, so the remote list is accepted below even if
    // it names no new package. Recorded taps are kept.
    if (prefs().getInt("mem_ver_gamepromo", 0) < ver) {
        gamePromoCurr.reset();
        prefs().setInt("mem_ver_gamepromo", ver);
        prefs().setString("cf_game_promo", "");
        prefs().setString("mem_game_will_promo", "");
        prefs().setString("mem_game_will_ntpromo", "");
    }
    // Must be read after the version step: a catalogue discarded there is then absent, which sets
    // isNew.
    const auto stored = storedGames();
    std::vector<std::string> storedPkgs;
    if (stored)
        for (const JsonValue& game : *stored) storedPkgs.push_back(textOf(game, "pkg"));
    const JsonValue* games = parsed->find("games");
    const auto* remoteGames = games ? games->asArray() : nullptr;
    if (!remoteGames) return;
    bool isNew = !stored || stored->empty();
    JsonValue list = JsonValue::array();
    for (const JsonValue& data : *remoteGames) {
        // The whole list is checked before it is written, so an incomplete game never reaches the
        // stored catalogue.
        for (const char* key : {"pkg", "name", "appid", "icon", "link", "des"}) {
            const JsonValue* value = data.find(key);
            if (!value || !value->asString()) throw std::runtime_error(std::string("promo game without ") + key);
        }
        const auto game = getGameObFromData(data);
        // At an unchanged version only an unknown package causes a rewrite. With A and B stored, a
        // remote list of A alone changes nothing, while A and C replace both. A changed link or
        // icon needs a higher version.
        if (std::find(storedPkgs.begin(), storedPkgs.end(), game->pkg) == storedPkgs.end()) isNew = true;
        JsonValue entry = JsonValue::object();
        entry.set("name", game->name);
        entry.set("pkg", game->pkg);
        entry.set("appid", game->appid);
        entry.set("icon", game->icons);
        entry.set("link", game->link);
        // A picture of three characters or fewer is left out altogether, because getGame4Native
        // tests for the key and not for its content.
        if (charCount(game->imgH) > 3) entry.set("ad_h", game->imgH);
        if (charCount(game->imgV) > 3) entry.set("ad_v", game->imgV);
        entry.set("des", game->des);
        list.push(std::move(entry));
    }
    if (remoteGames->empty() || !isNew) return;
    JsonValue catalogue = JsonValue::object();
    catalogue.set("games", std::move(list));
    prefs().setString("cf_game_promo", catalogue.dump());
    // The current game may come from the replaced list. Clearing it makes getGamePromo choose from
    // the new one and request its icons.
    gamePromoCurr.reset();
    getGamePromo();
}

// Takes over the more-games list when its id is higher than the last one stored; an equal or lower
// id changes nothing.
void FIRhelper::parserMoregame(const std::string& remoteText) {
    if (remoteText.empty()) return;
    const auto parsed = parseJson(remoteText);
    const JsonValue* idValue = parsed ? parsed->find("id") : nullptr;
    const auto id = idValue ? idValue->toInt32() : std::nullopt;
    if (!id) throw std::runtime_error("cf_more_game_android has no id");
    const int idmem = prefs().getInt("my_more_game_id_mem", 0);
    Log::info("korvelsdk: fir parserMoregame idcf={}, idmem={}", *id, idmem);
    if (idmem >= *id) return;
    auto* sdk = SDKManager::Instance.tryGet();
    // The live list is emptied even if the configuration has no "games" array, and in that case
    // nothing is saved.
    if (sdk) sdk->listMoreGame.clear();
    if (const JsonValue* button = parsed->find("btMore"); button && button->asString())
        prefs().setString("my_more_game_btmore_mem", *button->asString());
    if (const JsonValue* games = parsed->find("games"); games && games->asArray()) {
        for (const JsonValue& data : *games->asArray()) {
            MoreGameOb game;
            // The checks come before any field is copied, and a game that fails ends the parse
            // with an exception.
            for (const char* key : {"name", "icon", "gameId", "playAbleAds", "linkStore"}) {
                const JsonValue* value = data.find(key);
                if (!value || !value->asString()) throw std::runtime_error(std::string("more game without ") + key);
            }
            const JsonValue* isStatic = data.find("isStatic");
            const auto staticFlag = isStatic ? isStatic->toInt32() : std::nullopt;
            if (!staticFlag) throw std::runtime_error("more game without isStatic");
            game.gameName = textOf(data, "name");
            game.icon = textOf(data, "icon");
            game.gameId = textOf(data, "gameId");
            game.playAbleAds = textOf(data, "playAbleAds");
            game.isStatic = *staticFlag;
            game.linkStore = textOf(data, "linkStore");
            if (sdk) sdk->listMoreGame.push_back(std::move(game));
        }
        // Saving and downloading wait until every game has passed, so an exception part way leaves
        // the saved list alone.
        if (sdk) {
            sdk->saveMoreGame();
            sdk->downMoreGame();
        }
    }
    // Stored last, so a configuration that threw above is tried again at the next parse.
    prefs().setInt("my_more_game_id_mem", *id);
}

} // namespace korvel
