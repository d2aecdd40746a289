/*
 * Builds and runs the deck editor screen, where the player fills one of two nine-card decks from
 * the friends owned and the DIY cards. Taps change a working copy, deck_, and refresh then redraws
 * the widgets from it. The copy reaches its saved list through done, or through chooseSide when it
 * is complete; leaving any other way drops the changes, since open reads the list again. The limit
 * markers and the copy icons are script steps that get their input from global variables and step
 * fields, so those have to be written before a step's list runs. declareDeckVariables sets up the
 * deck's own globals, and buildDeckEditor wires the steps to them and leaves the screen hidden
 * until open.
 */
#include "scene/deck_editor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "battle/card_faces.h"
#include "battle/stickers.h"
#include "diy/gallery_import.h"
#include "diy/picture_code.h"
#include "diy/slot_actions.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "messages/sound_table.h"
#include "platform/device/clipboard.h"
#include "platform/draw/mesh.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "scene/card_lists.h"
#include "scene/friends.h"
#include "scene/widgets.h"

namespace felumora::scene {

namespace {

using palette::ink;

constexpr Color wood = rgb(0x6E4029), woodDark = rgb(0x4A2A22), cream = rgb(0xEFE3C8), gold = rgb(0xFABD21);
constexpr Color shelf = rgb(0xD9B47D), dim = {0.45f, 0.45f, 0.45f, 0.9f};

// The badge types of the tabs after ALL, in badge order, and their type digits.
const char* const tabBadges[] = {"icons/badge/E", "icons/badge/A", "icons/badge/R",   "icons/badge/S",
                                 "icons/badge/F", "icons/badge/D", "icons/badge/ESP", "icons/badge/STR"};
// Entry i belongs to tab i + 1. Tabs 2 and 8 share the digit 2, so onTab tells those two apart by
// the second digit before it consults this table.
constexpr int tabDigits[] = {1, 2, 3, 4, 5, 6, 7, 2};

// Indexed by the integer value of CardType, so the order has to follow that enum; refresh builds
// the badge's sprite name from it.
const char* const badgeNames[] = {"A",   "E",   "S",  "Sfat", "R",    "F",    "D",     "ESP",
                                  "Rob", "STR", "Ar", "MSTa", "MSTd", "MSTf", "MSTesp"};

// Two blocks of sixteen card numbers, both ends included. The test goes by number alone, so it
// works for a card that has no deck type.
bool isRatOrDog(int number) {
    return (number >= 48 && number <= 63) || (number >= 204 && number <= 219);
}

/// Whether a card of a kind belongs on a type tab: the digit of its type, the Strong tab taking Strong and Mecha
/// Cats.
bool onTab(std::optional<CardType> type, int tab) {
    if (tab == 0) return true;
    // A card without a kind shows up on the ALL tab and on no other.
    if (!type) return false;
    const TypePair pair = typePair(*type);
    // Tabs 8 and 2 split type 2 between them without overlap: second digits 0, 1 and 10 go to tab
    // 2, and the rest, such as 2 and 22, go to tab 8. A change to one condition needs the matching
    // change in the other, or a card lands on both tabs or on neither.
    if (tab == 8) return pair.type == 2 && pair.type2 >= 2 && pair.type2 != 10;
    if (tab == 2) return pair.type == 2 && (pair.type2 < 2 || pair.type2 == 10);
    return pair.type == tabDigits[tab - 1];
}

// A variable that does not exist reads as 0, so a skill flag that was never declared counts as not
// held.
float read(Engine& engine, std::string_view name) {
    const auto value = engine.variables().read(name);
    return value ? asNumber(*value) : 0;
}

// Same order as asArray, because refresh pairs names and counts by index. The names also tie the
// counts to the sticker step's inputs in buildDeckEditor.
const char* const countNames[] = {"HasTypeCheck_E",    "HasTypeCheck_A",   "HasTypeCheck_R",   "HasTypeCheck_S",
                                  "HasTypeCheck_SFat", "HasTypeCheck_F",   "HasTypeCheck_D",   "HasTypeCheck_ESP",
                                  "HasTypeCheck_STR",  "HasTypeCheck_RoB", "HasTypeCheck_MST", "HasTypeCheck_RAT"};

std::array<float, 12> asArray(const DeckCounts& c) {
    return {c.E, c.A, c.R, c.S, c.SFat, c.F, c.D, c.ESP, c.STR, c.RoB, c.MST, c.RAT};
}

/// A pixel of a 16 x 16 sprite, read out of its atlas; a see-through pixel takes the painter's blank colour, as a
/// picture keeps no transparency.
Pixel spritePixel(const Sprite& sprite, int x, int y) {
    const render::Texture& atlas = *sprite.texture;
    // The sprite's lower uv corner times the atlas size gives its first pixel: 0.25 on an atlas
    // 256 wide is column 64. Rounding, not truncating, keeps a product such as 63.9999 from
    // landing one pixel too low.
    const int left = static_cast<int>(std::lround(sprite.uvMin.x * atlas.width()));
    const int bottom = static_cast<int>(std::lround(sprite.uvMin.y * atlas.height()));
    const Pixel p = atlas.pixel(left + x, bottom + y);
    // Alpha is cut at 128: anything below becomes the blank colour, anything from 128 up becomes
    // fully opaque.
    return p.a < 128 ? diy::blankPixel : Pixel{p.r, p.g, p.b, 255};
}

/// The picture code of a 16 x 16 sprite.
std::string spritePicture(const Sprite& sprite) {
    // Six hex digits a pixel, row 0 first and x running fastest, with no separators: 16 x 16
    // pixels make 1536 characters.
    std::string code;
    for (int y = 0; y < diy::pictureSide; ++y)
        for (int x = 0; x < diy::pictureSide; ++x) {
            const Pixel p = spritePixel(sprite, x, y);
            code += fmt::format("{:02X}{:02X}{:02X}", p.r, p.g, p.b);
        }
    return code;
}

/// The built-in card atlas: card n's picture in the 16 x 16 cell at column n mod 16 of row n div 16.
std::shared_ptr<render::Texture> cardAtlas(const SpriteLibrary& sprites) {
    // Starting from the blank colour means cell 0, and the cell of any card without a sprite,
    // stays blank instead of holding undefined pixels.
    Image atlas(256, 256, diy::blankPixel);
    for (int card = 1; card <= 255; ++card) {
        const SpriteRef sprite = sprites.find(fmt::format("cards/{:03}", card));
        if (!sprite || !sprite->texture) continue;
        // Card 37, for example, goes to column 5 of row 2, so its pixels start at (80, 32).
        for (int y = 0; y < diy::pictureSide; ++y)
            for (int x = 0; x < diy::pictureSide; ++x)
                atlas.at(16 * (card % 16) + x, 16 * (card / 16) + y) = spritePixel(*sprite, x, y);
    }
    return std::make_shared<render::Texture>(std::move(atlas));
}

}  // namespace

// The classes overlap on purpose, so the counts do not add up to the deck's size. A card of type 2
// with second digit 22 raises both STR and RoB, and one with second digit 10 raises both A and
// MST.
DeckCounts countDeck(const std::vector<int>& deck) {
    DeckCounts c;
    for (int number : deck) {
        // Counted before the type lookup, so a rat or dog without a deck type is still included.
        if (isRatOrDog(number)) c.RAT += 1;
        const auto type = deckType(number);
        if (!type) continue;
        const TypePair pair = typePair(*type);
        if (pair.type == 1 && pair.type2 == 0) c.E += 1;
        if (pair.type == 2 && pair.type2 != 2 && pair.type2 != 22) c.A += 1;
        if (pair.type == 3 && pair.type2 == 0) c.R += 1;
        if (pair.type == 4 && pair.type2 == 0) c.S += 1;
        // The commas keep all three additions under the one condition. Such a card weighs half in
        // S and half in F, which is why those limits in atLimit have fractions.
        if (pair.type == 4 && pair.type2 == 5) c.SFat += 1, c.S += 0.5f, c.F += 0.5f;
        if (pair.type == 5) c.F += 1;
        if (pair.type == 6) c.D += 1;
        if (pair.type == 7) c.ESP += 1;
        if (pair.type == 2 && pair.type2 >= 2 && pair.type2 != 10) c.STR += 1;
        if (pair.type == 2 && pair.type2 == 22) c.RoB += 1;
        // Looks at the second digit alone, so this count spans every main type.
        if (pair.type2 == 10) c.MST += 1;
    }
    return c;
}

// Tells whether one more card of this number would break a limit. The counts are those of the deck
// before the card is added, so a limit of three is tested as "three already there".
bool atLimit(const DeckCounts& c, int number) {
    if (number == 0 || isDiyCard(number)) return false;
    // Four rats and dogs together are the most a deck takes. This comes before the type lookup so
    // that it holds for cards without a type too.
    if (isRatOrDog(number) && c.RAT >= 4) return true;
    const auto type = deckType(number);
    if (!type) return false;
    const TypePair pair = typePair(*type);
    const int t = pair.type, s = pair.type2;
    // The halves at work: two plain S cards and one fat one give S = 2.5, so a third plain S is
    // refused. One F and one fat S give F = 1.5, so a second F is refused, while two fat ones
    // alone give F = 1 and still leave room for one F. A card has to pass every line that matches
    // it: a 22 is refused when the deck has another 22, and also when STR has reached 2.
    return (t == 2 && s == 22 && c.RoB > 0) || (t == 1 && s == 0 && c.E >= 3) ||
           (t == 2 && s != 2 && s != 22 && c.A >= 3) || (t == 3 && s == 0 && c.R >= 3) ||
           (t == 4 && s == 0 && c.S >= 2.5f) || (t == 4 && s == 5 && (c.SFat >= 2 || c.S >= 3 || c.F >= 2)) ||
           (t == 5 && c.F >= 1.5f) || (t == 6 && c.D >= 2) || (t == 7 && c.ESP >= 2) ||
           (t == 2 && s >= 2 && s != 10 && c.STR >= 2) || (s == 10 && c.MST >= 2);
}

// ---- The editor ----

std::string DeckEditor::deckName() const {
    // Follows side_, so a caller that changes side_ must finish with the old deck's list first.
    return side_ == 1 ? "MyDeck" : "MyDeck2";
}

std::vector<int> DeckEditor::owned() const {
    return readCards(engine(), "OwnedFriends");
}

// Built-in pictures are named with three digits, so card 7 is "cards/007"; DIY cards have no such
// sprite and go through the picture store.
SpriteRef DeckEditor::pictureOf(int number) {
    if (isDiyCard(number)) return diyPictures_.find(engine(), number);
    return sprites->find(fmt::format("cards/{:03}", number));
}

// Lists the cards of the current tab over all pages. Friends come back under their owned number,
// not the played form, so callers convert them. tapFriend and refresh both index into this same
// order, which is what makes a tapped sticker match the card drawn on it.
std::vector<int> DeckEditor::shown() {
    std::vector<int> cards;
    // A Strong friend switched at the workbench is offered in its Mecha form, so it is on the Mecha's tab.
    for (int number : owned())
        if (onTab(cardKind(engine(), playedForm(engine(), number)), tab_)) cards.push_back(number);
    // The player's own DIY cards follow, each that the studio has given a kind.
    for (int number : typedDiyCards(engine()))
        if (onTab(cardKind(engine(), number), tab_)) cards.push_back(number);
    return cards;
}

void DeckEditor::open() {
    Object* root = screen.get();
    if (!root || root->activeSelf()) return;
    // Busy is held from here until close. If something else already holds it, the editor does not
    // open, and it leaves the flag untouched.
    if (const auto held = busy.Read(engine()); held && asBool(*held)) return;
    busy.Write(engine(), Value(true));
    side_ = 1;
    tab_ = page_ = 0;
    copying_ = false;
    // From here on edits touch this copy and not the saved list.
    deck_ = readCards(engine(), deckName());
    root->setActive(true);
    say("");
    refresh();
}

// Does not save; done writes the deck before calling this. Busy has to be released on every way
// out, as open refuses to run while it is set.
void DeckEditor::close() {
    if (Object* root = screen.get()) root->setActive(false);
    busy.Write(engine(), Value(false));
    if (player) player->canO = true;
}

void DeckEditor::say(const std::string& line) {
    if (auto* text = notice.get()) text->text = line;
}

void DeckEditor::tapFriend(int index) {
    const auto cards = shown();
    // The sticker's place on the page becomes a place in the whole list: with twenty to a page,
    // sticker 3 of page 1 is card 23. Stickers past the end of the list are ignored.
    const int at = page_ * pageSize + index;
    if (at < 0 || at >= static_cast<int>(cards.size())) return;
    // The deck stores the played form, so the duplicate test has to compare that form too, not the
    // owned number.
    const int number = isDiyCard(cards[at]) ? cards[at] : playedForm(engine(), cards[at]);
    const bool inDeck = std::find(deck_.begin(), deck_.end(), number) != deck_.end();
    const DeckCounts counts = countDeck(deck_);
    // Player 2's deck keeps only the Relax Cats' limit.
    const bool limited = side_ == 1 ? atLimit(counts, number) : deckType(number) == CardType::R && counts.R >= 3;
    // Three grounds for refusal: the card is in the deck already, the deck is full, or a limit is
    // reached. The limit alone has a message; the other two clear the notice and play the sound.
    if (inDeck || static_cast<int>(deck_.size()) >= deckSize || limited) {
        say(limited ? texts->label("deck_limit") : "");
        texts->SoundClip(Sound::refused);
        return;
    }
    deck_.push_back(number);
    texts->SoundClip(Sound::cursor);
    say("");
    refresh();
}

void DeckEditor::tapDeck(int index) {
    if (index < 0 || index >= static_cast<int>(deck_.size())) return;
    // While copying, a tap on a frame must not take the card out, so it shows the hint instead.
    if (copying_) return say(texts->label("deck_copy_hint"));
    // The cards after the gap move one frame to the left.
    deck_.erase(deck_.begin() + index);
    texts->SoundClip(Sound::cancel);
    refresh();
}

void DeckEditor::chooseTab(int tab) {
    tab_ = std::clamp(tab, 0, typeTabs - 1);
    // The new tab may have fewer pages than the old one, so the old page number could point past
    // its end.
    page_ = 0;
    refresh();
}

void DeckEditor::chooseSide(int side) {
    if (side == side_) return;
    // Switching keeps nothing unfinished: a short deck stays as it was saved.
    if (static_cast<int>(deck_.size()) == deckSize) writeCards(engine(), deckName(), deck_);
    // The save above needs the old side and the read below needs the new one. Moving this line up
    // would write player 1's cards into player 2's list, or the reverse.
    side_ = side;
    deck_ = readCards(engine(), deckName());
    refresh();
}

void DeckEditor::turnPage(int step) {
    // Rounds up, with at least one page: 41 cards at twenty a page give (41 + 19) / 20 = 3, and an
    // empty tab still has page 1/1.
    const int pages = std::max(1, (static_cast<int>(shown().size()) + pageSize - 1) / pageSize);
    // The remainder of a negative number is negative in C++, so the page count is added before the
    // second remainder: from page 0 of 3, a step of -1 gives -1, then 2, the last page.
    page_ = ((page_ + step) % pages + pages) % pages;
    refresh();
}

void DeckEditor::stepSkill(int step) {
    // The skill cards the player holds, Protect alone (0) first.
    std::vector<int> skills{0};
    // The order of the pairs is the order in which the button goes through the skills; it is not
    // the order of their numbers.
    for (auto [number, name] : {std::pair{2, "hasSkill_2"},
                                {3, "hasSkill_3"},
                                {5, "hasSkill_5"},
                                {8, "hasSkill_8"},
                                {1, "hasSkill_D"},
                                {4, "hasSkill_D4"}})
        if (read(engine(), name) > 0) skills.push_back(number);
    const int now = static_cast<int>(read(engine(), "nowPskill"));
    auto at = std::find(skills.begin(), skills.end(), now);
    // A current skill that is not among those held counts as Protect, and the step goes on from
    // there.
    int index = at == skills.end() ? 0 : static_cast<int>(at - skills.begin());
    // With 0, 3 and 8 held and 8 current, a step of 1 takes index 2 to 3 and round to 0. With
    // Protect alone the index stays 0.
    index = ((index + step) % static_cast<int>(skills.size()) + static_cast<int>(skills.size())) %
            static_cast<int>(skills.size());
    // Takes effect at once. It is not part of the deck's working copy, so leaving the editor
    // without saving does not undo it.
    VariableRef::global("nowPskill").Write(engine(), Value(static_cast<float>(skills[index])));
    texts->SoundClip(Sound::cursor);
    refresh();
}

void DeckEditor::done() {
    // A battle needs nine cards, so the editor keeps no shorter deck. Before the player has nine friends there is
    // no deck to build, and the editor lets go of them with the saved deck as it was.
    if (static_cast<int>(owned().size()) < deckSize) {
        // This check comes before the one on length: a player with too few friends could never
        // fill nine frames, and would otherwise be held in the editor. DIY cards do not count
        // towards the nine here.
        texts->SoundClip(Sound::cancel);
        return close();
    }
    if (static_cast<int>(deck_.size()) != deckSize) {
        say(texts->label("deck_short"));
        texts->SoundClip(Sound::refused);
        return;
    }
    writeCards(engine(), deckName(), deck_);
    // Player 1's deck size is kept in a global of its own as well; it is nine whenever this line
    // is reached.
    if (side_ == 1) VariableRef::global("P1_cards").Write(engine(), Value(static_cast<float>(deck_.size())));
    texts->SoundClip(Sound::cursor);
    close();
}

void DeckEditor::toggleCopy() {
    copying_ = !copying_;
    texts->SoundClip(Sound::cursor);
    say(copying_ ? texts->label("deck_copy_hint") : "");
    refresh();
}

// Copies the front or the back of a deck card's picture. The card number goes out in DeckCopyCard
// and the picture code comes back in DeckCopied.
void DeckEditor::copyCard(int index, bool back) {
    if (!copying_ || index < 0 || index >= static_cast<int>(deck_.size())) return;
    const int card = deck_[index];
    VariableRef::global("DeckCopyCard").Write(engine(), number(card));
    // Emptied first, so that text found here afterwards must come from this copy and not from an
    // earlier one. The result is read straight after the list runs, so a step that finished later
    // would count as a failure.
    VariableRef::global("DeckCopied").Write(engine(), Value(std::string()));
    if (!isDiyCard(card)) {
        if (back) {
            if (auto* clipboard = engine().service<device::Clipboard>()) clipboard->write(backPicture);
            // The back is the same for all built-in cards, so no list is needed. backPicture is
            // empty when the back sprite was not found, and the copy then counts as failed.
            VariableRef::global("DeckCopied").Write(engine(), Value(backPicture));
        } else if (copyBuiltIn) {
            copyBuiltIn->Run();
        }
    } else if (ActionList* copy = back ? copyDiyBack : copyDiy) {
        copy->Run();
    }
    const auto copied = engine().variables().read("DeckCopied");
    const bool done = copied && !asText(*copied).empty();
    texts->SoundClip(done ? Sound::purchase : Sound::refused);
    say(done ? texts->label(back ? "deck_copied_back" : "deck_copied") : "");
}

void DeckEditor::showCopyIcons() {
    for (int i = 0; i < deckSize; ++i) {
        Object* slot = deckSlots[i].get();
        if (!slot) continue;
        // Both icons go off on every frame first; the icon step further down switches on those
        // that apply. This is also how they vanish when copying ends or a card is removed.
        slot->find("copy")->setActive(false);
        slot->find("copyBack")->setActive(false);
        const bool has = i < static_cast<int>(deck_.size());
        // Empty frames are written too, so a frame whose card was taken out does not keep the old
        // card's values.
        const int card = has ? deck_[i] : 0;
        const auto type = has ? cardKind(engine(), card) : std::nullopt;
        const TypePair pair = type ? typePair(*type) : TypePair{999, 0};
        // Frames count from 0 here but from 1 in the variable names: frame 0 writes DeckCopyPawo1.
        const auto write = [this, i](const char* name, float value) {
            VariableRef::global(fmt::format("{}{}", name, i + 1)).Write(engine(), Value(value));
        };
        write("DeckCopyPawo", static_cast<float>(card));
        write("DeckCopyType", static_cast<float>(pair.type));
        write("DeckCopyType2", static_cast<float>(pair.type2));
        VariableRef::global(fmt::format("DeckCopyCode{}", i + 1)).Write(engine(), Value(diyCode(engine(), card)));
    }
    // Runs after the loop because the step looks at all the frames' variables in one go.
    if (copying_ && copyIcons) copyIcons->Run();
    if (Object* button = copyButton.get()) button->get<ui::Image>()->color = copying_ ? gold : cream;
}

// Redraws the whole screen from deck_, side_, tab_, page_ and copying_, and publishes the counts.
// Handlers call it after changing any of these. It does not correct page_, so a caller that
// shortens the list has to reset the page itself.
void DeckEditor::refresh() {
    const SpriteLibrary& art = *sprites;
    for (int i = 0; i < deckSize; ++i) {
        Object* slot = deckSlots[i].get();
        if (!slot) continue;
        auto* image = slot->find("picture")->get<ui::Image>();
        const bool has = i < static_cast<int>(deck_.size());
        image->sprite = has ? pictureOf(deck_[i]) : SpriteRef{};
        // A clear colour hides the image of an empty frame, which has no sprite to draw.
        image->color = has ? Color::white() : Color::clear();
    }
    showCopyIcons();
    // The counts that the limit markers read.
    const auto counts = asArray(countDeck(deck_));
    // Must come before the sticker loop: each sticker's limit step reads these globals when its
    // list runs.
    for (int i = 0; i < 12; ++i) VariableRef::global(countNames[i]).Write(engine(), Value(counts[i]));
    VariableRef::global("DeckCards").Write(engine(), Value(static_cast<float>(deck_.size())));
    VariableRef::global("DeckNoLimit").Write(engine(), Value(side_ == 2));

    const auto cards = shown();
    for (int i = 0; i < pageSize; ++i) {
        Sticker& sticker = stickers[i];
        const int at = page_ * pageSize + i;
        Object* root = sticker.root.get();
        if (!root) continue;
        const bool has = at < static_cast<int>(cards.size());
        // Stickers past the end of the last page are hidden and skipped, so their limit step does
        // not run on values left from another page.
        root->setActive(has);
        if (!has) continue;
        const int owned = cards[at];  // as the owned list keeps it
        const int number = isDiyCard(owned) ? owned : playedForm(engine(), owned);
        sticker.number = number;
        root->find("picture")->get<ui::Image>()->sprite = pictureOf(number);
        const auto type = cardKind(engine(), number);
        root->find("badge")->get<ui::Image>()->sprite =
            type ? art.find(fmt::format("cards/badge/{}", badgeNames[static_cast<int>(*type)])) : SpriteRef{};
        const bool inDeck = std::find(deck_.begin(), deck_.end(), number) != deck_.end();
        sticker.inDeck->setActive(inDeck);
        root->get<ui::Image>()->color = inDeck ? dim : cream;
        // The limit marker: the deck's counts decide, as the sticker step reads them.
        if (sticker.check) {
            const TypePair pair = type ? typePair(*type) : TypePair{0, 0};
            // The step gets the number as OwnedFriends holds it, because that is the list it is
            // wired to, while the types and the rat-or-dog mark are those of the played form.
            sticker.check->mystickerpawo = static_cast<float>(owned);
            sticker.check->mystickerType1 = static_cast<float>(pair.type);
            sticker.check->mystickerType2 = static_cast<float>(pair.type2);
            sticker.check->mystickerNEKO = isRatOrDog(number) ? 1.0f : 0.0f;
            // Run last, once the four fields above hold this card's values.
            sticker.limitCheck->Run();
        }
    }
    for (int i = 0; i < typeTabs; ++i)
        if (Object* tab = tabs[i].get()) tab->get<ui::Image>()->color = i == tab_ ? gold : cream;
    for (int i = 0; i < 2; ++i)
        if (Object* tab = sideTabs[i].get()) tab->get<ui::Image>()->color = i + 1 == side_ ? gold : cream;
    const int pages = std::max(1, (static_cast<int>(cards.size()) + pageSize - 1) / pageSize);
    if (auto* text = pageText.get()) text->text = fmt::format("{}/{}", page_ + 1, pages);
    if (auto* text = countText.get()) text->text = fmt::format("☐ {}/{}", deck_.size(), deckSize);
    if (auto* text = title.get()) text->text = texts->label("deck_title");
    if (auto* text = doneText.get()) text->text = texts->label("deck_done");
    if (auto* text = copyText.get()) text->text = texts->label("deck_copy");
    const int skill = static_cast<int>(read(engine(), "nowPskill"));
    // The position is the skill number, as stepSkill writes it to nowPskill. Nine entries cover 0
    // to 8, which is the range the clamp below allows.
    static constexpr const char* skillIcons[] = {"icons/skill/protect",
                                                 "icons/skill/d_change",
                                                 "icons/skill/matatabi",
                                                 "icons/skill/dying_wish",
                                                 "icons/skill/hand_pawo",
                                                 "icons/skill/laser_pointer",
                                                 "",
                                                 "",
                                                 "icons/skill/heart_swap"};
    static constexpr int skillNames[] = {0, 6, 5, 4, 8, 2, 0, 0, 3};  // the help's skill names by number
    if (auto* icon = skillIcon.get()) icon->sprite = art.find(skillIcons[std::clamp(skill, 0, 8)]);
    if (auto* text = skillText.get()) {
        // Goes from the skill's number to its place in the help texts: skill 8 is entry 3, skill 2
        // is entry 5. If the texts in use have fewer entries, the label stays blank rather than
        // reading past the end.
        const int name = skillNames[std::clamp(skill, 0, 8)];
        text->text = name < static_cast<int>(texts->help_skills.size()) ? texts->help_skills[name] : "";
    }
}

// ---- Building it ----

void declareDeckVariables(Engine& engine) {
    auto& store = engine.variables();
    store.declareList("OwnedFriends", ValueKind::number).saved = true;  // each friend the player has, once
    // A starting value is enough, since refresh recalculates the counts from the deck each time.
    for (const char* name : countNames) store.declare(name, number(0));
    store.declare("DeckCards", number(0));
    store.declare("DeckNoLimit", false);
    // A flag that exists already keeps its own declaration, so this does not reset a skill
    // declared elsewhere.
    for (const char* name : {"hasSkill_2", "hasSkill_3", "hasSkill_5", "hasSkill_8", "hasSkill_D4"})
        if (!store.global(name)) store.declare(name, false).saved = true;
    // What the copy icons read of each deck card, and the card and the picture of the last copy.
    for (int i = 1; i <= DeckEditor::deckSize; ++i) {
        // The frame number is appended directly, so frame 1 has DeckCopyType1 and DeckCopyType21,
        // while DeckCopyType2 is the first digit of frame 2. The names stay distinct as long as
        // there are nine frames; a twenty-first would clash.
        for (const char* name : {"DeckCopyPawo", "DeckCopyType", "DeckCopyType2"})
            store.declare(fmt::format("{}{}", name, i), number(0));
        store.declare(fmt::format("DeckCopyCode{}", i), std::string());
    }
    store.declare("DeckCopyCard", number(0));
    store.declare("DeckCopied", std::string());
}

// Creates the whole screen once and returns the editor, a component of the root object. The editor
// keeps plain pointers to the sprites, texts and player, so these have to outlive it.
DeckEditor& buildDeckEditor(Engine& engine, const SpriteLibrary& sprites, Mymessage& texts, PlayerMovement& player) {
    Object& root = fullScreen(engine, "DeckEditor", 9, wood);
    auto& editor = root.add<DeckEditor>();
    editor.texts = &texts;
    editor.player = &player;
    editor.sprites = &sprites;
    editor.screen = root.ref();
    editor.busy = VariableRef::global("Busy");
    // The button callbacks copy this pointer and run long after this function has returned, so the
    // editor must live as long as its buttons.
    DeckEditor* self = &editor;

    // The title bar: the deck's name, the two players' tabs and DONE.
    Object& bar = box(engine, root.ref(), "DeckTitleBar", {0, 724}, {360, 56});
    fill(bar, woodDark);
    editor.title = &label(box(engine, bar.ref(), "title", {8, 8}, {80, 40}), "", gold, true);
    for (int side = 1; side <= 2; ++side) {
        Object& tab = button(engine, bar.ref(), fmt::format("DeckSide{}", side), {92.0f + 64 * (side - 1), 10},
                             {60, 36}, sprites, cream, [self, side] { self->chooseSide(side); });
        label(box(engine, tab.ref(), "label", {0, 0}, {60, 36}), fmt::format("P{}", side), ink, true);
        editor.sideTabs[side - 1] = tab.ref();
    }
    Object& doneButton =
        button(engine, bar.ref(), "DeckDone", {248, 8}, {104, 40}, sprites, gold, [self] { self->done(); });
    editor.doneText = &label(box(engine, doneButton.ref(), "label", {0, 0}, {104, 40}), "", ink, true);

    // The deck: nine cards in a row of nine small frames.
    Object& deckShelf = box(engine, root.ref(), "DeckShelf", {4, 620}, {352, 100});
    panel(deckShelf, sprites, shelf);
    for (int i = 0; i < DeckEditor::deckSize; ++i) {
        Object& slot = button(engine, deckShelf.ref(), fmt::format("DeckCard{}", i + 1), {8.0f + 38 * i, 40}, {36, 52},
                              sprites, cream, [self, i] { self->tapDeck(i); });
        // refresh finds this child by the name "picture", just as showCopyIcons finds "copy" and
        // "copyBack"; a changed name has to change there too.
        picture(box(engine, slot.ref(), "picture", {2, 10}, {32, 32}), {});
        // The copy icons, over the card while copying: its picture above, its back below.
        for (auto [name, icon, y, back] : {std::tuple{"copy", "ui/studio/copy", 27.0f, false},
                                           std::tuple{"copyBack", "ui/studio/copy_back", 1.0f, true}}) {
            // The two icons fit one above the other in a frame 52 high: the back covers 1 to 25,
            // the front 27 to 51. The flag is captured with an initialiser because it is a
            // structured binding, which lambdas could not capture directly before C++20.
            Object& made = button(engine, slot.ref(), name, {1, y}, {34, 24}, sprites, rgb(0xFFFBF0),
                                  [self, i, back = back] { self->copyCard(i, back); });
            picture(box(engine, made.ref(), "icon", {7, 2}, {20, 20}), sprites.find(icon));
            made.setActive(false);
        }
        editor.deckSlots[i] = slot.ref();
    }

    // The copy icons' lists: one icon for most cards, two for those with a back worth copying.
    Object& atlas = engine.scene().create("DeckCardAtlas", root.ref());
    atlas.add<MeshRenderer>().sharedMaterial = std::make_shared<render::Material>(cardAtlas(sprites));
    // Never drawn: the object is there so that the built-in copy step can reach the card atlas
    // through its material.
    atlas.setActive(false);
    if (const SpriteRef back = sprites.find("cards/back"); back && back->texture)
        editor.backPicture = spritePicture(*back);
    auto& icons = root.add<ActionList>();
    auto& choose = icons.add<ActionCOPYIconsAction>();
    // The five lists run in parallel: entry i of each describes deck frame i + 1, so they must be
    // filled together and in the same order.
    for (int i = 0; i < DeckEditor::deckSize; ++i) {
        choose.cards.push_back(editor.deckSlots[i]);
        choose.pawo.push_back(VariableRef::global(fmt::format("DeckCopyPawo{}", i + 1)));
        choose.type.push_back(VariableRef::global(fmt::format("DeckCopyType{}", i + 1)));
        choose.type2.push_back(VariableRef::global(fmt::format("DeckCopyType2{}", i + 1)));
        choose.diycodes.push_back(TextSource::global(fmt::format("DeckCopyCode{}", i + 1)));
    }
    const auto iconList = [&engine, &root](bool both) -> ActionList& {
        Object& holder = engine.scene().create(both ? "DeckCopyTwo" : "DeckCopyOne", root.ref());
        auto& list = holder.add<ActionList>();
        // The list is run with a card frame as its argument and sets both icons, so the one-icon
        // version also makes sure the back icon is off. The flag is captured by value because the
        // step outlives this helper.
        list.add<ActionCall>([both](ObjectRef card) {
            if (!card.get()) return;
            card->find("copy")->setActive(true);
            card->find("copyBack")->setActive(both);
        });
        return list;
    };
    choose.GOcopy = &iconList(false);
    choose.GOcopy2 = &iconList(true);
    editor.copyIcons = &icons;
    const auto copyList = [&engine, &root](const char* name) -> ActionList& {
        return engine.scene().create(name, root.ref()).add<ActionList>();
    };
    ActionList& builtIn = copyList("DeckCopyBuiltIn");
    auto& fromAtlas = builtIn.add<diy::ActionMyDIYTEX2CopyBuffer>();
    // The three settings are the step's side of copyCard's exchange: where the pictures are, which
    // card to take, and where the code goes.
    fromAtlas.target = TargetObject(atlas.ref());
    fromAtlas.mypawo = NumberSource::global("DeckCopyCard");
    fromAtlas.COPYcodeTemp = VariableRef::global("DeckCopied");
    editor.copyBuiltIn = &builtIn;
    ActionList& frontList = copyList("DeckCopyDiy");
    auto& frontCopy = frontList.add<diy::ActionMyDIYcode2CopyBuffer>();
    ActionList& backList = copyList("DeckCopyDiyBack");
    auto& backCopy = backList.add<diy::ActionCopyDIYsticker2ToCopyBuffer>();
    for (auto* step : {&frontCopy.DIYpawo, &backCopy.DIYpawo}) *step = NumberSource::global("DeckCopyCard");
    frontCopy.copycode = backCopy.copycode = VariableRef::global("DeckCopied");
    // One entry for each DIY card number in ascending order without gaps, so entry 0 is
    // firstDiyCard. Both steps get the same list.
    for (int card = firstDiyCard; card <= lastDiyCard; ++card) {
        frontCopy.diycode.push_back(VariableRef::global(diyCodeVariable(card)));
        backCopy.diycode.push_back(VariableRef::global(diyCodeVariable(card)));
    }
    editor.copyDiy = &frontList;
    editor.copyDiyBack = &backList;
    editor.countText = &lineLabel(box(engine, deckShelf.ref(), "count", {6, 6}, {48, 32}), "", ink);
    editor.countText->wrap = false;
    Object& copy =
        button(engine, deckShelf.ref(), "DeckCopy", {54, 6}, {76, 32}, sprites, cream, [self] { self->toggleCopy(); });
    picture(box(engine, copy.ref(), "icon", {3, 6}, {20, 20}), sprites.find("ui/studio/copy"));
    editor.copyText = &label(box(engine, copy.ref(), "label", {22, 0}, {52, 32}), "", ink, true);
    editor.copyButton = copy.ref();
    // The button goes forward only; stepSkill wraps round, so every skill held can still be
    // reached.
    Object& skill = button(engine, deckShelf.ref(), "DeckSkill", {132, 6}, {212, 32}, sprites, rgb(0xC9B8E0),
                           [self] { self->stepSkill(1); });
    editor.skillIcon = &picture(box(engine, skill.ref(), "icon", {6, 4}, {24, 24}), {});
    editor.skillText = &lineLabel(box(engine, skill.ref(), "label", {36, 0}, {170, 32}), "", ink);

    // The type tabs.
    for (int i = 0; i < DeckEditor::typeTabs; ++i) {
        Object& tab = button(engine, root.ref(), fmt::format("DeckTab{}", i), {4.0f + 39 * i, 572}, {38, 44}, sprites,
                             cream, [self, i] { self->chooseTab(i); });
        // Tab 0 has a star instead of a badge, which is why the badge table is read one place
        // back.
        if (i == 0)
            label(box(engine, tab.ref(), "label", {0, 0}, {38, 44}), "★", ink, true);
        else
            picture(box(engine, tab.ref(), "icon", {9, 12}, {20, 20}), sprites.find(tabBadges[i - 1]));
        editor.tabs[i] = tab.ref();
    }

    // The page of friends: five a row, four rows.
    Object& page = box(engine, root.ref(), "DeckPage", {4, 120}, {352, 448});
    panel(page, sprites, rgb(0xB88E4D));
    for (int i = 0; i < DeckEditor::pageSize; ++i) {
        // Five to a row, filled from the top down, with y growing upwards: sticker 7 is column 2
        // of row 1, at (144, 232).
        const glm::vec2 at{8.0f + 68 * (i % 5), 340.0f - 108 * (i / 5)};
        Object& card = button(engine, page.ref(), fmt::format("Friend{}", i + 1), at, {64, 100}, sprites, cream,
                              [self, i] { self->tapFriend(i); });
        picture(box(engine, card.ref(), "picture", {8, 30}, {48, 48}), {});
        picture(box(engine, card.ref(), "badge", {4, 80}, {18, 18}), {});
        Object& inDeck = box(engine, card.ref(), "inDeck", {40, 78}, {20, 20});
        picture(inDeck, sprites.find("icons/glyph/toebeans"));
        Object& marker = box(engine, card.ref(), "limit", {4, 4}, {56, 22});
        panel(marker, sprites, rgb(0xDD1B35));
        label(box(engine, marker.ref(), "label", {0, 0}, {56, 22}), "MAX", rgb(0xFFFBF0), true);
        marker.setActive(false);

        DeckEditor::Sticker sticker;
        sticker.root = card.ref();
        sticker.inDeck = inDeck.ref();
        sticker.marker = marker.ref();
        auto& list = card.add<ActionList>();
        auto& check = list.add<ActionMyCheckstickerON>();
        // These settings are the same for every card and are wired once. What differs from card to
        // card, the number and the types, is filled in by refresh before each run.
        check.listVariables = ListVariableRef::global("OwnedFriends");
        check.myobjsetONOFF = TargetObject(marker.ref());
        check.NOlimit = BoolSource::global("DeckNoLimit");
        check.cardsINdeck = NumberSource::global("DeckCards");
        check.DeckEditmode = 0.0f;
        check.mystickerNOWtype = 0.0f;
        check.HasTypeCheck_E = NumberSource::global("HasTypeCheck_E");
        check.HasTypeCheck_A = NumberSource::global("HasTypeCheck_A");
        check.HasTypeCheck_R = NumberSource::global("HasTypeCheck_R");
        check.HasTypeCheck_S = NumberSource::global("HasTypeCheck_S");
        check.HasTypeCheck_SFat = NumberSource::global("HasTypeCheck_SFat");
        check.HasTypeCheck_F = NumberSource::global("HasTypeCheck_F");
        check.HasTypeCheck_D = NumberSource::global("HasTypeCheck_D");
        check.HasTypeCheck_ESP = NumberSource::global("HasTypeCheck_ESP");
        check.HasTypeCheck_STR = NumberSource::global("HasTypeCheck_STR");
        check.HasTypeCheck_RoB = NumberSource::global("HasTypeCheck_RoB");
        check.HasTypeCheck_MST = NumberSource::global("HasTypeCheck_MST");
        check.HasTypeCheck_RAT = NumberSource::global("HasTypeCheck_RAT");
        // The list is what refresh runs and the step is what it fills in, so the sticker keeps a
        // pointer to each.
        sticker.limitCheck = &list;
        sticker.check = &check;
        editor.stickers.push_back(sticker);
        editor.stickerRoots[i] = card.ref();
    }
    Object& previous =
        button(engine, root.ref(), "DeckPrevious", {4, 70}, {80, 44}, sprites, cream, [self] { self->turnPage(-1); });
    label(box(engine, previous.ref(), "label", {0, 0}, {80, 44}), "◀", ink, true);
    Object& next =
        button(engine, root.ref(), "DeckNext", {276, 70}, {80, 44}, sprites, cream, [self] { self->turnPage(1); });
    label(box(engine, next.ref(), "label", {0, 0}, {80, 44}), "▶", ink, true);
    editor.pageText = &label(box(engine, root.ref(), "DeckPageNumber", {88, 70}, {184, 44}), "", cream, true);
    Object& notice = box(engine, root.ref(), "DeckNotice", {4, 8}, {352, 56});
    panel(notice, sprites, rgb(0xFFFBF0));
    editor.notice = &label(box(engine, notice.ref(), "text", {8, 4}, {336, 48}), "", ink, true);
    editor.notice->wrap = true;
    // open takes an active screen to mean that the editor is open already and returns, so the
    // screen has to start inactive.
    root.setActive(false);
    return editor;
}

}  // namespace felumora::scene
