/*
 * Runs the script steps that tie a DIY card's back, face and stickers to the scene's variables.
 * Cards are found by slot, which diySlotIndex derives from a card number, or by place in the deck,
 * the last digit of the object's name. The back-picture links join the two: a link's index is the
 * slot that gives the picture, its value the place of the card that shows it. headerLook turns
 * header characters into offsets and flags, which ActionDIYTEXOffset applies.
 */
#include "diy/card_backs.h"

#include <array>

#include "common/numbers.h"
#include "common/text.h"
#include "diy/picture_code.h"
#include "platform/animation/animator.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"

namespace felumora::diy {

namespace {

// Gives nothing when the read gives nothing, so a failed read differs from 0. An empty result is
// unequal to any number, which lets the link loops test it with != directly.
std::optional<float> numberOf(const VariableRef& variable, Engine& engine, ObjectRef invoker = {}) {
    const auto value = variable.Read(engine, invoker);
    if (!value) return std::nullopt;
    return asNumber(*value);
}

std::string textOf(const VariableRef& variable, Engine& engine) {
    const auto value = variable.Read(engine);
    return value ? asText(*value) : std::string();
}

Renderer* rendererOf(ObjectRef object) {
    Object* found = object.get();
    return found ? found->get<Renderer>() : nullptr;
}

void setOffsetY(Renderer& renderer, float y) {
    auto material = renderer.material();
    material->setMainTextureOffset({material->mainTextureOffset().x, y});
}

}  // namespace

std::optional<int> deckPosition(std::string_view objectName) {
    // Only the last character counts, so places run from 0 to 9: a name ending in "12" gives 2.
    // The empty test comes first because back() needs a character.
    if (objectName.empty() || objectName.back() < '0' || objectName.back() > '9') return std::nullopt;
    return objectName.back() - '0';
}

HeaderLook headerLook(char16_t type, char16_t subtype) {
    using Back = HeaderLook::Back;
    struct Row {
        char16_t type, subtype;
        HeaderLook look;
    };
    static const std::array rows{
        Row{u'1', u'0', {{0.125f, 0}, {0.125f, 0}}},
        Row{u'2', u'0', {{0.25f, 0}, {0.25f, 0}}},
        Row{u'2', u'1', {{0.875f, 0.25f}, {0.5f, 0.125f}}},
        Row{u'2', u'2', {{0.625f, 0}, {0.25f, 0.125f}, true, true}},
        Row{u'3', u'0', {{0.375f, 0}, {0.375f, 0}}},
        Row{u'4', u'0', {{0.5f, 0}, {0.5f, 0}}},
        Row{u'4', u'5', {{0.75f, 0.875f}, {0, 0.125f}, false, true}},
        Row{u'5', u'0', {{0.625f, 0.875f}, {0.625f, 0}, false, true}},
        Row{u'6', u'0', {{0.125f, 0.125f}, {0.75f, 0}, true, false}},
        Row{u'7', u'0', {{0.125f, 0.25f}, {0.125f, 0.125f}, true, false}},
        Row{u'2', u'R', {{0.625f, 0}, {0.375f, 0.125f}, false, true, 0, Back::fixed, 0.75f}},
        Row{u'2', u'M', {{0.25f, 0}, {0.625f, 0.125f}, false, true, 0, Back::fixed, 0.625f}},
        Row{u'5', u'M', {{0.625f, 0.875f}, {0, 0.25f}, false, true, 1, Back::fixed, 0.625f}},
        Row{u'6', u'M', {{0.125f, 0.125f}, {0.125f, 0.25f}, false, true, 0, Back::fixed, 0.625f}},
        Row{u'7', u'M', {{0.125f, 0.25f}, {0.75f, 0.125f}, true, true, 0, Back::fixed, 0.625f}},
    };
    // An exact pair decides first; the fallbacks below serve M and R with a type that has no row.
    // Type 3 with subtype M matches none, so the offsets stay 0, life3 is set and the back goes to
    // row 0.625.
    for (const Row& row : rows)
        if (row.type == type && row.subtype == subtype) return row.look;
    if (subtype == u'M') return {{0, 0}, {0, 0}, false, true, 0, Back::fixed, 0.625f};
    if (subtype == u'R') return {{0, 0}, {0, 0}, false, false, 0, Back::unchanged};
    return {};
}

// The first three lists are parallel, so the shortest sets how many cards are handled. For a card
// at place 3 with uras[5] equal to 3, the picture comes from DIycodes[5]. The loop does not stop
// at a match, so when several links name one place the last usable one stays.
bool ActionuraRedo::RunInstant(ObjectRef invoker, ActionList&, int) {
    const std::size_t deck = std::min({cards.size(), pawos.size(), diycodes.size()});
    for (std::size_t i = 0; i < deck; ++i) {
        const auto slot = diySlotIndex(toInt(pawos[i].get(engine(), invoker)));
        const ObjectRef card = cards[i].resolve(engine(), invoker);
        const auto position = card ? deckPosition(card->name()) : std::nullopt;
        if (!slot || !position || !validIndex(DIycodes, *slot)) continue;
        for (int back = 0; back < static_cast<int>(uras.size()) && back < static_cast<int>(DIycodes.size()); ++back) {
            if (numberOf(uras[back], engine()) != static_cast<float>(*position)) continue;
            const auto own = cardCodePart(textOf(DIycodes[*slot], engine()));
            const auto picture = picturePart(textOf(DIycodes[back], engine()));
            if (!own || !picture) continue;
            // The slot's code and the deck's code get the same text, which keeps them in step.
            // buildFullCode in card_code.cpp makes the same join, so a change of layout concerns
            // both.
            const Value full(*own + *picture);
            DIycodes[*slot].Write(engine(), full, invoker);
            diycodes[i].Write(engine(), full, invoker);
        }
    }
    return true;
}

bool ActionXuraAction::RunInstant(ObjectRef invoker, ActionList&, int) {
    const ObjectRef card = cardobj.resolve(engine(), invoker);
    const auto position = card ? deckPosition(card->name()) : std::nullopt;
    if (!position) return true;
    // Clears one link per run. Returning false asks for another run, which finds the next link to
    // this card, until none matches. NOura therefore has to be a number that no card place can
    // have, as -1 is, or the link just written would match again.
    for (int back = 0; back < static_cast<int>(uras.size()); ++back) {
        if (numberOf(uras[back], engine()) != static_cast<float>(*position)) continue;
        uras[back].Write(engine(), Value(NOura), invoker);
        if (stickerType.get(engine(), invoker) == 10 && NO_hide)
            NO_hide->RunWithTarget(validIndex(stickerList, back) ? stickerList[back] : ObjectRef{});
        return false;
    }
    return true;
}

// The slot must be from 0 to 15, as nothing here checks it: 0 gives ura1 and 15 gives ura16.
const NumberSource& ActionHideUraAction::link(int slot) const {
    const NumberSource* all[] = {&ura1, &ura2,  &ura3,  &ura4,  &ura5,  &ura6,  &ura7,  &ura8,
                                 &ura9, &ura10, &ura11, &ura12, &ura13, &ura14, &ura15, &ura16};
    return *all[slot];
}

bool ActionHideUraAction::RunInstant(ObjectRef invoker, ActionList&, int) {
    const auto slot = diySlotIndex(toInt(checkpawo.get(engine(), invoker)));
    // A number that is no DIY slot counts as a link of 0 and so runs NOhide. A negative link, such
    // as the default NOura of ActionXuraAction, runs neither list.
    const float value = slot ? link(*slot).get(engine(), invoker) : 0.0f;
    const ObjectRef shown = obj.resolve(engine(), invoker);
    if (value > 0 && hide) hide->RunWithTarget(shown);
    if (value == 0 && NOhide) NOhide->RunWithTarget(shown);
    return true;
}

bool ActionDIYTEXOffset::RunInstant(ObjectRef invoker, ActionList&, int) {
    Renderer* label = rendererOf(TypeText.resolve(engine(), invoker));
    Renderer* colour = rendererOf(TypeColor.resolve(engine(), invoker));
    // substring clamps, so a short code gives a short header; the next line turns that away before
    // header[2] is read and before anything is written.
    const std::u16string header = text::toUtf16(text::substring(textOf(code, engine()), pictureLength, headerLength));
    if (!label || !colour || text::length(textOf(code, engine())) < cardCodeLength || header.size() < 3) return false;
    const char16_t species = header[0], subtype = header[2];
    const HeaderLook look = headerLook(header[1], subtype);
    ty2check = subtype == u'M' ? 10 : subtype == u'R' ? 22 : 0;

    // The back is optional. A header starting 12M has a fixed row, 0.625, whatever its species;
    // one starting 130 has none, so species 1 gives 0.375. With a species other than 1 or 2 the
    // back then stays as it was.
    if (Renderer* back = rendererOf(CardBack.resolve(engine(), invoker))) {
        if (look.back == HeaderLook::Back::fixed) setOffsetY(*back, look.backRow);
        if (look.back == HeaderLook::Back::species && species == u'2') setOffsetY(*back, 0.5f);
        if (look.back == HeaderLook::Back::species && species == u'1') setOffsetY(*back, 0.375f);
    }
    if (subtype == u'M') {
        const ObjectRef editing = CheckEditmodeOBJ.resolve(engine(), invoker);
        const ObjectRef card = thisCard.resolve(engine(), invoker);
        auto* animator = card ? card->get<Animator>() : nullptr;
        // An unset edit mode object counts as not editing. The variable and the animation value
        // are set together or not at all.
        if (!(editing && editing->activeInHierarchy()) && animator) {
            lifeM.Write(engine(), Value(lm), invoker);
            animator->setFloat("roman", lm);
        }
    }
    mood3.Write(engine(), Value(look.mood3), invoker);
    life3.Write(engine(), Value(look.life3), invoker);
    Slife.Write(engine(), Value(look.Slife), invoker);
    label->material()->setMainTextureOffset(look.typeLabel);
    colour->material()->setMainTextureOffset(look.typeColor);
    return true;
}

bool ActionChangeTextureOffsetNOThasDIY::RunInstant(ObjectRef invoker, ActionList&, int) {
    const ObjectRef shown = target.resolve(engine(), invoker);
    if (!shown) return false;
    Renderer* renderer = shown->get<Renderer>();
    if (!renderer) return true;
    auto material = renderer->material();
    material->setMainTextureScale({myunit, myunit});
    // Slot 1001 is cell 0, whose offset the scene gives the material; the others move along the row.
    const int card = toInt(mypawo.get(engine(), invoker));
    // A number outside this range still gets the new scale but keeps its offset.
    if (card >= 1002 && card <= lastDiyCard)
        material->setMainTextureOffset({myunit * static_cast<float>(card - firstDiyCard), myunit});
    return true;
}

bool ActionDIY2iconAction::RunInstant(ObjectRef invoker, ActionList&, int) {
    for (std::size_t i = 0; i < ICONs.size(); ++i) {
        if (i >= isdiy.size() || i >= type2.size()) break;
        const auto diy = isdiy[i].Read(engine(), invoker);
        const auto subtype = numberOf(type2[i], engine(), invoker);
        // An unreadable flag or subtype counts as no. With the default values a DIY card of
        // subtype 10 runs canDIY2, while one of subtype 22 runs noDIY2.
        const bool second = diy && asBool(*diy) && subtype && (*subtype == mst || *subtype == str);
        if (const auto& list = second ? canDIY2 : noDIY2) list->RunWithTarget(ICONs[i]);
    }
    return true;
}

const VariableRef* ActionDIYtypeStickerX::sticker(int type, int subtype) const {
    const struct {
        int type, subtype;
        const VariableRef* sticker;
    } pairs[] = {
        {1, 0, &typesticker_E},     {2, 0, &typesticker_A},     {2, 1, &typesticker_Ar},      {3, 0, &typesticker_R},
        {4, 0, &typesticker_S},     {4, 5, &typesticker_Sf},    {5, 0, &typesticker_F},       {6, 0, &typesticker_D},
        {7, 0, &typesticker_ESP},   {2, 2, &typesticker_STR},   {2, 22, &typesticker_Rob},    {2, 10, &typesticker_MST},
        {5, 10, &typesticker_MSTf}, {6, 10, &typesticker_MSTd}, {7, 10, &typesticker_MSTesp},
    };
    // Subtypes are numbers here, with 10 and 22 as subtypeNumber gives them for M and R. A pair
    // outside the table, such as 3 with 10, gives null.
    for (const auto& pair : pairs)
        if (pair.type == type && pair.subtype == subtype) return pair.sticker;
    return nullptr;
}

bool ActionDIYtypeStickerX::RunInstant(ObjectRef invoker, ActionList&, int) {
    const float type = DIYtypeSticker_type.get(engine(), invoker);
    const float subtype = DIYtypeSticker_type2.get(engine(), invoker);
    if (type != static_cast<float>(toInt(type)) || subtype != static_cast<float>(toInt(subtype))) return true;
    const VariableRef* chosen = sticker(toInt(type), toInt(subtype));
    const auto value = chosen ? numberOf(*chosen, engine(), invoker) : std::nullopt;
    if (!value) return true;
    // Keeps the count from before the subtraction: 9 is stored here while 8 is written back.
    stickerValue = *value;
    if (stickerValue < 10) chosen->Write(engine(), Value(stickerValue - 1), invoker);
    return true;
}

}  // namespace felumora::diy
