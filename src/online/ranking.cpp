// The ranking client's request chain: log in, keep the name, the score and the avatar up to date on the
// backend, and fill the panel's rows. Each answer comes inside the cloud's poll, one frame or more later.
#include <cmath>

#include "common/colors.h"
#include "common/log.h"
#include "common/numbers.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "online/cloud.h"
#include "online/ranking_login.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"
#include "platform/script/action.h"
#include "platform/script/variables.h"
#include "platform/services/crypto.h"
#include "story/game_button_event.h"

namespace felumora {
namespace {

constexpr const char* statistic = "PvPRanking";
constexpr const char* avatarKey = "imgcode";
constexpr int pageRows = 5;
// Six hexadecimal digits for each of 16 by 16 pixels, 1536 in all. imgCODEgo relies on this
// minimum when it cuts the code up.
constexpr std::size_t pictureCodeLength = 16 * 16 * 6;
constexpr const char* filler = "\xEF\xBF\xAD";  // an empty cell as wide as a kanji

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx: a kana
// followed by "b" is four bytes but counts as 2.
std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

// Other players choose their names, so a name never opens a colour: an empty colour right after each "<"
// keeps the text from reading as a tag and changes nothing that shows.
std::string plainText(const std::string& name) {
    std::string shown;
    for (char c : name) {
        shown += c;
        // The name "<b>" becomes "<<color=white></color>b>", so the "<" is no longer followed
        // directly by a tag name.
        if (c == '<') shown += "<color=white></color>";
    }
    return shown;
}

Pixel toPixel(Color color) {
    // Clamping comes before the scaling so that the cast to eight bits stays in range: 1.2 becomes
    // 255 and -0.1 becomes 0.
    auto channel = [](float value) { return static_cast<std::uint8_t>(roundToInt(clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

std::string readText(Engine& engine, const VariableRef& ref) {
    const auto read = ref.Read(engine);
    return read ? asText(*read) : std::string();
}

int readWhole(Engine& engine, const VariableRef& ref) {
    const auto read = ref.Read(engine);
    return read ? asInt(*read) : 0;
}

}  // namespace

template <class F>
auto RankingLogin::guarded(F body) {
    // The callback holds only a weak reference to alive_, which expires with the component, so a
    // late answer never reaches a dangling this. It takes exactly one argument; callbacks without
    // an answer make the same check by hand. It says nothing about whether a page is still the
    // latest, which is what currentPage() is for.
    return [alive = std::weak_ptr<bool>(alive_), body = std::move(body)](const auto& answer) {
        if (alive.lock()) body(answer);
    };
}

net::BackendClient& RankingLogin::backend() {
    return OnlineCloud::of(engine()).backend();
}

void RankingLogin::setActive(ObjectRef object, bool active) {
    if (object) object->setActive(active);
}

// Swaps the loading marker for the failure marker. Rows already in the panel stay as they are.
void RankingLogin::showFailure() {
    if (!gbm) return;
    setActive(gbm->PVP_Leaderboard_loadX, true);
    setActive(gbm->PVP_Leaderboard_load, false);
}

std::string RankingLogin::message(bool top) const {
    const Mymessage* texts = gbm && gbm->plym ? gbm->plym->mymsg : nullptr;
    if (!texts) return {};
    return top ? texts->PvPRanking_up_R2 : texts->PvPRanking_up_R;
}

// With the default weights, 7 wins in 12 battles and a longest streak of 3 give 7 + 6 = 13, plus
// 58 for the rounded win percentage, plus 1 for the rounded tenth of the battles: 72. Below ten
// battles the percentage counts as 0, so a single lucky win does not score 100.
int RankingLogin::PVPScore(int wins, int battles, int longestStreak) const {
    if (wins == 0) return 0;
    const float v = static_cast<float>(wins), b = static_cast<float>(battles);
    const float rate = battles > 9 ? roundEven(v / b * 100) : 0;
    const float weighed = victoriesWeight * v + longestWinStreakWeight * static_cast<float>(longestStreak);
    return roundToInt((weighed + rate) + roundEven(b / 10));
}

// Starts the chain: login, score, avatar check, then the page around the player. Name and avatar
// are read once here, and the later steps compare and send these copies even if the variables
// change meanwhile.
void RankingLogin::mylogin() {
    now_top = false;
    if (auto* header = RupText.get()) header->text = message(false);
    localImgCode = readText(engine(), Pimgcode);
    // A one-character name gets two fillers. The padded form is also what SetPlayerDisplayName
    // compares with the backend's name, so padding alone does not cause a new change request at
    // each login.
    myname = readText(engine(), Pname);
    while (characters(myname) < 3) myname += filler;

    myseed = readText(engine(), seed);
    if (!myseed.empty()) {
        gogologin();
        return;
    }
    const auto first = crypto::newGuid(), second = crypto::newGuid();
    if (!first || !second) {
        // Without a secure id there is no account to log in to.
        log::error("No random source for a ranking id");
        showFailure();
        return;
    }
    // Both halves have to exist, so a failure of either one ends the login before anything is
    // stored.
    myseed = *first + *second;
    // The id is stored before the login is sent, so a login that fails is tried again under the
    // same id instead of a fresh one.
    seed.Write(engine(), Value(myseed));
    gogologin();
    // Reached only when an id has just been made; a player who already had one returned earlier.
    if (gbm && validIndex(gbm->msg_go_act, 13) && gbm->msg_go_act[13]) gbm->msg_go_act[13]->Run();
}

void RankingLogin::gogologin() {
    ++pageAsked_;  // whatever the last opening still awaits belongs to a panel no longer shown
    if (gbm) {
        setActive(gbm->PVP_Leaderboard_RupTextOBJ, false);
        setActive(gbm->PVP_Leaderboard_loadX, false);
        setActive(gbm->PVP_Leaderboard, true);
        setActive(gbm->PVP_Leaderboard_load, true);
    }
    // A failed login ends the chain here: no score is posted and no page is asked for.
    backend().loginWithCustomId(myseed, true, guarded([this](const net::LoginResult& result) {
                                    onLogin(result.playerId, result.newlyCreated);
                                }),
                                guarded([this](const net::NetError& error) {
                                    log::info("ログイン失敗:{}", error.message);
                                    showFailure();
                                }));
}

void RankingLogin::onLogin(const std::string& playerId, bool created) {
    log::info("ログイン成功:{}{}", playerId, created ? " (new)" : "");
    // fillPage compares each entry with this id to find the player's own row, so it has to be set
    // before a page is requested.
    myPlayerId = playerId;
    // The name update runs beside the score chain. Its failures are only logged, and neither the
    // score nor the page waits for it.
    SetPlayerDisplayName();
    goPVPScore();
}

void RankingLogin::SetPlayerDisplayName() {
    auto failed = guarded([](const net::NetError& error) { log::error("{}", error.report); });
    backend().fetchAccountInfo(
        guarded([this, failed](const net::AccountInfo& account) {
            // The change is sent only when the names differ, which saves a request on most
            // openings where nothing was renamed.
            if (account.displayName == myname) {
                log::info("PlayerDisplayName = local name");
                return;
            }
            backend().changeDisplayName(
                myname, guarded([](const std::string&) { log::info("SetPlayerDisplayName OK"); }), failed);
        }),
        failed);
}

void RankingLogin::goPVPScore() {
    mypvpScore = PVPScore(readWhole(engine(), victories), readWhole(engine(), battletotal),
                          readWhole(engine(), longestWinStreak));
    SubmitScore(mypvpScore);
}

void RankingLogin::SubmitScore(int score) {
    backend().postStatistic(
        statistic, score,
        [alive = std::weak_ptr<bool>(alive_), this, score] {
            if (!alive.lock()) return;
            log::info("スコア {} 送信完了！", score);
            // The chain goes on only once the score is accepted, so the page is requested after
            // the new score was posted.
            UpdatePlayerImgCode();
        },
        guarded([this](const net::NetError& error) {
            log::info("{}", error.report);
            showFailure();
        }));
}

void RankingLogin::UpdatePlayerImgCode() {
    backend().fetchPlayerData({}, guarded([this](const net::PlayerData& data) { OnGetUserDataSuccess(data); }),
                              guarded([this](const net::NetError& error) {
                                  log::error("Failed to get player data: {}", error.message);
                                  showFailure();
                              }));
}

void RankingLogin::OnGetUserDataSuccess(const net::PlayerData& data) {
    const auto stored = data.find(avatarKey);
    // A player with no stored avatar takes the same path as one whose avatar changed: the local
    // code is stored first, and the page follows from there.
    if (stored != data.end() && stored->second == localImgCode) {
        log::info("Server data is already up to date.");
        GetLeaderboardAroundPlayer();
        return;
    }
    UpdatePlayerData();
}

void RankingLogin::UpdatePlayerData() {
    backend().storePlayerData(
        {{avatarKey, localImgCode}},
        [alive = std::weak_ptr<bool>(alive_), this] {
            if (!alive.lock()) return;
            log::info("Player data updated successfully!");
            GetLeaderboardAroundPlayer();
        },
        guarded([this](const net::NetError& error) {
            log::error("Update player data failed: {}", error.message);
            showFailure();
        }));
}

void RankingLogin::GetLleaderboard() {
    if (auto* header = RupText.get()) header->text = message(true);
    now_top = true;
    // The callbacks keep this number by value. If the other page is asked for before the answer
    // comes, pageAsked_ moves on and currentPage() turns the old answer away.
    const int page = ++pageAsked_;
    backend().fetchTopEntries(
        statistic, 0, pageRows,
        guarded([this, page](const std::vector<net::LeaderboardEntry>& entries) { fillPage(page, false, entries); }),
        guarded([this, page](const net::NetError&) {
            if (currentPage(page)) showFailure();
        }));
}

void RankingLogin::GetLeaderboardAroundPlayer() {
    if (auto* header = RupText.get()) header->text = message(false);
    now_top = false;
    const int page = ++pageAsked_;
    backend().fetchEntriesAroundPlayer(
        statistic, pageRows,
        guarded([this, page](const std::vector<net::LeaderboardEntry>& entries) { fillPage(page, true, entries); }),
        guarded([this, page](const net::NetError&) {
            // A late failure of an older request must not put the failure marker over a newer
            // page.
            if (currentPage(page)) showFailure();
        }));
}

void RankingLogin::fillPage(int page, bool aroundPlayer, const std::vector<net::LeaderboardEntry>& entries) {
    // This check comes before the old rows are destroyed, so an outdated answer cannot clear the
    // page now showing.
    if (!currentPage(page)) return;
    rowPrefab = readWhole(engine(), region) == 0 ? rowPrefabJP : rowPrefabEN;
    if (!rowsParent) return;
    // Loops over a copy of the child list, so destroying a row cannot disturb the iteration.
    for (ObjectRef child : std::vector<ObjectRef>(rowsParent->children())) engine().scene().destroy(child);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (!rowPrefab) break;
        Object& row = engine().scene().instantiate(*rowPrefab, rowsParent);
        row.setActive(true);
        const auto texts = row.getAllInChildren<ui::Text>(true);
        // Positions count from 0, so the first place shows as 1.
        if (texts.size() > 0) texts[0]->text = std::to_string(entry.position + 1);
        if (texts.size() > 1) texts[1]->text = plainText(entry.displayName);
        if (texts.size() > 2) texts[2]->text = std::to_string(entry.value);
        auto* picture = row.getInChildren<ui::RawImage>(true);
        // Textures are handed out by row index, and paintAvatar later draws into them. The list
        // needs at least pageRows textures: with three, rows 0 and 3 would share one picture.
        if (picture && !texturesList.empty()) picture->texture = texturesList[i % texturesList.size()];
        if (aroundPlayer && entry.playerId == myPlayerId) {
            if (ObjectRef background = row.find("BG")) background->setActive(true);
            if (texts.size() > 1) texts[1]->color = myColor;
        }
        log::info("{} {} {}", entry.position, entry.displayName, entry.value);
        // The row is passed as a reference object that can be tested later, because a newer page
        // may destroy it before the avatar arrives.
        GetUserData(page, row.ref(), entry);
    }
    // The loading marker goes as soon as the rows stand; the avatars fill in one by one
    // afterwards.
    if (gbm) setActive(gbm->PVP_Leaderboard_load, false);
}

void RankingLogin::GetUserData(int page, ObjectRef row, const net::LeaderboardEntry& entry) {
    // Position and id are copied because the entry belongs to the list of the page's answer, which
    // need not outlive this call.
    const int position = entry.position;
    const std::string playerId = entry.playerId;
    backend().fetchPlayerData(playerId, guarded([this, page, row, position, playerId](const net::PlayerData& data) {
                                  paintAvatar(page, row, position, playerId, data);
                              }),
                              guarded([this, page, row](const net::NetError& error) {
                                  if (!currentPage(page) || !row) return;
                                  log::info("GetUserData error: {}", error.report);
                                  imgCODEgo(row, localImgCodeX);
                              }));
}

void RankingLogin::paintAvatar(int page, ObjectRef row, int position, const std::string& playerId,
                               const net::PlayerData& data) {
    // The row may belong to a page that has since been replaced: its answer is news no longer wanted.
    if (!currentPage(page) || !row) return;
    const auto found = data.find(avatarKey);
    if (found == data.end()) {
        log::info("No imgcode found for {}", playerId);
        imgCODEgo(row, localImgCodeX);
        return;
    }
    const std::string& code = found->second;
    // The list is not grown here: a position beyond its present size is painted but not
    // remembered.
    if (validIndex(topImgCode, position)) topImgCode[position] = code;
    log::info("imgcode for {}: {}", position, code);
    // A code too short to be a picture would leave the previous owner's face on this row.
    imgCODEgo(row, code.size() >= pictureCodeLength ? code : localImgCodeX);
}

void RankingLogin::imgCODEgo(ObjectRef row, const std::string& code) {
    if (!row || code.size() < pictureCodeLength) return;
    auto* picture = row->getInChildren<ui::RawImage>(true);
    const TextureRef texture = picture ? picture->texture : nullptr;
    // The loop writes coordinates 0 to 15 both ways, so a texture of another size, or one without
    // pixel data, is left alone.
    if (!texture || texture->width() != 16 || texture->height() != 16 || texture->image().empty()) return;
    // A row takes 16 * 6 = 96 digits, so pixel x 3, y 2 starts at 2 * 96 + 3 * 6 = 210. Six
    // characters that do not parse as a colour leave that pixel unchanged.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (const auto color = parseHtmlColor("#" + code.substr(y * 96 + x * 6, 6)))
                texture->setPixel(x, y, toPixel(*color));
    texture->apply();
}

}  // namespace felumora
