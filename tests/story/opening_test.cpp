/*
 * Plays through the opening with taps, keys and typed text: the language list, the professor's
 * pages, the choice of look, the name and its confirmation. The fixture builds the widgets by hand
 * and fills most texts with their own field and index, so an expected "sel[4]" tells which entry
 * was shown. Text arrives through a typewriter, so a test calls typed() before it reads the box or
 * answers. now_text_sel_v holds the current step, and a choice takes one tap to mark and another
 * to accept. The professor's lines spoken through the director after the opening are checked at
 * the end.
 */
#include "story/opening.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "platform/input/input_state.h"
#include "story/story_scene.h"

namespace felumora::testing {
namespace {

/// The opening's widgets on one panel, the texts named after their field and index ("sel[4]"), the look,
/// name, language and earlier-look variables, and counters on the opening's lists.
struct OpeningScene : StoryScene {
    std::shared_ptr<input::InputState> keys = std::make_shared<input::InputState>();
    Object& panel = engine.scene().create("opening");
    MYopening& opening = panel.add<MYopening>();
    ui::InputField* field = nullptr;
    ui::Text* box = nullptr;
    ObjectRef ok;
    CountRuns *clicks = nullptr, *startBoy = nullptr, *startGirl = nullptr, *languageChosen = nullptr;
    std::vector<SpriteRef> portraits{std::make_shared<Sprite>(), std::make_shared<Sprite>(),
                                     std::make_shared<Sprite>()};

    OpeningScene() {
        // The engine receives the same input state that the tests write to, so an event applied to
        // keys is seen in the next frame.
        engine.provide(keys);
        name(texts.opening_hakase, "hakase");
        name(texts.opening_sel, "sel");
        // Default names by language number: 0 Japanese, 1 English, 2 and 3 the two Chinese
        // scripts, 4 Portuguese. Tests in language 1 therefore expect Gen or Hana.
        texts.PnameB = {"ゲン", "Gen", "阿健", "阿健", "Joao"};
        texts.PnameG = {"ハナ", "Hana", "小花", "小花", "Ana"};
        bind(player.WHO, "WHO", 0.0f);
        bind(texts.PlayerNameVar, "PlayerNameVar", std::string("Gen"));
        bind(opening.Language, "Language", 1.0f);
        // -1 means that there was no earlier look, in which case the default name is offered.
        bind(opening.oldWHO, "oldWHO", -1.0f);
        opening.plym = &player;
        box = &part("text").add<ui::Text>();
        opening.opening_text = box;
        opening.seltext_yes = &part("yes label").add<ui::Text>();
        opening.seltext_no = &part("no label").add<ui::Text>();
        opening.selobj_yes = shownPart("yes");
        opening.selobj_no = shownPart("no");
        for (auto* language : {"日本語", "English", "繁體中文", "简体中文", "Português"}) {
            Object& entry = part(language);
            entry.add<ui::Text>().text = language;
            opening.seltext_Language.push_back(entry.get<ui::Text>());
            opening.seltext_Language_obj.push_back(entry.ref());
        }
        opening.selobj_GB = shownPart("boy or girl");
        opening.selobj_GB->setActive(false);
        opening.selobj_boyimg = hidden("boy");
        opening.selobj_girlimg = hidden("girl");
        opening.opening_BGobj = shownPart("background");
        opening.opening_hakase = shownPart("professor");
        opening.opening_hakase_img = &part("portrait").add<ui::Image>();
        opening.hakase_Sprite = portraits;
        opening.selobj_RectTransform = &part("frame").add<ui::Rect>();
        Object& fieldObject = part("name field");
        field = &fieldObject.add<ui::InputField>();
        opening.myinputFieldOBJ = fieldObject.ref();
        opening.myinputField = field;
        ok = shownPart("ok");
        // Ties the filter to the name field and the ok button: it removes refused characters from
        // the one and hides the other when no name is left.
        auto& filter = fieldObject.add<BlockInvalidCharacters>();
        filter.inputField = field;
        filter.inputok = ok;
        std::vector<CountRuns*> counters;
        for (auto** counter : {&clicks, &startBoy, &startGirl, &languageChosen}) {
            // list() appends the counter it makes, so back() is the new one. The comparisons below
            // use the address of the member pointer, not its value, to find which of the opening's
            // lists it stands for.
            auto* actions = list("opening list", counters);
            *counter = counters.back();
            if (counter == &clicks) opening.sel_click = actions;
            if (counter == &startBoy) opening.sel_gb_b = actions;
            if (counter == &startGirl) opening.sel_gb_g = actions;
            if (counter == &languageChosen) opening.Language_GO_opening = actions;
        }
        frames(1);
    }
    Object& part(const std::string& name) { return engine.scene().create(name, panel.ref()); }
    ObjectRef shownPart(const std::string& name) { return part(name).ref(); }

    void typed() {
        // The limit of 600 frames, ten seconds, turns a text that never finishes into a failed
        // check instead of an endless loop. One more frame then runs with the flag set, so that
        // what follows the text has taken effect.
        for (int i = 0; i < 600 && !opening.IsTypeWriteFinished; ++i) frames(1);
        frames(1);
        ASSERT_TRUE(opening.IsTypeWriteFinished);
    }
    std::string left() const { return opening.seltext_yes->text; }
    std::string right() const { return opening.seltext_no->text; }
    bool choicesShown() const { return opening.selobj_yes->activeSelf() && opening.selobj_no->activeSelf(); }
    // Sound 7 is the typewriter's blip. The count covers the whole test so far, so a caller must
    // subtract an earlier count.
    int blips() const { return static_cast<int>(std::ranges::count(soundsPlayed(), 7)); }
    /// The boy-or-girl question, typed, after the introduction in the given language.
    void atQuestion(int language) {
        setNumber(opening.Language, static_cast<float>(language));
        // Sets by hand what the last page leaves behind, professor hidden and question shown, so
        // tests can start here without reading the pages.
        opening.opening_hakase->setActive(false);
        opening.selobj_GB->setActive(true);
        opening.opening_GO_selGB();
        typed();
    }
    /// Both taps on one button: the first marks it when it is not, the second takes it.
    void take(bool leftButton) {
        // A marked button needs one tap and an unmarked one two. A second tap on a button that was
        // already marked would answer the following step by mistake.
        const bool isMarked = text::startsWith(leftButton ? left() : right(), "▸");
        for (int tap = isMarked ? 1 : 0; tap < 2; ++tap) leftButton ? opening.sel_1_check() : opening.sel_2_check();
        typed();
    }
    void typeName(const std::string& typedText) {
        // The field has to be in focus when the frame delivers the text, and editing ends after
        // that frame.
        field->focus();
        keys->beginFrame();
        keys->apply(input::TextEvent{typedText});
        engine.frame(1.0f / 60);
        field->endEdit();
    }
};

TEST_F(OpeningScene, ALanguageIsMarkedByTheFirstTapAndChosenByTheSecond) {
    opening.sel_Language(opening.seltext_Language[2].get());
    // The sign in front and the two squares behind are the mark. Marking another entry must
    // restore the plain label, as the next tap shows.
    EXPECT_EQ(opening.seltext_Language[2]->text, "▸繁體中文￭￭");
    opening.sel_Language(opening.seltext_Language[3].get());
    EXPECT_EQ(opening.seltext_Language[2]->text, "繁體中文");
    EXPECT_EQ(opening.seltext_Language[3]->text, "▸简体中文￭￭");
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{0, 0}));
    EXPECT_EQ(languageChosen->runs, 0);

    opening.sel_Language(opening.seltext_Language[3].get());
    // The chosen language is the entry's index in the list, stored both in the variable and in
    // nowregion.
    EXPECT_FLOAT_EQ(numberOf(opening.Language), 3);
    EXPECT_EQ(opening.nowregion, 3);
    EXPECT_EQ(languageChosen->runs, 1);
    // Marking and choosing both run the click list, so three taps give three runs, with the entry
    // tapped last as the target.
    EXPECT_EQ(clicks->runs, 3);
    EXPECT_EQ(clicks->target, opening.seltext_Language_obj[3]);
    ui::Text stranger;
    opening.sel_Language(&stranger);  // not an entry of the list
    EXPECT_EQ(clicks->runs, 3);
}

TEST_F(OpeningScene, EnglishReadsPageThirteenAfterNineAndTheOthersEndAtNine) {
    struct Case {
        int language;
        std::vector<std::string> pages;
    };
    std::vector<std::string> common;
    // Page i reads hakase[i] in this fixture, followed by the arrow that appears when typing is
    // done.
    for (int i = 0; i <= 9; ++i) common.push_back("hakase[" + std::to_string(i) + "]▾");
    auto english = common;
    english.push_back("hakase[13]▾");
    for (const Case& c : {Case{1, english}, Case{0, common}, Case{4, common}}) {
        SCOPED_TRACE(c.language);
        // The previous round ended at the question, so professor, question and page number are put
        // back before the pages start again.
        opening.opening_hakase->setActive(true);
        opening.selobj_GB->setActive(false);
        opening.nowregion = c.language;
        opening.now_text_v = 0;
        opening.opening_GO();
        std::vector<std::string> read;
        // Reads until the professor leaves. The limit of 20 pages stops the loop if he never does.
        while (opening.opening_hakase->activeSelf() && read.size() < 20) {
            typed();
            read.push_back(box->text);
            // The portrait turns as the reader leaves pages 1, 3 and 5.
            const int shownPicture = opening.now_text_v >= 6 ? 2 : opening.now_text_v >= 4 ? 1 : 0;
            // Pages 0 and 1 are left out, since the first portrait is set on leaving page 1. Page
            // 5 still shows picture 1 and page 6 shows picture 2, which stays to the end.
            if (opening.now_text_v >= 2) {
                EXPECT_EQ(opening.opening_hakase_img->sprite, portraits[shownPicture]);
            }
            opening.msg_touch();
        }
        EXPECT_EQ(read, c.pages);
        EXPECT_TRUE(opening.selobj_GB->activeSelf());
        EXPECT_EQ(opening.now_text_sel_v, 0);
        typed();
        EXPECT_EQ(box->text, "sel[0]");
        EXPECT_TRUE(choicesShown());
    }
}

TEST_F(OpeningScene, TheTypewriterShowsQuotesAndBreaksAndBlipsHalfAsOftenWhenFastForwarded) {
    // Holds the special signs in one line: curly quotes come out straight and the bar becomes a
    // line break, while the wide space and the square pass unchanged.
    texts.opening_hakase[0] = "a“b”　c|d￭e f";
    for (bool fast : {false, true}) {
        const int before = blips();
        opening.opening_hakase->setActive(true);
        opening.now_text_v = 0;
        opening.opening_GO();
        if (fast) opening.msg_touch();  // a tap while it types
        // Three frames are too few to finish the line even when it is fast-forwarded, so the check
        // below holds in both rounds.
        frames(3);
        EXPECT_FALSE(opening.IsTypeWriteFinished);
        typed();
        EXPECT_EQ(box->text, "a\"b\"　c\nd￭e f▾");
        // Nine counted characters: a blip on every second, or on every fourth when fast-forwarded.
        EXPECT_EQ(blips() - before, fast ? 2 : 4) << fast;
    }
    // The arrow blinks between its filled and hollow form while the text waits; twenty frames, a
    // third of a second, are enough to see it change.
    frames(20);
    EXPECT_TRUE(text::endsWith(box->text, "▿"));
    frames(20);
    EXPECT_TRUE(text::endsWith(box->text, "▾"));
    opening.opening_Over();
    EXPECT_EQ(box->text, "");
    EXPECT_FALSE(opening.opening_BGobj->activeSelf());
}

TEST_F(OpeningScene, TapsOnTheTextWhileAChoiceIsShownDoNothing) {
    atQuestion(1);
    opening.msg_touch();
    typed();
    EXPECT_EQ(box->text, "sel[0]");
    EXPECT_EQ(opening.now_text_sel_v, 0);
}

TEST_F(OpeningScene, TheGirlIsChosenNamedAndConfirmedAndTheGirlsStartListRuns) {
    atQuestion(1);
    // The marker starts on the left button, so the boy could be taken with a single tap while the
    // girl needs two.
    EXPECT_EQ(left(), "▸sel[4]");
    EXPECT_EQ(right(), "sel[5]");
    opening.sel_2_check();  // the first tap only moves the marker
    EXPECT_EQ(left(), "sel[4]");
    EXPECT_EQ(right(), "▸sel[5]");
    EXPECT_EQ(opening.now_text_sel_v, 0);
    opening.sel_2_check();
    typed();
    EXPECT_FLOAT_EQ(numberOf(player.WHO), 1);
    EXPECT_TRUE(opening.selobj_girlimg->activeSelf());
    EXPECT_FALSE(opening.selobj_GB->activeSelf());
    // The girl leads to step 3 and the boy to step 2. The same two buttons now carry the yes and
    // no labels, with the marker back on the left.
    EXPECT_EQ(opening.now_text_sel_v, 3);
    EXPECT_EQ(box->text, "sel[3]");
    EXPECT_EQ(left(), "▸sel[6]");
    EXPECT_EQ(right(), "sel[7]");
    EXPECT_FLOAT_EQ(opening.selobj_RectTransform->anchoredPosition.x, -10.5f);

    take(true);
    EXPECT_EQ(opening.now_text_sel_v, 8);
    EXPECT_EQ(box->text, "sel[8]");
    EXPECT_TRUE(opening.myinputFieldOBJ->activeSelf());
    // The offer is PnameG[1]: the girl's list, at the index of the language.
    EXPECT_EQ(field->text(), "Hana");
    EXPECT_FLOAT_EQ(opening.selobj_RectTransform->anchoredPosition.x, -39.5f);

    field->setText("Mimi");
    take(true);
    EXPECT_EQ(asText(*texts.PlayerNameVar.Read(engine)), "Mimi");
    EXPECT_EQ(opening.now_text_sel_v, 10);
    // In English the name stands between two texts, hakase[10] before it and sel[9] after it.
    EXPECT_EQ(box->text, "hakase[10]Mimisel[9]");
    EXPECT_FALSE(opening.myinputFieldOBJ->activeSelf());

    take(true);
    EXPECT_EQ(startGirl->runs, 1);
    EXPECT_EQ(startBoy->runs, 0);
}

TEST_F(OpeningScene, NoLeadsBackOneStepKeepingTheTypedName) {
    atQuestion(1);
    take(true);  // the boy
    EXPECT_EQ(opening.now_text_sel_v, 2);
    take(false);  // not the boy after all: the question again
    // Step 1 asks the same question as step 0 but with its own text, sel[1], for a player who
    // comes back to it.
    EXPECT_EQ(opening.now_text_sel_v, 1);
    EXPECT_EQ(box->text, "sel[1]");
    EXPECT_TRUE(opening.selobj_GB->activeSelf());
    EXPECT_FALSE(opening.selobj_boyimg->activeSelf());
    take(true);
    take(true);  // to the name entry
    field->setText("Taro");
    take(false);  // back from the name to the boy
    EXPECT_EQ(opening.now_text_sel_v, 2);
    take(true);
    // Coming forward from the look fills in the default and drops Taro, whereas coming back from
    // the confirmation further down keeps it.
    EXPECT_EQ(field->text(), "Gen");  // the name entry offers the default again
    field->setText("Taro");
    take(true);
    EXPECT_EQ(opening.now_text_sel_v, 10);
    take(false);  // back from the confirmation: the typed name stays
    EXPECT_EQ(opening.now_text_sel_v, 8);
    EXPECT_EQ(field->text(), "Taro");
    EXPECT_FALSE(opening.xchengeInputName);

    // An empty field hides the ok button, and the tap on yes must then leave the step at 8.
    field->setText("");
    take(true);  // an empty name cannot be confirmed
    EXPECT_EQ(opening.now_text_sel_v, 8);
    EXPECT_FALSE(ok->activeSelf());

    // The look decides where no leads: 0 to the boy's step, 1 to the girl's. 5 matches neither, so
    // the step number stays at 8 although the name field is hidden.
    setNumber(player.WHO, 5);  // neither look: going back types nothing
    take(false);
    EXPECT_EQ(opening.now_text_sel_v, 8);
    EXPECT_FALSE(opening.myinputFieldOBJ->activeSelf());
}

TEST_F(OpeningScene, ThePadTurnsThePagesAndTakesTheChoices) {
    using input::KeyCode;
    opening.nowregion = 1;
    opening.opening_GO();
    press(KeyCode::z);  // while typing: fast-forward
    // The key does two jobs: while text is typing it drops the wait to 0, and once the text is
    // complete it turns the page.
    EXPECT_EQ(opening.TypeWrite_wait, 0);
    typed();
    press(KeyCode::z);
    typed();
    EXPECT_EQ(opening.now_text_v, 1);
    EXPECT_EQ(box->text, "hakase[1]▾");

    atQuestion(1);
    // The arrow keys choose a side and do not toggle, so left on the left button leaves the marker
    // where it is.
    press(KeyCode::left);  // the marker is already on the left
    EXPECT_EQ(left(), "▸sel[4]");
    press(KeyCode::right);
    EXPECT_EQ(right(), "▸sel[5]");
    press(KeyCode::z);
    typed();
    EXPECT_EQ(opening.now_text_sel_v, 3);
    EXPECT_FLOAT_EQ(numberOf(player.WHO), 1);
    press(KeyCode::left);
    press(KeyCode::z);
    typed();
    EXPECT_EQ(opening.now_text_sel_v, 8);
}

TEST_F(OpeningScene, TheConfirmationPutsTheNameFirstOnlyInJapanese) {
    // Japanese opens with the name and needs one text after it; the other three orders wrap the
    // name in two texts, and sel[9] closes the line.
    for (auto [language, line] : {std::pair{0, "Kohakase[10]"},
                                  {1, "hakase[10]Kosel[9]"},
                                  {2, "hakase[10]Kosel[9]"},
                                  {4, "hakase[10]Kosel[9]"}}) {
        atQuestion(language);
        take(true);
        take(true);
        field->setText("Ko");
        take(true);
        EXPECT_EQ(box->text, line) << language;
    }
}

TEST_F(OpeningScene, ANewGameOffersTheOldNameOnlyToTheSameGender) {
    struct Case {
        float earlier;
        bool girl;
        std::string offered;
    };
    // Earlier looks 0 and 2 count as a boy, 1 as a girl and -1 as none. The variable holds "Old"
    // in every round, so a default in the field shows that the old name was refused: earlier 1
    // with a boy now gives Gen.
    for (const Case& c : {Case{-1, false, "Gen"}, Case{-1, true, "Hana"}, Case{0, false, "Old"}, Case{2, false, "Old"},
                          Case{0, true, "Hana"}, Case{1, true, "Old"}, Case{1, false, "Gen"}}) {
        SCOPED_TRACE(c.earlier * 10 + c.girl);
        setNumber(opening.oldWHO, c.earlier);
        texts.PlayerNameVar.Write(engine, std::string("Old"));
        atQuestion(1);
        // The left button is the boy, so a girl means taking the right one.
        take(!c.girl);
        take(true);
        EXPECT_EQ(field->text(), c.offered);
    }
}

TEST_F(OpeningScene, TheNameKeepsLettersUpToAWeightOfTen) {
    struct Case {
        std::string typed, kept;
    };
    // Plain Latin letters weigh 1, while kana, kanji and é weigh 2: five kana fill the ten, and é
    // with eight letters does too. Spaces, digits, punctuation and symbols are dropped without
    // weight. The first letter that does not fit ends the name: after nine letters あ would make
    // 11, and the b behind it is lost although it would fit.
    for (const Case& c : {Case{"abcdefghijk", "abcdefghij"}, Case{"あいうえおか", "あいうえお"}, Case{"ab cd", "abcd"},
                          Case{"a1b!c.d", "abcd"}, Case{"éabcdefghi", "éabcdefgh"}, Case{"カナ　漢字", "カナ漢字"},
                          Case{"abcdefghiあb", "abcdefghi"}, Case{"Ωμέγα", "Ωμέγα"}, Case{"😀★ㄅ", "ㄅ"}}) {
        EXPECT_EQ(BlockInvalidCharacters::filtered(c.typed), c.kept) << c.typed;
    }
    typeName("Ta ro1");
    EXPECT_EQ(field->text(), "Taro");
    EXPECT_TRUE(ok->activeSelf());
    // Text set by code passes through the filter as typed text does. Nothing of "123" is left, so
    // the ok button goes away.
    field->setText("123");
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(ok->activeSelf());
}

TEST_F(OpeningScene, TheInputMethodComposesAndOnlyTheCommittedNameIsFiltered) {
    opening.myinputFieldOBJ->setActive(true);
    field->focus();
    keys->beginFrame();
    // Text still being composed must not enter the field's value; filtering it at this stage would
    // interfere with the input method.
    keys->apply(input::CompositionEvent{"にほ", 2});
    engine.frame(1.0f / 60);
    EXPECT_EQ(field->text(), "");
    keys->beginFrame();
    // The empty composition closes the composing, and the committed text follows in the same frame
    // as an ordinary text event, from which the digit is then removed.
    keys->apply(input::CompositionEvent{"", 0});
    keys->apply(input::TextEvent{"日本1"});
    engine.frame(1.0f / 60);
    EXPECT_EQ(field->text(), "日本");
    EXPECT_TRUE(ok->activeSelf());
}

TEST_F(OpeningScene, TheProfessorTrainsAFirstPlaythroughAndOnlyGreetsALaterOne) {
    // One controller serves both characters, and their animators start with none, so finding it on
    // them later proves that the greeting assigned it.
    auto controller = std::make_shared<AnimationController>();
    director.NPC7_animt = controller;
    director.NPC20_animt = controller;
    director.NPC7_animator = &engine.scene().create("npc7").add<Animator>(ControllerRef{});
    director.NPC20_animator = &engine.scene().create("npc20").add<Animator>(ControllerRef{});
    director.gbyubi = hidden("finger");
    director.NPCloseChange = {true, true};

    director.opening_vsHakase();
    EXPECT_EQ(director.nanievent, 399);
    EXPECT_TRUE(director.training_battle);
    EXPECT_TRUE(director.gbyubi->activeSelf());
    EXPECT_TRUE(director.upDownCoroutine);
    EXPECT_TRUE(director.NPCloseChange[0]);

    // Cleared by hand, so that finding it false afterwards shows the second call did not start the
    // training again.
    director.training_battle = false;
    // From the second playthrough on the event is 399399 instead of 399, and the greeting clears
    // both NPCloseChange flags, which the training had left set.
    setNumber(director.syuume, 2);
    director.opening_vsHakase();
    EXPECT_EQ(director.nanievent, 399399);
    EXPECT_FALSE(director.training_battle);
    EXPECT_FALSE(director.NPCloseChange[0] || director.NPCloseChange[1]);
    EXPECT_EQ(director.NPC7_animator->controller(), controller);
    EXPECT_EQ(director.NPC20_animator->controller(), controller);
}

TEST_F(OpeningScene, TheProfessorsClosingLineFollowsTheLanguagesWordOrder) {
    texts.PlayerNameVar.Write(engine, std::string("Mimi"));
    // Languages 0, 1 and 4 put the name first; 2 and 3 put it between two texts. 7 matches no
    // language: the line keeps its old content, yet the event and the message still start as in
    // the other rounds.
    for (auto [language, line] : {std::pair{0, "Mimi！hakase[12]"},
                                  {1, "Mimi！hakase[12]"},
                                  {4, "Mimi！hakase[12]"},
                                  {2, "hakase[12]Mimihakase[13]"},
                                  {3, "hakase[12]Mimihakase[13]"},
                                  {7, "kept"}}) {
        // The previous round left the event running and the player unable to move, so each round
        // has to start from idle.
        idle();
        texts.serifuGO = "kept";
        texts.msgsel = true;
        texts.MyRegion = static_cast<float>(language);
        director.opening_vsHakase_over();
        EXPECT_EQ(texts.serifuGO, line) << language;
        EXPECT_EQ(director.nanievent, -3399);
        EXPECT_FALSE(texts.msgsel);
        EXPECT_TRUE(director.X_GameButtonEvent);
        EXPECT_FALSE(player.canmove);
        // 39 is also the professor's number as an opponent, so the message is tied to him.
        EXPECT_EQ(town.nearP_obj, town.battle[39]);
        EXPECT_TRUE(player.msgOBJ->activeSelf());
    }
}

}  // namespace
}  // namespace felumora::testing
