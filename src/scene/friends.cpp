/*
 * Records new friends, counts them by kind, and runs the workbench where Strong friends change
 * between their Strong and mecha forms. Engine variables carry the state between these parts:
 * befriend adds to OwnedFriends and runs the collection object's action list, while the workbench
 * changes forms through another component of that same object. The collection has to be built
 * before the workbench, which looks it up by name. A change of form is carried on into both decks.
 */
#include "scene/friends.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/card_model.h"
#include "battle/collection.h"
#include "diy/friend_flags.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "messages/sound_table.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"
#include "scene/card_lists.h"
#include "scene/widgets.h"

namespace felumora::scene {

namespace {

using palette::ink;

// The kinds' suffixes, in the collection's order.
constexpr const char* kindNames[] = {"E",   "A",   "Ar",  "R",    "S",    "Sf",     "F",  "D",
                                     "ESP", "STR", "MST", "MSTf", "MSTd", "MSTesp", "Rob"};
// One character for each entry of strongFriends, in the same order; playedForm takes '1' as the
// mecha form and anything else as the Strong one.
constexpr const char* flagsName = "StrongFlags";
constexpr const char* collectionName = "FriendCollection";

constexpr Color steel = rgb(0x5B6670), steelDark = rgb(0x3B434A), cream = rgb(0xEFE3C8), gold = rgb(0xFABD21);
constexpr Color oil = rgb(0xA39274);

// The place is the zero-based index in strongFriends, not the position of a card on the bench, so
// the first entry's variable is StrongForm0.
std::string formName(int place) {
    return fmt::format("StrongForm{}", place);
}

// The rat and dog ranges do not overlap (204 and 205 are rats, 206 and 207 dogs), so befriend
// raises at most one of the two counters.
bool isRat(int card) {
    return (card >= 48 && card <= 61) || card == 204 || card == 205;
}
bool isDog(int card) {
    return card == 62 || card == 63 || (card >= 206 && card <= 219);
}

// A variable that cannot be read counts as 0, so the value written is then 1.
void raise(Engine& engine, const char* name) {
    const auto value = engine.variables().read(name);
    VariableRef::global(name).Write(engine, Value((value ? asNumber(*value) : 0) + 1));
}

std::string flagString(Engine& engine) {
    const auto value = engine.variables().read(flagsName);
    return value ? asText(*value) : std::string();
}

/// Replaces one card number by another wherever a deck holds it.
void swapInDecks(Engine& engine, float from, float to) {
    for (const char* deck : {"MyDeck", "MyDeck2"})
        if (ListVariable* list = engine.variables().list(deck)) {
            // The entries are copied before clear empties the list, then put back in order, so a
            // swapped card keeps its place in the deck. Every match is replaced: with from 5 and
            // to 9, the deck 5, 2, 5 becomes 9, 2, 9.
            std::vector<Value> entries = list->items();
            list->clear();
            for (const Value& entry : entries)
                list->Insert(asNumber(entry) == from ? number(to) : entry, ListPosition::Last);
        }
}

}  // namespace

void declareFriendVariables(Engine& engine) {
    auto& store = engine.variables();
    for (const char* kind : kindNames) {
        store.declare(fmt::format("pawo_{}", kind), number(0)).saved = true;
        store.declare(fmt::format("typesticker_{}", kind), number(0)).saved = true;
    }
    store.declare("pawoALL", number(0)).saved = true;
    store.declare("hasSTRnoneko", number(0)).saved = true;  // the Strong rats and dogs
    // The flag string is marked as saved, the form variables below are not. They start from the
    // Strong numbers, so the lasting choice of form is the one in the string.
    store.declare(flagsName, std::string(strongFriends.size(), '0')).saved = true;
    for (int place = 0; place < Workbench::places; ++place)
        store.declare(formName(place), number(strongFriends[place]));
    store.declare("StrongFormCheck", number(0));
}

// The names must match those on the counting side: befriend raises the rat, dog and hasSTRnoneko
// counters itself, and buildFriendCollection hands the pawo_ ones to the collection's action. A
// name changed on one side only would leave the town reading a different counter.
void bindFriendCounters(NPCmanager& town) {
    town.hasF = VariableRef::global("pawo_F");
    town.hasD = VariableRef::global("pawo_D");
    town.hasEsp = VariableRef::global("pawo_ESP");
    town.hasSTR = VariableRef::global("pawo_STR");
    town.hasRob = VariableRef::global("pawo_Rob");
    town.hasMSTa = VariableRef::global("pawo_MST");
    town.hasMSTf = VariableRef::global("pawo_MSTf");
    town.hasMSTd = VariableRef::global("pawo_MSTd");
    town.hasMSTe = VariableRef::global("pawo_MSTesp");
    town.hasINU = VariableRef::global("hasDog_pawo");
    town.hasRAT = VariableRef::global("hasRat_pawo");
    town.hasSTRnoneko = VariableRef::global("hasSTRnoneko");
}

void buildFriendCollection(Engine& engine) {
    Object& keeper = engine.scene().create(collectionName);
    auto& list = keeper.add<ActionList>();
    auto& add = list.add<ActionAddpawo>();
    // The action takes its card from FriendAdded, so that variable has to be written before the
    // list runs, as befriend does.
    add.mypawo = NumberSource::global("FriendAdded");
    engine.variables().declare("FriendAdded", number(0));
    // Both tables follow the order of kindNames, because the loop below joins them by index: entry
    // 2 is pawo_Ar here and typesticker_Ar in the next one. Moving or adding a kind means changing
    // all three together.
    VariableRef* counters[] = {&add.pawo_E,   &add.pawo_A,    &add.pawo_Ar,   &add.pawo_R,      &add.pawo_S,
                               &add.pawo_Sf,  &add.pawo_F,    &add.pawo_D,    &add.pawo_ESP,    &add.pawo_STR,
                               &add.pawo_MST, &add.pawo_MSTf, &add.pawo_MSTd, &add.pawo_MSTesp, &add.pawo_Rob};
    VariableRef* stickers[] = {&add.typesticker_E,    &add.typesticker_A,      &add.typesticker_Ar,
                               &add.typesticker_R,    &add.typesticker_S,      &add.typesticker_Sf,
                               &add.typesticker_F,    &add.typesticker_D,      &add.typesticker_ESP,
                               &add.typesticker_STR,  &add.typesticker_MST,    &add.typesticker_MSTf,
                               &add.typesticker_MSTd, &add.typesticker_MSTesp, &add.typesticker_Rob};
    for (int kind = 0; kind < friendKindCount; ++kind) {
        *counters[kind] = VariableRef::global(fmt::format("pawo_{}", kindNames[kind]));
        *stickers[kind] = VariableRef::global(fmt::format("typesticker_{}", kindNames[kind]));
    }
    add.pawoALL = VariableRef::global("pawoALL");

    // The friend flag string's keeper, whose entries say the form each Strong friend plays in.
    auto& flags = keeper.add<diy::str2rob>();
    // Entry n of both lists belongs to strongFriends[n]: the variable with its present form, and
    // its Strong number.
    for (int place = 0; place < Workbench::places; ++place) {
        flags.stickerPAWOcodes.push_back(VariableRef::global(formName(place)));
        flags.PAWOcodes.push_back(static_cast<float>(strongFriends[place]));
    }
    flags.str2robCODE = VariableRef::global(flagsName);
    flags.str2robcheckpawo = VariableRef::global("StrongFormCheck");
}

void befriend(Engine& engine, int card) {
    ListVariable* owned = engine.variables().list("OwnedFriends");
    if (!owned) return;
    // A friend already owned ends the call here, so befriending the same card twice raises no
    // counter again.
    for (const Value& entry : owned->items())
        if (asNumber(entry) == static_cast<float>(card)) return;
    owned->Insert(number(card), ListPosition::Last);
    // The collection counts the cats by kind; the rats and the dogs have counters of their own.
    if (isRat(card)) raise(engine, "hasRat_pawo");
    if (isDog(card)) raise(engine, "hasDog_pawo");
    // These four have already raised a counter above: card 206 adds to both hasDog_pawo and
    // hasSTRnoneko.
    if (card >= 204 && card <= 207) raise(engine, "hasSTRnoneko");
    // A card without a kind stops here, already owned and counted as a rat or dog where it is one,
    // but left out of has_cat and the collection.
    if (!friendKind(static_cast<float>(card))) return;
    raise(engine, "has_cat");
    if (Object* keeper = engine.scene().find(collectionName).get())
        if (auto* list = keeper->get<ActionList>()) {
            VariableRef::global("FriendAdded").Write(engine, number(card));
            list->Run();
        }
}

// The card's index in strongFriends picks its character in the flag string. A card outside that
// table, or a string too short to reach the index, gives the card back unchanged. The form
// variables are not consulted.
int playedForm(Engine& engine, int card) {
    const auto at = std::find(strongFriends.begin(), strongFriends.end(), card);
    if (at == strongFriends.end()) return card;
    const auto place = static_cast<std::size_t>(at - strongFriends.begin());
    const std::string flags = flagString(engine);
    return place < flags.size() && flags[place] == '1' ? card + mechaStep : card;
}

// ---- The workbench ----

void Workbench::open() {
    Object* root = screen.get();
    // Opening a screen that already shows does nothing. Busy and canO are set below and put back
    // by close, so the screen has to be left through close and not just hidden.
    if (!root || root->activeSelf()) return;
    busy.Write(engine(), Value(true));
    if (player) player->canO = false;
    root->setActive(true);
    refresh();
}

void Workbench::close() {
    if (Object* root = screen.get()) root->setActive(false);
    busy.Write(engine(), Value(false));
    if (player) player->canO = true;
}

// The argument counts cards on the bench, while entry counts in strongFriends. With owned_ holding
// 0, 3, 5, a tap on place 2 works on entry 5.
void Workbench::tap(int place) {
    if (place < 0 || place >= static_cast<int>(owned_.size())) return;
    const int entry = owned_[place];
    auto* flags = forms.get() ? forms->get<diy::str2rob>() : nullptr;
    if (!flags) return;
    // Comes before the form variable is read, since that variable starts from the Strong number
    // even when the saved flag string has the friend as a mecha.
    flags->str2robGO();
    const auto before = engine().variables().read(formName(entry));
    const float was = before ? asNumber(*before) : static_cast<float>(strongFriends[entry]);
    // The two swap methods take no argument; the present form reaches them through this variable,
    // so it is written before either is called.
    flags->str2robcheckpawo.Write(engine(), Value(was));
    if (was == static_cast<float>(strongFriends[entry]))
        flags->str2rob_pawo();
    else
        flags->rob2str_pawo();
    flags->str2robGO();
    const auto after = engine().variables().read(formName(entry));
    const float now = after ? asNumber(*after) : was;
    // The outcome is judged by reading the form variable again: an unchanged number means that no
    // swap took place, and the decks are left alone.
    if (now == was) {
        texts->SoundClip(Sound::refused);
        return;
    }
    // The decks hold the number of the form in play and must follow the change. OwnedFriends is
    // not touched here, because refresh looks there for the Strong number.
    swapInDecks(engine(), was, now);
    texts->SoundClip(now > was ? Sound::purchase : Sound::cancel);
    refresh();
}

void Workbench::refresh() {
    owned_.clear();
    const std::vector<int> owned = readCards(engine(), "OwnedFriends");
    // Owned friends are found by their Strong number whatever form they play in, and are packed to
    // the front without gaps. tap depends on this order to get from a place back to its entry.
    for (int entry = 0; entry < places; ++entry)
        if (std::find(owned.begin(), owned.end(), strongFriends[entry]) != owned.end()) owned_.push_back(entry);
    for (int place = 0; place < places; ++place) {
        Object* card = cards[place].get();
        if (!card) continue;
        const bool has = place < static_cast<int>(owned_.size());
        card->setActive(has);
        if (!has) continue;
        const int form = playedForm(engine(), strongFriends[owned_[place]]);
        const bool mecha = form != strongFriends[owned_[place]];
        // The number is padded to three digits, so a form numbered 62 would use cards/062.
        card->find("picture")->get<ui::Image>()->sprite = sprites->find(fmt::format("cards/{:03}", form));
        card->find("badge")->get<ui::Image>()->sprite = sprites->find(mecha ? "cards/badge/Rob" : "cards/badge/STR");
        auto* kind = card->find("kind")->get<ui::Text>();
        kind->text = texts->label(mecha ? "bench_mecha" : "bench_strong");
        kind->color = mecha ? rgb(0x2F6E8F) : rgb(0x8A4B12);
        card->get<ui::Image>()->color = mecha ? rgb(0xC9D6DE) : cream;
    }
    if (auto* text = title.get()) text->text = texts->label("bench_title");
    if (auto* text = hint.get()) text->text = texts->label(owned_.empty() ? "bench_none" : "bench_hint");
    if (auto* text = doneText.get()) text->text = texts->label("deck_done");
}

Workbench& buildWorkbench(Engine& engine, const SpriteLibrary& sprites, Mymessage& texts, PlayerMovement& player) {
    Object& root = fullScreen(engine, "Workbench", 9, steelDark);
    auto& bench = root.add<Workbench>();
    bench.texts = &texts;
    bench.player = &player;
    bench.sprites = &sprites;
    bench.screen = root.ref();
    // If the collection object is not found, tap returns without doing anything, so
    // buildFriendCollection has to run first.
    bench.forms = engine.scene().find(collectionName);
    bench.busy = VariableRef::global("Busy");
    // The button callbacks copy this pointer and use it after the function has returned; it points
    // to the component on root, not to a local object.
    Workbench* self = &bench;

    Object& bar = box(engine, root.ref(), "BenchTitleBar", {0, 724}, {360, 56});
    fill(bar, steel);
    bench.title = &lineLabel(box(engine, bar.ref(), "title", {12, 8}, {220, 40}), "", gold);
    Object& doneButton =
        button(engine, bar.ref(), "BenchDone", {248, 8}, {104, 40}, sprites, gold, [self] { self->close(); });
    bench.doneText = &label(box(engine, doneButton.ref(), "label", {0, 0}, {104, 40}), "", ink, true);

    // Four rows of four: each friend's card in its present form, its badge and the name of that form.
    Object& page = box(engine, root.ref(), "BenchPage", {4, 160}, {352, 556});
    panel(page, sprites, oil);
    for (int i = 0; i < Workbench::places; ++i) {
        // Places run from left to right, and lower rows have a smaller y. Place 5 is column 1 of
        // row 1: x is 8 + 86 = 94 and y is 412 - 134 = 278.
        const glm::vec2 at{8.0f + 86 * (i % 4), 412.0f - 134 * (i / 4)};
        Object& card = button(engine, page.ref(), fmt::format("BenchCard{}", i + 1), at, {82, 128}, sprites, cream,
                              [self, i] { self->tap(i); });
        // refresh finds these three children by the names given here, so a name changed here has
        // to change there too.
        picture(box(engine, card.ref(), "picture", {9, 34}, {64, 64}), {});
        picture(box(engine, card.ref(), "badge", {4, 104}, {20, 20}), {});
        label(box(engine, card.ref(), "kind", {2, 6}, {78, 24}), "", ink, true);
        bench.cards[i] = card.ref();
    }
    Object& note = box(engine, root.ref(), "BenchHint", {4, 60}, {352, 92});
    panel(note, sprites, rgb(0xFFFBF0));
    bench.hint = &label(box(engine, note.ref(), "text", {10, 6}, {332, 80}), "", ink, true);
    bench.hint->wrap = true;
    // Stays hidden until open, whose refresh fills the labels and pictures that were made empty
    // above.
    root.setActive(false);
    return bench;
}

}  // namespace felumora::scene
