#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "common/color.h"
#include "platform/draw/mesh.h"
#include "platform/draw/renderers.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

// Steps that change how things look: sprite and particle colours, materials, meshes and sprites, the offset
// and scale of a material's main texture, material values faded over time, text colours, a list's count in a
// text and animator parameters. A change to a renderer's material goes to the renderer's own copy, so other
// objects that share the material keep their look; putting a material on a renderer puts that material itself.
// The steps that say "not done" on a missing object cost one frame and change nothing; the rest finish at once.

namespace felumora {

/// Sets a sprite's colour at once, or fades it there over real time, so the game speed does not hurry it.
class ActionMyChangeColor : public ScriptAction {
public:
    ComponentRef<SpriteRenderer> spriteRenderer;
    float duration = 0;
    ColorSource color{Color::white()};

    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
    FrameRoutine RunOverFrames(ObjectRef invoker, ActionList&, int) override;
};

/// Eases a material value or colour of an object's renderers toward a target over game time. Each frame blends
/// from the current value by the share of time gone, so it closes in on the target without setting it exactly.
class ActionMaterialTransitionValue : public ScriptAction {
public:
    enum class ValueType { Float = 0, Color = 1 };
    TargetObject targetObject;
    bool applyToChildObjects = false;
    float duration = 1;
    std::string propertyName = "_MyValue";
    ValueType propertyValueType = ValueType::Float;
    NumberSource number{1};
    ColorSource color{Color::white()};

    FrameRoutine RunOverFrames(ObjectRef invoker, ActionList&, int) override;
};

class ActionMyChangeTgtColor : public ScriptAction {
public:
    TargetObject spriteRendererTGT;
    ColorSource color{Color::white()};
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Gives the particles that the target puts out from now on a single start colour.
class ActionMyChangeFXColor : public ScriptAction {
public:
    TargetObject FXobj;
    ColorSource FXgoC{Color::white()};
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionMyChangeTexture : public ScriptAction {
public:
    TargetObject target;
    SpriteRef mysprite;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionMyChangeMaterial : public ScriptAction {
public:
    TargetObject target;
    MaterialRef myMtr;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionMyChangeMesh : public ScriptAction {
public:
    TargetObject changeMesh_obj;
    MeshRef gogoMesh;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Puts a material on a card part unless it already shows it; a part that shows it already takes a frame, which
/// the card scenes count on.
class ActionMyCheckChangeMaterial : public ScriptAction {
public:
    TargetObject mtrChangetarget;
    MaterialRef GOmat;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Gives a card's text, type and back parts their meshes; all three must be there.
class ActionMyCheckChangeMesh : public ScriptAction {
public:
    TargetObject card_text, cardt_tp, card_bk;
    MeshRef Mesh_text, Mesh_back, Mesh_type;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Gives a card's four parts their materials; all four must be there. The back wears the text material.
class ActionMyCheckChangeCardmat : public ScriptAction {
public:
    TargetObject changeMat_img, changeMat_text, changeMat_tp, changeMat_bk;
    MaterialRef Mat_img, Mat_text, Mat_type;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Sets a named texture of a material asset; "_MainTex" is its main texture.
class ActionMaterialTexture2D : public ScriptAction {
public:
    MaterialRef material;
    std::string property = "_MainTex";
    TextureSource texture;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionMaterialmainTexture : public ScriptAction {
public:
    MaterialRef material;
    TextureRef textures;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

// The texture-offset family: each member only says how the offset changes; `moveOffset` does the rest.

class ActionChangeTextureOffset : public ScriptAction {
public:
    TargetObject target;
    Vector2Source scale, offset;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionChangeTextureOffsetCOPY : public ScriptAction {
public:
    TargetObject from, target;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionChangeTextureOffsetX : public ScriptAction {
public:
    TargetObject TextureOffsetXtarget;
    glm::vec2 offsetXY{0, 0};
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionChangeTextureOffsetXminus : public ScriptAction {
public:
    TargetObject target;
    glm::vec2 offsetXY{0, 0};
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionChangeTextureOffsetYminus : public ScriptAction {
public:
    TargetObject target;
    glm::vec2 offsetXY{0, 0};
    bool isminus = false;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Sets the y of the offset to the constant of `myY`; the scenes only ever give it a constant.
class ActionChangeTextureOffsetY : public ScriptAction {
public:
    TargetObject target;
    NumberSource myY;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Colours a row of texts: all alike, or each with its own colour from a list of the same length.
class ActionMyChangeTextListColor : public ScriptAction {
public:
    std::vector<ComponentRef<ui::Text>> ChangeTextColor_textList;
    std::vector<Color> ChangeTextColorList;
    bool isAllChangetextListColor = false;
    Color AllChangetextListColor = Color::white();
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Shows how many entries a list variable holds.
class ActionMyChangeTextListcount : public ScriptAction {
public:
    ComponentRef<ui::Text> text;
    std::string myListcount;  // the text shown last
    ListVariableRef mylistVariable;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Sets or fires an animator parameter of a shown object.
class MyActionAnimate : public ScriptAction {
public:
    enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
    TargetObject animator;
    std::string parameterName = "Parameter Name";
    ParameterType parameterType = ParameterType::Trigger;
    VariableRef parameterFloatV;
    int parameterInteger = 1;
    bool parameterBool = true;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Kept so the colour picker's scenes load; it has nothing left to do.
class ActionPickerON : public ScriptAction {
public:
    ComponentRef<ui::Image> pickerimg;
    bool RunInstant(ObjectRef, ActionList&, int) override { return true; }
};

/// Swings its text's colour from `from` to `to` and back, once per `switchDuration` each way, on game time.
/// Colour parts above 1 show as 1, so the default yellow holds until the very end of each swing.
class TextColor : public Component {
public:
    FELUMORA_COPYABLE(TextColor)
    Color from{255, 255, 0, 1};
    Color to{0, 255, 0, 1};
    float switchDuration = 1;
    Color change;  // not used
    ComponentRef<ui::Text> myText;

    void start() override;
    void update() override;
};

}  // namespace felumora
