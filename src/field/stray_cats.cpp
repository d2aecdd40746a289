// Stray cats: a pool of cats that take turns in town, each in a coat drawn when it comes out, and the cat of
// an encounter going home when the encounter ends.

#include "field/stray_cats.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "field/cat_walker.h"
#include "field/npc_manager.h"
#include "field/town_objects.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "story/game_button_event.h"

namespace felumora {

using namespace strays;
using town::holds;
using town::show;
using town::slot;

namespace {

bool contains(const auto& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Returns 0 for an empty reference or an object without a walker. The coat tables start at 101, so
// 0 matches none of them.
int coatOf(ObjectRef cat) {
    const NORAneko* walker = cat ? cat->get<NORAneko>() : nullptr;
    return walker ? walker->nekoCODE : 0;
}

}  // namespace

// ---- Sending the oldest cat home ----

void NPCmanager::chooseCatToRecycle(float seconds) {
    // Sending a cat home takes two stages that share XXXTimer: five seconds here, then
    // XXXrandomWait in recycleCat. isXXXNORA marks the hand-over, so only one cat is pending at a
    // time.
    if (nora_at_MAP.empty() || isXXXNORA || XXXneko || touchnekoing) return;
    if (XXXTimer < 6) XXXTimer += seconds;
    if (XXXTimer < 5) return;
    XXXTimer = 0;
    XXXneko = nora_at_MAP.front();
    if (!disXrepeat_X) {
        // The more cats walk, the shorter each one stays.
        XXXrandomWaitLimit = 39.0f - 4.0f * static_cast<float>(nora_at_MAP.size());
        // Five cats on the map give a limit of 19, so a wait of 17 to 19 seconds. After a try that
        // failed near the player, disXrepeat_X keeps the shorter wait that recycleCat set.
        XXXrandomWait = engine().random().range(XXXrandomWaitLimit - 2, XXXrandomWaitLimit);
    }
    isXXXNORA = true;
}

void NPCmanager::recycleCat(float seconds) {
    // This compares with an empty reference instead of testing the object, so a cat removed during
    // the wait still gets through and its pending state is cleared below.
    if (!isXXXNORA || XXXneko == ObjectRef{} || touchnekoing || frozen()) return;
    if (XXXTimer < XXXrandomWait) XXXTimer += seconds;
    if (XXXTimer < XXXrandomWait) return;
    XXXTimer = 0;
    const ObjectRef cat = XXXneko;
    // The pending state is cleared before the outcome is known, so every path below lets
    // chooseCatToRecycle start again.
    isXXXNORA = false;
    XXXneko = {};
    // An encounter may have sent it home already.
    if (!cat || !holds(nora_at_MAP, cat)) return;
    Pxyz = playerPosition();
    realDistance = glm::distance(Pxyz, cat->position());
    // The cat held in touch_nora stays out however far away it is, and it also keeps its place in
    // the list.
    if (realDistance > 15 && cat != touch_nora) {
        disXrepeat_X = false;
        sendCatToPool(cat);
        return;
    }
    // No cat vanishes in sight of the player: let the next one be the oldest and look again soon.
    if (nora_at_MAP.size() > 1 && cat != touch_nora) {
        std::erase(nora_at_MAP, cat);
        nora_at_MAP.push_back(cat);
    }
    // Together with the five seconds of the choosing stage, the next look comes about 8 to 10
    // seconds from now.
    XXXrandomWait = engine().random().range(3.0f, 5.0f);
    disXrepeat_X = true;
}

// The cat joins the back of nekolist while chooseCatToMake takes from the front, so cats come out
// in turn. Nothing here checks for a duplicate: the cat must not be in the pool already.
void NPCmanager::sendCatToPool(ObjectRef cat) {
    std::erase(nora_at_MAP, cat);
    if (!cat) return;
    nekolist.push_back(cat);
    cat->setActive(false);
    const int coat = coatOf(cat);
    if (coat == bigFatCat && bigfatzzzFX_OFF) bigfatzzzFX_OFF->Run();
    // Releasing the coat lets RandomNoraGara draw it again from tables 1 and 3.
    if (contains(onlyoneisON, coat)) {
        hideMAPnekocomeback(coat);
        std::erase(onlyoneisON, coat);
    }
}

// ---- Bringing a cat out ----

void NPCmanager::chooseCatToMake(float seconds) {
    if (nekolist.empty() || isMakingNORA || NORAobj || frozen()) return;
    if (makeTimer < 4) makeTimer += seconds;
    if (makeTimer < 3) return;
    makeTimer = 0;
    // The cat is only borrowed here. It stays in nekolist until goNoraOK, so a refused attempt
    // leaves the pool unchanged.
    NORAobj = nekolist.front();
    if (!disXrepeat) RandomWait = engine().random().range(1.0f, 4.0f);
    isMakingNORA = true;
}

void NPCmanager::makeCat(float seconds) {
    if (!isMakingNORA || NORAobj == ObjectRef{} || frozen()) return;
    if (makeTimer < RandomWait) makeTimer += seconds;
    if (makeTimer < RandomWait) return;
    makeTimer = 0;
    if (!NORAobj) {
        refusePlace(RandomWait);
        return;
    }
    Pxyz = playerPosition();
    // Without a spawn point the player's own position is used; the distance is then 0 and the
    // place is refused below.
    const ObjectRef point = MakeXYZobj.empty() ? ObjectRef{} : engine().random().pick(MakeXYZobj);
    nekoXYZ = point ? point->position() : Pxyz;
    realDistance = glm::distance(nekoXYZ, Pxyz);
    NoNEKOgo = false;
    // Cats come out of sight of the player and never on top of someone.
    if (crowded(nekoXYZ, 3, true) || realDistance <= 9) {
        NoNEKOgo = true;
        refusePlace(0.5f);
        return;
    }
    disXrepeat = false;
    // The upper bound is exclusive, as the index draw in GetRandomNeko relies on, so this gives 1
    // to 50.
    garaRandom = engine().random().range(1, 51);
    unlockGottype = ownValue(hasF) > 0 && ownValue(hasD) > 0 && ownValue(hasEsp) > 0 && ownValue(hasSTR) > 0;
    // Boys and girls meet the coats in different proportions; looks 2 and 3 get either mix.
    const int look = lookCode();
    if (look <= 1) {
        makeNorafuku1();
    } else if (look <= 3) {
        // Draws 0 to 10. Five of the eleven values are odd, so the second mix is slightly more
        // likely.
        fukuRandom = engine().random().range(0, 11);
        fukuRandom % 2 == 1 ? makeNorafuku1() : makeNorafuku2();
    } else {
        makeNorafuku2();
    }
}

// Drops the attempt but keeps its wait: disXrepeat stops chooseCatToMake from drawing a new one.
// With 0.5 the next try comes after about 3.5 seconds, three of them spent choosing.
void NPCmanager::refusePlace(float nextWait) {
    RandomWait = nextWait;
    NORAobj = {};
    disXrepeat = true;
    isMakingNORA = false;
}

// Of the 50 numbers, 39 fall through to the common table 0 and seven give table 2. Numbers 7 and
// 13 reach the rare tables 3 and 1 only once unlockGottype holds.
void NPCmanager::makeNorafuku1() {
    if (frozen()) return;
    const int g = garaRandom;
    int table = 0;
    if (g == 7)
        table = unlockGottype ? 3 : 5;
    else if (g == 13)
        table = unlockGottype ? 1 : 4;
    else if (g == 14 || g == 16 || (g >= 18 && g <= 22))
        table = 2;
    else if (g == 15 || g == 17)
        table = 4;
    RandomNoraGara(table);
}

// Half of the numbers give table 0 and ten give table 2. Five lead to rare table 1 without any
// unlock. For 46 to 50, looks above 3 always get table 3; other looks need the unlock and an even
// number.
void NPCmanager::makeNorafuku2() {
    if (frozen()) return;
    const int g = garaRandom;
    const bool even = g % 2 == 0;
    int table = 0;
    if (even && g <= 20)
        table = 2;
    else if (g >= 31 && g <= 39 && !even)
        table = 5;
    else if (g >= 32 && g <= 40 && even)
        table = 1;
    else if (g >= 46 && g <= 50)
        table = lookCode() > 3 || (unlockGottype && even) ? 3 : 5;
    RandomNoraGara(table);
}

void NPCmanager::RandomNoraGara(int table) {
    const std::span<const int> coats = coatTable(table);
    int code = 0;
    for (;;) {
        if (frozen()) return;
        numbers.clear();
        for (const int coat : coats)
            if (!skipsCoatsOnMap(table) || !contains(onlyoneisON, coat)) numbers.push_back(coat);
        // When all coats of the table are out, NORAobj and isMakingNORA stay set, so makeCat waits
        // RandomWait again and draws a new place and number.
        if (numbers.empty()) return;
        ShuffleArray(numbers);
        code = numbers[GetRandomNeko()];
        // Two cats in the same coat in a row look like one cat; draw again, up to five times.
        if (code == lastNekoType && reRollCount <= 4) {
            // The limit also ends the loop when the table has a single coat left and it is the
            // last one drawn: the sixth draw is accepted.
            ++reRollCount;
            continue;
        }
        break;
    }
    // Recorded even if the place is refused below, so the next attempt tends towards another coat.
    lastNekoType = code;
    reRollCount = 0;
    // A coat with its own place overrides the point that makeCat picked, so the distance to the
    // player has to be tested again.
    if (const ObjectRef point = catFixedPoint(code)) {
        nekoXYZ = point->position();
        realDistance = glm::distance(nekoXYZ, Pxyz);
        if (realDistance <= (code == shyCat ? 15.0f : 9.0f)) {
            refusePlace(0.3f);
            return;
        }
    }
    goNoraOK(code);
}

int NPCmanager::GetRandomNeko() {
    return engine().random().range(0, static_cast<int>(numbers.size()));
}

void NPCmanager::ShuffleArray(std::vector<int>& array) {
    Random shuffler(engine().random().next());
    const int count = static_cast<int>(array.size());
    // Each position swaps with itself or a later one, so entries already placed are not moved by
    // later steps. The last step has a range of one and swaps with itself.
    for (int i = 0; i < count; ++i) std::swap(array[i], array[i + shuffler.range(0, count - i)]);
}

ObjectRef NPCmanager::catFixedPoint(int code) const {
    switch (code) {
        case strongWanderer:
            return STRWneko_GO_XYZ;
        case espWanderer:
            return ESPWneko_GO_XYZ;
        case shyCat:
            return NINnekoXYZ;
        case bigFatCat:
            return BIGFATnekoXYZ;
        default:
            return {};
    }
}

void NPCmanager::goNoraOK(int code) {
    if (frozen() || !NORAobj) return;
    if (contains(onlyone, code) && !contains(onlyoneisON, code)) {
        onlyoneisON.push_back(code);
        hideMAP_neko(code);
    }
    // The copy keeps the cat reachable after NORAobj is cleared. NoraGara works on NORAobj, so it
    // has to run before that.
    const ObjectRef cat = NORAobj;
    nora_at_MAP.push_back(cat);
    std::erase(nekolist, cat);
    NoraGara(code);
    const ObjectRef point = catFixedPoint(code);
    cat->setPosition(point ? point->position() : nekoXYZ);
    NORAobj = {};
    isMakingNORA = false;
}

void NPCmanager::NoraGara(int code) {
    if (frozen() || !NORAobj) return;
    Object& cat = *NORAobj;
    if (NORAneko* walker = cat.get<NORAneko>()) {
        walker->nekoCODE = code;
        // The member list fat decides this, not the fat coat tables that the draw uses.
        const bool fatCoat = contains(fat, code);
        // Fat cats amble and rest long; the big fat cat never gets up; the shy cat darts.
        walker->isFat = code == bigFatCat || fatCoat;
        walker->speed = code == bigFatCat ? 0.0f : code == shyCat ? 3.75f : fatCoat ? 2.0f : 3.0f;
        walker->waitmin = code == bigFatCat ? 99999.0f : fatCoat ? 5.0f : 0.5f;
    }
    if (code == bigFatCat && bigfatzzzFX) bigfatzzzFX->Run();
    cat.setActive(true);
    Animator* animator = cat.getInChildren<Animator>(true);
    if (!animator) return;
    if (code == bigFatCat) {
        // The big fat cat sleeps where it lies.
        animator->setFloat("X", 0);
        animator->setFloat("Y", 0);
        animator->setBool("moving", false);
        animator->setBool("sit", true);
    }
    // Controllers are stored in coat order from 101, so coat 131 uses entry 30. A coat without an
    // entry keeps the cat's present controller.
    if (validIndex(animC, code - 101)) animator->setController(animC[code - 101]);
}

void NPCmanager::hideMAP_neko(int code) {
    // The three codes from 125 to 127 map to slots 0 to 2; other coats have nothing to hide.
    if (code >= strongWanderer && code <= shyCat) show(slot(hideMAPneko, code - strongWanderer), false);
}

void NPCmanager::hideMAPnekocomeback(int code) {
    if (code >= strongWanderer && code <= shyCat) show(slot(hideMAPneko, code - strongWanderer), true);
}

// ---- The end of an encounter ----

void NPCmanager::touchXXNora(ObjectRef cat) {
    // The keeper's cat lives with its keeper and never joins the pool.
    if (cat && cat != slot(npc, 22)) {
        touchnekoing = true;
        if (bNPC != popCat) {
            std::erase(nora_at_MAP, cat);
            // The cat may already have been pooled, for instance by neko_hide_All. A second entry
            // would let the same cat be brought out twice.
            if (!holds(nekolist, cat)) nekolist.push_back(cat);
            cat->setActive(false);
            if (bNPC == bigFatCat && bigfatzzzFX_OFF) bigfatzzzFX_OFF->Run();
        }
        // The coat is released by the encounter's code in bNPC, not by the walker's coat as in
        // sendCatToPool.
        if (contains(onlyoneisON, bNPC)) {
            hideMAPnekocomeback(bNPC);
            std::erase(onlyoneisON, bNPC);
        }
    }
    touch_nora = {};
    touchnekoing = false;
}

void NPCmanager::neko_hide_All() {
    if (bigfatzzzFX_OFF) bigfatzzzFX_OFF->Run();
    // A recycle under way finds its cat gone when its wait ends, and ends there.
    for (const ObjectRef cat : std::vector<ObjectRef>(nora_at_MAP)) sendCatToPool(cat);
    nora_at_MAP.clear();
}

// Sets getNoraisNOhasType when the story's current type, or its animal, is one whose counter is
// still zero. Without gbm all three codes are 0 and the result is false.
void NPCmanager::getNORAcheckhasType() {
    const int type = gbm ? floorToInt(storyValue(gbm->getPAWO_type)) : 0;
    const int subtype = gbm ? floorToInt(storyValue(gbm->getPAWO_type2)) : 0;
    const int animal = gbm ? floorToInt(storyValue(gbm->getPAWOcatdograt)) : 0;
    struct Kind {
        int type, subtype;
        const VariableRef* counter;
    };
    // Type and subtype must both match: type 5 with subtype 0 looks at hasF, with subtype 10 at
    // hasMSTf.
    const Kind kinds[] = {{5, 0, &hasF},     {6, 0, &hasD},     {7, 0, &hasEsp},   {2, 2, &hasSTR},  {2, 22, &hasRob},
                          {2, 10, &hasMSTa}, {5, 10, &hasMSTf}, {6, 10, &hasMSTd}, {7, 10, &hasMSTe}};
    bool newKind = std::ranges::any_of(kinds, [&](const Kind& kind) {
        return kind.type == type && kind.subtype == subtype && ownValue(*kind.counter) <= 0;
    });
    newKind = newKind || (animal == 1 && ownValue(hasINU) <= 0) || (animal == 2 && ownValue(hasRAT) <= 0);
    getNoraisNOhasType = newKind;
}

}  // namespace felumora
