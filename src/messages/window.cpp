// The message window's shared pieces: which objects show, who speaks, and the player as the lines see them.
#include <cmath>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/line_text.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// Leaves the object alone when its own flag already matches, so repeated calls cause no needless
// activation change. An empty reference is ignored.
void setShown(ObjectRef object, bool shown) {
    if (auto* found = object.get(); found && found->activeSelf() != shown) found->setActive(shown);
}

// Asks about the whole hierarchy, so an object that is active itself still counts as hidden under
// an inactive parent. An empty reference counts as hidden too.
bool shown(ObjectRef object) {
    const auto* found = object.get();
    return found && found->activeInHierarchy();
}

}  // namespace

std::string Mymessage::label(std::string_view name) const {
    const auto found = labels.find(name);
    return found == labels.end() ? std::string{} : found->second;
}

bool Mymessage::alphabetic() const {
    for (float region : alphabet_Region)
        if (region == MyRegion) return true;
    return false;
}

// Only an exact match with 0 to 4 gives an index: a region of 3 returns 3, while 2.5 or 7 returns
// -1.
int Mymessage::language() const {
    for (int index = 0; index < 5; ++index)
        if (MyRegion == static_cast<float>(index)) return index;
    return -1;
}

ui::Text* Mymessage::windowText() const {
    return plym ? plym->message_TextOBJ.get() : nullptr;
}

void Mymessage::clearWindow() {
    if (auto* text = windowText()) {
        text->text.clear();
        // Without this, a limit left over from a partly revealed line would still apply to the
        // next one.
        text->visibleCharacters.reset();
    }
}

void Mymessage::showWhole(const std::string& line) {
    if (auto* text = windowText()) {
        text->text = lines::withLineBreaks(line);
        text->visibleCharacters.reset();
    }
}

// plym has to be set before this call and the marker, choice, menu and get-screen ones; unlike
// windowText and speaker, they do not check it.
void Mymessage::openWindow() {
    setShown(plym->msgOBJ, true);
    setShown(plym->msgBG, true);
}

void Mymessage::showMarker(bool on) {
    setShown(plym->messageiconOBJ, on);
}

void Mymessage::hideChoice() {
    setShown(plym->msgSelObj, false);
    setShown(plym->messageSeliconOBJ, false);
}

ObjectRef Mymessage::speaker() const {
    if (!plym || !plym->npcm) return {};
    const ObjectRef who = plym->npcm->Dnpc_obj;
    return who ? who : ObjectRef{};
}

bool Mymessage::speakerIn(const std::vector<ObjectRef>& group) const {
    const ObjectRef who = speaker();
    // Stops here so that having no speaker cannot match an empty entry in the group.
    if (!who) return false;
    for (const auto& member : group)
        if (member == who) return true;
    return false;
}

bool Mymessage::menuOpen() const {
    return shown(plym->MenuOBJ);
}

bool Mymessage::getScreenShown() const {
    return shown(plym->getnewBGobj);
}

bool Mymessage::girl() const {
    // An odd value means true: 1 and 3 leave a remainder of 1, while 2 leaves 0. An unset variable
    // gives false.
    const auto look = plym->WHO.Read(engine());
    return look && std::fmod(asNumber(*look), 2.0f) != 0;
}

std::string Mymessage::playerName() const {
    const auto name = PlayerNameVar.Read(engine());
    return lines::plainText(name ? asText(*name) : std::string{});
}

std::string Mymessage::amountText(float amount) const {
    return alphabetic() ? lines::plainNumber(amount) : lines::FloatToFullwidthString(amount);
}

}  // namespace felumora
