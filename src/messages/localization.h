#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include <glm/vec3.hpp>

#include "messages/text_table.h"
#include "platform/draw/sprite.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

namespace felumora {

class GameButtonEvent;
class Mymessage;

/// Fills the text store with one language's texts and switches what else on screen follows the language: the
/// message window's font, spacing and place, the ID card and opponent pictures, the yes/no words, the shop's
/// leave word and the quit question. A language change takes effect when a scene list runs it again.
class Localization : public ScriptAction {
public:
    Mymessage* Mymsg = nullptr;
    GameButtonEvent* gbm = nullptr;  // the DIY flag, and through its player controller the town manager
    NumberSource region;             // the language index, read with the invoker

    // The pictures that carry words, and their sets: Japanese, English (also for Portuguese), and the Chinese.
    ComponentRef<ui::Image> IDCardimg, IDCardbackimg, opponent, opponent2;
    SpriteRef IDCardtext_jp, IDCardtext_en, IDCardtext_tw, IDCardtext_cn;
    SpriteRef IDCardback_jp, IDCardback_en, IDCardback_tw, IDCardback_cn;
    SpriteRef opponent_jp, opponent_en, opponent_tw, opponent_cn;

    // The message window's text and the choice box's two labels; Japanese sets its own font, place and size.
    ObjectRef msgtext_OBJ;
    ComponentRef<ui::Text> msg_text, msgsel_text, msgsel2_text;
    ComponentRef<ui::Text> quitUI_text;  // may be unset
    ui::TextFont myfont_jp = ui::TextFont::japanese;
    ui::TextFont myfont = ui::TextFont::unifont;
    glm::vec3 msgtextjp_xyz{0, 0, 0}, msgtext_xyz{0, 0, 0};
    glm::vec3 msgtextjp_scale{1, 1, 1}, msgtext_scale{1, 1, 1};

    VariableRef Pname;  // the player's name
    VariableRef SEL_YES, SEL_NO;

    /// Where the tables are read from; the game's own folder when empty.
    std::filesystem::path tableFolder;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    /// Reads every language's table now, so that a broken one stops the game at start with its file and line.
    void loadAll();

private:
    const TextTable* table(int language);
    void switchDisplay(int language);
    void writeChoiceWords(int language);

    std::array<std::optional<TextTable>, languageFiles.size()> tables_;
};

}  // namespace felumora
