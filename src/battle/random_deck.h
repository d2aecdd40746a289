#pragma once

#include <array>
#include <vector>

#include "battle/same_mix_deck.h"
#include "common/random.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora::battle {

/// One entry of the random deck's pool. A number stands in the pool several times, the rarer kinds fewer.
struct PoolCard {
    CardType Type;
    float Number;
    int MaxCount;  // the most cards of its kind a deck may hold
    int Rarity;
    PoolCard(CardType type, float number, int maxcount, int rarity)
        : Type(type), Number(number), MaxCount(maxcount), Rarity(rarity) {}
};

/// Which pool the random deck draws from: more cursed cards of the Kenka kind, more cursed cards of every kind,
/// and the traditional line-up with fewer of the first numbers.
struct PoolVariant {
    bool moreMSTA = false, moreMST = false, Trad = false;
};

/// One row of the pool: a kind's numbers and how rare they are in this variant.
struct PoolRow {
    CardType type;
    float first, last;
    int rarity;
};
std::array<PoolRow, cardTypeCount> poolRows(const PoolVariant& variant);
/// Appends each number of a row max(1, 7 - rarity) times.
void addPoolRow(std::vector<PoolCard>& pool, CardType type, float first, float last, int maxCount, int rarity);

/// Whether a card of the drawn kind would break the deck's cap or a rule between kinds now. The rules keep a
/// deck playable: no Relax Cat beside the sad kinds it would only cheer up, a Mechanic only with a Strong or
/// Mecha Cat to tend, an Esper only with a Sad Cat to put to sleep, and few cursed cards.
bool breaksDeckRule(CardType drawn, int cap, const TypeCounts& counts, const PoolVariant& variant);

/// Draws a deck of `deckSize` different numbers from the pool, each try taking an entry at random and keeping
/// it unless it breaks a rule or is in the deck already. When no entry can be kept any more, the deck is
/// filled with pool numbers it does not hold yet; a pool with too few numbers gives a shorter deck.
std::vector<float> weightedDeck(std::vector<PoolCard> pool, int deckSize, const PoolVariant& variant, Random& random);
/// How many cards of each kind the deck holds, by the kinds of their pool entries.
TypeCounts deckCounts(const std::vector<float>& deck, const std::vector<PoolCard>& pool);

/// The skills an opponent may be given besides the two that need nothing.
struct SkillSwitches {
    bool skill2 = false, skill3 = false, skill5 = false, skill8 = false;
};
struct SkillRow {
    float skill;
    int rarity;  // rarity + 1 copies
};
/// The skill list's rows; Matatabi (2) is likelier when the player holds it, unless cursed Kenka cats abound.
std::vector<SkillRow> skillRows(float playerSkill, bool moreMSTA);
/// Whether the deck suits the skill: a skill that moves or hits needs cards that gain from it.
bool skillSuits(float skill, const TypeCounts& counts, const SkillSwitches& switches);
/// Shuffles the skill list, then takes up to two entries at random and keeps the first that suits the deck;
/// Hand Pawo (4) when neither does or the list is empty.
float weightedSkill(std::vector<float>& skills, const TypeCounts& counts, const SkillSwitches& switches,
                    Random& random);

/// Gives a computer opponent a random deck and a skill card: fills a weighted pool with every number of the
/// enabled kinds, draws nine cards that keep to the caps and rules, and then a skill that suits them.
class ActionMycardsListRandom : public ScriptAction {
public:
    using Card = PoolCard;

    /// The one source of chance of this step; seeded from the game's once, at the first run.
    Random systemRandom;
    int cards = 9;
    bool moreMSTA = false, moreMST = false, Trad = false;
    // Caps per kind: set_Sf is the SadFat Cat's and set_MSTe the cursed Esper's.
    int set_E = 3, set_A = 3, set_S = 3, set_R = 3, set_F = 2, set_D = 2, set_ESP = 2, set_STR = 2, set_MSTa = 2,
        set_MSTd = 2, set_MSTf = 2, set_MSTe = 2, set_Ar = 3, set_Sf = 2, set_Rob = 1;
    // A kind joins the pool only while its number is above 0.
    VariableRef TypeEnabled_E, TypeEnabled_A, TypeEnabled_S, TypeEnabled_R, TypeEnabled_Sfat, TypeEnabled_F,
        TypeEnabled_D, TypeEnabled_ESP, TypeEnabled_Rob, TypeEnabled_STR, TypeEnabled_Ar, TypeEnabled_MSTa,
        TypeEnabled_MSTd, TypeEnabled_MSTf, TypeEnabled_MSTesp;
    VariableRef TypeEnabled_Skill2, TypeEnabled_Skill3, TypeEnabled_Skill5, TypeEnabled_Skill8;
    VariableRef P1_Skill;  // the player's own skill
    std::vector<int> nekogara;
    ListVariableRef listTo;
    std::vector<Card> availableCards;
    std::vector<float> availableSkills;
    VariableRef mySkillFloat;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    void AddCardsOfType(CardType type, float startNumber, float endNumber, int maxCount, int rarity);
    void AddSkill(float skill, int rarity);
    std::vector<float> GenerateRandomDeck(int deckSize);
    int CountCardsOfType(const std::vector<float>& deck, CardType type) const;
    bool DeckContainsType(const std::vector<float>& deck, CardType type) const;
    float GenerateRandomSkill(const std::vector<float>& deck);
    template <class T>
    void Shuffle(std::vector<T>& list) {
        chance().shuffle(list);
    }

private:
    Random& chance();
    PoolVariant variant() const { return {moreMSTA, moreMST, Trad}; }
    int capOf(CardType type) const;
    const VariableRef& enabler(CardType type) const;
    void logResult(const std::vector<float>& deck, float skill) const;

    bool seeded_ = false;
};

}  // namespace felumora::battle
