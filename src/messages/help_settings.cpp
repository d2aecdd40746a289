// The help panel's texts: page captions and rows, the settings rows, the type-page captions and the skill list.
#include "messages/help_settings.h"

#include <optional>

#include "common/numbers.h"
#include "field/player_movement.h"
#include "messages/help_navigation.h"
#include "messages/mymessage.h"
#include "platform/device/data_folder.h"
#include "platform/engine/engine.h"
#include "platform/render/display.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// Page codes and caption indexes are separate numberings: both are 2 for the friend cards, but the
// settings page has code 5 and caption 12.
constexpr int topPageCode = 0, friendCardPageCode = 2, settingsPageCode = 5;
constexpr int friendCardCaption = 2, settingsCaption = 12;
constexpr char unknownSkillName[] = "???";

// An unbound variable is never read. No result lets a caller leave its row alone instead of
// showing the entry for 0.
std::optional<float> readNumber(Engine& engine, const VariableRef& variable) {
    if (!variable.bound()) return std::nullopt;
    const auto value = variable.Read(engine);
    if (!value) return std::nullopt;
    return asNumber(*value);
}

// Unbound, without a value and false all come out as false, so a caller that must tell them apart
// has to test first, as the server row does.
bool readBool(Engine& engine, const VariableRef& variable) {
    if (!variable.bound()) return false;
    const auto value = variable.Read(engine);
    return value && asBool(*value);
}

/// The entry at a float index, truncated toward zero; nothing outside the list.
const std::string* entry(const std::vector<std::string>& list, int index) {
    // Both ends are tested while the index is still signed; cast first, -1 would become a huge
    // number. The result points into the list and lasts until the list changes.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// A null text leaves the widget as it is. Callers pass the result of entry straight in and rely on
// this: an index outside the list keeps the text shown before.
void write(const ComponentRef<ui::Text>& widget, const std::string* text) {
    if (auto* shown = widget.get(); shown && text) shown->text = *text;
}

/// Writes a text only when the widget shows another, so a caller may run on every scroll movement.
void writeChanged(const ComponentRef<ui::Text>& widget, const std::string* text) {
    if (auto* shown = widget.get(); shown && text && shown->text != *text) shown->text = *text;
}

/// The digit that ends the name of the object a cursor sits under.
std::optional<int> selectionDigit(const ObjectRef& row) {
    // The result can be 0 to 9, so a caller with a shorter table still has to test it.
    if (!row || row->name().empty()) return std::nullopt;
    const char last = row->name().back();
    if (last < '0' || last > '9') return std::nullopt;
    return last - '0';
}

// These are the page texts; HelptextTypes::pages gives the page objects of the same groups.
const std::vector<std::string>* typePages(const Mymessage& store, int group) {
    const std::vector<std::string>* pages[] = {&store.help_types_0, &store.help_types_1, &store.help_types_2,
                                               &store.help_types_3, &store.help_types_4, &store.help_types_5,
                                               &store.help_types_6, &store.help_types_7};
    return group >= 0 && group < static_cast<int>(std::size(pages)) ? pages[group] : nullptr;
}

/// Whether more pages follow page p of type group g; never for a group without pages.
bool pagesFollow(const HelptextTypes* types, int group, int page) {
    // With four pages, page 2 has one after it and page 3 has none. For an empty list the cast
    // gives 0 - 1 = -1, so page 0 has none either.
    if (!types) return false;
    const auto* pages = types->pages(group);
    return pages && page < static_cast<int>(pages->size()) - 1;
}

}  // namespace

// ---- The three pages written in one go ----

bool Localization_HELP::RunInstant(ObjectRef target, ActionList&, int) {
    Engine& engine = this->engine();
    // The region is handed on before the widgets are tested, so the store gets it even when this
    // step has nothing to write on.
    if (Mymsg) Mymsg->MyRegion = region.get(engine, target);
    if (!Mymsg || !help_text_msg || !help_text_up_L || !help_text_up_R || help_texts.empty()) return true;
    const float page = helpGBvar.get(engine, target);
    // Any other page code changes no text; those pages are written by the single-entry steps
    // further down.
    if (page == topPageCode) topPage(target);
    if (page == friendCardPageCode) friendCardPage();
    if (page == settingsPageCode) settingsPage();
    return true;
}

void Localization_HELP::row(std::size_t index, const std::string& text) {
    // A panel with fewer row widgets than texts is allowed: the surplus texts are dropped.
    if (index < help_texts.size()) write(help_texts[index], &text);
}

// Mymsg is used unchecked here and in the two other page methods, because RunInstant has tested
// it.
void Localization_HELP::topPage(ObjectRef target) {
    const Mymessage& store = *Mymsg;
    const std::string* bodies[] = {&store.help_msg_0, &store.help_msg_1, &store.help_msg_2, &store.help_msg_3,
                                   &store.help_msg_4};
    // A choice that is not exactly 0 to 4 keeps the body shown before; the captions and rows are
    // still written.
    const float chosen = helpGBsel.get(engine(), target);
    for (int i = 0; i < 5; ++i)
        if (chosen == static_cast<float>(i)) write(help_text_msg, bodies[i]);
    write(help_text_up_L, &store.help_up_L);
    write(help_text_up_R, &store.help_up_R);
    const std::string* rows[] = {&store.help_1, &store.help_2, &store.help_3, &store.help_4, &store.help_5};
    for (std::size_t i = 0; i < 5; ++i) row(i, *rows[i]);
}

void Localization_HELP::friendCardPage() {
    const Mymessage& store = *Mymsg;
    write(help_text_up_L, entry(store.help_up_Ls, friendCardCaption));
    write(help_text_up_R, &store.help_up_R2);
    const std::string* rows[] = {&store.help2_1, &store.help2_2, &store.help2_3, &store.help2_4, &store.help2_5};
    for (std::size_t i = 0; i < 5; ++i) row(i, *rows[i]);

    // The last four rows stay locked until the story has shown what they explain.
    const GameButtonEvent* story = store.plym ? store.plym->gbm : nullptr;
    Engine& engine = this->engine();
    // Without a story object all four rows stay locked. hasDIY is a number and unlocks from
    // anything above 0; the other three are flags.
    const bool diy = story && readNumber(engine, story->hasDIY).value_or(0) > 0;
    const bool rat = story && readBool(engine, story->helpCANseeRAT);
    const bool dog = story && readBool(engine, story->helpCANseeDOG);
    const bool shiny = story && readBool(engine, story->helpCANseeKIRA);
    // Row 7 takes help2_9 and row 8 takes help2_8, so here the number in the text's name does not
    // follow the row.
    row(5, diy ? store.help2_6 : store.help2_X);
    row(6, rat ? store.help2_7 : store.help2_X);
    row(7, dog ? store.help2_9 : store.help2_X);
    row(8, shiny ? store.help2_8 : store.help2_X);
}

void Localization_HELP::settingsRow(std::size_t index, int settingsEntry) {
    // If the settings list is too short for the entry, the row keeps its text.
    if (const auto* text = entry(Mymsg->settings, settingsEntry)) row(index, *text);
}

// Each row shows the entry that fits the current value, so the page has to be written again after
// a setting changes. The first number passed to settingsRow is the row, the second the index in
// the settings list.
void Localization_HELP::settingsPage() {
    Engine& engine = this->engine();
    write(help_text_up_L, entry(Mymsg->help_up_Ls, settingsCaption));
    write(help_text_up_R, &Mymsg->help_up_R6);

    settingsRow(0, readBool(engine, TriangleRUN) ? 1 : 0);
    // 2 and above shows entry 3, 0 and below entry 2, exactly 1 entry 17. A value between, such as
    // 1.5, or an unreadable one leaves the row as it was.
    if (const auto sound = readNumber(engine, BGMplay)) {
        if (*sound >= 2)
            settingsRow(1, 3);
        else if (*sound <= 0)
            settingsRow(1, 2);
        else if (*sound == 1)
            settingsRow(1, 17);
    }
    settingsRow(2, readBool(engine, BbatlleCanSeeHelp) ? 5 : 4);
    settingsRow(3, readBool(engine, NORAbatlleP2deck) ? 7 : 6);
    if (const auto language = readNumber(engine, my_Gengo)) {
        // The position is the language number and the value its settings entry: language 4 shows
        // entry 20, as the entries are not consecutive.
        constexpr int languageEntries[] = {8, 9, 10, 11, 20};
        for (int i = 0; i < 5; ++i)
            if (*language == static_cast<float>(i)) settingsRow(6, languageEntries[i]);
    }
    settingsRow(5, readBool(engine, my_fxaa) ? 13 : 12);

    // Row 4 has two meanings: full screen or not on a desktop, picture quality on a handheld. Both
    // use entries 15 and 16. Without the device service the desktop branch is taken, and without a
    // display it shows 15.
    const auto* device = engine.service<device::DeviceFlags>();
    const bool handheld = device && device::deviceKind(*device) == device::DeviceKind::handheld;
    if (!handheld) {
        const auto* display = engine.service<render::Display>();
        settingsRow(4, display && display->fullScreen() ? 16 : 15);
    } else if (const auto quality = readNumber(engine, my_resolution)) {
        // 0.5 and 1 are exact in binary, so comparing floats with == works here. Any other quality
        // leaves the row as it was.
        if (*quality == 0.5f) settingsRow(4, 15);
        if (*quality == 1) settingsRow(4, 16);
    }
    // The variable must be found first: readBool alone would turn a missing one into false, and
    // the row would show entry 18.
    if (my_server.bound() && my_server.find(engine, {})) settingsRow(7, readBool(engine, my_server) ? 19 : 18);
}

// ---- Captions and texts, one entry each ----

int HelpCaptionStep::writeEntry(const NumberSource& number, const std::vector<std::string> Mymessage::*list,
                                ObjectRef target) {
    // The list comes as a pointer to a member of the store, so one body serves three captions. The
    // index is returned even if the list has no such entry, and the callers keep it in their own
    // field. They test bound() before they call, since Mymsgobj is used unchecked.
    const int index = toInt(number.get(engine(), target));
    write(selHelpUP_L_text, entry(Mymsgobj->*list, index));
    return index;
}

bool ActionChangeHelpUpLtext::RunInstant(ObjectRef target, ActionList&, int) {
    if (!bound()) return true;
    HelpUP_L_Check_int = writeEntry(HelpUP_L_check_int, &Mymessage::help_up_Ls, target);
    return false;
}

bool ActionChangeHelpUpLtextSkill::RunInstant(ObjectRef target, ActionList&, int) {
    if (bound()) HelpUP_L_Skill_int = writeEntry(HelpUP_L_check_Skill_int, &Mymessage::help_skills, target);
    return true;
}

bool ActionChangeHelpUpLtextType::RunInstant(ObjectRef target, ActionList&, int) {
    if (bound()) HelpUP_L_type_int = writeEntry(HelpUP_L_check_type_int, &Mymessage::help_pawos, target);
    return true;
}

namespace {

// first and second are entries of help_pawos, subtype is a text of its own, and none leaves the
// caption unchanged.
enum class TypeName { first, second, subtype, none };

/// Which name heads page p of type group g.
TypeName pageCaption(int group, int page) {
    // In group 0, pages 0 to 4 show the first name, 5 the subtype and 6 the second; group 7 has
    // the second name on page 3 and the subtype from 4 on. The limits are fixed here and not taken
    // from HelptextTypes, so if the pages of a group change, its case must change too.
    switch (group) {
        case 0:
            return page == 5 ? TypeName::subtype : page == 6 ? TypeName::second : TypeName::first;
        case 1:
            return page == 4 ? TypeName::second : TypeName::first;
        case 2:
            return page <= 4 ? TypeName::first : page == 5 ? TypeName::subtype : TypeName::second;
        case 3:
            return page == 6 ? TypeName::second : TypeName::first;
        case 4:
        case 5:
        case 6:
            return page <= 3 ? TypeName::first : TypeName::second;
        case 7:
            return page <= 2 ? TypeName::first : page == 3 ? TypeName::second : TypeName::subtype;
        default:
            return TypeName::none;
    }
}

// These are the three groups for which pageCaption and scrolledCaption can answer subtype. A
// further one needs a text here, or its caption would keep the name shown before.
const std::string* subtypeName(const Mymessage& store, int group) {
    if (group == 0) return &store.help_pawoAtype2;
    if (group == 2) return &store.help_pawoStype2;
    if (group == 7) return &store.help_pawoRoBtype;
    return nullptr;
}

const std::string* typeName(const Mymessage& store, int group, TypeName which) {
    switch (which) {
        case TypeName::first:
            return entry(store.help_pawos, group);
        case TypeName::second:
            // Second names stand nine places after the first: group 0 has entries 0 and 9, group 7
            // has 7 and 16.
            return entry(store.help_pawos, group + 9);
        case TypeName::subtype:
            return subtypeName(store, group);
        case TypeName::none:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

bool ActionChangeHelpUpLtextTypeNew::RunInstant(ObjectRef, ActionList&, int) {
    if (!bound()) return true;
    // A page or group that cannot be read counts as 0, which gives the first name of group 0.
    HelpVarCheck_int = toInt(readNumber(engine(), HelpVarCheck).value_or(0));
    HelpUP_L_type_int = toInt(readNumber(engine(), seltypev).value_or(0));
    const TypeName which = pageCaption(HelpUP_L_type_int, HelpVarCheck_int);
    write(selHelpUP_L_text, typeName(*Mymsgobj, HelpUP_L_type_int, which));
    return true;
}

namespace {

/// Key hints are numbered from 1.
const std::string* keyHint(const Mymessage& store, int number) {
    // Number 3 gives help_up_R3. Outside 1 to 6 there is no hint, and the text on show stays.
    const std::string* hints[] = {&store.help_up_R,  &store.help_up_R2, &store.help_up_R3,
                                  &store.help_up_R4, &store.help_up_R5, &store.help_up_R6};
    return number >= 1 && number <= static_cast<int>(std::size(hints)) ? hints[number - 1] : nullptr;
}

}  // namespace

// HelpUP_R_text_int must be set before the call. The same number goes to the text and to the icon
// variable, so that both show the same hint; the variable is written even if the number has no
// text.
void HelpKeyHintStep::showHint(ObjectRef target) {
    write(selHelpUP_R_text, keyHint(*Mymsgobj, HelpUP_R_text_int));
    HelpUP_R_icon_int.Write(engine(), number(HelpUP_R_text_int), target);
}

bool ActionChangeHelpUPtext::RunInstant(ObjectRef target, ActionList&, int) {
    if (bound()) showHint(target);
    return true;
}

bool ActionChangeHelpUPtextTypes::RunInstant(ObjectRef target, ActionList&, int) {
    if (!bound()) return true;
    const int page = toInt(readNumber(engine(), HelpVarCheck).value_or(0));
    const int group = toInt(readNumber(engine(), seltypev).value_or(0));
    // Starts from the last page: hint 4 and no next mark. If more pages follow, hint 3 and the
    // mark replace them. With seven pages, page 5 gets hint 3 and page 6 hint 4. Without
    // HelptextTypes the page counts as the last.
    HelpUP_R_text_int = 4;
    if (nextOBJ) nextOBJ->setActive(false);
    if (pagesFollow(helptextTypes.get(), group, page)) {
        HelpUP_R_text_int = 3;
        if (nextOBJ) nextOBJ->setActive(true);
    }
    showHint(target);
    return true;
}

bool ActionChangeHelpSetumeitext::RunInstant(ObjectRef target, ActionList&, int) {
    if (!Mymsgobj || !HelpTypeSetumeiText || !hasSource) return true;
    HelpTypeSetumeiText_int = toInt(HelpTypeSetumeiText_int_OBJ.get(engine(), target));
    write(HelpTypeSetumeiText, entry(Mymsgobj->help_typeinfos, HelpTypeSetumeiText_int));
    return true;
}

// typehelp chooses the source: off, the page number picks from help_msgs; on, the group picks a
// list first and the page an entry in it. A group outside 0 to 7 or a page past the end keeps the
// text.
bool ActionChangeHelptextVar::RunInstant(ObjectRef target, ActionList&, int) {
    if (!Mymsgobj || !Helptext_all) return true;
    HelpVarCheck_int = toInt(HelpVarCheck.get(engine(), target));
    if (!typehelp) {
        write(Helptext_all, entry(Mymsgobj->help_msgs, HelpVarCheck_int));
        return true;
    }
    const int group = toInt(seltypev.get(engine(), target));
    if (const auto* pages = typePages(*Mymsgobj, group)) write(Helptext_all, entry(*pages, HelpVarCheck_int));
    return true;
}

bool ActionChangeHelpmsgText::RunInstant(ObjectRef target, ActionList&, int) {
    if (!Mymsgobj || !selHelpmsg_text || !selHelpICON_obj) return true;
    selHelp_obj = selHelpICON_obj->parent();
    const auto digit = selectionDigit(selHelp_obj);
    // Without a digit neither the text nor the variable changes, though selHelp_obj already holds
    // the new row.
    if (!digit) return true;
    const Mymessage& store = *Mymsgobj;
    const std::string* bodies[] = {&store.help_msg_0, &store.help_msg_1, &store.help_msg_2, &store.help_msg_3,
                                   &store.help_msg_4};
    // There are five bodies but the digit can reach 9. Rows 5 to 9 keep the text shown before, and
    // their number is still written to the variable.
    if (*digit < 5) write(selHelpmsg_text, bodies[*digit]);
    selHelp_Var.Write(engine(), number(*digit), target);
    return true;
}

bool ActionChangeHelpSelSkill::RunInstant(ObjectRef target, ActionList&, int) {
    if (!selHelpSkill_ICON_obj) return true;
    selHelpSkill_obj = selHelpSkill_ICON_obj->parent();
    // The variable keeps the last skill when the cursor sits under an object whose name ends in no
    // digit.
    if (const auto digit = selectionDigit(selHelpSkill_obj)) selHelp_Skill_Var.Write(engine(), number(*digit), target);
    return true;
}

// ---- The long type texts that scroll ----

namespace {

// Positions of the scroll bar at which the caption changes. upper is set just for the groups with
// three names.
struct Thresholds {
    float lower;
    std::optional<float> upper;
};

// The groups with an upper limit, 0, 2 and 7, must be the ones scrolledCaption treats apart,
// because it compares with upper for them.
Thresholds scrollThresholds(int group) {
    switch (group) {
        case 0:
            return {0.0725f, 0.405f};
        case 1:
            return {0.088f, {}};
        case 2:
            return {0.404f, 0.508f};
        case 3:
            return {0.115f, {}};
        case 4:
        case 5:
            return {0.245f, {}};
        case 6:
            return {0.409f, {}};
        case 7:
            return {0.49f, 0.59f};
        default:
            return {0.32f, {}};
    }
}

/// Which name heads the text of group g scrolled to s, between the two thresholds.
TypeName scrolledCaption(int group, float s, float lower, float upper) {
    // In group 0, with limits 0.0725 and 0.405, a bar at 0.5 shows the first name, at 0.2 the
    // subtype and at 0.05 the second. Group 7 has the last two the other way round, as in
    // pageCaption. A value exactly on a limit belongs to the part below it.
    if (group == 0 || group == 2) return s > upper ? TypeName::first : s > lower ? TypeName::subtype : TypeName::second;
    if (group == 7) return s > upper ? TypeName::first : s > lower ? TypeName::second : TypeName::subtype;
    return s > lower ? TypeName::first : TypeName::second;
}

}  // namespace

bool ActionScrollbarValueChangeHelpUpLtext::RunInstant(ObjectRef target, ActionList&, int) {
    auto* bar = myScrollbar.get();
    // checkUIcardUPisON has to be active in the scene, so a bar that moves while it is hidden does
    // not overwrite the caption of another page.
    if (!bound() || !bar || !checkUIcardUPisON || !checkUIcardUPisON->activeInHierarchy()) return false;
    HelpUP_L_type_int = toInt(HelpUP_L_check_type_int.get(engine(), target));
    const Thresholds limits = scrollThresholds(HelpUP_L_type_int);
    UPLtextcheckmyScrollbarvalue = limits.lower;
    // A group without an upper limit leaves the field from an earlier group in place.
    // scrolledCaption does not look at it for such a group.
    if (limits.upper) UPLtextcheckmyScrollbarvalue2 = *limits.upper;
    const TypeName which =
        scrolledCaption(HelpUP_L_type_int, bar->value(), UPLtextcheckmyScrollbarvalue, UPLtextcheckmyScrollbarvalue2);
    writeChanged(selHelpUP_L_text, typeName(*Mymsgobj, HelpUP_L_type_int, which));
    return true;
}

// ---- Pictures ----

namespace {

// An index outside the list keeps the picture on show, in the same way as write does for texts.
void setSprite(const ComponentRef<ui::Image>& image, const std::vector<SpriteRef>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    if (auto* shown = image.get()) shown->sprite = sprites[static_cast<std::size_t>(index)];
}

}  // namespace

// One index picks the text, type and main picture of the card as well as its name. The three lists
// may differ in length: setSprite tests each by itself, so a short one leaves its own part
// unchanged.
bool ActionVarChangeCardImageSprite::RunInstant(ObjectRef target, ActionList&, int) {
    if (!UI_card_text || !UI_card_type || !UI_card_img) return false;
    if (UI_card_texts.empty() || UI_card_types.empty() || UI_card_imgs.empty()) return false;
    myuicardimgint = toInt(changeUIcardIMGcheckVar.get(engine(), target));
    setSprite(UI_card_text, UI_card_texts, myuicardimgint);
    setSprite(UI_card_type, UI_card_types, myuicardimgint);
    setSprite(UI_card_img, UI_card_imgs, myuicardimgint);
    if (VarchangecardimgMymsg) write(Varchangecard_type_name, entry(VarchangecardimgMymsg->help_pawos, myuicardimgint));
    return true;
}

// Gives the flag that says whether a skill has been won. The numbers in the flags' names are not
// the skill numbers: skill 2 is Help_CheckPlayerHasSkill_5. Null means the skill has no flag, and
// RunInstant then shows its card without a test.
const VariableRef* ActionVarChangeSkillCardImageSprite::ownership(int skill) const {
    switch (skill) {
        case 2:
            return &Help_CheckPlayerHasSkill_5;
        case 3:
            return &Help_CheckPlayerHasSkill_8;
        case 4:
            return &Help_CheckPlayerHasSkill_3;
        case 5:
            return &Help_CheckPlayerHasSkill_2;
        case 6:
            return &Help_CheckPlayerHasSkill_D;
        case 7:
            return &Help_CheckPlayerHasSkill_D5;
        case 8:
            return &Help_CheckPlayerHasSkill_D4;
        default:
            return nullptr;
    }
}

// An unbound flag reads as false, so its skill counts as not won.
bool ActionVarChangeSkillCardImageSprite::owns(const VariableRef& flag) const {
    return readBool(engine(), flag);
}

bool ActionVarChangeSkillCardImageSprite::RunInstant(ObjectRef target, ActionList&, int) {
    if (UI_SkillIcon_img.empty()) return true;
    // Icon i shows skill i + 2, the first skill that has to be won.
    for (int icon = 0; icon < 7 && icon < static_cast<int>(UI_SkillIcon_img.size()); ++icon) {
        // The pointer from ownership is used unchecked below. That holds because icons 0 to 6 ask
        // for skills 2 to 8, which all have a flag; before the limit of 7 is raised, ownership
        // needs a further case.
        auto* image = UI_SkillIcon_img[static_cast<std::size_t>(icon)].get();
        if (!image) continue;
        if (!owns(*ownership(icon + 2)))
            image->color = unowned;
        else if (image->color != Color::white())
            image->color = Color::white();
    }
    // The icons are coloured by now, so a panel without the large card still shows which skills
    // are won.
    if (!UI_Skillcard_img || UI_Skillcard_imgs.empty()) return true;
    myuiSkillcardimgint = toInt(changeUISkillcardIMGcheckVar.get(engine(), target));
    if (const auto* flag = ownership(myuiSkillcardimgint); flag && !owns(*flag)) {
        setSprite(UI_Skillcard_img, UI_Skillcard_imgs, unknownPicture);
        // write takes a pointer to a string, so the constant needs a string object. A local one is
        // enough, as write copies the text before it returns.
        const std::string unknown = unknownSkillName;
        write(Varchange_Skill_name, &unknown);
        return true;
    }
    setSprite(UI_Skillcard_img, UI_Skillcard_imgs, myuiSkillcardimgint);
    if (VarchangecardimgMymsg)
        write(Varchange_Skill_name, entry(VarchangecardimgMymsg->help_skills, myuiSkillcardimgint));
    return true;
}

}  // namespace felumora
