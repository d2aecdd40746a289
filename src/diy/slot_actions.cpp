/*
 * Moves DIY pictures and card codes between script variables, renderers, UI images and the
 * clipboard, as actions and conditions for scripts. An action that works on a slot turns its card
 * number into an index from 0 to 15, then finds the variable either in its own diycode list or
 * through slotVariable, savedVariable and syncVariable. Where a picture is cut from a text, the
 * length is checked before the result is written, so a short text leaves the destination as it
 * was. Reading a texture through ownTexture also changes the renderer, which shows its own copy
 * from then on.
 */
#include "diy/slot_actions.h"

#include "common/numbers.h"
#include "common/text.h"
#include "diy/card_code.h"
#include "diy/picture_code.h"
#include "platform/device/clipboard.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/ui/graphics.h"

namespace felumora::diy {

namespace {

// A variable without a value reads as empty text. That is shorter than a picture, so the length
// checks of the callers treat it as no picture.
std::string textOf(const VariableRef& variable, Engine& engine, ObjectRef invoker = {}) {
    const auto value = variable.Read(engine, invoker);
    return value ? asText(*value) : std::string();
}

/// The slot that a card number names, taken as a whole number.
std::optional<int> slotOf(float card) {
    // The fraction is gone before the range check. ActionMyDIYcodeGoOL, in contrast, compares the
    // number with its whole part first and skips it when they differ.
    return diySlotIndex(toInt(card));
}

/// A fresh copy of the texture that an object's renderer shows, made its own, so that objects sharing the old
/// texture keep their pictures.
TextureRef ownTexture(ObjectRef target) {
    Object* object = target.get();
    auto* renderer = object ? object->get<Renderer>() : nullptr;
    const auto current = renderer ? renderer->drawMaterial() : nullptr;
    // A missing object, renderer, material or main texture all end here as null, before anything
    // has changed.
    if (!current || !current->mainTexture()) return nullptr;
    auto fresh = current->mainTexture()->copy();
    renderer->material()->setMainTexture(fresh);
    return fresh;
}

void toClipboard(Engine& engine, const std::string& code) {
    // Without a clipboard service the write is skipped silently, and the callers still fill their
    // variables.
    if (auto* clipboard = engine.service<device::Clipboard>()) clipboard->write(code);
}

// A list may hold fewer entries than there are slots, so the index is checked. The pointer refers
// into the caller's list and lasts only as long as that entry does.
const VariableRef* entry(const std::vector<VariableRef>& list, int slot) {
    return validIndex(list, slot) ? &list[slot] : nullptr;
}

}  // namespace

bool ActionMyChangeDIYTEX::RunInstant(ObjectRef invoker, ActionList&, int) {
    const ObjectRef card = target.resolve(engine(), invoker);
    const std::string code = textOf(myRGBcode, engine());
    // This check comes before the header is read, so a code shorter than 1536 characters changes
    // neither the variables nor the picture.
    if (!card || !card->get<Renderer>() || text::length(code) < pictureLength) return true;
    // A code without a readable header still gets its picture drawn; the type, species and ability
    // variables then keep their old values.
    if (const auto header = readCardHeader(code)) {
        ty2check = header->subtype;
        type1.Write(engine(), number(header->type), invoker);
        type2.Write(engine(), number(header->subtype), invoker);
        npcC.Write(engine(), number(header->species), invoker);
        ability.Write(engine(), Value(header->ability), invoker);
    }
    drawOnObject(*card, code);
    return true;
}

bool ActionMyChangeDIYTEXturnICON::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (const ObjectRef card = target.resolve(engine(), invoker)) drawOnObject(*card, textOf(myRGBcode, engine()));
    return true;
}

bool ActionMyPixelRGBcode::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (const ObjectRef shown = target.get(engine(), invoker)) drawOnObject(*shown, myRGBcode.get(engine(), invoker));
    return true;
}

bool ActionMyChangeRawImageTEX::RunInstant(ObjectRef, ActionList&, int) {
    Object* object = RawimgOBJ.get();
    const auto* image = object ? object->get<ui::RawImage>() : nullptr;
    const std::string code = textOf(myRGBcode, engine());
    // Unlike the renderer actions, this one draws straight into the image's texture without a
    // copy, so everything else that shows the same texture changes with it.
    if (!image || !image->texture || text::length(code) < pictureLength) return false;
    drawPicture(*image->texture, code);
    return true;
}

bool ActionMyChangeUraTEX::RunInstant(ObjectRef invoker, ActionList&, int) {
    const ObjectRef shown = target.get(engine(), invoker);
    if (!shown) return true;
    const std::string code = myRGBcode.get(engine(), invoker);
    // A full code of 3076 characters or more shows its back picture, from character 1540. Anything
    // shorter falls back to the first picture, and below 1536 characters drawOnObject paints
    // nothing.
    if (const auto back = backPicturePart(code))
        drawOnObject(*shown, *back);
    else
        drawOnObject(*shown, code);
    return true;
}

bool ActionMyDIYTEX2CODE::RunInstant(ObjectRef invoker, ActionList&, int) {
    const auto texture = ownTexture(target.resolve(engine(), invoker));
    if (!texture) return true;
    // A texture smaller than 16 x 16 gives no code, and the variable keeps its value.
    if (const auto code = readPicture(*texture)) mycode.Write(engine(), Value(*code), invoker);
    return true;
}

bool ActionMyDIYTEX2CopyBuffer::RunInstant(ObjectRef invoker, ActionList&, int) {
    const int card = toInt(mypawo.get(engine(), invoker));
    // The range is tested before ownTexture, so a number outside 1 to 255 does not make the
    // renderer swap its texture for a copy.
    if (card < 1 || card > 255) return true;
    const auto atlas = ownTexture(target.resolve(engine(), invoker));
    const auto picture = atlas ? builtInCardPicture(*atlas, card) : std::nullopt;
    if (!picture) return true;
    toClipboard(engine(), *picture);
    // This variable is optional: unbound, the picture goes to the clipboard alone.
    if (COPYcodeTemp.bound()) COPYcodeTemp.Write(engine(), Value(*picture), invoker);
    return true;
}

bool ActionMyDIYcode2CopyBuffer::RunInstant(ObjectRef invoker, ActionList&, int) {
    const auto slot = slotOf(DIYpawo.get(engine(), invoker));
    // The results differ by case: false for a number that is no DIY card or a code that is too
    // short, true when the list merely has no entry for the slot.
    if (!slot) return false;
    const VariableRef* variable = entry(diycode, *slot);
    if (!variable) return true;
    DIYcode = textOf(*variable, engine());
    // DIYcode keeps the whole stored text, while the clipboard and copycode get only its first
    // 1536 characters, without header or back.
    const auto picture = picturePart(DIYcode);
    if (!picture) return false;
    toClipboard(engine(), *picture);
    copycode.Write(engine(), Value(*picture), invoker);
    return true;
}

bool ActionCopyDIYsticker2ToCopyBuffer::RunInstant(ObjectRef invoker, ActionList&, int) {
    const auto slot = slotOf(DIYpawo.get(engine(), invoker));
    if (!slot) return false;
    const VariableRef* variable = entry(diycode, *slot);
    if (!variable) return true;
    DIYcode = textOf(*variable, engine());
    // A card code of 1540 characters has no back picture, so it ends with false and the clipboard
    // keeps its content.
    const auto back = backPicturePart(DIYcode);
    if (!back) return false;
    toClipboard(engine(), *back);
    copycode.Write(engine(), Value(*back), invoker);
    return true;
}

bool ConditionCopyBufferHEXColor::Test(ObjectRef) {
    const auto* clipboard = engine().service<device::Clipboard>();
    copytext = clipboard ? clipboard->read() : std::string();
    // Both texts are refreshed on every test, also on one that fails, and checktext may then be
    // shorter than a picture.
    checktext = text::substring(copytext, 0, pictureLength);
    return acceptOutsideText(copytext);
}

namespace {

// Only the first 1536 characters of each text count, so codes that differ just in header or back
// give equal pictures.
std::optional<std::pair<std::string, std::string>> bothPictures(Engine& engine, const VariableRef& a,
                                                                const VariableRef& b, ObjectRef target) {
    const auto first = picturePart(textOf(a, engine, target));
    const auto second = picturePart(textOf(b, engine, target));
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

}  // namespace

bool ConditionDIYcodeEqualDIYcode::Test(ObjectRef target) {
    const auto pictures = bothPictures(engine(), DIYcode_A, DIYcode_B, target);
    // The comparison is by character, so 4d4a41 and 4D4A41 differ although they paint the same
    // colour.
    return pictures && pictures->first == pictures->second;
}

bool ConditionDIYcodeUnEqualDIYcode::Test(ObjectRef target) {
    const auto pictures = bothPictures(engine(), DIYcode_A, DIYcode_B, target);
    // This is not the plain opposite of the equality test: when either text is too short for a
    // picture, both conditions are false.
    return pictures && pictures->first != pictures->second;
}

bool ActionMyDIYcodeAddType::RunInstant(ObjectRef invoker, ActionList&, int) {
    // Just a single digit reaches mySpecies as a number: "3" writes 3, while an empty text or "12"
    // leaves it alone.
    speciesText = Speciescode.get(engine(), invoker);
    typeText = Typecode.get(engine(), invoker);
    // The species is kept as a number before the header may change it: the cat-face drawing is always a cat.
    if (speciesText.size() == 1 && speciesText[0] >= '0' && speciesText[0] <= '9')
        mySpecies.Write(engine(), number(speciesText[0] - '0'), invoker);
    const int card = toInt(checkpawo.get(engine(), invoker));
    const auto slot = diySlotIndex(card);
    const VariableRef* variable = slot ? entry(diycode, *slot) : nullptr;
    // By now mySpecies may already be written, even for a card that has no slot or no entry in the
    // list.
    if (!variable) return true;
    slotText = textOf(*variable, engine(), invoker);
    if (const auto built = buildCardCode(card, speciesText, typeText, slotText, engine().random()))
        variable->Write(engine(), Value(built->code), invoker);
    return true;
}

bool ActionMyDIYcodeAdd2::RunInstant(ObjectRef invoker, ActionList&, int) {
    const auto slot = slotOf(DIYpawo.get(engine(), invoker));
    if (!slot) return true;
    slotText = textOf(slotVariable(*slot), engine());
    backText = uraCODE.get(engine(), invoker);
    // Both the slot and myCODE receive the same full code, or neither does when the two parts do
    // not make one.
    const auto full = buildFullCode(slotText, backText);
    if (!full) return true;
    slotVariable(*slot).Write(engine(), Value(*full), invoker);
    myCODE.Write(engine(), Value(*full), invoker);
    return true;
}

bool ActionCopyTempDIYtype::RunInstant(ObjectRef invoker, ActionList&, int) {
    const auto slot = slotOf(DIYpawo.get(engine(), invoker));
    if (!slot) return true;
    const auto picture = picturePart(textOf(slotVariable(*slot), engine()));
    if (!picture) return true;
    // The picture stays and everything after its 1536 characters is replaced by the saved text.
    // With nothing saved, the slot is left with the bare picture.
    slotVariable(*slot).Write(engine(), Value(*picture + textOf(savedVariable(*slot), engine())), invoker);
    return true;
}

bool ActionDIYcodeRefresh::RunInstant(ObjectRef invoker, ActionList&, int) {
    const auto slot = slotOf(pawo.get(engine(), invoker));
    const auto picture = picturePart(textOf(CODEcopyTemp, engine()));
    // The slot is cut down to the bare picture: a header or back that it held before is dropped.
    if (slot && picture) slotVariable(*slot).Write(engine(), Value(*picture), invoker);
    return true;
}

bool ActionCode1536ToString::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (const auto picture = picturePart(myCODE.get(engine(), invoker)))
        imgcode.Write(engine(), Value(*picture), invoker);
    return true;
}

bool ActionCode3076ToString::RunInstant(ObjectRef invoker, ActionList&, int) {
    const std::string code = myCODE.get(engine(), invoker);
    // The same preference as in ActionMyChangeUraTEX: 3076 characters give the back, 1540 give the
    // front, and 1535 leave imgcode unchanged.
    auto shown = backPicturePart(code);
    if (!shown) shown = picturePart(code);
    if (shown) imgcode.Write(engine(), Value(*shown), invoker);
    return true;
}

bool ActionMyDIYcodeGoOL::RunInstant(ObjectRef invoker, ActionList&, int) {
    // An unnamed list is not looked up at all. It ends with false, as does a list that is not
    // found or does not hold numbers.
    const ListVariable* deck = list.name.empty() ? nullptr : list.find(engine(), invoker);
    if (!deck || deck->kind() != ValueKind::number) return false;
    for (const Value& card : deck->items()) {
        const float value = asNumber(card);
        // Only a whole DIY card number has a slot; 1001.5 is no card.
        if (kindOf(card) != ValueKind::number || value != static_cast<float>(toInt(value))) continue;
        if (const auto slot = diySlotIndex(toInt(value))) {
            const auto code = slotVariable(*slot).Read(engine(), invoker);
            // The code is passed on whole and without a length check. A card that occurs twice in
            // the deck writes its slot twice, and a slot without a value is skipped.
            if (code) syncVariable(*slot).Write(engine(), *code, invoker);
        }
    }
    return true;
}

}  // namespace felumora::diy
