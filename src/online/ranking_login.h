#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/color.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/script/refs.h"
#include "platform/script/value.h"
#include "platform/ui/graphics.h"

namespace felumora {

class GameButtonEvent;
namespace net {
struct NetError;
struct LeaderboardEntry;
class BackendClient;
using PlayerData = std::map<std::string, std::string>;
}  // namespace net

/// The ranking client. When the ranking panel opens it logs the player in under the id the game made for
/// them once, keeps their shown name and avatar up to date, posts their ranking score and fills the panel with
/// five rows, either around the player or from the top.
class RankingLogin : public Component {
public:
    RankingLogin();

    GameButtonEvent* gbm = nullptr;  // the panel and its markers, the step lists, the text store

    // The panel: its header, where the rows go, the two row templates (Japanese and the rest) and the one in
    // use, and the row pictures handed out in turn.
    ComponentRef<ui::Text> RupText;
    ObjectRef rowsParent;
    ObjectRef rowPrefabJP, rowPrefabEN, rowPrefab;
    std::vector<TextureRef> texturesList;

    // What is read from and written to the player's variables, all global: the language, the name, the id
    // made once (empty until then), the online battle counts and the avatar picture.
    VariableRef region;
    VariableRef Pname;
    VariableRef seed;
    VariableRef victories;
    VariableRef battletotal;
    VariableRef longestWinStreak;
    VariableRef Pimgcode;

    // How wins and the longest streak weigh in the score.
    float victoriesWeight = 1;
    float longestWinStreakWeight = 2;

    // Working state: which page shows, the name, id and score sent, the avatar read at login, the player's
    // id on the backend, and the avatars fetched for the rows by ranking position.
    bool now_top = false;
    std::string myname;
    std::string myseed;
    int mypvpScore = 0;
    int winRate = 0;
    std::string localImgCode;
    std::string myPlayerId;
    std::vector<std::string> topImgCode;

    /// The avatar of a player who has none: a brown question mark on beige.
    std::string localImgCodeX;
    /// The colour of the player's own name on the around-player page.
    Color myColor{0.172f, 0.812f, 0.643f, 1};

    // ---- Called by the town field ----
    /// Asks for the top page of the ranking.
    void GetLleaderboard();
    /// Asks for the page around the player.
    void GetLeaderboardAroundPlayer();

    // Called by the story director.
    /// Logs the player in when the ranking panel opens.
    void mylogin();

    /// The ranking score: wins and the longest streak weighed, the share of wins once there are ten battles,
    /// and a tenth of the battles. No wins, no score.
    int PVPScore(int victories, int battles, int longestStreak) const;
    /// Paints a row's picture from a picture code; a code too short to be one leaves the picture as it is.
    void imgCODEgo(ObjectRef row, const std::string& code);

private:
    // The steps of the chain that an opening of the panel starts, in the order they follow each other.
    void gogologin();
    void onLogin(const std::string& playerId, bool created);
    void SetPlayerDisplayName();
    void goPVPScore();
    void SubmitScore(int score);
    void UpdatePlayerImgCode();
    void OnGetUserDataSuccess(const net::PlayerData& data);
    void UpdatePlayerData();
    void fillPage(int page, bool aroundPlayer, const std::vector<net::LeaderboardEntry>& entries);
    void GetUserData(int page, ObjectRef row, const net::LeaderboardEntry& entry);
    void paintAvatar(int page, ObjectRef row, int position, const std::string& playerId, const net::PlayerData& data);

    void showFailure();
    void setActive(ObjectRef object, bool active);
    std::string message(bool top) const;
    net::BackendClient& backend();
    /// A callback that does nothing once this component is gone.
    template <class F>
    auto guarded(F body);
    bool currentPage(int page) const { return page == pageAsked_; }

    int pageAsked_ = 0;  // the latest page asked for: answers to older ones come too late and are dropped
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace felumora
