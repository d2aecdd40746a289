#pragma once

#include <string>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

// The texts and pictures of the help panel: the captions, key hints and rows of each page, the settings rows
// by what each setting holds, the captions of the friend types' pages, the sample card and the skill list.
// Everything comes from the text store of the current language, so a page shows a new language the next time
// its list runs after the language tables did.

namespace felumora {

class Mymessage;
class HelptextTypes;

/// Writes the captions, key hint, body and rows of the top page, the friend-card page or the settings page,
/// and always first tells the text store which language it holds.
class Localization_HELP : public ScriptAction {
public:
    Mymessage* Mymsg = nullptr;
    NumberSource helpGBvar;  // the help page: 0 top, 2 friend cards, 5 settings
    NumberSource helpGBsel;  // the chosen row of the top page
    NumberSource region;     // the language
    ComponentRef<ui::Text> help_text_msg, help_text_up_L, help_text_up_R;
    std::vector<ComponentRef<ui::Text>> help_texts;  // the rows, row 0 first
    // What the settings rows show.
    VariableRef TriangleRUN;        // running is the usual gait outdoors
    VariableRef BGMplay;            // 0 or less silent, 1 sound effects only, 2 or more everything
    VariableRef BbatlleCanSeeHelp;  // the tips icon in battle
    VariableRef NORAbatlleP2deck;   // the second deck against stray cats
    VariableRef my_Gengo;           // the language
    VariableRef my_resolution;      // handhelds: 0.5 low, 1 standard
    VariableRef my_fxaa;            // smoothing
    VariableRef my_server;          // true for the China server; unset leaves its row alone

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

private:
    void topPage(ObjectRef target);
    void friendCardPage();
    void settingsPage();
    void row(std::size_t index, const std::string& text);
    void settingsRow(std::size_t index, int entry);
};

/// What the caption steps share: the text store and the caption of the help panel that they write.
class HelpCaptionStep : public ScriptAction {
public:
    Mymessage* Mymsgobj = nullptr;
    ComponentRef<ui::Text> selHelpUP_L_text;

protected:
    bool bound() const { return Mymsgobj && selHelpUP_L_text; }
    /// Writes the entry of one of the store's lists that a number names, and returns that entry's index.
    int writeEntry(const NumberSource& number, const std::vector<std::string> Mymessage::*list, ObjectRef target);
};

/// The caption of a help page by number. It writes at the end of the frame's work: the list goes on a frame
/// later, once the page it opens has been laid out.
class ActionChangeHelpUpLtext : public HelpCaptionStep {
public:
    NumberSource HelpUP_L_check_int;
    int HelpUP_L_Check_int = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The caption as the name of the chosen skill.
class ActionChangeHelpUpLtextSkill : public HelpCaptionStep {
public:
    NumberSource HelpUP_L_check_Skill_int;
    int HelpUP_L_Skill_int = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The caption as the first name of a friend type.
class ActionChangeHelpUpLtextType : public HelpCaptionStep {
public:
    NumberSource HelpUP_L_check_type_int;
    int HelpUP_L_type_int = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The caption of a friend type's page: its first or second name, or the subtype that page is about.
class ActionChangeHelpUpLtextTypeNew : public HelpCaptionStep {
public:
    VariableRef HelpVarCheck;  // the type page
    VariableRef seltypev;      // the type group
    int HelpVarCheck_int = 0;
    int HelpUP_L_type_int = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// What the key hint steps share: the text store, the key hint they write, the hint's number 1 to 6, and the
/// hint's icon variable, which takes the number either way.
class HelpKeyHintStep : public ScriptAction {
public:
    Mymessage* Mymsgobj = nullptr;
    ComponentRef<ui::Text> selHelpUP_R_text;
    int HelpUP_R_text_int = 1;
    VariableRef HelpUP_R_icon_int;

protected:
    bool bound() const { return Mymsgobj && selHelpUP_R_text; }
    /// Writes the hint of the current number and gives the icon variable that number.
    void showHint(ObjectRef target);
};

/// The key hint by number.
class ActionChangeHelpUPtext : public HelpKeyHintStep {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The key hint of a friend type's pages: "next" and the next marker while pages follow, else "top".
class ActionChangeHelpUPtextTypes : public HelpKeyHintStep {
public:
    VariableRef HelpVarCheck;  // the type page
    VariableRef seltypev;      // the type group
    ComponentRef<HelptextTypes> helptextTypes;
    ObjectRef nextOBJ;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The ability text of a friend type.
class ActionChangeHelpSetumeitext : public ScriptAction {
public:
    Mymessage* Mymsgobj = nullptr;
    ComponentRef<ui::Text> HelpTypeSetumeiText;
    NumberSource HelpTypeSetumeiText_int_OBJ;
    bool hasSource = true;  // false when the scene binds no source: then nothing is written
    int HelpTypeSetumeiText_int = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// A help body by number, or a page of a friend type's texts.
class ActionChangeHelptextVar : public ScriptAction {
public:
    Mymessage* Mymsgobj = nullptr;
    ComponentRef<ui::Text> Helptext_all;
    NumberSource HelpVarCheck;
    NumberSource seltypev;
    bool typehelp = false;
    int HelpVarCheck_int = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The top page's body for the row the cursor sits on, and that row into the chosen-row variable.
class ActionChangeHelpmsgText : public ScriptAction {
public:
    Mymessage* Mymsgobj = nullptr;
    ComponentRef<ui::Text> selHelpmsg_text;
    ObjectRef selHelpICON_obj;
    ObjectRef selHelp_obj;
    VariableRef selHelp_Var;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The skill the skill cursor sits on, into the chosen-skill variable.
class ActionChangeHelpSelSkill : public ScriptAction {
public:
    ObjectRef selHelpSkill_ICON_obj;
    ObjectRef selHelpSkill_obj;
    VariableRef selHelp_Skill_Var;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The caption of a friend type's long text, following how far it is scrolled.
class ActionScrollbarValueChangeHelpUpLtext : public HelpCaptionStep {
public:
    ComponentRef<ui::Scrollbar> myScrollbar;
    ObjectRef checkUIcardUPisON;
    NumberSource HelpUP_L_check_type_int;
    int HelpUP_L_type_int = 0;
    float UPLtextcheckmyScrollbarvalue = 0;
    float UPLtextcheckmyScrollbarvalue2 = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The sample card of a friend type: name plate, type badge, picture and type name.
class ActionVarChangeCardImageSprite : public ScriptAction {
public:
    Mymessage* VarchangecardimgMymsg = nullptr;
    ComponentRef<ui::Text> Varchangecard_type_name;
    ComponentRef<ui::Image> UI_card_text, UI_card_type, UI_card_img;
    NumberSource changeUIcardIMGcheckVar;
    std::vector<SpriteRef> UI_card_texts, UI_card_types, UI_card_imgs;
    int myuicardimgint = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The skill list: the icons of owned skills lit, the others dimmed, and the chosen skill's picture and name,
/// or a question mark for a skill not owned yet.
class ActionVarChangeSkillCardImageSprite : public ScriptAction {
public:
    VariableRef Help_CheckPlayerHasSkill_2, Help_CheckPlayerHasSkill_3, Help_CheckPlayerHasSkill_5;
    VariableRef Help_CheckPlayerHasSkill_8, Help_CheckPlayerHasSkill_D, Help_CheckPlayerHasSkill_D5;
    VariableRef Help_CheckPlayerHasSkill_D4;
    Mymessage* VarchangecardimgMymsg = nullptr;
    ComponentRef<ui::Text> Varchange_Skill_name;
    ComponentRef<ui::Image> UI_Skillcard_img;
    std::vector<ComponentRef<ui::Image>> UI_SkillIcon_img;  // the seven skills that can be won
    NumberSource changeUISkillcardIMGcheckVar;
    std::vector<SpriteRef> UI_Skillcard_imgs;  // skills 0 to 8, then the unknown skill
    int myuiSkillcardimgint = 0;

    /// The look of a skill icon not owned yet.
    static constexpr Color unowned{0.05f, 0.05f, 0.05f, 0.35f};
    static constexpr int unknownPicture = 9;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

private:
    /// The ownership flag of a skill 2 to 8; nothing for the two every player knows.
    const VariableRef* ownership(int skill) const;
    bool owns(const VariableRef& flag) const;
};

}  // namespace felumora
