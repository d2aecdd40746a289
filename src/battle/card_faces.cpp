/*
 * Chooses card pictures and colours from numbers read at run time. For the type badge, ability
 * icon and sparkles the two type numbers become a pair, a pure function maps the pair to a face
 * family, and the step looks up the bound sprite or colour. The mood, keyed, page and stepping
 * pictures are picked by comparison or index instead, and the copy step starts one of two lists on
 * a deck card. Steps return true even if nothing could be drawn; two return false while their list
 * is empty.
 */
#include "battle/card_faces.h"

#include <cmath>

#include "platform/draw/particles.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"

namespace felumora {

namespace {

// Checking for a finite whole number first keeps 2.5 from being cut to 2 and passing as a real
// type; it gives -1, as NaN and infinity do.
int wholeOrNone(float value) {
    return std::isfinite(value) && std::floor(value) == value ? toInt(value) : -1;
}

SpriteRenderer* rendererOf(ObjectRef object) {
    const Object* found = object.get();
    return found ? found->get<SpriteRenderer>() : nullptr;
}

void setShown(ObjectRef object, bool shown) {
    if (Object* found = object.get()) found->setActive(shown);
}

}  // namespace

TypePair facePair(float type, float type2) {
    return {wholeOrNone(type), wholeOrNone(type2)};
}

// Both numbers have to match, so a pair that isn't listed gets no badge even when its type is
// known.
std::optional<FaceFamily> typeBadge(TypePair pair) {
    using namespace typedigit;
    if (pair == TypePair{E, subtype::plain}) return FaceFamily::E;
    if (pair == TypePair{A, subtype::plain} || pair == TypePair{A, subtype::Ar}) return FaceFamily::A;
    if (pair == TypePair{A, subtype::STR}) return FaceFamily::STR;
    if (pair == TypePair{R, subtype::plain}) return FaceFamily::R;
    if (pair == TypePair{S, subtype::plain} || pair == TypePair{S, subtype::Sfat}) return FaceFamily::S;
    if (pair == TypePair{F, subtype::plain}) return FaceFamily::F;
    if (pair == TypePair{D, subtype::plain}) return FaceFamily::D;
    if (pair == TypePair{ESP, subtype::plain}) return FaceFamily::ESP;
    return std::nullopt;
}

// The third number of each result is the list length that pick demands, not the entry. A plain A
// card with ability 2 and a list of four sprites gets its icon in the collection, but not with
// selectedCard set, which demands five.
std::optional<AbilityIcon> abilityIcon(TypePair pair, int ability, bool selectedCard) {
    using namespace typedigit;
    // Sad and Psychic cards share one list whatever their subtype.
    if (pair.type == S) return AbilityIcon{FaceFamily::S, ability, 5};
    if (pair.type == ESP) return AbilityIcon{FaceFamily::ESP, ability, 3};
    if (pair == TypePair{E, subtype::plain}) return AbilityIcon{FaceFamily::E, ability, 4};
    if (pair == TypePair{A, subtype::plain}) return AbilityIcon{FaceFamily::A, ability, selectedCard ? 5 : 4};
    // Ar and the Cursed Kenka Cat each show one fixed picture from the end of the Kenka list.
    if (pair == TypePair{A, subtype::Ar}) return AbilityIcon{FaceFamily::A, 3, 4};
    if (pair == TypePair{A, subtype::cursed}) return AbilityIcon{FaceFamily::A, 4, 5};
    if (pair == TypePair{A, subtype::STR}) return AbilityIcon{FaceFamily::STR, ability, 2};
    if (pair == TypePair{R, subtype::plain}) return AbilityIcon{FaceFamily::R, ability, 4};
    if (pair == TypePair{F, subtype::plain}) return AbilityIcon{FaceFamily::F, ability, 2};
    if (pair == TypePair{F, subtype::cursed}) return AbilityIcon{FaceFamily::F, ability, 3};
    if (pair == TypePair{D, subtype::plain}) return AbilityIcon{FaceFamily::D, ability, 3};
    if (pair == TypePair{D, subtype::cursed} && ability != 2) return AbilityIcon{FaceFamily::D, ability, 4};
    return std::nullopt;
}

std::optional<FaceFamily> sparkleFamily(TypePair pair) {
    using namespace typedigit;
    switch (pair.type) {
        case E:
            return FaceFamily::E;
        case A:
            return pair.type2 == subtype::STR || pair.type2 == subtype::mecha ? FaceFamily::STR : FaceFamily::A;
        case R:
            return FaceFamily::R;
        case S:
            return FaceFamily::S;
        case F:
            return FaceFamily::F;
        case D:
            return FaceFamily::D;
        case ESP:
            return FaceFamily::ESP;
        default:
            return std::nullopt;
    }
}

const std::vector<SpriteRef>& AbilitySprites::of(FaceFamily family) const {
    switch (family) {
        case FaceFamily::E:
            return spr_ab_E;
        case FaceFamily::A:
            return spr_ab_A;
        case FaceFamily::R:
            return spr_ab_R;
        case FaceFamily::S:
            return spr_ab_S;
        case FaceFamily::F:
            return spr_ab_F;
        case FaceFamily::D:
            return spr_ab_D;
        case FaceFamily::ESP:
            return spr_ab_ESP;
        case FaceFamily::STR:
            break;
    }
    return spr_ab_STR;
}

// A short list is refused as a whole: with three sprites and a leastLength of 4, even entry 0
// gives nothing.
SpriteRef AbilitySprites::pick(const AbilityIcon& icon) const {
    const auto& list = of(icon.family);
    if (static_cast<int>(list.size()) < icon.leastLength || !validIndex(list, icon.entry)) return nullptr;
    return list[static_cast<std::size_t>(icon.entry)];
}

bool ActionVarChangeSpriteAB::RunInstant(ObjectRef target, ActionList&, int) {
    const bool owned = has.get(engine(), target);
    const ObjectRef icon = abicon_obj.resolve(engine(), target);
    const ObjectRef second = abiconS_obj.resolve(engine(), target);
    const float card = pawo.get(engine(), target);
    // Hiding comes before every check, so any early return below leaves the icon hidden instead of
    // showing the previous card's picture. Only the first object is switched; the second just
    // receives the sprite.
    setShown(icon, false);
    if (!owned) return true;
    // Without diyCANsee only the built-in cards carry an ability icon.
    if (diyCANsee ? (card == 0 || card == 999) : !(card >= 1 && card <= 256)) return true;
    SpriteRenderer* shown = rendererOf(icon);
    SpriteRenderer* copy = rendererOf(second);
    const auto pair = facePair(Type.get(engine(), target), Type2.get(engine(), target));
    const int ability = toInt(Ability.get(engine(), target));
    if (!shown || !copy) return true;
    const auto choice = abilityIcon(pair, ability);
    const SpriteRef sprite = choice ? pick(*choice) : nullptr;
    if (!sprite) return true;
    shown->sprite = sprite;
    copy->sprite = sprite;
    setShown(icon, true);
    return true;
}

bool ActionSelCardABSprite::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef icon = abicon_obj.resolve(engine(), target);
    SpriteRenderer* shown = rendererOf(icon);
    // Hidden first for the same reason as in the collection step; here neither ownership nor the
    // card number is asked.
    setShown(icon, false);
    const auto pair = facePair(Type.get(engine(), target), Type2.get(engine(), target));
    const int ability = toInt(Ability.get(engine(), target));
    if (!shown) return true;
    const auto choice = abilityIcon(pair, ability, true);
    const SpriteRef sprite = choice ? pick(*choice) : nullptr;
    if (!sprite) return true;
    shown->sprite = sprite;
    setShown(icon, true);
    return true;
}

bool ActionVarChangeSprite::RunInstant(ObjectRef target, ActionList&, int) {
    SpriteRenderer* badge = rendererOf(obj.resolve(engine(), target));
    const auto pair = facePair(Type.get(engine(), target), Type2.get(engine(), target));
    // The order has to follow FaceFamily, because the family's enumerator value is the index.
    // Reordering one without the other would show wrong badges without a compile error.
    const SpriteRef badges[]{sprE, sprA, sprR, sprS, sprF, sprD, sprESP, sprSTR};
    if (!badge) return true;
    for (const SpriteRef& one : badges)
        if (!one) return true;
    if (const auto family = typeBadge(pair)) badge->sprite = badges[static_cast<int>(*family)];
    return true;
}

bool ActionChangeFXColor::RunInstant(ObjectRef invoker, ActionList&, int) {
    const Object* holder = target.resolve(engine(), invoker).get();
    ParticleSystem* sparkles = holder ? holder->get<ParticleSystem>() : nullptr;
    if (!sparkles) return true;
    typ = type.get(engine(), invoker);
    typ2 = type2.get(engine(), invoker);
    if (typ == 0) return true;
    const auto family = sparkleFamily(facePair(typ, typ2));
    if (!family) return true;
    const ColorSource* colours[]{&E, &A, &R, &S, &F, &D, &ESP, &STR};
    sparkles->startColor = colours[static_cast<int>(*family)]->get(engine(), invoker);
    return true;
}

bool ActionChangeIconSprite::RunInstant(ObjectRef target, ActionList&, int) {
    SpriteRenderer* icon = rendererOf(obj.resolve(engine(), target));
    if (!icon) return true;
    const Object* card = cardT.resolve(engine(), target).get();
    if (!card) return true;
    // Objects are compared by address and the first match ends the search, so a later duplicate is
    // not considered. The slot index is shared with mood; a slot past the end of mood keeps the
    // icon.
    for (std::size_t at = 0; at < cards.size(); ++at) {
        if (asObject(cards[at].Read(engine()).value_or(Value{})).get() != card) continue;
        if (at >= mood.size()) return true;
        const auto held = mood[at].Read(engine());
        if (!held) return true;
        const float level = asNumber(*held);
        // A mood of 7 counts as level 4 and -2 as level 1, while 2.5 meets none of the tests.
        if (level >= 4)
            icon->sprite = spr4;
        else if (level == 3)
            icon->sprite = spr3;
        else if (level == 2)
            icon->sprite = spr2;
        else if (level <= 1)
            icon->sprite = spr1;
        return true;
    }
    return true;
}

bool ActionChangeIconBSprite::RunInstant(ObjectRef target, ActionList&, int) {
    SpriteRenderer* icon = rendererOf(obj.resolve(engine(), target));
    if (!icon) return true;
    const auto held = var.Read(engine());
    if (!held) return true;
    const float value = asNumber(*held);
    // The array order decides ties, and an unset sprite is passed over: with the keys of spr4 and
    // spr2 both 3 and spr4 unset, the value 3 shows spr2.
    const std::pair<const SpriteRef*, float> keyed[]{
        {&spr4, GOspr4}, {&spr3, GOspr3}, {&spr2, GOspr2}, {&spr1, GOspr1}};
    for (const auto& [sprite, key] : keyed)
        if (*sprite && key == value) {
            icon->sprite = *sprite;
            return true;
        }
    return true;
}

ActionList* ActionCOPYIconsAction::copyList(std::size_t card, ObjectRef target) {
    const auto read = [&](const std::vector<VariableRef>& from) {
        // A list shorter than the deck reads as 0; for type that ends in no copy icon at all.
        return card < from.size() ? asNumber(from[card].Read(engine()).value_or(Value{})) : 0.0f;
    };
    const float kind = read(type);
    if (kind == 999 || kind <= 0) return nullptr;
    const float number = read(pawo);
    const float sub = read(type2);
    const bool special = sub == subtype::cursed || sub == subtype::STR;
    if (number < firstDiyCard) return special || number == 111 ? GOcopy2.get() : GOcopy.get();
    if (number > lastDiyCard) return nullptr;
    const std::string code = card < diycodes.size() ? diycodes[card].get(engine(), target) : std::string{};
    // A DIY card needs both conditions: a cursed or STR card with 3075 characters gets GOcopy,
    // with 3076 GOcopy2, and a plain card gets GOcopy at either length. A missing code counts as
    // empty.
    return special && code.size() >= fullCodeLength ? GOcopy2.get() : GOcopy.get();
}

bool ActionCOPYIconsAction::RunInstant(ObjectRef target, ActionList&, int) {
    if (cards.empty()) return false;
    for (std::size_t card = 0; card < cards.size(); ++card)
        if (ActionList* list = copyList(card, target)) list->Run(cards[card], {});
    return true;
}

bool ActionChangeUICardSprite::RunInstant(ObjectRef, ActionList&, int) {
    ui::Image* widgets[]{UI_card_text.get(), UI_card_type.get(), UI_card_img.get()};
    const std::vector<SpriteRef>* lists[]{&go_UI_card_texts, &go_UI_card_types, &go_UI_card_imgs};
    // All three widgets and indices are checked before the first write, so the page never mixes
    // the pictures of two cards.
    for (int at = 0; at < 3; ++at)
        if (!widgets[at] || !validIndex(*lists[at], UI_card_pawo_go_int)) return true;
    for (int at = 0; at < 3; ++at) widgets[at]->sprite = (*lists[at])[static_cast<std::size_t>(UI_card_pawo_go_int)];
    return true;
}

bool ActionVarChangeImageSprite::RunInstant(ObjectRef target, ActionList&, int) {
    if (mysprites.empty()) return false;
    ui::Image* shown = image.get();
    if (!shown) return true;
    const int last = static_cast<int>(mysprites.size()) - 1;
    // Four sprites give last = 3: forward from 3 wraps to 0 and backward from 0 to 3. Forward from
    // 9 also gives 0, but backward gives 8, which the index check rejects.
    spritesInt = floorToInt(spritesNumber.get(engine(), target));
    if (!justcheck) {
        if (img2next)
            spritesInt = spritesInt >= last ? 0 : spritesInt + 1;
        else
            spritesInt = spritesInt <= 0 ? last : spritesInt - 1;
    }
    // An index that was already outside the list lands nowhere and is left alone.
    if (!validIndex(mysprites, spritesInt)) return true;
    shown->sprite = mysprites[static_cast<std::size_t>(spritesInt)];
    // Stepping goes on from here at the next run only if spritesNumber then reads the value
    // written to GOspritesNumber. With justcheck the picture is shown without a step or a write.
    if (!justcheck) GOspritesNumber.Write(engine(), number(spritesInt), target);
    return true;
}

}  // namespace felumora
