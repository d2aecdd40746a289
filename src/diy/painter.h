#pragma once

#include <optional>
#include <stack>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "common/color.h"
#include "diy/picture_code.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderers.h"
#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/physics/boxes3d.h"
#include "platform/picker/color_picker.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

namespace felumora {
class PlayerMovement;
}

namespace felumora::diy {

/// The painter tools that the DIY-item shop sells, in the order of its tools page. Until the player owns one,
/// its buttons do nothing here.
enum class PainterTool { palette = 0, rotate = 1, move = 2, import = 3 };

/// The studio's 16 x 16 pixel editor. While the primary button is held on the canvas it applies the current
/// tool under the pointer each frame: the one-pixel pencil, the 2 x 2 brush, the flood fill or the eyedropper.
/// The studio's buttons call its operations to change tools, clear or paste, shift, mirror and turn the picture.
/// It also edits the player's ID-card icon, whose clear button brings back a preset picture per player look.
///
/// The picture is the picture code in the variable behind `myRGBcode`; the canvas texture only shows it, and
/// every change writes both. Undo belongs to the scene: the painter runs `codeGOundo` (or `tool0_GOundo_Check`
/// for the pencil and brush) just before a change, while the variable still holds the picture before it.
/// A stroke, from press to release, is one change: its undo list runs once, at its first changed pixel, and a
/// pointer that moved far between two frames paints the whole line between them.
class DIY_CardPainter : public Component {
public:
    DIY_CardPainter();

    bool IDcardiconDIY = false;
    ComponentRef<PlayerMovement> plm;
    bool paintBusy = false;
    bool paintLock = false;
    ObjectRef go;
    ComponentRef<BoxCollider3D> coll;
    ComponentRef<Camera> mcamera;
    float tool = 0;  // 0 pencil, 0.1 brush, 1 fill, 2 eyedropper
    float brushsize = 1;
    float oldtool = 0;
    VariableRef myRGBcode;
    ComponentRef<ui::Image> mycolorOBJ;
    Color oldcolor;
    int pixelX = 0, pixelY = 0;
    int DIY_move = 0;
    glm::vec2 uv{0, 0};
    ComponentRef<ActionList> tool0, tool1, tool2;
    ComponentRef<ActionList> codeGOundo, tool0_GOundo_Check, tool2_Eyedropper;
    ComponentRef<ui::Image> tool2_EyedropperColor, toolc_icon;
    std::string theString, rgbs;
    std::string defaultClearCode = diy::defaultClearCode;
    std::vector<std::string> IDcardiconCodes;  // by player look code
    ComponentRef<picker::ColorSwatchPanel> Swatch;
    Color myc;
    Color ClearColor{77 / 255.0f, 74 / 255.0f, 65 / 255.0f, 1};
    ComponentRef<Renderer> rend;
    TextureRef tex;
    ComponentRef<ui::Image> brushimg, brushCimg;
    SpriteRef brushimg0, brushCimg0, brushimg01, brushCimg01;
    SpriteRef toolc, toolp;
    std::string myCODE_moveGO, myCODE_moveNEW, myCODE_moveOLD, myCODE_RGBcode, myCODE_HEXcode;
    std::string COPY, COPYGO;
    bool CANP = false;
    int who = 0;
    std::string ClearCode = diy::defaultClearCode;
    VariableRef canPaste;
    std::string myRegex = "^[a-fA-F0-9]+$";
    std::stack<int> stackX, stackY;

    // Tools.
    void DiYTool_0();
    void ChangeTool0();
    void DiYTool_1();
    void DiYTool_2();
    void DiYTool_2OFF();
    void setPaintLockON() { paintLock = true; }

    // The clear/paste button and the loader.
    void DiYTool_Clear();
    void DiYTool_CanPcheck();
    void DiYTool_loadimg();
    void IDcardiconDIY_ON();
    void IDcardiconDIY_OFF();
    void CloseFileDialog();

    // Shifts with wrap-around, mirrors and quarter turns.
    void DiYTool_MOVE_Y2() { shift(2); }
    void DiYTool_MOVE_Y8() { shift(8); }
    void DiYTool_MOVE_X4() { shift(4); }
    void DiYTool_MOVE_X6() { shift(6); }
    void DiYTool_MIRROR_1() { mirror(1); }
    void DiYTool_MIRROR_3() { mirror(3); }
    void DiYTool_MIRROR_5() { mirror(5); }
    void DiYTool_MIRROR_7() { mirror(7); }

    /// Whether the player owns a tool of the shop. Without the player controller, or a variable for the tool,
    /// every tool counts as owned.
    bool owns(PainterTool which) const;

    void awake() override;
    void update() override;

    // The working steps, open for the studio's lists and for tests.
    void setColor(int x, int y, Color colour, render::Texture& texture);
    Color getColor(int x, int y, const render::Texture& texture) const;
    void FloodFill();
    void BigBrush();
    void DiYClear();
    void IDcardicon_back();
    void clearCODEcheck();
    FrameRoutine ColorEyedropperOver();

private:
    bool pointerHit();
    bool locate();
    void pencilAndEyedropper(std::optional<glm::ivec2> from);
    void brushAndFill(std::optional<glm::ivec2> from);
    void paintPixel(int x, int y);
    void brushAt(int x, int y);
    void keepStroke();
    void shift(int code);
    void mirror(int code);
    TextureRef freshTexture();
    std::string storedCode() const;
    void store(const std::string& code);
    void run(const ComponentRef<ActionList>& list) const;
    void showPasteArmed(bool armed);
    bool isPicture(std::string_view text) const;
    std::string clipboardText() const;
    void resetPicture();
    const std::string& presetIcon() const;

    std::optional<glm::ivec2> lastPixel_;  // where the stroke was in the last frame
    bool strokeKept_ = false;              // the stroke's undo list has run
    std::optional<std::u16string> working_;
};

}  // namespace felumora::diy
