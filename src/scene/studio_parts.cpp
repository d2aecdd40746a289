/*
 * Ties the card painter to the studio's interface through small components that run every frame.
 * Taking a slot writes its card number, type, species and picture code into variables, draws the
 * picture on the painter's canvas and empties the undo. The shelf compares the slots' codes with
 * those it last drew and redraws what differs. Opening the screen takes the shared busy flag and
 * closing it gives the flag back. References are looked up on each use, and a missing one skips
 * its step.
 */
#include "scene/studio_parts.h"

#include "diy/card_code.h"
#include "diy/paint_history.h"
#include "diy/painter.h"
#include "diy/picture_code.h"
#include "diy/studio_steps.h"
#include "messages/mymessage.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace felumora::scene {

namespace {

std::string textOf(const VariableRef& variable, Engine& engine) {
    const auto value = variable.Read(engine);
    return value ? asText(*value) : std::string();
}

// A variable that cannot be read counts as 0, which the callers give a meaning: no slot taken yet,
// dream level nought, or Japanese.
float numberOf(const VariableRef& variable, Engine& engine) {
    const auto value = variable.Read(engine);
    return value ? asNumber(*value) : 0;
}

}  // namespace

// With no source, renderer or material to ask, the image keeps the texture it already had.
void RendererTexture::lateUpdate() {
    const Object* shown = source.get();
    const auto* renderer = shown ? shown->get<Renderer>() : nullptr;
    const auto material = renderer ? renderer->drawMaterial() : nullptr;
    if (auto* image = object().get<ui::RawImage>(); image && material) image->texture = material->mainTexture();
}

ui::PointerEventSet CanvasRelease::receives() const {
    return ui::events(ui::PointerEventType::down, ui::PointerEventType::up);
}

void CanvasRelease::onPointerUp(const ui::PointerEvent& event) {
    if (event.button != ui::PointerButton::left) return;
    if (auto* owner = painter.get()) owner->DiYTool_2OFF();
}

// The comparison is exact, so a mark must hold the very value the painter stores in `tool`; a near
// one stays idle.
void ToolMarks::lateUpdate() {
    const auto* owner = painter.get();
    if (!owner) return;
    for (const auto& [face, tool] : marks)
        if (auto* image = face.get()) image->color = owner->tool == tool ? chosen : idle;
}

// A level between whole numbers counts as the lower one: at 12.5 the loop tests 1 to 12. Below 1
// it does not run at all, and just the first three slots are open.
std::array<bool, 16> openSlots(float dreamLevel) {
    std::array<bool, 16> open{};
    open[0] = open[1] = open[2] = true;
    // The unlocking levels are whole numbers up to 99; every level reached so far has unlocked its card.
    for (int level = 1; level <= 99 && level <= dreamLevel; ++level)
        if (const auto unlock = diy::dreamUnlock(static_cast<float>(level)))
            if (const auto slot = diy::diySlotIndex(unlock->card)) open[*slot] = true;
    return open;
}

std::string SlotShelf::codeOf(int slot) const {
    return slot < static_cast<int>(codes.size()) ? textOf(codes[slot], engine()) : std::string();
}

// A number that is no DIY card gives slot 0, so the first slot is the marked one before a choice
// is made.
int SlotShelf::chosenSlot() const {
    return diy::diySlotIndex(toInt(numberOf(chosen, engine()))).value_or(0);
}

void SlotShelf::choose(int slot) {
    if (slot < 0 || slot >= diy::diySlotCount || !openSlots(numberOf(dreamLevel, engine()))[slot]) return;
    // Stores the card number, not the slot; `chosenSlot` turns it back.
    chosen.Write(engine(), number(diy::firstDiyCard + slot));
    const std::string code = codeOf(slot);
    // A code without a readable header leaves type and species as they were.
    if (const auto header = diy::readCardHeader(code)) {
        type.Write(engine(), number(header->type));
        species.Write(engine(), number(header->species));
    }
    auto* owner = painter.get();
    if (!owner) return;
    // A slot's picture is a fresh start: undo does not reach back into the slot painted before.
    const std::string picture = diy::picturePart(code).value_or(diy::defaultClearCode);
    owner->myRGBcode.Write(engine(), Value(picture));
    if (Object* canvas = owner->go.get()) diy::drawOnObject(*canvas, picture);
    if (auto* steps = history.get()) steps->Forget();
}

void SlotShelf::update() {
    const auto open = openSlots(numberOf(dreamLevel, engine()));
    const int marked = chosenSlot();
    shown_.resize(slots.size());
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const Slot& slot = slots[i];
        // The lock must be the opposite of open, so equal values mean it is out of date. Testing
        // first keeps setActive for real changes.
        if (Object* lock = slot.lock.get(); lock && lock->activeSelf() == open[i]) lock->setActive(!open[i]);
        if (auto* frame = slot.frame.get()) frame->color = i == marked ? this->marked : idle;
        // The picture is drawn again only when the slot's code changed.
        const std::string code = codeOf(i);
        if (code == shown_[i]) continue;
        shown_[i] = code;
        const Object* picture = slot.picture.get();
        auto* image = picture ? picture->get<ui::RawImage>() : nullptr;
        if (image && image->texture)
            diy::drawPicture(*image->texture, diy::picturePart(code).value_or(diy::defaultClearCode));
    }
}

void StudioScreen::open() {
    Object* shown = screen.get();
    if (!shown || shown->activeSelf()) return;
    // While a message or a story scene holds the player, the studio waits: closing it would free them too early.
    if (const auto held = busy.Read(engine()); held && asBool(*held)) return;
    busy.Write(engine(), Value(true));
    shown->setActive(true);
    relabel();
    if (auto* owner = painter.get()) owner->DiYTool_CanPcheck();
    // Number 0 means no slot was ever taken, so the first one fills the variables and the canvas.
    // Later openings keep the slot, the picture and its undo.
    if (auto* slots = shelf.get(); slots && numberOf(slots->chosen, engine()) == 0) slots->choose(0);
}

// Closing a closed studio must leave the busy flag alone, or it would free a player whom a message
// is holding.
void StudioScreen::close() {
    Object* shown = screen.get();
    if (!shown || !shown->activeSelf()) return;
    shown->setActive(false);
    busy.Write(engine(), Value(false));
}

bool StudioScreen::isOpen() const {
    const Object* shown = screen.get();
    return shown && shown->activeSelf();
}

void StudioScreen::relabel() {
    const auto* store = texts.get();
    if (!store) return;
    // Japanese reads best in its own variant of the font.
    const bool japanese = toInt(numberOf(language, engine())) == 0;
    for (auto& [text, make] : captions)
        if (auto* shown = text.get()) {
            shown->text = make(*store);
            shown->font = japanese ? ui::TextFont::japanese : ui::TextFont::unifont;
        }
}

void StudioScreen::update() {
    // Unscaled time keeps the countdown going even when game time is slowed or stopped. It starts
    // at 0, so the first update with the screen open checks at once.
    if (!isOpen()) return;
    // Another program may have put a picture on the clipboard meanwhile; a look twice a second is enough.
    clipboardCheck_ -= engine().clock().unscaledDeltaTime();
    if (clipboardCheck_ > 0) return;
    clipboardCheck_ = 0.5f;
    if (auto* owner = painter.get()) owner->DiYTool_CanPcheck();
}

}  // namespace felumora::scene
