/*
 * Calls the director's music methods on short silent clips and reads back from the audio service
 * which clip plays and how loudly. The fixture binds the variables those methods consult; a test
 * sets them, calls a method and lets frames pass, because fades and the wait from intro to loop
 * take time. Two fields of the director link the tests: nowBGM notes the piece or battle pair
 * chosen, and XbgmCheck locks out field music while it is set. Areas with colliders, the mixer's
 * sliders and the tunes loaded from the asset folder are covered as well.
 */
#include "story/music.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/files.h"
#include "platform/audio/sounds.h"
#include "platform/physics/colliders2d.h"
#include "platform/ui/controls.h"
#include "story/story_scene.h"

namespace felumora::testing {
namespace {

// Stereo needs two values per frame, hence the factor 2: half a second is 22050 frames and 44100
// values, all zero. The tests tell clips apart by pointer, so silence is enough.
audio::ClipRef clipOf(float seconds) {
    return std::make_shared<audio::Clip>(std::vector<std::int16_t>(2 * static_cast<int>(seconds * 44100)), 44100, 2);
}

/// The director with a clip in every music field, the sound heard on the game's clock, and the music's
/// variables: volume 0.9, sound setting 2, on the town map.
struct MusicScene : StoryScene {
    Object& playerObject = engine.scene().create("player");
    MusicScene() {
        // The service advances by unscaled time, so a test that changes the time scale alters the
        // wait for the intro but not the pace of the audio update.
        engine.addSystem(Engine::Phase::afterLateUpdate, [this] { audio->update(engine.clock().unscaledDeltaTime()); });
        for (int i = 0; i < 12; ++i) {
            // Entry 11 is the victory intro and lasts half a second; the other intros last one
            // second and the loops two. The waits in the tests are built on these lengths.
            director.GoVS_BGM[i] = clipOf(i == 11 ? 0.5f : 1.0f);
            director.loopVS_BGM[i] = clipOf(2);
        }
        for (auto& piece : director.BGM) piece = clipOf(2);
        for (auto* piece :
             {&director.openningBGM, &director.BGM_final, &director.BGM_ending, &director.NPC_seeP, &director.olBGM})
            *piece = clipOf(2);
        bind(director.SE_BGM, "SE_BGM", 2.0f);
        // With 0.9 as the base, the reduced volumes stay easy to tell apart: two thirds is 0.6 and
        // half is 0.45.
        bind(director.BGMvolume, "BGMvolume", 0.9f);
        bind(player.map, "map", 1.0f);
        bind(player.map_inside, "map_inside", 0.0f);
        bind(player.WHO, "WHO", 0.0f);
        bind(director.BmapCode_menu, "BmapCode_menu", 0.0f);
        player.mapOBJ = hidden("town map");
        // Active from the start, because areas choose no piece while the town map is away.
        player.mapOBJ->setActive(true);
        player.Pobj = director.P = playerObject.ref();
    }

    struct Heard {
        audio::ClipRef intro, loop;
        float volume;
    };
    /// What the music players play once every fade has ended.
    std::vector<Heard> music() {
        // Twelve frames are 0.2 s. A piece that was just replaced needs them to fade out, or it
        // would be counted beside its successor. They also count towards a pending intro, which
        // matters when a test adds up its waiting time.
        frames(12);
        std::vector<Heard> heard;
        for (int i = 0; i < audio::AudioService::musicPlayers; ++i)
            if (const auto& player = audio->music(i); player.busy()) {
                const auto voice = player.voice(1);
                heard.push_back({voice.intro, voice.loop, player.volume()});
            }
        return heard;
    }
    /// The one clip that plays, at the volume it plays at.
    void expectPlaying(const audio::ClipRef& clip, float volume) {
        const auto heard = music();
        // ASSERT_EQ returns from this helper before heard[0] could be read from an empty list; the
        // calling test still goes on.
        ASSERT_EQ(heard.size(), 1u);
        // A battle intro is found in the voice's loop field too, so one comparison serves intros
        // and loops alike.
        EXPECT_EQ(heard[0].loop, clip);
        EXPECT_FLOAT_EQ(heard[0].volume, volume);
    }
    void expectSilence() { EXPECT_TRUE(music().empty()); }
    // The two extra frames carry the wait past a deadline that falls on its last frame: one second
    // gives 62 frames.
    void waitSeconds(float seconds) { frames(static_cast<int>(seconds * 60) + 2); }
    // Returns to nothing chosen between the rounds of one test. stopBGM cancels pending routines
    // and clears the lock; nowBGM is then overwritten, since a field piece already noted there
    // would not be started again. The frames at the end let the old piece fade out.
    void reset() {
        director.stopBGM();
        director.nowBGM = -9999;
        director.MAPcheckBGMtimeInside = 0;
        frames(12);
    }
    // The place is the slot in map_area_bgmCheck, and the index is the piece the area asks for.
    // The list grows to reach the slot, so slots may stay empty in between: places 0 and 2 leave
    // slot 1 without a collider.
    BGMcheck& area(int place, glm::vec2 at, int index) {
        Object& zone = engine.scene().create("area" + std::to_string(place));
        zone.local.position = {at.x, at.y, 0};
        auto& box = zone.add<BoxCollider2D>(glm::vec2(2, 2));
        auto& check = zone.add<BGMcheck>();
        check.gbm = &director;
        check.map_area_bgm = index;
        if (static_cast<int>(director.map_area_bgmCheck.size()) <= place) director.map_area_bgmCheck.resize(place + 1);
        director.map_area_bgmCheck[place] = &box;
        return check;
    }
    void standAt(glm::vec2 at) { playerObject.local.position = {at.x, at.y, 0}; }
};

TEST_F(MusicScene, EachOpponentTakesTheIntroOfItsGroupsPairAndThenItsLoop) {
    struct Case {
        int opponent, pair;
    };
    // One opponent for each of the pairs 2 to 9, then 33 and 0, which both take pair 1. Pair p is
    // noted as 100 + p: opponent 5 gives 102 and plays GoVS_BGM[2].
    for (Case c : {Case{5, 2}, Case{36, 3}, Case{131, 4}, Case{40, 5}, Case{24, 6}, Case{21, 7}, Case{7, 8}, Case{4, 9},
                   Case{33, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.opponent);
        reset();
        town.bNPC = c.opponent;
        director.vsBGM_NPC();
        EXPECT_EQ(director.nowBGM, 100 + c.pair);
        EXPECT_TRUE(director.XbgmCheck);
        expectPlaying(director.GoVS_BGM[c.pair], 0.9f);
        // The check above has already used 0.2 s of the one second intro, and these 62 frames
        // bring it past its end, where the loop takes over.
        waitSeconds(1);
        expectPlaying(director.loopVS_BGM[c.pair], 0.9f);
    }
}

TEST_F(MusicScene, TheIntroWaitRunsInGameTimeSoTheFasterSpeedShortensIt) {
    engine.clock().setTimeScale(1.4f);
    director.vsBGM_Dream();
    frames(40);  // 0.67 s of real time is more than the intro's second of game time
    // At speed 1.4 the 40 frames and the 12 inside music() make 52 / 60 × 1.4 = 1.21 s of game
    // time, so the intro is over. At normal speed they would make 0.87 s and the intro would still
    // be heard.
    expectPlaying(director.loopVS_BGM[1], 0.9f);
}

TEST_F(MusicScene, TheProfessorStartsInHisLoopAtHalfVolume) {
    town.bNPC = 39;
    director.vsBGM_NPC();
    EXPECT_EQ(director.nowBGM, 110);
    EXPECT_TRUE(director.XbgmCheck);
    // The fixture fills GoVS_BGM[10] with a one second clip as well, so hearing the loop after 0.2
    // s shows that the intro is skipped, not that it has ended.
    expectPlaying(director.loopVS_BGM[10], 0.45f);
}

TEST_F(MusicScene, AStrayCatTakesPairFourOnlyForTheCoatsOfThatGroup) {
    // Coat 129 lies between 127 and 130 yet takes pair 0, so the group cannot be replaced by a
    // range of numbers.
    for (auto [coat, pair] : {std::pair{127, 4}, std::pair{101, 0}, std::pair{130, 4}, std::pair{129, 0}}) {
        reset();
        town.bNPC = coat;
        director.vsBGM_nora();
        EXPECT_EQ(director.nowBGM, 100 + pair);
        expectPlaying(director.GoVS_BGM[pair], 0.9f);
    }
}

TEST_F(MusicScene, MenuBattlesChooseThePairByBackgroundAndBackgroundZeroStopsTheMusic) {
    // Indexed by background code. Entry 0 is a filler, since the loop starts at 1 and code 0 is
    // tried separately below. Code 3 reads 6 here, so nowBGM must become 106.
    const int pairs[] = {0, 1, 1, 6, 1, 2, 6, 6, 9, 9, 6, 8, 6, 7, 7, 7, 7, 1, 1};
    for (int code = 1; code <= 18; ++code) {
        SCOPED_TRACE(code);
        reset();
        setNumber(director.BmapCode_menu, static_cast<float>(code));
        director.vsBGM_GB();
        EXPECT_EQ(director.nowBGM, 100 + pairs[code]);
        expectPlaying(director.GoVS_BGM[pairs[code]], 0.9f);
    }
    // Code 18 has just left pair 1 in its intro, so there is both a clip to stop and a waiting
    // loop to cancel.
    setNumber(director.BmapCode_menu, 0);
    director.vsBGM_GB();
    EXPECT_EQ(director.nowBGM, 1000);
    expectSilence();
    waitSeconds(1);  // the pair's pending intro was cancelled: no loop follows
    expectSilence();
}

TEST_F(MusicScene, BackInTheBattleTheLoopOfThePiecePlaysAgainButNotAfterTheStop) {
    director.vsBGM_hakase();
    // Pair 6 is still in its intro here; this call drops the rest of it and goes straight to the
    // loop.
    director.BGM_ON_inbattle();
    expectPlaying(director.loopVS_BGM[6], 0.9f);
    waitSeconds(1);  // the intro routine was cancelled: it does not start the loop a second time
    EXPECT_EQ(music().size(), 1u);
    town.bNPC = 39;
    director.vsBGM_NPC();
    director.BGM_ON_inbattle();
    // Resuming keeps the half volume that belongs to pair 10.
    expectPlaying(director.loopVS_BGM[10], 0.45f);
    // 1000 is what background zero notes and 12345 what the lobby piece notes. 100 is the number
    // of pair 0, and for it no loop is resumed either.
    for (int stopped : {1000, 100, 12345}) {
        director.nowBGM = stopped;
        director.BGM_ON_inbattle();
        expectSilence();
    }
}

TEST_F(MusicScene, VictoryLoopsAtTwoThirdsAndOnlyWhenTheSoundSettingAndTheMenuAllowIt) {
    director.winBGM();
    EXPECT_EQ(director.nowBGM, 111);
    expectPlaying(director.GoVS_BGM[11], 0.9f);
    waitSeconds(0.5f);
    expectPlaying(director.loopVS_BGM[11], 0.6f);

    // Each round breaks one condition: with the menu closed the sound setting is 1, with the menu
    // open the setting is 2. nowBGM must stay at -9999, so a refused victory does not pass for a
    // piece that plays.
    for (bool menu : {false, true}) {
        reset();
        setNumber(director.SE_BGM, menu ? 2.0f : 1.0f);
        player.MenuOBJ->setActive(menu);
        director.winBGM();
        EXPECT_EQ(director.nowBGM, -9999);
        expectSilence();
    }
}

TEST_F(MusicScene, AFieldPieceCancelsAPendingVictoryWhichThenStopsNothing) {
    director.winBGM();
    setNumber(player.map, 5);
    // Unlike a battle pair, the victory sets no lock, so the field piece of map 5 can be chosen
    // while the victory intro still runs.
    director.checkBGM();
    // Waits beyond the moment at which the victory loop was due. Had its routine survived, it
    // would wake here and could disturb piece 5.
    waitSeconds(0.5f);
    expectPlaying(director.BGM[5], 0.9f);
}

TEST_F(MusicScene, AnIntroThatAnotherPieceReplacedLeavesThatPieceAlone) {
    director.vsBGM_Dream();
    town.bNPC = 39;
    director.vsBGM_NPC();  // the professor's loop does not cancel the pending intro
    // The wait of the first intro ends here, with the professor's loop already playing. A single
    // piece at 0.45 shows that the waking routine neither added its own loop nor stopped this one.
    waitSeconds(1);
    expectPlaying(director.loopVS_BGM[10], 0.45f);
}

TEST_F(MusicScene, TheMapNumberChoosesTheFieldPiece) {
    struct Case {
        float map, inside;
        std::set<int> pieces;
    };
    for (const Case& c : {Case{2, 0, {1, 11}}, Case{8, 0, {1, 11}}, Case{9, 0, {9}}, Case{9, 1, {9}}, Case{9, 2, {14}},
                          Case{5, 0, {5}}, Case{13, 3, {13}}}) {
        // Puts both numbers into one trace value: map 9 with inside 2 reads 92.
        SCOPED_TRACE(c.map * 10 + c.inside);
        reset();
        setNumber(player.map, c.map);
        setNumber(player.map_inside, c.inside);
        director.checkBGM();
        // Two pieces in the set stand for a draw. The index noted is then 1 whichever clip was
        // drawn, so nowBGM alone does not tell whether BGM[1] or BGM[11] is heard.
        const int index = c.pieces.size() == 2 ? 1 : *c.pieces.begin();
        EXPECT_EQ(director.nowBGMmap, index);
        EXPECT_EQ(director.nowBGM, index);
        const auto heard = music();
        ASSERT_EQ(heard.size(), 1u);
        int piece = -1;
        for (int i : c.pieces)
            if (director.BGM[i] == heard[0].loop) piece = i;
        EXPECT_NE(piece, -1);
        // The same piece is not started again, and nothing is chosen while the music is locked.
        director.checkBGM();
        EXPECT_EQ(music().size(), 1u);
        // The battle piece sets the lock. nowBGM is then moved to 0, a value no case here expects,
        // so a choice made in spite of the lock would show.
        director.vsBGM_Dream();
        director.nowBGM = 0;
        director.checkBGM();
        EXPECT_EQ(director.nowBGM, 0);
    }
}

TEST_F(MusicScene, OnTheTownMapTheFirstAreaHoldingThePlayerGivesTheIndex) {
    // The index expected for each place in the list. The areas are created with index 0, so a
    // result such as 12 at place 2 must come from the place and not from map_area_bgm. Place 9
    // gives 1, the same as standing outside.
    const int indexes[] = {4, 4, 12, 13, 15, 15, 15, 15, 15};
    for (int place = 0; place < 10; ++place) area(place, {place * 10.0f, 0}, 0);
    for (int place = 0; place < 10; ++place) {
        standAt({place * 10.0f, 0.5f});
        EXPECT_EQ(director.Check_bgm_map_areaBoxObjectInside(), place < 9 ? indexes[place] : 1) << place;
    }
    standAt({5, 0});
    EXPECT_EQ(director.Check_bgm_map_areaBoxObjectInside(), 1);
    area(12, {5, 0}, 0);  // an area far down the list holding the player is not heard either
    EXPECT_EQ(director.Check_bgm_map_areaBoxObjectInside(), 1);
}

TEST_F(MusicScene, OutsideEveryAreaTheTownPlaysPieceOneOrElevenByTheDraw) {
    std::set<int> heard;
    // An odd draw means piece 1, an even one piece 11. At even odds, twelve rounds leave one
    // chance in 2048 that one of the two is never drawn; fewer rounds would make the last check
    // less dependable.
    for (int round = 0; round < 12; ++round) {
        reset();
        director.checkBGM();
        const auto playing = music();
        ASSERT_EQ(playing.size(), 1u);
        const int piece = director.msgRandom % 2 == 1 ? 1 : 11;
        EXPECT_EQ(playing[0].loop, director.BGM[piece]);
        EXPECT_GE(director.msgRandom, 1);
        EXPECT_LE(director.msgRandom, 10);
        heard.insert(piece);
    }
    EXPECT_EQ(heard, (std::set<int>{1, 11}));
}

TEST_F(MusicScene, PieceFifteenGivesWayToThePopCatAndToTheRing) {
    town.NPC_popcat = hidden("pop cat");
    // In the first case both conditions hold, and piece 2 shows that the pop cat is asked before
    // the ring.
    for (auto [popcat, ring, piece] : {std::tuple{true, true, 2}, std::tuple{false, true, 16}}) {
        reset();
        town.NPC_popcat->setActive(popcat);
        setFlag(director.ChampionshipRing, ring);
        director.changeBGM(15);
        expectPlaying(director.BGM[piece], 0.9f);
    }
}

TEST_F(MusicScene, WithTheMenuOpenTheFieldPiecePlaysSofterOrNotAtAll) {
    player.MenuOBJ->setActive(true);
    director.changeBGM(5);
    expectPlaying(director.BGM[5], 0.6f);
    setNumber(director.SE_BGM, 1);
    director.changeBGM(6);
    expectSilence();
    player.MenuOBJ->setActive(false);
    director.changeBGM(6);  // with the menu away the sound setting is not asked
    expectPlaying(director.BGM[6], 0.9f);
    // BGM has 17 entries, so 16 is the last index and 17 lies one past the end.
    director.changeBGM(17);  // no such piece: what played stops and nothing starts
    expectSilence();
}

TEST_F(MusicScene, AnAreaChoosesItsPieceAfterTwoAndThreeQuarterSecondsCountedAcrossAreas) {
    area(0, {0, 0}, 4);
    area(2, {10, 0}, 12);
    // The area under the player asks for the piece already noted, so the time inside must stay at
    // zero however long the player remains.
    director.nowBGM = 4;  // the first area's piece plays
    standAt({0, 0});
    waitSeconds(4);
    EXPECT_EQ(director.nowBGM, 4);
    EXPECT_FLOAT_EQ(director.MAPcheckBGMtimeInside, 0);

    standAt({10, 0});
    // The counted time grows by 92 frames to 1.53 s, stands still outside, reaches 2.57 s after
    // the next second inside, and passes 2.75 s during the last half second. Resetting it on
    // leaving an area would make the final check fail.
    waitSeconds(1.5f);
    standAt({20, 0});  // outside for a while: the time inside stays
    waitSeconds(2);
    EXPECT_EQ(director.nowBGM, 4);
    standAt({10, 0});
    waitSeconds(1);
    EXPECT_EQ(director.nowBGM, 4);
    waitSeconds(0.5f);
    EXPECT_EQ(director.nowBGM, 12);
    expectPlaying(director.BGM[12], 0.9f);
}

TEST_F(MusicScene, AreasWaitWhileALineShowsTheTownMapIsAwayOrTheMusicIsLocked) {
    area(2, {10, 0}, 12);
    standAt({10, 0});
    director.nowBGM = 4;
    // Each round raises one blocker and clears the other two: 0 shows a message, 1 hides the town
    // map, 2 sets the lock. Three seconds would otherwise be enough for piece 12.
    for (int blocker = 0; blocker < 3; ++blocker) {
        player.msgOBJ->setActive(blocker == 0);
        player.mapOBJ->setActive(blocker != 1);
        director.XbgmCheck = blocker == 2;
        waitSeconds(3);
        EXPECT_EQ(director.nowBGM, 4) << blocker;
    }
}

TEST_F(MusicScene, PiecesOfTheirOwnTestTheSoundSettingAndTheMenu) {
    struct Case {
        void (GameButtonEvent::*piece)();
        audio::ClipRef* clip;
        bool menu;
        float volume;
    };
    // The lobby piece wants the menu open and the other four want it closed. The opening plays at
    // half volume, 0.45.
    for (const Case& c : {Case{&GameButtonEvent::NPCseeP, &director.NPC_seeP, false, 0.9f},
                          Case{&GameButtonEvent::openingBGM, &director.openningBGM, false, 0.45f},
                          Case{&GameButtonEvent::finalBGM, &director.BGM_final, false, 0.9f},
                          Case{&GameButtonEvent::endingBGM, &director.BGM_ending, false, 0.9f},
                          Case{&GameButtonEvent::OL_BGM, &director.olBGM, true, 0.9f}}) {
        // Tries the four combinations of sound setting and menu on each piece, of which exactly
        // one may be heard.
        for (float setting : {2.0f, 1.0f})
            for (bool menu : {false, true}) {
                reset();
                setNumber(director.SE_BGM, setting);
                player.MenuOBJ->setActive(menu);
                (director.*c.piece)();
                if (setting > 1 && menu == c.menu)
                    expectPlaying(*c.clip, c.volume);
                else
                    expectSilence();
            }
    }
    reset();
    setNumber(director.SE_BGM, 2);
    player.MenuOBJ->setActive(true);
    director.OL_BGM();
    EXPECT_EQ(director.nowBGM, 12345);
    EXPECT_TRUE(director.XbgmCheck);
    player.MenuOBJ->setActive(false);
    director.NPCseeP();
    // The lock set by the lobby piece is still in place after another piece has been asked for.
    EXPECT_TRUE(director.XbgmCheck);
}

TEST_F(MusicScene, StopsClearTheLockExceptTheQuickOneAndCancelThePendingRoutines) {
    struct Case {
        void (GameButtonEvent::*stop)();
        bool lockAfter, keepsPlaying;
    };
    // stopIntro_loop gives up the wait but lets the clip go on, while the other three end the
    // sound. stopBGM02 leaves the lock set, so field music stays shut out after it.
    for (Case c : {Case{&GameButtonEvent::stopIntro_loop, false, true}, Case{&GameButtonEvent::stopBGM, false, false},
                   Case{&GameButtonEvent::stopBGM02, true, false}, Case{&GameButtonEvent::stopBGM05, false, false}}) {
        reset();
        director.vsBGM_Dream();
        (director.*c.stop)();
        EXPECT_EQ(director.XbgmCheck, c.lockAfter);
        // Together with the next wait this makes 102 frames, or 1.7 s, well past the end of the
        // one second intro.
        frames(40);
        waitSeconds(1);
        // The intro was cancelled: no loop starts after it, whether the intro still plays or not.
        const auto heard = music();
        EXPECT_EQ(heard.size(), c.keepsPlaying ? 1u : 0u);
        if (c.keepsPlaying) {
            // About 1.9 s have passed and the one second clip is still heard: it plays as a loop
            // until something replaces it.
            EXPECT_EQ(heard[0].loop, director.GoVS_BGM[1]);
        }
    }
}

TEST_F(MusicScene, TheLowVolumeIsTwoThirdsOfTheMusicVolume) {
    director.BGMVolume_low();
    EXPECT_FLOAT_EQ(audio->ChannelVolume(1), 0.6f);
    director.BGMVolume_Default();
    EXPECT_FLOAT_EQ(audio->ChannelVolume(1), 0.9f);
}

TEST_F(MusicScene, TheSlidersMoveTheMixerAndTheVariableOfTheSameName) {
    audio->mixer().add("music", "musicLvl");
    audio->mixer().add("effects", "sfxLvl");
    audio->mixer().setParameter("musicLvl", -12);
    audio->mixer().setParameter("sfxLvl", -3);
    // Declared for the music alone. The effects level exists in the mixer without a variable,
    // which is the case tried further down.
    engine.variables().declare("musicLvl", Value(0.0f));
    Object& settings = engine.scene().create("settings");
    auto& music = engine.scene().create("music slider", settings.ref()).add<ui::Slider>();
    auto& effects = engine.scene().create("fx slider", settings.ref()).add<ui::Slider>();
    music.minValue = effects.minValue = -80;
    music.maxValue = effects.maxValue = 0;
    auto& steps = settings.add<ActionList>();
    auto& sliders = steps.add<AudioSlider>();
    sliders.Music = &music;
    sliders.FX = &effects;
    sliders.MusicVar = "musicLvl";
    sliders.FXVar = "sfxLvl";
    frames(1);

    // Here the levels go from the mixer to the sliders, so -12 and -3 appear without the sliders
    // being touched. The Set calls below go the other way.
    EXPECT_TRUE(sliders.RunInstant({}, steps, 0));
    EXPECT_FLOAT_EQ(music.value(), -12);
    EXPECT_FLOAT_EQ(effects.value(), -3);
    sliders.SetMusicLvl(-20);
    EXPECT_FLOAT_EQ(*audio->mixer().parameter("musicLvl"), -20);
    EXPECT_FLOAT_EQ(asNumber(engine.variables().global("musicLvl")->value()), -20);
    sliders.SetSfxLvl(-6);  // no variable of that name: only the mixer moves
    EXPECT_FLOAT_EQ(*audio->mixer().parameter("sfxLvl"), -6);
    // Reads the mixer again, after which the remembered music level and the effects slider agree
    // with what the two calls above wrote.
    sliders.SetSound();
    EXPECT_FLOAT_EQ(sliders.musicLvl, -20);
    EXPECT_FLOAT_EQ(effects.value(), -6);
}

TEST(DirectorMusic, EveryPieceFindsATuneOfItsOwnOfSixteenBarsOrMore) {
    SoundLibrary library;
    library.index(assetFolder());
    for (auto name : {"music/town", "music/title", "music/battle"}) {
        ASSERT_TRUE(library.contains(name)) << name;
        // Sixteen bars are 64 beats, and 64 × 60 / 152 is 25.3 s, so a bound of 25 admits such a
        // loop and rejects one that is a bar shorter.
        EXPECT_GT(library.tune(name).loop->seconds(), 25) << name;  // sixteen bars of four beats at 152
    }
    Engine engine;
    auto& director = engine.scene().create("director").add<GameButtonEvent>();
    loadDirectorMusic(director, library);
    for (std::size_t i = 1; i < director.BGM.size(); ++i) EXPECT_FALSE(director.BGM[i]->empty()) << i;
    for (std::size_t i = 0; i < director.GoVS_BGM.size(); ++i) {
        EXPECT_FALSE(director.loopVS_BGM[i]->empty()) << i;
        // A pair without an intro holds an empty clip, not a null pointer, so the pointer is
        // tested here and emptiness separately below.
        EXPECT_TRUE(director.GoVS_BGM[i]) << i;
    }
    EXPECT_FALSE(director.GoVS_BGM[1]->empty());  // the battle opens with its alarm
    for (const auto* piece :
         {&director.openningBGM, &director.BGM_final, &director.BGM_ending, &director.NPC_seeP, &director.olBGM})
        EXPECT_FALSE((*piece)->empty());

    // Every piece plays a tune of its own: one that fell back on another piece's tune would share its clip.
    // Only piece 8, which no place chooses, plays the streets' tune as piece 1 does.
    std::map<const audio::Clip*, std::string> owner;
    // emplace leaves the map unchanged when the clip is already known, so at->second names the
    // earlier owner in the message. Clips are compared by address, since two pieces on one tune
    // hold the same clip.
    const auto own = [&owner](const audio::ClipRef& clip, const std::string& piece) {
        const auto [at, fresh] = owner.emplace(clip.get(), piece);
        EXPECT_TRUE(fresh) << piece << " plays the tune of " << at->second;
    };
    for (std::size_t i = 1; i < director.BGM.size(); ++i)
        if (i != 8) own(director.BGM[i], "field piece " + std::to_string(i));
    EXPECT_EQ(director.BGM[8], director.BGM[1]);
    for (std::size_t i = 0; i < director.loopVS_BGM.size(); ++i) {
        own(director.loopVS_BGM[i], "battle pair " + std::to_string(i));
        // The professor's pair starts in its loop; every other pair opens with an intro of its own.
        EXPECT_EQ(director.GoVS_BGM[i]->empty(), i == 10) << "battle pair " << i;
    }
    own(director.openningBGM, "the opening");
    own(director.BGM_final, "the final battle");
    own(director.BGM_ending, "the ending");
    own(director.NPC_seeP, "the sight challenge");
    own(director.olBGM, "the lobby");
}

}  // namespace
}  // namespace felumora::testing
