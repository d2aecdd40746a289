#include "scene/battles.h"

#include "messages/sound_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "battle/progress.h"
#include "battle/same_mix_deck.h"
#include "common/text.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "field/town_objects.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/script/action.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "scene/battle_board.h"
#include "scene/call_list.h"
#include "scene/card_lists.h"
#include "scene/diy_cards.h"
#include "scene/friends.h"
#include "story/game_button_event.h"
#include "story/line_at.h"

namespace felumora::scene {

namespace {

constexpr int professor = 39;
constexpr int strayLevel = 2;  // a stray plays gently: it is there to be won over
constexpr const char* allBadges = "11111111";

// Kinds in card-type order: Kenka, Eater, Sad, SadFat, Relax, Fat, Dorobou, Esper, Mecha, Strong, Mechanic, and the
// cursed Kenka, Dorobou, Fat and Esper. Badges in badge order: Eater, Kenka, Relax, Sad, Fat, Dorobou, Esper, Strong.
// Each deck suits its owner: the thief plays thieves, the champions a little of everything.
//                        lvl  A  E  S Sf  R  F  D ES Rb ST Ar Ma Md Mf Me  badges      skill prize
const OpponentDeck table_[41] = {
    {},
    {},
    {2, {3, 4, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "00000100", 0, 300},  // 2 Kunoichi Iriko
    {2, {4, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, "00000001", 0, 300},  // 3 Komainu
    {2, {0, 3, 0, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00001000", 0, 300},  // 4 Katsuo
    {4, {6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, "01000000", 0, 500},  // 5 Brawler Chidai
    {4, {0, 0, 5, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00010000", 0, 500},  // 6 Blubberer Hotate
    {4, {1, 2, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00100000", 0, 500},  // 7 the mascot
    {3, {3, 0, 0, 0, 0, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 400},  // 8 Iriko by her alley
    {5, {1, 6, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "10000000", 0, 600},  // 9 Sayori
    {7, {2, 0, 2, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}, allBadges, 2, 1200},  // 10 Psychic Capelin
    {6, {0, 0, 0, 0, 0, 0, 3, 2, 0, 0, 0, 2, 1, 0, 1}, allBadges, 3, 1000},  // 11 Witch Uni
    {3, {3, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 300},  // 12 Abara or Peanut
    {4, {2, 0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 0, 0, 0, 0}, "00000000", 0, 500},  // 13 Mechanic Wakame
    {3, {0, 2, 3, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 400},  // 14 Street Musician
    {1, {4, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 150},  // 15 TigerHat Kid
    {5, {2, 2, 0, 0, 0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0}, "00000000", 8, 600},  // 16 Cardsharp Mebaru
    {3, {0, 3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 300},  // 17 Surume
    {2, {0, 4, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, "00000010", 0, 300},  // 18 ShrineMaiden Ayu
    {5, {3, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 600},  // 19 Burglar Unagi
    {7, {3, 0, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0}, allBadges, 8, 1200},  // 20 TenguMasked Grandpa
    {6, {1, 0, 0, 0, 0, 2, 0, 0, 2, 2, 2, 0, 0, 0, 0}, allBadges, 5, 1000},  // 21 Captain Kanpachi
    {7, {2, 1, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0}, allBadges, 5, 2000},  // 22 Champion Gen
    {7, {1, 2, 1, 0, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, allBadges, 3, 2000},  // 23 Champion Mii
    {3, {3, 2, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0}, "00000000", 0, 400},  // 24 Wakame outside the garage
    {2, {0, 2, 4, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 200},  // 25 Salaryman
    {2, {3, 3, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 200},  // 26 Success Kid
    {1, {0, 3, 2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 150},  // 27 Plain Mascot
    {3, {5, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 300},  // 28 YellingWomen
    {3, {6, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 300},  // 29 MohawkDude
    {4, {0, 5, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 400},  // 30 CandyStore Grandma
    {3, {0, 0, 5, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 300},  // 31 Doomer
    {2, {2, 3, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 200},  // 32 TradGirl
    {2, {0, 4, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 200},  // 33 ChubbyGirl
    {4, {0, 2, 2, 0, 2, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 500},  // 34 Painter
    {3, {0, 0, 4, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 300},  // 35 DoomerGirl
    {3, {3, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 400},  // 36 Gen, the rival
    {3, {3, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 400},  // 37 Mii, the rival
    {3, {0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 300},  // 38 SailorSuit Girl
    {1, {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 0},    // 39 Dr. Okuchi, the training
    {4, {3, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 0, 0, 0, 0}, "00000000", 0, 500},  // 40 Pilot Tobiuo
};

const OpponentDeck mixed{1, {2, 2, 2, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000", 0, 100};

float numberOf(Engine& engine, const VariableRef& variable) {
    const auto value = variable.Read(engine);
    return value ? asNumber(*value) : 0;
}

float numberOf(Engine& engine, const std::string& name) {
    return numberOf(engine, VariableRef::global(name));
}

std::vector<int> playerDeck(Engine& engine, const char* name = "MyDeck") {
    return readCards(engine, name);
}

void writeDeck(Engine& engine, const std::vector<int>& deck) {
    writeCards(engine, "MyDeck", deck);
    VariableRef::global("P1_cards").Write(engine, Value(static_cast<float>(deck.size())));
}

std::uint64_t battleSeed(Engine& engine) {
    // A fresh battle each time; a scenario fixes the seed to play the same one.
    const float fixed = numberOf(engine, "BattleSeed");
    if (fixed > 0) return static_cast<std::uint64_t>(fixed);
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void show(ObjectRef object) {
    if (Object* shown = object.get()) shown->setActive(true);
}

/// Step 1: the opponent's challenge stands in the message window until the player confirms it.
void showChallenge(Engine& engine, GameButtonEvent& story) {
    PlayerMovement& player = *story.plym;
    // The professor lends the four friends of the training to a player who has none yet.
    if (player.npcm->bNPC == professor && playerDeck(engine).size() < trainingDeck.size()) {
        writeDeck(engine, {trainingDeck.begin(), trainingDeck.end()});
        for (int card : trainingDeck) befriend(engine, card);
    }
    for (ObjectRef part : {player.msgOBJ, player.msgBG, player.messageiconOBJ}) show(part);
    story.nanievent = 2;
    story.vsBGM_NPC();  // the opponent's battle tune begins with its intro
    // The challenge has been shown: the confirm may take it up.
    story.X_GameButtonEvent = false;
    player.canO = true;
}

/// The player's items for a battle against the town: as many of each as it may use of what it holds. In the
/// professor's training he lends a full set, and nothing is taken.
std::array<int, 4> itemsForBattle(Engine& engine, ActionList* check, bool training) {
    if (training) return {3, 3, 3, 1};
    if (check) check->Run();
    std::array<int, 4> uses{};
    for (int item = 0; item < 4; ++item)
        uses[item] = static_cast<int>(numberOf(engine, fmt::format("Item_CanUse{}", item)));
    return uses;
}

/// Takes the items used in a battle from what the player holds and counts them, with the catnip used, for the
/// ending's word on a clean run.
void spendItems(Engine& engine, GameButtonEvent& story, const sim::Loadout& brought, const sim::Side& after) {
    int spent = 0;
    for (int item = 0; item < 4; ++item) {
        const int used = std::max(0, brought.items[item] - after.itemUses[item]);
        if (used == 0) continue;
        spent += used;
        const std::string held = fmt::format("Item_has{}", item);
        VariableRef::global(held).Write(engine, number(std::max(0.0f, numberOf(engine, held) - used)));
    }
    const auto add = [&engine](const VariableRef& counter, int amount) {
        if (amount > 0) counter.Write(engine, number(numberOf(engine, counter) + static_cast<float>(amount)));
    };
    add(story.vsNPCused_Items, spent);
    if (brought.skill == sim::skill::matatabi) add(story.vsNPCused_matatabi, brought.skillUses - after.skillUses);
}

/// Shuffles a deck in place, each card's place drawn in turn from the back.
void shuffleDeck(std::vector<int>& deck, Random& random) {
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i) std::swap(deck[i], deck[random.range(0, i)]);
}

/// The player's side of a battle against the town: the message window put away, the battle music, the deck
/// shuffled, the badges, the skill and the items brought, and the table of the place.
BattleSetup playerSide(Engine& engine, GameButtonEvent& story, std::uint64_t seed, Random& random,
                       ActionList* itemCheck, bool training) {
    PlayerMovement& player = *story.plym;
    for (ObjectRef part : {player.msgOBJ, player.msgBG, player.messageiconOBJ})
        if (Object* shown = part.get()) shown->setActive(false);
    story.BGM_ON_inbattle();
    BattleSetup setup;
    setup.deck1 = playerDeck(engine);
    shuffleDeck(setup.deck1, random);
    setup.seed = seed;
    const auto badges = VariableRef::global("BadgesCODE").Read(engine);
    setup.one.badges = badges ? asText(*badges) : std::string("00000000");
    setup.one.skill = static_cast<int>(numberOf(engine, "nowPskill"));
    setup.one.items = itemsForBattle(engine, itemCheck, training);
    setup.one.diy = diyCards(engine);
    setup.background = static_cast<int>(numberOf(engine, "BmapCode"));
    return setup;
}

/// The friends that each stray coat can be, 101 to 131, and the keeper's cat (132) last: the cats that no opponent
/// gives. Commons bring the first kinds, the fat coats the Fat Cats, the wanderers their Strong and Esper kinds,
/// the shy cat a thief and the rare coats the Mecha and Cursed Cats.
const std::array<std::vector<int>, 32> coatFriends{{
    {1},        {2, 33},
    {168, 169}, {170, 171},
    {188, 189}, {3},
    {32},       {34},
    {75},       {182},
    {183},      {77},
    {78},       {184},
    {111},      {134, 135},
    {136, 137}, {138, 139},
    {190, 191}, {240, 242},
    {243, 246}, {247, 249, 250},
    {140},      {141},
    {185, 187}, {172, 173, 174, 175},
    {159},      {142},
    {134, 143}, {251, 253, 254},
    {143},      {111},
}};

std::vector<int> ownedFriends(Engine& engine) {
    return playerDeck(engine, "OwnedFriends");
}

bool holds(const std::vector<int>& cards, int card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

/// The card a stray of a coat brings: the first of its friends that the player lacks, else any of them.
int strayCard(int coat, const std::vector<int>& owned, Random& random) {
    const int index = std::clamp(coat - 101, 0, static_cast<int>(coatFriends.size()) - 1);
    const std::vector<int>& friends = coatFriends[static_cast<std::size_t>(index)];
    for (int card : friends)
        if (!holds(owned, card)) return card;
    return friends[static_cast<std::size_t>(random.range(0, static_cast<int>(friends.size())))];
}

/// Whether the player has no friend yet of the card's kind.
bool newKind(Engine& engine, int card) {
    const auto type = deckType(card);
    for (int owned : ownedFriends(engine))
        if (deckType(owned) == type) return false;
    return true;
}

/// A friend won: kept among the player's friends, and the window says so (with a question about the deck when it
/// is the player's first of its kind).
void giveFriend(Engine& engine, GameButtonEvent& story, int card) {
    PlayerMovement& walker = *story.plym;
    walker.npcm->getNoraisNOhasType = newKind(engine, card);
    befriend(engine, card);
    walker.mymsg->Got_NORA();
}

/// One of the rats (for a boy) or the dogs (for a girl) that the player lacks, drawn at random; 0 when none is left.
int ratOrDogToGive(Engine& engine, bool dog) {
    std::vector<int> missing;
    const std::vector<int> owned = ownedFriends(engine);
    for (int card = 48; card <= 223; ++card) {
        const bool kind = dog ? sim::isDogNumber(card) : sim::isRatNumber(card);
        if (kind && !holds(owned, card)) missing.push_back(card);
    }
    if (missing.empty()) return 0;
    return missing[static_cast<std::size_t>(engine.random().range(0, static_cast<int>(missing.size())))];
}

/// A stray cat's battle: the player's deck against the one card of its coat, locked until it is won over.
void startStrayBattle(Engine& engine, GameButtonEvent& story, BattleBoard& board, ActionList* itemCheck) {
    PlayerMovement& player = *story.plym;
    Mymessage& texts = *player.mymsg;
    const int coat = player.npcm->bNPC;
    const std::uint64_t seed = battleSeed(engine);
    Random random(seed);
    BattleSetup setup = playerSide(engine, story, seed, random, itemCheck, false);
    const std::vector<int> owned = ownedFriends(engine);
    const int card = strayCard(coat, owned, random);
    // Each coat met counts once towards the dream, which opens when twelve have been met.
    if (ListVariable* met = engine.variables().list("metNeko")) {
        const auto& items = met->items();
        if (std::find(items.begin(), items.end(), number(coat)) == items.end())
            met->Insert(number(coat), ListPosition::Last);
    }
    setup.deck2 = {card};
    setup.level = strayLevel;
    setup.firstSide = 1;
    setup.two.badges = "00000000";
    setup.two.items = {0, 0, 0, 0};
    setup.two.strays = true;
    setup.two.wanted = !holds(owned, card);
    const int name = coat == 132 ? 14 : coat - 101;
    setup.opponentName = name >= 0 && name < static_cast<int>(texts.neko.size()) ? texts.neko[name] : "";
    setup.portrait = fmt::format("portraits/cat{}", coat);
    const sim::Loadout brought = setup.one;
    setup.finished = [&engine, &story, &board, brought](int) {
        const auto& state = board.state();
        spendItems(engine, story, brought, state.side(1));
        VariableRef::global("battle_result").Write(engine, number(static_cast<float>(state.result)));
        story.vsing = false;
        story.XbgmCheck = false;
        story.checkBGM();
        if (state.befriended == 0) return story.overMSG();
        // Won over: the stray joins the player's friends, and the window says so.
        giveFriend(engine, story, state.befriended);
    };
    board.introduce(std::move(setup));
}

void startBattle(Engine& engine, GameButtonEvent& story, BattleBoard& board, ActionList* itemCheck) {
    if (story.plym->npcm->bNPC > 100) return startStrayBattle(engine, story, board, itemCheck);
    PlayerMovement& player = *story.plym;
    NPCmanager& town = *player.npcm;
    const int slot = town.bNPC;
    const OpponentDeck& rival = opponentDeck(slot);
    const bool training = slot == professor;
    const std::uint64_t seed = battleSeed(engine);
    Random shuffle(seed);
    BattleSetup setup = playerSide(engine, story, seed, shuffle, itemCheck, training);
    setup.deck2 = drawOpponentDeck(slot, seed ^ 0x5DEECE66DULL);
    setup.level = rival.level;
    setup.firstSide = training ? 1 : (seed % 2 == 0 ? 1 : 2);
    const sim::Loadout brought = setup.one;
    setup.two.badges = rival.badges;
    setup.two.skill = rival.skill;
    setup.opponentName = slot < static_cast<int>(player.mymsg->NPC.size()) ? player.mymsg->NPC[slot] : "";
    setup.portrait = fmt::format("portraits/battle{:02}", slot);
    if (static_cast<int>(town.NPCprize.size()) <= slot) town.NPCprize.resize(41, 0);
    town.NPCprize[slot] = rival.prize;
    setup.finished = [&engine, &story, &board, training, brought](int result) {
        const auto& state = board.state();
        if (!training) spendItems(engine, story, brought, state.side(1));
        VariableRef::global("battle_result").Write(engine, Value(static_cast<float>(result)));
        VariableRef::global("P1_live").Write(engine, Value(static_cast<float>(state.side(1).survivors())));
        if (training) {
            // The professor fills the deck to nine after the training, whatever its end.
            std::vector<int> deck = playerDeck(engine);
            for (int gift : professorsGift)
                if (deck.size() < 9 && std::find(deck.begin(), deck.end(), gift) == deck.end()) deck.push_back(gift);
            writeDeck(engine, deck);
            for (int card : deck) befriend(engine, card);
            // With a deck to battle with, the stray cats come out into the town.
            VariableRef::global("XmakeNPC").Write(engine, Value(false));
        }
        if (result == sim::result::won) story.winBGM();
        PlayerMovement& walker = *story.plym;
        // A reward NPC beaten again gives one of its friends the player lacks; opponents 20, 22 and 23 lead on to
        // the ending and give none.
        const int slot = walker.npcm->bNPC;
        const bool givesFriends = !training && slot != 20 && slot != 22 && slot != 23;
        const float gift = result == sim::result::won && givesFriends
                               ? walker.npcm->friendToWin(town::slot(walker.npcm->battle, slot))
                               : 0.0f;
        story.win_get_pawo.Write(engine, number(gift));
        story.CheckCanGetpawo.Write(engine, number(gift > 0 ? 1.0f : 0.0f));
        walker.mymsg->serifuGO.clear();
        story.vsNPC_over_check();
        // The opponent's word on the result, typed in the window; the confirm then leads on.
        if (!walker.mymsg->serifuGO.empty()) walker.mymsg->msgGO();
    };
    board.introduce(std::move(setup));
}

/// The dream, from the bed at home: a ladder of battles from level 1 to 99. Odd levels play a deck of the same mix
/// as the player's, even ones a deck of kinds drawn at random that leans to the rarer kinds as the levels rise; the
/// rival brings five cards at level 1 and nine from level 5, and the computer grows from level 1 to 7 on the way. A win
/// goes on to the next level, a loss or a flight wakes the player at no cost, and the highest level won is kept: it
/// opens the studio's DIY slots 1004 to 1016.
constexpr int dreamTop = 99, dreamBedroom = 8;

int dreamComputer(int level) {
    return std::clamp(1 + level / 12, 1, 7);
}

std::vector<int> dreamDeck(Engine& engine, int level, Random& random) {
    std::array<float, battle::cardTypeCount> counts{};
    if (level % 2 == 1) {
        for (int card : playerDeck(engine))
            if (const auto type = cardKind(engine, card)) counts[static_cast<std::size_t>(*type)] += 1;
    }
    float total = 0;
    for (float count : counts) total += count;
    if (total < 9) {
        // The random mix: each card a kind of its own draw, the kinds after the eight plain ones more likely higher up.
        counts = {};
        const int rare = std::min(level / 10, 6);
        for (int card = 0; card < 9; ++card) {
            const bool rarer = random.range(0, 10) < rare;
            const int kind = rarer ? random.range(8, battle::cardTypeCount) : random.range(0, 8);
            counts[static_cast<std::size_t>(kind)] += 1;
        }
    }
    // The first levels bring fewer cards: five at level 1, the full nine from level 5.
    std::vector<int> deck = battle::sameMixDeck(counts, random);
    if (deck.size() > static_cast<std::size_t>(4 + level)) deck.resize(static_cast<std::size_t>(4 + level));
    return deck;
}

void startDream(Engine& engine, GameButtonEvent& story, BattleBoard& board, ActionList* itemCheck);

/// Wakes the player from the dream in the bed, with the record of the highest level.
void wakeUp(Engine& engine, GameButtonEvent& story) {
    story.goingdream.Write(engine, Value(false));
    story.vsing = false;
    story.XbgmCheck = false;
    story.checkBGM();
    PlayerMovement& player = *story.plym;
    Mymessage& texts = *player.mymsg;
    for (ObjectRef part : {player.msgOBJ, player.msgBG, player.messageiconOBJ}) show(part);
    story.nanievent = -1;  // the next confirm closes the window
    texts.msgsel = false;
    texts.serifuGO =
        fmt::format("{} {}", texts.label("dream_woke"),
                    fmt::format("{} {}", lineAt(texts.other, 0), static_cast<int>(numberOf(engine, "Dreamlv"))));
    texts.msgGO();
}

void startDream(Engine& engine, GameButtonEvent& story, BattleBoard& board, ActionList* itemCheck) {
    const int level = std::clamp(static_cast<int>(numberOf(engine, "Dreamlv")) + 1, 1, dreamTop);
    story.goingdream.Write(engine, Value(true));
    const std::uint64_t seed = battleSeed(engine) + static_cast<std::uint64_t>(level);
    Random random(seed);
    BattleSetup setup = playerSide(engine, story, seed, random, itemCheck, false);
    setup.deck2 = dreamDeck(engine, level, random);
    setup.level = dreamComputer(level);
    setup.firstSide = seed % 2 == 0 ? 1 : 2;
    setup.background = dreamBedroom;
    setup.two.badges = setup.one.badges;
    setup.two.skill = level >= 20 ? random.range(1, 9) : 0;
    setup.opponentName = text::replace(story.plym->mymsg->label("dream_rival"), "{}", std::to_string(level));
    setup.portrait = "portraits/talk00";
    setup.finished = [&engine, &story, &board, itemCheck, level](int result) {
        // A dream costs nothing: no money and no item is taken.
        if (result == sim::result::won) {
            if (numberOf(engine, "Dreamlv") < static_cast<float>(level))
                VariableRef::global("Dreamlv").Write(engine, number(static_cast<float>(level)));
            story.winBGM();
            if (level < dreamTop) return startDream(engine, story, board, itemCheck);
        }
        wakeUp(engine, story);
    };
    story.vsing = true;
    board.introduce(std::move(setup));
}

/// The local battle from the menu: two players at this screen, the first deck against the second.
void startLocalBattle(Engine& engine, GameButtonEvent& story, BattleBoard& board) {
    PlayerMovement& player = *story.plym;
    for (ObjectRef part : {player.msgOBJ, player.msgBG, player.messageiconOBJ, player.msgSelObj, player.MenuOBJ})
        if (Object* shown = part.get()) shown->setActive(false);
    std::vector<int> one = playerDeck(engine), two = playerDeck(engine, "MyDeck2");
    // Until player 2 has built a deck of nine, it borrows player 1's.
    if (two.size() < 9) two = one;
    const std::uint64_t seed = battleSeed(engine);
    Random shuffle(seed);
    for (auto* deck : {&one, &two}) shuffleDeck(*deck, shuffle);
    BattleSetup setup;
    setup.deck1 = one;
    setup.deck2 = two;
    setup.level = 0;
    setup.seed = seed;
    setup.firstSide = seed % 2 == 0 ? 1 : 2;
    const auto badges = VariableRef::global("BadgesCODE").Read(engine);
    setup.one.badges = setup.two.badges = badges ? asText(*badges) : std::string("00000000");
    setup.one.diy = setup.two.diy = diyCards(engine);  // both players share this screen's DIY cards
    setup.opponentName = player.mymsg->label("deck_p2");
    setup.portrait = "portraits/battle36";
    setup.finished = [&story](int) {
        // The field's music comes back.
        story.XbgmCheck = false;
        story.checkBGM();
        PlayerMovement& walker = *story.plym;
        walker.serifuing = false;
        walker.canmove = true;
        walker.canO = true;
    };
    story.XbgmCheck = true;
    story.vsBGM_GB();
    // First the players pick the table they play on.
    board.choose(
        std::move(setup), [&story](int step) { step > 0 ? story.vsBG_sel_next() : story.vsBG_sel_previous(); },
        [&engine] { return static_cast<int>(numberOf(engine, "BmapCode_menu")); });
}

ActionList& stepList(Engine&, Object& owner, std::function<void()> body) {
    return callList(owner, std::move(body));
}

}  // namespace

const OpponentDeck& opponentDeck(int slot) {
    if (slot < 2 || slot > 40) return mixed;
    return table_[slot];
}

std::vector<int> drawOpponentDeck(int slot, std::uint64_t seed) {
    const OpponentDeck& rival = opponentDeck(slot);
    std::array<float, battle::cardTypeCount> counts{};
    for (int i = 0; i < battle::cardTypeCount; ++i) counts[i] = static_cast<float>(rival.kinds[i]);
    Random random(seed);
    return battle::sameMixDeck(counts, random);
}

void declareBattleVariables(Engine& engine) {
    auto& store = engine.variables();
    store.declareList("MyDeck", ValueKind::number).saved = true;   // the player's nine friends
    store.declareList("MyDeck2", ValueKind::number).saved = true;  // player 2's deck for local battles
    store.declare("P1_cards", number(0)).saved = true;             // how many the deck holds
    store.declare("P1_live", number(0));                           // the player's survivors of the last battle
    store.declare("battle_result", number(0));                     // how the last battle ended
    store.declare("kane", number(0)).saved = true;                 // the player's money
    store.declare("nowPskill", number(0)).saved = true;            // the skill card taken into battle
    store.declare("BattleSeed", number(0));                        // a fixed battle for tests; 0 a fresh one each time
    store.declare("turn", number(0));                              // the side on turn in a battle, 0 outside one
    // What the cards' pointer input and the turn timer read of the board.
    store.declare("cardsBusy", true);                        // the cards take no pointer while an action plays out
    store.declare("IMP2", false);                            // the hand at this screen plays side 2
    store.declare("SELed", false);                           // a card of the table is in hand
    store.declare("SelCard", Value(ObjectRef{}));            // that card's seat
    store.declare("SelGroupCard", Value(ObjectRef{}));       // the pile in hand
    store.declare("HasTGT", false);                          // the card in hand has been let go on a target
    store.declare("Skill", number(0));                       // the use that an armed item or skill makes
    store.declare("GAMEoverCheck", false);                   // the battle is over: the timer stops
    store.declare("OLbattle", false);                        // an online battle
    store.declare("NOFocus", false);                         // the window has lost the focus in an online battle
    store.declare("longcatL", number(0));                    // the turn timer's length, or a command to it
    store.declare("BmapCode", number(1));                    // the battle map of the battle under way
    store.declare("BmapCode_menu", number(1)).saved = true;  // the table chosen for battles at one screen
    // Which tables the chooser offers: the home's and the streets' from the start, each other one once an opponent
    // has been battled on it.
    for (int code = 0; code < 19; ++code) store.declare(fmt::format("BattleBG_{}", code), code <= 1).saved = true;
    for (int item = 0; item < 4; ++item) store.declare(fmt::format("Item_CanUse{}", item), number(0));
}

void wireBattles(Engine& engine, GameButtonEvent& story, BattleBoard& board) {
    story.battle_result = VariableRef::global("battle_result");
    story.P1_cards = VariableRef::global("P1_cards");
    story.P1_live = VariableRef::global("P1_live");
    story.kane_Float = VariableRef::global("kane");
    story.BadgesCODE = VariableRef::global("BadgesCODE");
    story.nowPskill = VariableRef::global("nowPskill");
    story.turn = VariableRef::global("turn");
    story.BmapCode = VariableRef::global("BmapCode");
    story.BmapCode_menu = VariableRef::global("BmapCode_menu");
    for (int code = 0; code < static_cast<int>(story.BattleBGsw.size()); ++code)
        story.BattleBGsw[code] = VariableRef::global(fmt::format("BattleBG_{}", code));
    Object& owner = engine.scene().create("BattleSteps");
    auto& challenge = stepList(engine, owner, [&engine, &story] { showChallenge(engine, story); });
    story.msg_go_act[1] = &challenge;
    story.msg_go_act[8] = &challenge;
    story.plym->selYES_localVS =
        &stepList(engine, owner, [&engine, &story, &board] { startLocalBattle(engine, story, board); });
    // After the result lines the talk ends and the player walks again.
    auto& over = stepList(engine, owner, [&story] {
        story.overMSG();
        story.XbgmCheck = false;
        story.checkBGM();
    });
    story.msg_go_act[3] = &over;
    story.msg_go_act[17] = &over;
    // What the player may use of the items held, worked out as each battle starts.
    auto& itemCheck = owner.add<ActionList>();
    auto& usable = itemCheck.add<ActionMyItemCANuseCheck>();
    for (int item = 0; item < 4; ++item) {
        usable.Item_has.push_back(VariableRef::global(fmt::format("Item_has{}", item)));
        usable.Item_CanUse.push_back(VariableRef::global(fmt::format("Item_CanUse{}", item)));
    }
    story.msg_go_act[2] = &stepList(
        engine, owner, [&engine, &story, &board, &itemCheck] { startBattle(engine, story, board, &itemCheck); });
    // The friends that rewards bring: a rat for a boy, a dog for a girl, the first friend of a badge's kind, and
    // a reward NPC's friend card.
    const auto giveRatOrDog = [&engine, &story](bool dog) {
        if (const int card = ratOrDogToGive(engine, dog)) return giveFriend(engine, story, card);
        story.overMSG();
    };
    story.msg_go_act[9] = &stepList(engine, owner, [giveRatOrDog] { giveRatOrDog(false); });
    story.msg_go_act[11] = &stepList(engine, owner, [giveRatOrDog] { giveRatOrDog(true); });
    story.msg_go_act[10] = &stepList(
        engine, owner, [&engine, &story] { befriend(engine, static_cast<int>(numberOf(engine, story.win_get_pawo))); });
    story.msg_go_act[14] = &stepList(engine, owner, [&engine, &story] {
        giveFriend(engine, story, static_cast<int>(numberOf(engine, story.win_get_pawo)));
    });
    // A yes at the bed: the dream.
    if (story.selyes_act.empty()) story.selyes_act.resize(1, nullptr);
    story.selyes_act[0] = &stepList(engine, owner, [&engine, &story, &board, &itemCheck] {
        story.overMSG();
        startDream(engine, story, board, &itemCheck);
    });
    // The end of a new friend's lines: the talk ends and the player walks again.
    story.msg_go_act[5] = &over;
    // Touching a stray, or a yes to the keeper's cat: its encounter line leads on to its battle.
    if (NPCmanager* town = story.plym ? story.plym->npcm : nullptr)
        town->TouchNekoAct = &stepList(engine, owner, [&story] {
            PlayerMovement& player = *story.plym;
            player.canmove = false;
            player.canO = true;  // the confirm reads the encounter lines on
            player.mymsg->msgsel = false;
            if (Object* choice = player.msgSelObj.get()) choice->setActive(false);
            player.mymsg->VS_cat_GO();
        });
    // Beating the painter opens the DIY card studio, and with it her DIY-item shop.
    story.msg_go_act[6] = &stepList(engine, owner, [&engine, &story] { story.hasDIY.Write(engine, number(1)); });
    // A reward line read: its jingle, and the next confirm ends the talk.
    story.msg_go_act[4] = &stepList(engine, owner, [&story] {
        if (story.plym && story.plym->mymsg)
            story.plym->mymsg->SoundClip(story.getBadges < 9 ? Sound::badgeJingle : Sound::rewardJingle);
    });
}

}  // namespace felumora::scene
