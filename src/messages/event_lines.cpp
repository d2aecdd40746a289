// Lines of the town's events: stray cats met and made friends, the shrine's record, the dream level and the
// menu's questions.
#include <string>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/line_text.h"
#include "messages/mymessage.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// language() is compared with these numbers, so a new language takes a free number and the present
// ones stay.
enum Language { japanese = 0, english = 1, traditionalChinese = 2, simplifiedChinese = 3, portuguese = 4 };
constexpr int keepersCat = 132, keepersCoat = 14;
constexpr int firstCoat = 101, lastCoat = 131;
constexpr int strayMet = 100, friendMade = 102, newKindMade = 104;
constexpr int dreamMeterCells = 12;

// A variable that gives no value counts as 0, so the shrine's record and the dream level still
// have a number to show.
float numberOf(Engine& engine, const VariableRef& variable) {
    const auto value = variable.Read(engine);
    return value ? asNumber(*value) : 0;
}

}  // namespace

// Turns the met cat's code into a coat index: 101 gives 0, 131 gives 30, and code 132 shares coat
// 14 with code 115. For another code, or a coat past the end of neko, it returns before anything
// changes, so no window opens. NPCname stays set for VS_cat_GO2.
void Mymessage::VS_cat_GO() {
    const int code = plym->npcm->bNPC;
    int coat = -1;
    if (code == keepersCat) coat = keepersCoat;
    if (code >= firstCoat && code <= lastCoat) coat = code - firstCoat;
    if (coat < 0 || static_cast<std::size_t>(coat) >= neko.size()) return;
    NPCname = neko[coat];
    const std::string line = language() == japanese ? vsNORA[1] + "\n" + NPCname + vsNORA[2]
                                                    : vsNORA[1] + "\n" + vsNORA[0] + NPCname + vsNORA[2];
    openWindow();
    plym->serifuing = true;
    plym->gbm->nanievent = strayMet;
    showWhole(line);
    startRoutine(Bmsg(0.25f));
}

void Mymessage::VS_cat_GO2() {
    showMarker(false);
    plym->serifuing = true;
    // Portuguese says "the cat's memories" without naming it again.
    const std::string line = language() == portuguese ? vsNORA[3] + vsNORA[4] : vsNORA[3] + "\n" + NPCname + vsNORA[4];
    showWhole(line);
    startRoutine(Bmsg(0.125f));
}

// A friend card, type sticker or shiny card was made: typed in the default voice, then a pause of its own.
void Mymessage::typeGetLine(int event, const std::string& line) {
    // TypeWrite gets no text as an argument, so serifuGO is filled before the routine starts.
    plym->gbm->nanievent = event;
    serifuGO = line;
    msgnora = true;
    showMarker(false);
    plym->serifuing = true;
    clearWindow();
    openWindow();
    plym->Xselsta.Write(engine(), false);
    if (auto* picture = plym->gbm->msgIMGobj.get()) picture->setActive(false);
    hideChoice();
    startRoutine(TypeWrite(1));
}

void Mymessage::Got_NORA() {
    msgsel = false;
    // Both outcomes show the same text; just the event number differs, 104 when getNoraisNOhasType
    // is set and 102 otherwise.
    typeGetLine(plym->npcm->getNoraisNOhasType ? newKindMade : friendMade, NewGot);
}

void Mymessage::Got_newPAWO_Type() {
    msgsel = false;
    typeGetLine(newKindMade, NewGot);
}

void Mymessage::Got_TypeSticker() {
    typeGetLine(friendMade, TsGot);
}

void Mymessage::Got_KIRAKIRA() {
    typeGetLine(friendMade, KiraGot);
}

// The language decides where the two amounts stand: Japanese closes each with its own words,
// English and Portuguese end on the item amount, and Chinese puts other[26] after both. For a
// language outside the enum serifuGO keeps its earlier text and msgGO_1 still runs.
void Mymessage::hokora() {
    used_Item_text = amountText(numberOf(engine(), plym->gbm->vsNPCused_Items));
    used_Mttb_text = amountText(numberOf(engine(), plym->gbm->vsNPCused_matatabi));
    const std::string name = playerName();
    switch (language()) {
        case japanese:
            serifuGO = name + other[25] + used_Mttb_text + other[26] + used_Item_text + other[27];
            break;
        case english:
        case portuguese:
            serifuGO = name + other[25] + used_Mttb_text + other[27] + used_Item_text;
            break;
        case traditionalChinese:
        case simplifiedChinese:
            serifuGO = name + other[25] + used_Mttb_text + other[26] + other[27] + used_Item_text + other[26];
            break;
        default:
            break;
    }
    msgGO_1();
}

void Mymessage::DlvON() {
    xkane = lines::FloatToFullwidthString(numberOf(engine(), plym->npcm->Dreamlv));
    if (auto* label = plym->Dlv_Text.get()) label->text = other[0] + xkane;
    if (auto* object = plym->Dlv_TextOBJ.get()) object->setActive(true);
}

// Draws the count of met cats as twelve signs: 5 gives five filled and seven empty ones, and no
// list gives twelve empty. Above 12 it returns and the label stays as it was. DlvON writes the
// same label, so the later call wins.
void Mymessage::goDreamCheck() {
    const auto* met = plym->gbm->metNeko.find(engine());
    const int count = met ? met->count() : 0;
    if (count > dreamMeterCells) return;
    std::string meter;
    for (int cell = 0; cell < dreamMeterCells; ++cell) meter += cell < count ? "\u260E" : "\u260F";
    if (auto* label = plym->Dlv_Text.get()) label->text = meter;
    if (auto* object = plym->Dlv_TextOBJ.get()) object->setActive(true);
}

// Menu_SEL_event tells the menu's questions apart: 2 here, 1 for the shop, 0 for saving.
void Mymessage::LOCALVS_check() {
    plym->Menu_SEL_event = 2;
    msgsel = true;
    typeWithDefaultVoice(Localvs);
}

void Mymessage::menuSHOP_check() {
    plym->Menu_SEL_event = 1;
    msgsel = true;
    typeWithDefaultVoice(shopON_menu);
}

void Mymessage::SAVE_check() {
    plym->Menu_SEL_event = 0;
    msgsel = true;
    typeWithDefaultVoice(Save_1);
}

void Mymessage::SAVE_OK() {
    typeWithDefaultVoice(playerName() + Save_2);
}

}  // namespace felumora
