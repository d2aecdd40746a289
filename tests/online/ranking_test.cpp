/*
 * Drives the ranking panel from login to painted rows against a real server on loopback. The
 * fixture builds the scene, binds the variables and runs one frame; the tests that go online then
 * seed other players through separate clients, call into the ranking component and run frames
 * until the load marker goes off or the failure marker comes on. What reached the screen is read
 * back from the scene as plain row values. The server must be up before a player is seeded,
 * because the clients take their address from its port.
 */
#include "common/log.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "online/ranking_login.h"
#include "online_fixture.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"
#include "platform/text/rich_text.h"
#include "story/game_button_event.h"

namespace felumora {
namespace {

// The local name K is expected back with two of these behind it, three characters in all. Names
// set straight through changeDisplayName, such as P0, come back without any.
const std::string filler = "\xEF\xBF\xAD";

// Repeats one colour for the 256 pixels of a 16 x 16 avatar: six digits give the full 1536
// characters, three give 768, which is too short to count as a picture.
std::string picture(const std::string& sixDigits) {
    std::string code;
    for (int i = 0; i < 256; ++i) code += sixDigits;
    return code;
}

/// The ranking panel as the game scene lays it out, with its rows, pictures and markers.
struct Ranking : OnlineTest {
    Ranking() {
        auto& vars = engine.variables();
        vars.declare("region", number(1));
        vars.declare("Pname", Value(std::string("K")));
        vars.declare("seed", Value(std::string()));
        // These three numbers are the third case of the score test, so the player's row is
        // expected to show 73.
        vars.declare("victories", number(6));
        vars.declare("battles", number(10));
        vars.declare("streak", number(3));
        vars.declare("Pimgcode", Value(picture("112233")));

        auto& scene = engine.scene();
        auto& story = scene.create("story").add<GameButtonEvent>();
        auto& field = scene.create("field").add<PlayerMovement>();
        auto& texts = scene.create("texts").add<Mymessage>();
        texts.PvPRanking_up_R = "Around you";
        texts.PvPRanking_up_R2 = "Top five";
        field.mymsg = &texts;
        story.plym = &field;
        story.PVP_Leaderboard = scene.create("panel").ref();
        story.PVP_Leaderboard_load = scene.create("load").ref();
        story.PVP_Leaderboard_loadX = scene.create("loadX").ref();
        story.PVP_Leaderboard_RupTextOBJ = scene.create("header").ref();
        // Counts into hookRuns, which must reach 1 on the first opening and stay there on the
        // next.
        story.msg_go_act[13] = &countingList("progress hook", hookRuns);
        gbm = &story;

        ranking.gbm = &story;
        ranking.RupText = &scene.create("RupText").add<ui::Text>();
        ranking.rowsParent = scene.create("rows").ref();
        ranking.rowPrefabJP = row("rowJP");
        ranking.rowPrefabEN = row("rowEN");
        // Black is none of the avatar colours the tests look for, so an unpainted texture can't
        // pass for a painted one.
        for (int i = 0; i < 5; ++i)
            ranking.texturesList.push_back(std::make_shared<render::Texture>(Image(16, 16, {0, 0, 0, 255})));
        ranking.topImgCode.resize(10);
        ranking.region = VariableRef::global("region");
        ranking.Pname = VariableRef::global("Pname");
        ranking.seed = VariableRef::global("seed");
        ranking.victories = VariableRef::global("victories");
        ranking.battletotal = VariableRef::global("battles");
        ranking.longestWinStreak = VariableRef::global("streak");
        ranking.Pimgcode = VariableRef::global("Pimgcode");
        engine.frame(0.02f);
    }

    // Builds a row template. The three texts must be created in this order, since rows() tells
    // them apart by index alone. BG starts inactive, so an active one in a shown row means that
    // row was highlighted.
    ObjectRef row(const std::string& name) {
        auto& scene = engine.scene();
        Object& templ = scene.create(name);
        for (const char* part : {"position", "name", "value"}) scene.create(part, templ.ref()).add<ui::Text>();
        scene.create("picture", templ.ref()).add<ui::RawImage>();
        scene.create("BG", templ.ref()).setActive(false);
        templ.markTemplate();
        return templ.ref();
    }

    bool active(ObjectRef object) { return object->activeSelf(); }
    bool loading() { return active(gbm->PVP_Leaderboard_load); }
    bool failed() { return active(gbm->PVP_Leaderboard_loadX); }
    // The read is dereferenced unchecked, so the name must be a variable the constructor declared.
    std::string text(const char* name) { return asText(*VariableRef::global(name).Read(engine)); }

    struct Row {
        std::string position, name, value;
        bool highlighted;
        Pixel avatar;
    };
    // Copies what the rows show at this moment, so the result stays valid when later frames
    // rebuild them. One pixel is enough for the avatar because picture() fills the whole square
    // with one colour.
    std::vector<Row> rows() {
        std::vector<Row> found;
        for (ObjectRef child : ranking.rowsParent->children()) {
            // A row marked destroyed can still hang under the parent and would otherwise be
            // counted beside its replacement.
            if (child->destroyed) continue;
            auto texts = child->getAllInChildren<ui::Text>(true);
            auto* image = child->getInChildren<ui::RawImage>(true);
            found.push_back({texts[0]->text, texts[1]->text, texts[2]->text, child->find("BG")->activeSelf(),
                             image->texture->pixel(3, 3)});
        }
        return found;
    }

    /// Another player, with a score and what they keep as their avatar (nothing: no avatar at all).
    void player(const std::string& name, int score, const std::optional<std::string>& avatar) {
        // A client of its own, polled here and not by the game's frames; it goes away when the
        // function returns, leaving its data on the server.
        net::BackendClient other("felumora", deployment());
        int steps = 0;
        auto failed = [](const net::NetError& error) { FAIL() << error.message; };
        // The other requests are sent from the login's callback because they need the session it
        // opens.
        other.loginWithCustomId(
            "other-" + name, true,
            [&](const net::LoginResult&) {
                other.changeDisplayName(
                    name, [&](const std::string&) { ++steps; }, failed);
                other.postStatistic(
                    "PvPRanking", score, [&] { ++steps; }, failed);
                if (avatar)
                    other.storePlayerData(
                        {{"imgcode", *avatar}}, [&] { ++steps; }, failed);
            },
            failed);
        // One step each for the name and the score, and a third when there is an avatar to store.
        // An error adds no step, so the loop runs out and the assertion below fails as well.
        const int wanted = avatar ? 3 : 2;
        for (int i = 0; i < 5000 && steps < wanted; ++i) {
            other.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(steps, wanted);
    }

    // True means that loading ended, well or badly, so callers check failed() themselves. The
    // extra frame runs just on success; a timeout gives false at once.
    bool settled() {
        return frameUntil([&] { return !loading() || failed(); }) && (engine.frame(0.02f), true);
    }

    int hookRuns = 0;
    GameButtonEvent* gbm = nullptr;
    RankingLogin& ranking = engine.scene().create("ranking").add<RankingLogin>();
};

TEST_F(Ranking, ScoreWeighsWinsStreakShareAndBattles) {
    struct Case {
        int wins, battles, streak, score;
    };
    // With 6 wins in 10 battles and a streak of 3: 6 for the wins, 3 x 2 for the streak, 60 for
    // the share won and 1 for the battles make 73. No wins give 0 whatever the rest, and 5 battles
    // bring no share: 3 + 2 x 2 = 7.
    for (const auto& c : {Case{0, 40, 9, 0}, Case{3, 5, 2, 7}, Case{6, 10, 3, 73}, Case{1, 15, 1, 1 + 2 + 7 + 2}})
        EXPECT_EQ(ranking.PVPScore(c.wins, c.battles, c.streak), c.score) << c.wins << "/" << c.battles;
}

TEST_F(Ranking, FirstOpeningMakesTheIdSendsEverythingAndShowsThePlayersRow) {
    goOnline();
    player("Top", 500, picture("AABBCC"));
    player("<color=red>Rich</color>", 80, picture("ABC"));  // too short to be a picture
    player("Faceless", 60, std::nullopt);

    std::optional<log::Capture> lines;
    lines.emplace();
    ranking.mylogin();
    // No frame has run since the call, so mylogin itself must have set these markers.
    EXPECT_TRUE(loading());
    EXPECT_TRUE(active(gbm->PVP_Leaderboard));
    EXPECT_FALSE(active(gbm->PVP_Leaderboard_RupTextOBJ));
    EXPECT_EQ(ranking.RupText->text, "Around you");
    ASSERT_TRUE(settled());
    ASSERT_FALSE(failed());

    const std::string id = text("seed");
    ASSERT_EQ(id.size(), 72u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_FALSE(lines->contains(id));  // the id is a credential
    EXPECT_TRUE(lines->contains("Player data updated successfully!"));
    EXPECT_EQ(ranking.mypvpScore, 73);

    const Pixel beige{0xCF, 0xBB, 0x9B, 255};
    // Pictures may arrive after the rows, hence a second wait. The size is tested first so that
    // the indexes behind it exist.
    ASSERT_TRUE(
        frameUntil([&] { return rows().size() == 4 && rows()[2].avatar.r == 0x11 && rows()[3].avatar == beige; }));
    auto shown = rows();
    EXPECT_EQ(shown[0].position, "1");
    EXPECT_EQ(shown[0].name, "Top");
    EXPECT_EQ(shown[0].value, "500");
    EXPECT_EQ(shown[0].avatar, (Pixel{0xAA, 0xBB, 0xCC, 255}));
    EXPECT_EQ(shown[1].avatar, beige);  // a short code gets the question mark, not another player's face
    EXPECT_EQ(shown[3].avatar, beige);  // no avatar at all: the same
    EXPECT_EQ(shown[2].name, "K" + filler + filler);
    EXPECT_EQ(shown[2].value, "73");
    EXPECT_EQ(ranking.topImgCode[0], picture("AABBCC"));
    for (int i : {0, 1, 3}) EXPECT_FALSE(shown[i].highlighted) << i;
    EXPECT_TRUE(shown[2].highlighted);

    // Another player's name shows as they wrote it, never as a colour.
    std::string plain;
    // Were the tag obeyed, its letters would vanish from the visible characters and the rest would
    // turn red.
    for (const auto& character : text::parseRichText(shown[1].name, Color::white())) {
        EXPECT_EQ(character.color, Color::white());
        plain += shown[1].name.substr(character.offset, character.bytes);
    }
    EXPECT_EQ(plain, "<color=red>Rich</color>");

    // Later openings log in to the same account and upload an unchanged avatar no more.
    lines.emplace();
    ranking.mylogin();
    ASSERT_TRUE(settled());
    EXPECT_EQ(text("seed"), id);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_TRUE(lines->contains("Server data is already up to date."));
    EXPECT_TRUE(lines->contains("PlayerDisplayName = local name"));
    // A second account would have added a fifth row.
    EXPECT_EQ(rows().size(), 4u);
}

TEST_F(Ranking, TopPageNeverHighlightsAndALateAnswerIsDropped) {
    goOnline();
    // Ten scores from 1000 down to 991, while no victories bring the player's own score to 0: last
    // of eleven and outside the top five.
    for (int i = 0; i < 10; ++i) player("P" + std::to_string(i), 1000 - i, picture("AABBCC"));
    engine.variables().global("victories")->write(number(0));
    ranking.mylogin();
    ASSERT_TRUE(settled());

    ranking.GetLleaderboard();
    EXPECT_TRUE(ranking.now_top);
    EXPECT_EQ(ranking.RupText->text, "Top five");
    // settled() takes an inactive load marker for the end, so it is raised by hand; otherwise the
    // wait could end before the answer.
    gbm->PVP_Leaderboard_load->setActive(true);
    ASSERT_TRUE(settled());
    auto shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].name, "P0");
    for (const auto& row : shown) EXPECT_FALSE(row.highlighted);

    // Asked for the top page and then at once for the page around the player: only the latter shows.
    std::optional<log::Capture> lines;
    // A fresh capture, since the earlier top page may have logged the very line that must be
    // absent now.
    lines.emplace();
    ranking.GetLleaderboard();
    ranking.GetLeaderboardAroundPlayer();
    gbm->PVP_Leaderboard_load->setActive(true);
    ASSERT_TRUE(settled());
    // Gives the overtaken answer time to arrive and be dropped.
    for (int i = 0; i < 50; ++i) engine.frame(0.02f);
    EXPECT_FALSE(lines->contains("0 P0 1000"));
    shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_TRUE(shown.back().highlighted);
}

TEST_F(Ranking, ASilentOrAbsentServerShowsTheFailureMarker) {
    // Absent: the port is bound but not listening, so connecting is refused. Silent: the system
    // completes the TCP connection from the backlog, but nobody accepts it or answers the
    // handshake.
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "absent");
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one, which getsockname then reports. Keeping the
        // socket open holds that port until the check is over.
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
        socklen_t length = sizeof where;
        getsockname(listener, reinterpret_cast<sockaddr*>(&where), &length);
        if (silent) listen(listener, 4);
        const std::string address = "ws://127.0.0.1:" + std::to_string(ntohs(where.sin_port));
        OnlineCloud::install(engine, {address, address, "a", "b"}, std::chrono::milliseconds(300));
        // A marker left from the first round would satisfy the wait below at once.
        gbm->PVP_Leaderboard_loadX->setActive(false);
        ranking.mylogin();
        EXPECT_TRUE(frameUntil([&] { return failed(); }));
        EXPECT_FALSE(loading());
        close(listener);
    }
}

}  // namespace
}  // namespace felumora
