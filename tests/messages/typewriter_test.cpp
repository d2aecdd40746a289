/*
 * Tests how a message is typed, which sounds go with it, and what state it leaves behind. A test
 * puts a line into serifuGO, calls msgGO, and then steps the engine until serifuing drops, reading
 * the recorded sounds and the window objects afterwards. While a line runs, the typewriter holds
 * back the player's input, and at the end it shows either the next marker or the choice box. The
 * speaker, the player's look and the language decide the voice and its rhythm. The last tests
 * cover the sound table, which plays single effects through the same component.
 */
#include <gtest/gtest.h>

#include "message_window.h"
#include "messages/sound_table.h"

#include <set>

#include "common/files.h"

namespace felumora {
namespace {

using testing::MessageWindow;

// Runs a line per case in a fresh window and compares the total time and the number of blips. The
// extra 0.001 is the first frame's wait, and the tolerance of 0.003 covers the rounding to whole
// frames.
TEST(Typewriter, WaitsAndBlipsByLanguage) {
    struct Case {
        int language;
        const char* line;
        double seconds;  // after the first frame's wait
        int blips;
    };
    // Japanese blips on every character; the alphabetic languages type faster and blip every other one.
    // A full stop holds the line a little; a blank costs nothing; "|" is typed like a letter.
    const Case cases[] = {
        {0, "\u3042\u3044\u3046\u3048\u304A", 5 * 0.0325, 5},
        {1, "abcde", 5 * 0.0155, 3},
        {4, "a. b", 0.0155 + 0.07 + 0.0155, 1},
        {0, "a|b", 3 * 0.0325, 3},
    };
    for (const auto& c : cases) {
        MessageWindow window;
        window.language(c.language);
        window.store->serifuGO = c.line;
        window.store->msgGO();
        const double took = window.untilComplete();
        EXPECT_NEAR(took, c.seconds + 0.001, 0.003) << c.line;
        EXPECT_EQ(window.played().size(), static_cast<std::size_t>(c.blips)) << c.line;
        for (const auto& blip : window.played()) EXPECT_EQ(blip, window.voices[1]) << c.line;  // a boy, no speaker
    }
}

// Collects each new value of visibleCharacters while the line is typed. Tags do not count and "|"
// counts as the one line break it becomes, so H, P, the break, o and k give 1 to 5.
TEST(Typewriter, RevealsCharactersAndNeverARawTag) {
    MessageWindow window;
    window.language(0);
    window.store->serifuGO = "<color=#F76E4E>HP</color>|ok";
    window.store->msgGO();
    std::vector<int> revealed;
    // msgGO sets serifuing before it returns, so the loop is entered even though no frame has run
    // yet.
    while (window.player->serifuing) {
        window.engine.frame(0.001f);
        if (window.text->visibleCharacters && (revealed.empty() || revealed.back() != *window.text->visibleCharacters))
            revealed.push_back(*window.text->visibleCharacters);
    }
    // The window holds the whole line with its tags from the first character on; only what is typed shows.
    EXPECT_EQ(revealed, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(window.text->text, "<color=#F76E4E>HP</color>\nok");
    // An unset count means no limit: the finished line no longer depends on the typewriter.
    EXPECT_FALSE(window.text->visibleCharacters);
}

// Runs three lines in one window, so each part starts from the state the last one left. The first
// ends with the marker, the second does so in a battle, and the third has msgsel set and ends with
// the choice box.
TEST(Typewriter, EndsWithTheNextMarkerOrTheChoiceBox) {
    MessageWindow window;
    window.language(1);
    window.store->serifuGO = "Hi";
    window.story->X_GameButtonEvent = true;
    window.store->msgGO();
    EXPECT_TRUE(window.shown(window.player->msgOBJ));
    EXPECT_TRUE(window.shown(window.player->msgBG));
    window.engine.frame(0.001f);
    EXPECT_FALSE(window.player->canO);
    EXPECT_FALSE(window.player->canmove);
    window.untilComplete();
    EXPECT_TRUE(window.shown(window.player->messageiconOBJ));
    EXPECT_TRUE(window.player->canO);
    EXPECT_TRUE(window.player->canmove);
    // The event flag is used up by the line that ends, so it has to be set again for another one.
    EXPECT_FALSE(window.story->X_GameButtonEvent);

    // During a battle the player stays put when the line ends.
    window.story->vsing = true;
    window.store->msgGO();
    window.untilComplete();
    EXPECT_FALSE(window.player->canmove);
    EXPECT_TRUE(window.player->canO);

    // Both the answer and the cursor are left on the second choice, to show that opening the box
    // moves them back to the first.
    window.player->sel = 1;
    window.player->messageSeliconOBJ->local.position = {0, -20, 0};  // left beside the second answer
    window.store->msgsel = true;
    window.store->msgGO();
    // The box has to stay hidden while the question is still being typed, so that it cannot be
    // answered early.
    EXPECT_FALSE(window.shown(window.player->msgSelObj));
    window.untilComplete();
    EXPECT_TRUE(window.shown(window.player->msgSelObj));
    EXPECT_TRUE(window.shown(window.player->messageSeliconOBJ));
    EXPECT_EQ(window.player->messageSeliconOBJ->local.position, glm::vec3(0, 0, 0));  // back beside the first
    EXPECT_EQ(window.player->sel, 0);
    // msgsel holds for one line; left set, it would open the choice box after the next message
    // too.
    EXPECT_FALSE(window.store->msgsel);
}

TEST(Typewriter, AGetLinePausesASecondBeforeItsMarker) {
    MessageWindow window;
    window.language(1);
    window.store->NewGot = "Made!";
    // Set beforehand because Got_NORA must clear it: the line has to end with the marker and not
    // with the choice box.
    window.store->msgsel = true;
    window.store->Got_NORA();
    EXPECT_FALSE(window.store->msgsel);
    EXPECT_EQ(window.story->nanievent, 102);
    EXPECT_FALSE(asBool(*window.player->Xselsta.Read(window.engine)));
    const double took = window.untilComplete();
    // First frame, five letters at 0.0155 and the pause: 0.001 + 0.0775 + 1.0 = 1.0785 seconds.
    EXPECT_NEAR(took, 0.001 + 5 * 0.0155 + 1.0, 0.004);
    EXPECT_FALSE(window.store->msgnora);
    EXPECT_TRUE(window.player->canO);
    EXPECT_TRUE(window.shown(window.player->messageiconOBJ));
    EXPECT_FALSE(window.player->canmove);  // the stray-cat steps let the player go themselves
}

// With no character to type, the line must still reach its end, or serifuing would stay set and
// the marker would not appear.
TEST(Typewriter, AnEmptyLineEndsAfterOneFrame) {
    MessageWindow window;
    window.store->serifuGO = "";
    window.store->msgGO();
    window.engine.frame(0.001f);
    EXPECT_FALSE(window.player->serifuing);
    EXPECT_TRUE(window.shown(window.player->messageiconOBJ));
}

// Makes one object the speaker and gives it a role in the town by the start of the case's name.
// The role decides the voice as well as the characters that sound, so the whole sequence of clips
// is compared.
TEST(Voices, EachSpeakerBlipsInItsOwnWay) {
    struct Case {
        const char* what;
        int language;
        const char* line;
        std::vector<int> voices;
    };
    const Case cases[] = {
        {"town cat: once, on its first character", 0, " \u306B\u3083", {7}},
        {"pop cat: first character and once after the last", 0, "\u307D\u3063\u3077", {6, 6}},
        {"voice 5: only on blanks", 0, "\u3042 \u3044\u263A\u3046", {5, 5}},
        {"rat, boy player", 0, "\u3042", {2}},
        {"menu open: the default voice", 0, "\u3042\u3044", {1, 1}},
    };
    for (const auto& c : cases) {
        MessageWindow window;
        window.language(c.language);
        const ObjectRef who = window.object("speaker");
        window.speaker(who);
        const std::string what = c.what;
        if (what.starts_with("town cat")) window.town->machineko = {who};
        if (what.starts_with("pop cat")) window.town->NPC_popcat = who;
        if (what.starts_with("voice 5")) window.town->msgsound_5 = {who};
        if (what.starts_with("rat")) window.town->NPC_Rat = who;
        if (what.starts_with("menu")) {
            // The speaker has a voice role here too, yet the open menu has to win and give voice
            // 1.
            window.town->msgsound_3 = {who};
            window.player->MenuOBJ->setActive(true);
        }
        window.store->serifuGO = c.line;
        window.store->msgGO();
        window.untilComplete();
        std::vector<audio::ClipRef> expected;
        for (int voice : c.voices) expected.push_back(window.voices[voice]);
        EXPECT_EQ(window.played(), expected) << c.what;
    }
}

TEST(Voices, TheVoiceCodeFollowsTheSpeakerAndThePlayer) {
    MessageWindow window;
    // Sets the look and the speaker before MSGsound, which reads both, and returns the code it
    // chose.
    auto voiceFor = [&](ObjectRef who, int look) {
        window.engine.variables().write("look", number(look));
        window.speaker(who);
        window.store->MSGsound();
        return window.store->clipcode;
    };
    EXPECT_EQ(voiceFor({}, 0), 1);  // nobody speaks: the player's own voice
    EXPECT_EQ(voiceFor({}, 3), 0);
    EXPECT_EQ(voiceFor(window.town->npc_O[2], 1), 0);
    EXPECT_EQ(voiceFor(window.town->npc_O[5], 1), 1);  // entry 5 is not the player talking
    const ObjectRef rat = window.object("rat");
    window.town->NPC_Rat = rat;
    // The rat answers in a voice that depends on the player's look: code 2 for look 2, but code 0
    // for look 1.
    EXPECT_EQ(voiceFor(rat, 2), 2);
    EXPECT_EQ(voiceFor(rat, 1), 0);
    // A code past the table plays the default voice.
    window.player->msg_SoundClip_list.resize(3);
    const ObjectRef cat = window.object("cat");
    window.town->machineko = {cat};
    // clipcode keeps the 7 even though the table now ends at 2; the fallback applies to the clip
    // and not to the code.
    EXPECT_EQ(voiceFor(cat, 0), 7);
    EXPECT_EQ(window.store->msgsclip, window.voices[1]);
}

TEST(Portraits, TheRetroPhoneFlipsEveryFourthCharacterAndEndsAtRest) {
    MessageWindow window;
    window.language(0);
    auto rest = std::make_shared<Sprite>(), talking = std::make_shared<Sprite>();
    auto& phone = window.engine.scene().create("phone").add<SpriteRenderer>();
    window.story->retrophoneIMG = &phone;
    window.story->retrophoneIMG_o = rest;
    window.story->retrophoneIMG_O = talking;
    // The sprite starts at rest, so the first flip is the one to talking.
    phone.sprite = rest;
    window.speaker(window.town->npc[18]);
    window.store->serifuGO = "\u3042\u3044\u3046\u3048\u304A\u304B\u304D\u304F";
    window.store->msgGO();
    int flips = 0;
    SpriteRef last = phone.sprite;
    // At language 0 a character takes 0.0325 seconds, so frames of 0.001 are fine enough to see
    // each flip apart. Eight characters make an even number of flips, which brings the phone back
    // to rest.
    while (window.player->serifuing) {
        window.engine.frame(0.001f);
        if (phone.sprite != last) ++flips, last = phone.sprite;
    }
    EXPECT_EQ(window.store->msgchangeimg, 8);
    EXPECT_EQ(flips, 2);  // to talking at 4, back to rest at 8
    EXPECT_EQ(phone.sprite, rest);
}

TEST(SoundTable, PlaysItsEntryAtTheVolumeOfTheMoment) {
    MessageWindow window;
    window.store->SoundClip(Sound::rankingMachine);
    window.store->SoundClip(Sound::rankingCat);
    ASSERT_EQ(window.played(), (std::vector<audio::ClipRef>{window.table[14], window.table[15]}));
    EXPECT_FLOAT_EQ(window.sound->effect(0).volume(), 0.5f);
    window.engine.variables().write("se volume", Value(0.25f));
    window.store->SoundClip(Sound::cursor);
    // A sound keeps the volume it started with: effect 0 stays at 0.5 after the setting drops,
    // while effect 2, started later, gets 0.25.
    EXPECT_FLOAT_EQ(window.sound->effect(0).volume(), 0.5f);
    EXPECT_FLOAT_EQ(window.sound->effect(2).volume(), 0.25f);
    EXPECT_EQ(window.store->msgsclip, window.table[0]);
    window.store->SoundClip(40);  // no such entry: nothing plays
    EXPECT_EQ(window.played().size(), 3u);
}

TEST(SoundTable, EveryEntryAndVoiceIsAShortSoundOfItsOwn) {
    SoundLibrary library;
    library.index(assetFolder());
    const auto table = loadSounds(library, soundTableFiles);
    const auto voices = loadSounds(library, voiceTableFiles);
    ASSERT_EQ(table.size(), 17u);
    // Holds the samples themselves, so two entries with the same sound under different file names
    // would collapse into one and the final count would fall short.
    std::set<std::vector<std::int16_t>> distinct;
    for (const auto* clips : {&table, &voices})
        for (std::size_t i = 0; i < clips->size(); ++i) {
            const auto& clip = (*clips)[i];
            // Ends the test on a clip that failed to load, before the lines below read through it.
            ASSERT_TRUE(clip) << i;
            EXPECT_GT(clip->seconds(), 0.01f) << i;
            EXPECT_LT(clip->seconds(), 1.5f) << i;
            distinct.insert({clip->samples().begin(), clip->samples().end()});
        }
    EXPECT_EQ(distinct.size(), table.size() + voices.size());
}

}  // namespace
}  // namespace felumora
