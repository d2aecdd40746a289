#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"

namespace felumora {

class PlayerMovement;

/// The opening of a new game: the language list, the professor's introduction page by page, the boy-or-girl
/// question, the name entry and its confirmation, which runs the start list of the boy or of the girl. It types
/// its texts with a typewriter of its own and is driven by taps on its widgets, which the scene binds.
class MYopening : public Component {
public:
    // The steps of the choices, by `now_text_sel_v`.
    static constexpr int askLook = 0, askAgain = 1, boyChosen = 2, girlChosen = 3, nameEntry = 8, confirmName = 10;

    PlayerMovement* plym = nullptr;
    VariableRef Language;  // the language index, 0 to 4
    VariableRef oldWHO;    // the look code of an earlier game, below 0 when there was none
    ComponentRef<ui::Text> opening_text;
    ComponentRef<ui::Text> seltext_yes;
    ComponentRef<ui::Text> seltext_no;
    std::vector<ComponentRef<ui::Text>> seltext_Language;  // in language order
    std::vector<ObjectRef> seltext_Language_obj;
    ObjectRef selobj_GB;  // shown while the boy-or-girl question is asked
    ObjectRef selobj_yes;
    ObjectRef selobj_no;
    ObjectRef opening_BGobj;
    ObjectRef selobj_boyimg;
    ObjectRef selobj_girlimg;
    ObjectRef opening_hakase;  // the professor's panel, shown during the introduction
    ComponentRef<ui::Image> opening_hakase_img;
    std::vector<SpriteRef> hakase_Sprite = std::vector<SpriteRef>(3);
    int now_text_v = 0;      // the professor's page
    int now_text_sel_v = 0;  // the step of the choices
    ActionList* sel_gb_b = nullptr;
    ActionList* sel_gb_g = nullptr;
    ActionList* sel_click = nullptr;  // the click effect, on the chosen object
    ActionList* Language_GO_opening = nullptr;
    std::string opening_textGO;
    bool checkisSel = false;
    bool xchengeInputName = false;  // going back to the name entry keeps the typed name
    std::string blinkChar1 = "▾";
    std::string blinkChar2 = "▿";
    float waittime = 0;
    bool Blink = false;
    ObjectRef myinputFieldOBJ;
    ComponentRef<ui::InputField> myinputField;
    int nowregion = 0;
    ComponentRef<ui::Rect> selobj_RectTransform;  // the frame around the two choice buttons
    RoutineId textCoroutine;
    bool IsTypeWriteFinished = false;
    float TypeWrite_wait = 0;  // extra wait per character; 0 fast-forwards

    void sel_Language(ui::Text* entry);
    void opening_GO_selGB();
    void opening_GO();
    FrameRoutine opening_TypeWrite(bool is_sel);
    void msg_touch();
    void sel_1_check();
    void sel_2_check();
    void selOBJxyz();
    void opening_Over();
    /// The blink of the next-page marker.
    void update() override;
    /// The pad reaches the same handlers as the taps: O takes the marked choice or turns the page, and left
    /// and right move the marker between the two choices.
    void fixedUpdate() override;

private:
    const std::vector<std::string>& pages() const;
    const std::vector<std::string>& choices() const;
    std::string choice(int index) const;
    std::string typedName() const;
    std::string defaultName(int look) const;
    int lookCode() const;
    void setLookCode(int look);
    bool shown(ObjectRef object) const;
    void show(ObjectRef object, bool shown);
    std::string& text();
    void click(ObjectRef on);
    void sound(int n);
    void stopTypewriter();
    void clearForText();
    void typeText(std::string line, bool is_sel);
    void turnPortrait();
    void fillName();

    float lastAcross_ = 0;  // the pad's horizontal axis at the last fixed step, for fresh presses
};

/// Keeps the typed name to letters: letters of any script, kana and the common kanji, up to a weight of ten
/// (an unaccented Latin letter weighs one, every other letter two). Spaces and everything else are dropped.
class BlockInvalidCharacters : public Component {
public:
    static constexpr int maximumWeight = 10;

    ComponentRef<ui::InputField> inputField;
    ObjectRef inputok;  // the OK button, shown only for a name that is not empty

    /// Binds both checks to the field's changes.
    void awake() override;
    void myBlockInvalidCharacters();
    void Inputcheck();
    static bool IsCJKCharacter(char32_t c);
    /// What is left of a text after the filter.
    static std::string filtered(std::string_view text);
};

}  // namespace felumora
