// The opening of a new game: language, the professor's pages, boy or girl, the name and its confirmation.
#include "story/opening.h"

#include "common/numbers.h"
#include "common/text.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/virtual_pad.h"

namespace felumora {

namespace {

constexpr std::string_view marker = "▸";   // the choice the next confirm takes
constexpr std::string_view filler = "￭￭";  // keeps a marked language entry as wide as the others
constexpr float baseWait = 0.0125f;        // every counted character waits this, plus the extra wait
constexpr float blinkSeconds = 0.3f;
constexpr float frameBesideText = -10.5f, frameBesideName = -39.5f;
// The introduction runs through pages 0 to 9 and ends there, except in English, which goes on from
// page 9 straight to page 13. Page 10 is no part of it: opening_GO takes that entry as the wording
// around the name to be confirmed, so these numbers must move together with the list.
constexpr int english = 1, lastEnglishPage = 13, lastPage = 9;
constexpr int cursorSound = 0, backSound = 1, blipSound = 7;

// The marker in the label's own text is the only record of which choice is selected, so code that
// rewrites a label must keep or restore it. A null label counts as unmarked.
bool marked(const ui::Text* label) {
    return label && text::startsWith(label->text, marker);
}

// What the typewriter appends for a character of the text.
void appendShown(std::string& into, char32_t c) {
    // Curly quotes become straight ones and a bar becomes a line break, so "A|B" is shown on two
    // lines.
    if (c == U'“' || c == U'”')
        into += '"';
    else if (c == U'|')
        into += '\n';
    else
        text::appendUtf8(into, c);
}

// Wide spaces, spaces and the filler glyph are laid out at once.
bool counted(char32_t c) {
    // An uncounted character is still appended, but without a wait or a blip: "ab c" takes three
    // waits, not four.
    return c != U'\u3000' && c != U' ' && c != U'￭';
}

}  // namespace

// ---- Shared pieces ----

const std::vector<std::string>& MYopening::pages() const {
    return plym->mymsg->opening_hakase;
}

const std::vector<std::string>& MYopening::choices() const {
    return plym->mymsg->opening_sel;
}

std::string MYopening::choice(int index) const {
    // An index outside the list gives an empty string, so a language with fewer entries shows a
    // blank label instead of reading past the end.
    return index >= 0 && index < static_cast<int>(choices().size()) ? choices()[index] : std::string();
}

std::string MYopening::typedName() const {
    const auto* field = myinputField.get();
    return field ? field->text() : std::string();
}

// An odd look code takes its name from PnameG and an even one from PnameB, at the place of the
// chosen language. A language without an entry gets an empty name.
std::string MYopening::defaultName(int look) const {
    const auto& names = look % 2 != 0 ? plym->mymsg->PnameG : plym->mymsg->PnameB;
    return nowregion >= 0 && nowregion < static_cast<int>(names.size()) ? names[nowregion] : std::string();
}

int MYopening::lookCode() const {
    const auto value = plym->WHO.Read(engine());
    return value ? floorToInt(asNumber(*value)) : 0;
}

// The variable holds a float, which lookCode floors back to a whole number. The opening itself
// writes only 0 for the boy and 1 for the girl.
void MYopening::setLookCode(int look) {
    plym->WHO.Write(engine(), static_cast<float>(look));
}

bool MYopening::shown(ObjectRef object) const {
    return object && object->activeSelf();
}

void MYopening::show(ObjectRef object, bool shown) {
    if (object) object->setActive(shown);
}

// Without a text box, callers get a shared scratch string that is emptied on each call, so they
// can append or clear without a check and nothing builds up.
std::string& MYopening::text() {
    static std::string nowhere;
    auto* box = opening_text.get();
    return box ? box->text : (nowhere.clear(), nowhere);
}

void MYopening::click(ObjectRef on) {
    if (sel_click) sel_click->RunWithTarget(on);
}

void MYopening::sound(int n) {
    plym->mymsg->SoundClip(n);
}

void MYopening::stopTypewriter() {
    // The handle is emptied as well, because msg_touch takes a set handle as a sign that there may
    // be typing to speed up.
    stopRoutine(textCoroutine);
    textCoroutine = {};
}

// Every new text starts from an empty box with the choices and the name field away.
void MYopening::clearForText() {
    Blink = false;
    // The old routine has to end before the box is emptied, or it would go on appending its
    // remaining characters to the next text.
    stopTypewriter();
    show(myinputFieldOBJ, false);
    show(selobj_yes, false);
    show(selobj_no, false);
    text().clear();
}

// Both callers run clearForText first. Starting a second routine without that would lose the
// handle of the first and let two of them type into the same box.
void MYopening::typeText(std::string line, bool is_sel) {
    opening_textGO = std::move(line);
    checkisSel = is_sel;
    textCoroutine = startRoutine(opening_TypeWrite(is_sel));
}

// ---- The language list ----

void MYopening::sel_Language(ui::Text* entry) {
    // A null entry matches nothing, so the index stays -1 and the test below returns before it
    // reads the entry's text.
    int index = -1;
    for (int i = 0; i < static_cast<int>(seltext_Language.size()); ++i)
        if (entry && seltext_Language[i].get() == entry) index = i;
    if (index < 0 || entry->text.empty()) return;
    const ObjectRef entryObject =
        index < static_cast<int>(seltext_Language_obj.size()) ? seltext_Language_obj[index] : ObjectRef{};
    // The first pick of an entry only moves the marker to it; picking the marked entry again
    // stores the language and moves on.
    if (!marked(entry)) {
        for (auto& other : seltext_Language)
            if (auto* label = other.get(); marked(label))
                label->text = text::substring(label->text, 1, text::length(label->text) - 3);
        // The loop above undoes exactly what is added here, one marker in front and two fillers
        // behind. An entry of 7 characters grows to 10, and cutting it back skips 1 and keeps 10 -
        // 3 = 7. A marker or filler of another length needs that arithmetic changed too.
        entry->text = std::string(marker) + entry->text + std::string(filler);
        click(entryObject);
        return sound(cursorSound);
    }
    Language.Write(engine(), static_cast<float>(index));
    click(entryObject);
    nowregion = index;
    if (Language_GO_opening) Language_GO_opening->Run();
}

// ---- Texts and the typewriter ----

void MYopening::opening_GO_selGB() {
    // The language is read back from its variable, so this entry point also works when
    // sel_Language has not set nowregion in this session. A variable that can't be read gives
    // language 0.
    const auto language = Language.Read(engine());
    nowregion = language ? floorToInt(asNumber(*language)) : 0;
    clearForText();
    now_text_v = 0;
    now_text_sel_v = askLook;
    typeText(choice(askLook), true);
}

void MYopening::opening_GO() {
    clearForText();
    // The confirmation is tested first because it builds its line from the typed name. After that,
    // the professor's object decides: while it is shown the text is a page that waits for a touch,
    // otherwise it is a question with two choices.
    if (now_text_sel_v == confirmName) {
        const std::string name = typedName();
        const std::string line = pages().size() > 10 ? pages()[10] : std::string();
        // Japanese puts the name first; the other languages ask around it.
        typeText(nowregion == 0 ? name + line : line + name + choice(9), true);
    } else if (shown(opening_hakase)) {
        typeText(now_text_v >= 0 && now_text_v < static_cast<int>(pages().size()) ? pages()[now_text_v] : "", false);
    } else {
        typeText(choice(now_text_sel_v), true);
    }
}

FrameRoutine MYopening::opening_TypeWrite(bool is_sel) {
    IsTypeWriteFinished = false;
    // A normal character waits 0.0125 + 0.0125 = 0.025 s. When msg_touch sets the extra wait to 0,
    // the rest of the text goes on at 0.0125 s, and the next new text starts at normal speed
    // again.
    TypeWrite_wait = baseWait;
    co_await nextFrame();
    const std::u32string characters = text::codePoints(opening_textGO);
    int count = 0;
    for (char32_t c : characters) {
        appendShown(text(), c);
        if (!counted(c)) continue;
        // Both speeds blip at the same pace: 2 characters at 0.025 s and 4 at 0.0125 s both make
        // 0.05 s.
        ++count;
        // Fast-forwarding blips half as often, so the sounds do not pile up.
        const int every = TypeWrite_wait != 0 ? 2 : 4;
        if (count % every == 0) sound(blipSound);
        co_await seconds(TypeWrite_wait + baseWait);
    }
    // Only a page ends with the blinking sign, and msg_touch reads that sign as "fully typed". A
    // question gets its two choices instead, with the left one marked.
    if (!is_sel) {
        text() += blinkChar1;
        waittime = 0;
        Blink = true;
    } else if (now_text_sel_v <= askAgain) {
        if (auto* left = seltext_yes.get()) left->text = std::string(marker) + choice(4);
        if (auto* right = seltext_no.get()) right->text = choice(5);
        show(selobj_yes, true);
        show(selobj_no, true);
    } else {
        if (auto* left = seltext_yes.get()) left->text = std::string(marker) + choice(6);
        if (auto* right = seltext_no.get()) right->text = choice(7);
        selOBJxyz();
    }
    IsTypeWriteFinished = true;
}

void MYopening::update() {
    std::string& shownText = text();
    if (!Blink || !(text::endsWith(shownText, blinkChar1) || text::endsWith(shownText, blinkChar2))) return;
    waittime += engine().clock().deltaTime();
    if (waittime < blinkSeconds) return;
    waittime = 0;
    const bool first = text::endsWith(shownText, blinkChar1);
    // The length is taken in bytes, since a sign can be longer than one byte in UTF-8, and it must
    // be the length of the sign found at the end, or part of a character would be left behind.
    shownText.resize(shownText.size() - (first ? blinkChar1 : blinkChar2).size());
    shownText += first ? blinkChar2 : blinkChar1;
}

void MYopening::fixedUpdate() {
    auto* pad = engine().service<input::VirtualPad>();
    if (!pad || !shown(opening_BGobj)) return;
    const float across = pad->axis(input::PadAxis::horizontal);
    // Only the step from centre to a side counts, so a held direction moves the marker once. The
    // axis is recorded even while no choice is shown, so a direction held since the typing does
    // not move the marker when the buttons appear.
    const bool freshAcross = across != 0 && lastAcross_ == 0;
    lastAcross_ = across;
    const bool choosing = shown(selobj_yes) && shown(selobj_no);
    const bool leftMarked = marked(seltext_yes.get());
    if (choosing && freshAcross) {
        if (across < 0 && !leftMarked) sel_1_check();
        if (across > 0 && leftMarked) sel_2_check();
    }
    if (!pad->pressed(input::PadButton::o)) return;
    if (!choosing) return msg_touch();
    // The confirm goes to the button that carries the marker, because calling either check on its
    // marked button means accepting it.
    leftMarked ? sel_1_check() : sel_2_check();
}

// ---- The professor's pages ----

void MYopening::turnPortrait() {
    // This runs before the page number advances, so it goes by the page being left: touching page
    // 1 away sets picture 0, which then stands beside page 2. Other pages keep the current
    // picture.
    const int picture = now_text_v == 1 ? 0 : now_text_v == 3 ? 1 : now_text_v == 5 ? 2 : -1;
    auto* portrait = opening_hakase_img.get();
    if (picture < 0 || !portrait || picture >= static_cast<int>(hakase_Sprite.size())) return;
    portrait->sprite = hakase_Sprite[picture];
}

void MYopening::msg_touch() {
    // While a choice is open or the name is being confirmed, a touch does nothing; only the two
    // buttons lead on from there.
    if (shown(selobj_yes) || shown(selobj_no) || now_text_sel_v == confirmName) return;
    Blink = false;
    const std::string& shownText = text();
    // Without the sign at its end the page is still being typed, so this touch only speeds it up
    // and the next one turns the page.
    if (!text::endsWith(shownText, blinkChar1) && !text::endsWith(shownText, blinkChar2)) {
        if (textCoroutine && !IsTypeWriteFinished) TypeWrite_wait = 0;
        return;
    }
    if (now_text_v >= static_cast<int>(pages().size())) return;
    turnPortrait();
    const bool introductionOver = now_text_v == (nowregion == english ? lastEnglishPage : lastPage);
    if (introductionOver) {
        show(opening_hakase, false);
        show(selobj_GB, true);
        now_text_v = 0;
        now_text_sel_v = askLook;
    } else {
        now_text_v = now_text_v == lastPage && nowregion == english ? lastEnglishPage : now_text_v + 1;
    }
    opening_GO();
}

// ---- The two choice buttons ----

void MYopening::sel_1_check() {
    auto* left = seltext_yes.get();
    auto* right = seltext_no.get();
    if (!left || left->text.empty()) return;
    // On an unmarked button the call only moves the marker here from the other side. On a marked
    // one it accepts, and what that means depends on what is shown: the boy or girl question, the
    // final confirmation, the name field, or else the look just chosen.
    if (!marked(left)) {
        if (marked(right)) right->text = text::substring(right->text, 1);
        left->text = std::string(marker) + choice(now_text_sel_v <= askAgain ? 4 : 6);
        click(selobj_yes);
        return sound(cursorSound);
    }
    const bool nameShown = shown(myinputFieldOBJ);
    if (shown(selobj_GB)) {
        click(selobj_yes);
        setLookCode(0);
        show(selobj_GB, false);
        show(selobj_boyimg, true);
        now_text_sel_v = boyChosen;
        return opening_GO();
    }
    if (now_text_sel_v == confirmName && !nameShown) {
        click(selobj_yes);
        // The picture still on screen, not the stored look code, selects which list starts the
        // game. With neither picture shown nothing runs.
        ActionList* start = shown(selobj_boyimg) ? sel_gb_b : shown(selobj_girlimg) ? sel_gb_g : nullptr;
        if (start) start->Run();
        return;
    }
    if (nameShown) {
        const std::string name = typedName();
        if (name.empty()) return;  // an empty name cannot be confirmed
        show(myinputFieldOBJ, false);
        click(selobj_yes);
        plym->mymsg->PlayerNameVar.Write(engine(), name);
        now_text_sel_v = confirmName;
        return opening_GO();
    }
    click(selobj_yes);
    now_text_sel_v = nameEntry;
    opening_GO();
}

// This mirrors sel_1_check for the right button, but apart from the boy or girl question,
// accepting it means going one step back.
void MYopening::sel_2_check() {
    auto* left = seltext_yes.get();
    auto* right = seltext_no.get();
    if (!right || right->text.empty()) return;
    if (!marked(right)) {
        if (marked(left)) left->text = text::substring(left->text, 1);
        right->text = std::string(marker) + choice(now_text_sel_v <= askAgain ? 5 : 7);
        click(selobj_no);
        return sound(cursorSound);
    }
    const bool nameShown = shown(myinputFieldOBJ);
    if (shown(selobj_GB)) {
        click(selobj_no);
        setLookCode(1);
        show(selobj_GB, false);
        show(selobj_girlimg, true);
        now_text_sel_v = girlChosen;
        return opening_GO();
    }
    click(selobj_no);
    sound(backSound);
    if (!nameShown && now_text_sel_v != confirmName) {  // back to the question
        show(selobj_boyimg, false);
        show(selobj_girlimg, false);
        show(selobj_GB, true);
        now_text_sel_v = askAgain;
        return opening_GO();
    }
    if (nameShown) {  // back to the look just chosen
        show(myinputFieldOBJ, false);
        const int look = lookCode();
        if (look != 0 && look != 1) return;
        now_text_sel_v = look == 1 ? girlChosen : boyChosen;
        return opening_GO();
    }
    now_text_sel_v = nameEntry;  // back to the name, which stays as typed
    // The flag makes selOBJxyz skip fillName once, which would otherwise overwrite the typed name
    // with the default or the stored one.
    xchengeInputName = true;
    opening_GO();
}

// ---- The choice frame and the name field ----

void MYopening::fillName() {
    const auto earlier = oldWHO.Read(engine());
    const int before = earlier ? floorToInt(asNumber(*earlier)) : -1;
    const int now = lookCode();
    std::string name = defaultName(now);
    // The stored name is offered only if the earlier look has the same parity as the new one. With
    // an earlier look of 2 and a new look of 0 it is kept; with 1 and 0 the default stands. An
    // unreadable earlier look counts as -1 and also gives the default.
    if (before >= 0 && (before % 2) == (now % 2))
        if (const auto stored = plym->mymsg->PlayerNameVar.Read(engine())) name = asText(*stored);
    if (auto* field = myinputField.get()) field->setText(name);
}

void MYopening::selOBJxyz() {
    auto* frame = selobj_RectTransform.get();
    if (frame && (now_text_sel_v < 4 || now_text_sel_v == confirmName)) frame->anchoredPosition.x = frameBesideText;
    if (now_text_sel_v == nameEntry) {
        if (!xchengeInputName) fillName();
        xchengeInputName = false;
        show(myinputFieldOBJ, true);
        if (frame) frame->anchoredPosition.x = frameBesideName;
    }
    show(selobj_yes, true);
    show(selobj_no, true);
}

void MYopening::opening_Over() {
    Blink = false;
    stopTypewriter();
    for (ObjectRef part : {myinputFieldOBJ, selobj_yes, selobj_no, selobj_boyimg, selobj_girlimg, opening_BGobj})
        show(part, false);
    text().clear();
    now_text_v = 0;
    now_text_sel_v = askLook;
}

// ---- The name filter ----

bool BlockInvalidCharacters::IsCJKCharacter(char32_t c) {
    // These are the common Chinese characters and the hiragana and katakana blocks, which include
    // the long vowel mark.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF);
}

std::string BlockInvalidCharacters::filtered(std::string_view typed) {
    std::string kept;
    int weight = 0;
    for (char32_t c : text::codePoints(typed)) {
        if (c == U' ' || c == U'\u3000') continue;
        if (!text::isLetter(c) && !IsCJKCharacter(c)) continue;
        const bool latin = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        // Unaccented Latin letters weigh 1 and everything else 2, so ten of the former or five
        // kana fill the limit of ten. After nine Latin letters a kana makes 11 and ends the loop,
        // and even a Latin letter behind it is dropped.
        weight += latin ? 1 : 2;
        if (weight > maximumWeight) break;  // once past ten, nothing more is kept
        text::appendUtf8(kept, c);
    }
    return kept;
}

void BlockInvalidCharacters::awake() {
    if (auto* field = inputField.get())
        field->onValueChanged.push_back([this](const std::string&) {
            // The filter runs before the check, so a name typed only from spaces is already empty
            // when Inputcheck decides about the button. Filtering a filtered name leaves it
            // unchanged, so a repeated call does no harm.
            myBlockInvalidCharacters();
            Inputcheck();
        });
}

void BlockInvalidCharacters::myBlockInvalidCharacters() {
    if (auto* field = inputField.get()) field->setText(filtered(field->text()));
}

void BlockInvalidCharacters::Inputcheck() {
    const auto* field = inputField.get();
    if (inputok) inputok->setActive(field && !field->text().empty());
}

}  // namespace felumora
