/*
 * Builds the screen on which the player paints card pictures, and declares the globals it works
 * on. buildStudio makes a small door canvas with the opening button and a hidden studio canvas
 * above it, then fills the studio strip by strip around one painter. The picture exists as a quad
 * far out in the world, which the interface shows through its renderer's texture, while a disabled
 * camera turns pointer positions into places on that quad. The strips talk to each other through
 * the painter, its history and the DIY globals, so the desk and the painter have to be built
 * before them.
 */
#include "scene/studio.h"

#include <cstdlib>
#include <filesystem>

#include "diy/gallery_import.h"
#include "diy/paint_history.h"
#include "diy/painter.h"
#include "diy/picture_code.h"
#include "diy/slot_actions.h"
#include "diy/studio_widgets.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/device/clipboard.h"
#include "platform/device/data_folder.h"
#include "platform/draw/camera.h"
#include "platform/draw/mesh.h"
#include "platform/engine/engine.h"
#include "platform/physics/boxes3d.h"
#include "platform/picker/file_browser.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "scene/studio_parts.h"
#include "scene/widgets.h"

namespace felumora::scene {

namespace {

// The studio's desk: warm wood under paper panels, in the game's palette.
constexpr Color desk = rgb(0x6E4029), deskDark = rgb(0x4A2A22), ink = rgb(0x1B1620), paper = rgb(0xFFFBF0);
constexpr Color buttonFace = rgb(0xEFE3C8), actionFace = rgb(0xFABD21), slotFrame = rgb(0x7A83A0);

// Where the painter's canvas stands in the world: far from any place, seen by a camera of its own that maps one
// world unit to one canvas pixel, so that the canvas image and the quad behind it cover the same pixels.
constexpr glm::vec2 deskOrigin{-10000, -10000};
// The quad, its collider and the canvas image take their place and size from this one pair, so a
// change here moves them together and the pointer stays true.
constexpr glm::vec2 canvasMin{36, 420}, canvasSize{288, 288};

// Indexed by the card's type, which runs from 1 to 7; the empty first entry fills index 0 so that
// no subtraction is needed.
const char* const typeLetters[] = {"", "E", "A", "R", "S", "F", "D", "ESP"};
const char* const speciesLabels[] = {"studio_cat", "studio_dog", "studio_rat"};

// Turns a slot index counted from 0 into a global's name counted from 1: slot 0 is DIY_1 and slot
// 15 is DIY_16. Declaring, showing and saving go through here, so they agree on the names.
std::string slotVariable(int slot) {
    return "DIY_" + std::to_string(slot + 1);
}

/// Everything the builders share: the engine, the art, the screen and its root.
struct Builder {
    // The Builder itself is a local of buildStudio and is gone when a button is pressed. Handlers
    // that stay behind therefore capture the engine, the screen or the sprites it refers to, not
    // the Builder.
    Engine& engine;
    const SpriteLibrary& sprites;
    StudioScreen& screen;
    ObjectRef root;

    /// A text whose words come from the text store, written again whenever the studio opens.
    ui::Text& caption(Object& object, std::function<std::string(const Mymessage&)> make) const {
        auto& label = scene::label(object, "", ink, true);
        // The screen holds a plain pointer to the label, and the maker may run much later, so what
        // the maker captures by reference must live as long as the screen.
        screen.captions.emplace_back(&label, std::move(make));
        return label;
    }
    ui::Text& caption(Object& object, std::string name) const {
        return caption(object, [name](const Mymessage& store) { return store.label(name); });
    }
    /// A sprite of that size in the middle of a button.
    ui::Image& icon(Object& button, const char* sprite, glm::vec2 size) const {
        // The centring reads the button's sizeDelta, so the button needs a fixed size by now. A 24
        // pixel icon on a 44 pixel button lands at (44 - 24) / 2 = 10 from each side.
        const glm::vec2 area = button.get<ui::Rect>()->sizeDelta;
        return picture(box(engine, button.ref(), "icon", (area - size) / 2.0f, size), sprites.find(sprite));
    }
    /// A symbol over the whole of a button, at twice the font's size.
    Object& glyph(Object& button, const char* shown) const {
        Object& object = box(engine, button.ref(), "glyph", {0, 0}, button.get<ui::Rect>()->sizeDelta);
        label(object, shown, ink, true, 2);
        return object;
    }
};

/// The quad that the painter paints and its camera, and the hidden thumbnail quad, out of every place's sight.
struct Desk {
    Object* canvas = nullptr;
    Object* thumbnail = nullptr;
    Camera* camera = nullptr;
    BoxCollider3D* collider = nullptr;
};

Object& quad(Engine& engine, ObjectRef parent, const char* name, glm::vec2 at) {
    Object& object = engine.scene().create(name, parent);
    object.local.position = {at.x, at.y, 0};
    // A new material and texture are made on each call, so paint that lands on the canvas quad
    // does not show up on the thumbnail quad.
    object.add<MeshRenderer>().sharedMaterial = std::make_shared<render::Material>(
        std::make_shared<render::Texture>(Image(diy::pictureSide, diy::pictureSide, diy::blankPixel)));
    return object;
}

Desk buildDesk(Engine& engine) {
    // The desk stands outside the Studio object, so making that root inactive does not switch off
    // the quads or the collider.
    Object& desk = engine.scene().create("StudioDesk");
    Desk built;
    Object& eye = engine.scene().create("StudioEye", desk.ref());
    // The eye looks at the middle of a 360 by 780 view: half of 360 is 180, and the orthographic
    // size of 390 is half the height. The view's lower left corner thus falls on deskOrigin, and a
    // screen point (36, 420) on the lower left corner of the canvas.
    eye.local.position = {deskOrigin.x + 180, deskOrigin.y + 390, -10};
    built.camera = &eye.add<Camera>();
    built.camera->orthographicSize = 390;
    // The camera only aims the pointer; the interface draws the canvas.
    built.camera->setEnabled(false);
    // The painter looks for its canvas by this name.
    built.canvas = &quad(engine, desk.ref(), "img", deskOrigin + canvasMin + canvasSize / 2.0f);
    // As wide and high as the canvas image and one unit deep, so a pointer ray through the eye has
    // a solid box to meet exactly where the picture is drawn.
    built.collider = &built.canvas->add<BoxCollider3D>(glm::vec3(canvasSize, 1));
    // At 100 units left of and below deskOrigin, this quad lies outside the eye's view, which
    // begins at deskOrigin.
    built.thumbnail = &quad(engine, desk.ref(), "StudioThumbnailQuad", deskOrigin - glm::vec2(100, 100));
    return built;
}

// Wraps the history's Keep in an action list, the form in which the painter takes its hooks. The
// owner is a child of the object that carries the history, which keeps the captured reference good
// for as long as the list exists.
ActionList& keepList(Object& owner, diy::PaintHistory& history) {
    auto& list = owner.add<ActionList>();
    list.add<ActionCall>([&history] { history.Keep(); });
    return list;
}

// Painter and history sit on the same object, and buildTools and buildShelf rely on that: they
// fetch the history through painter.object().
diy::DIY_CardPainter& buildPainter(const Builder& b, const Desk& desk, PlayerMovement& player) {
    Object& host = b.engine.scene().create("StudioPainter", b.root);
    auto& painter = host.add<diy::DIY_CardPainter>();
    auto& history = host.add<diy::PaintHistory>();
    history.painter = &painter;
    painter.plm = &player;
    painter.go = desk.canvas->ref();
    painter.coll = desk.collider;
    painter.mcamera = desk.camera;
    painter.myRGBcode = VariableRef::global("DIYpicture");
    painter.canPaste = VariableRef::global("DIYcanPaste");
    // The painter has two separate hooks for keeping a step, so each gets a list on an object of
    // its own, though both lists do the same.
    painter.codeGOundo = &keepList(b.engine.scene().create("StudioKeep", host.ref()), history);
    painter.tool0_GOundo_Check = &keepList(b.engine.scene().create("StudioKeepStroke", host.ref()), history);
    painter.toolc = b.sprites.find("ui/studio/clear");
    painter.toolp = b.sprites.find("ui/studio/paste");
    return painter;
}

/// The title bar: the way back, the studio's name and the live thumbnail of the picture at its size on a card.
void buildTitle(const Builder& b, diy::DIY_CardPainter& painter, const Desk& desk) {
    Object& bar = box(b.engine, b.root, "StudioTitleBar", {0, 724}, {360, 56});
    fill(bar, deskDark);
    Object& back = button(b.engine, bar.ref(), "StudioBack", {8, 8}, {96, 40}, b.sprites, buttonFace,
                          [&screen = b.screen] { screen.close(); });
    b.caption(box(b.engine, back.ref(), "label", {0, 0}, {96, 40}),
              [](const Mymessage& store) { return "◀ " + store.label("studio_back"); });
    auto& title = b.caption(box(b.engine, bar.ref(), "StudioTitle", {108, 8}, {192, 40}), "studio_title");
    title.color = rgb(0xFABD21);

    Object& card = box(b.engine, bar.ref(), "StudioThumbnailCard", {308, 4}, {44, 48});
    panel(card, b.sprites, paper);
    Object& thumb = box(b.engine, card.ref(), "StudioThumbnail", {6, 8}, {32, 32});
    thumb.add<ui::RawImage>().raycastTarget = false;
    // The card shows whatever texture the hidden quad's renderer holds; the keeper below is given
    // the painter to read from and the same quad to write to, so both must name desk.thumbnail.
    thumb.add<RendererTexture>().source = desk.thumbnail->ref();
    auto& keeper = thumb.add<diy::DIY_smallimg>();
    keeper.DIYimg = &painter;
    keeper.thumbnailObject = desk.thumbnail->ref();
}

/// The picture, sixteen canvas pixels a side of it, in a frame; a press or a drag on it paints.
void buildCanvas(const Builder& b, diy::DIY_CardPainter& painter, const Desk& desk) {
    // Moving the corner by 12 and growing the size by 24 leaves a frame of 12 pixels on every
    // side: a 312 pixel square at (24, 408) around the 288 pixel canvas.
    Object& board = box(b.engine, b.root, "StudioBoard", canvasMin - glm::vec2(12), canvasSize + glm::vec2(24));
    panel(board, b.sprites, paper);
    Object& canvas = box(b.engine, b.root, "StudioCanvas", canvasMin, canvasSize);
    canvas.add<ui::RawImage>();
    // The image takes its texture from the quad's renderer, so a stroke painted on the quad needs
    // no copy to appear here.
    canvas.add<RendererTexture>().source = desk.canvas->ref();
    canvas.add<CanvasRelease>().painter = &painter;
}

/// The fourteen tool buttons in two rows; the tool in hand is lit.
void buildTools(const Builder& b, diy::DIY_CardPainter& painter) {
    Object& strip = box(b.engine, b.root, "StudioTools", {2, 300}, {356, 108});
    panel(strip, b.sprites, rgb(0xCFBB9B));
    auto& marks = strip.add<ToolMarks>();
    marks.painter = &painter;
    auto* history = painter.object().get<diy::PaintHistory>();
    // Row 0 is the upper one, since y grows upwards. Row 0, column 0 gives (6, 56), and row 1,
    // column 6 gives (306, 6), whose 44 pixel button ends at 350 within the strip's 356.
    const auto at = [](int row, int column) { return glm::vec2(6 + column * 50.0f, 56 - row * 50.0f); };
    const glm::vec2 size{44, 44};
    const auto tool = [&](int column, const char* name, const char* sprite, float value, std::function<void()> pick) {
        Object& made = button(b.engine, strip.ref(), name, at(0, column), size, b.sprites, buttonFace, std::move(pick));
        b.icon(made, sprite, {24, 24});
        // Each mark pairs the button's image with the painter's tool value that stands for it. The
        // value is a float because the brush is 0.1 beside the pencil's 0.
        marks.marks.emplace_back(made.get<ui::Image>(), value);
        return &made;
    };
    diy::DIY_CardPainter* p = &painter;
    // The painter keeps one pencil in two sizes; each button takes it and sets the size it names.
    tool(0, "StudioPencil", "ui/studio/pencil", 0, [p] {
        // The pencil comes into hand first and the size is looked at afterwards, so ChangeTool0
        // runs just when the size is the other one. StudioBrush makes the opposite test.
        p->DiYTool_0();
        if (p->tool != 0) p->ChangeTool0();
    });
    tool(1, "StudioBrush", "ui/studio/brush", 0.1f, [p] {
        p->DiYTool_0();
        if (p->tool == 0) p->ChangeTool0();
    });
    tool(2, "StudioFill", "ui/studio/fill", 1, [p] { p->DiYTool_1(); });
    Object* dropper = tool(3, "StudioDropper", "ui/studio/dropper", 2, [p] { p->DiYTool_2(); });
    Object& preview = box(b.engine, dropper->ref(), "StudioDropperColor", {30, 4}, {10, 10});
    // The painter gets the little square itself to colour; it starts clear, so nothing shows on
    // the button until a colour is put in.
    painter.tool2_EyedropperColor = &fill(preview, Color::clear());

    Object& clear = button(b.engine, strip.ref(), "StudioClear", at(0, 4), size, b.sprites, buttonFace,
                           [p] { p->DiYTool_Clear(); });
    // The painter keeps this image beside the toolc and toolp sprites from buildPainter, so this
    // one icon has a clear face and a paste face to choose from.
    painter.toolc_icon = &b.icon(clear, "ui/studio/clear", {24, 24});
    b.glyph(button(b.engine, strip.ref(), "StudioUndo", at(0, 5), size, b.sprites, buttonFace,
                   [history] { history->Undo(); }),
            "↶");

    struct Move {
        int row, column;
        const char* name;
        const char* glyph;
        // A pointer to member function lets one handler below serve all the moves that need no
        // more than a call on the painter.
        void (diy::DIY_CardPainter::*operation)();
    };
    const Move moves[] = {
        {0, 6, "StudioMirrorX", "⇆", &diy::DIY_CardPainter::DiYTool_MIRROR_1},
        {1, 0, "StudioMirrorY", "⇅", &diy::DIY_CardPainter::DiYTool_MIRROR_3},
        {1, 1, "StudioTurnLeft", "↺", &diy::DIY_CardPainter::DiYTool_MIRROR_5},
        {1, 2, "StudioTurnRight", "↻", &diy::DIY_CardPainter::DiYTool_MIRROR_7},
        {1, 3, "StudioShiftLeft", "←", &diy::DIY_CardPainter::DiYTool_MOVE_X4},
        {1, 4, "StudioShiftUp", "↑", &diy::DIY_CardPainter::DiYTool_MOVE_Y8},
        {1, 5, "StudioShiftDown", "↓", &diy::DIY_CardPainter::DiYTool_MOVE_Y2},
        {1, 6, "StudioShiftRight", "→", &diy::DIY_CardPainter::DiYTool_MOVE_X6},
    };
    // The handler copies the operation out of the row. A reference to the row would dangle,
    // because the array ends with this function while the buttons live on.
    for (const Move& move : moves)
        b.glyph(button(b.engine, strip.ref(), move.name, at(move.row, move.column), size, b.sprites, buttonFace,
                       [p, operation = move.operation] { (p->*operation)(); }),
                move.glyph);
}

// Draws the field with the panel's own colorAt, so the colour seen at a point is computed the way
// the panel computes it. Dividing by cells - 1 puts the first cell at 0 and the last at 1, and
// needs at least two cells each way: with 7 rows, row 3 samples 3 / 6 = 0.5.
std::shared_ptr<render::Texture> colourField(glm::ivec2 cells) {
    Image field(cells.x, cells.y);
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0; x < cells.x; ++x) {
            const Color c = picker::ColorSwatchPanel::colorAt({x / (cells.x - 1.0f), y / (cells.y - 1.0f)});
            // Clamping comes before scaling, so the result stays within 0 to 255 and the cast
            // cannot wrap; 0.5 becomes 127.5 and rounds to 128.
            const auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255)); };
            field.at(x, y) = {channel(c.r), channel(c.g), channel(c.b), 255};
        }
    return std::make_shared<render::Texture>(std::move(field));
}

/// The paint colour, the field of every colour and a row of the palette's favourites.
void buildColours(const Builder& b, diy::DIY_CardPainter& painter) {
    Object& strip = box(b.engine, b.root, "StudioColours", {2, 196}, {356, 102});
    panel(strip, b.sprites, rgb(0xCFBB9B));
    auto& widget = strip.add<picker::ColorPickerWidget>();

    Object& current = box(b.engine, strip.ref(), "StudioColour", {8, 8}, {44, 86});
    panel(current, b.sprites, paper);
    Object& swatch = box(b.engine, current.ref(), "StudioColourSwatch", {6, 6}, {32, 74});
    auto& shown = fill(swatch, ink);
    // This one swatch is the shared display of the paint colour: the painter, the widget's
    // callback and the panel's nowColor all refer to it.
    painter.mycolorOBJ = &shown;
    widget.onColorChanged.push_back([&shown](Color colour) { shown.color = colour; });

    Object& field = box(b.engine, strip.ref(), "StudioColourField", {58, 52}, {290, 42});
    // On the 290 by 42 field, 58 by 7 cells make each cell 5 pixels wide and 6 high.
    field.add<ui::RawImage>().texture = colourField({58, 7});
    auto& swatches = field.add<picker::ColorSwatchPanel>();
    swatches.picker = &widget;
    swatches.nowColor = &shown;
    swatches.canvasRect = field.get<ui::Rect>();
    // Needs the root's Canvas, which buildStudio adds before it calls the builders.
    swatches.mycanvas = b.root->get<ui::Canvas>();
    painter.Swatch = &swatches;
    Object& marker = box(b.engine, field.ref(), "StudioColourMarker", {0, 0}, {8, 8});
    // With the pivot in the middle, the marker's position names its centre, so it sits on a chosen
    // point instead of beside it.
    marker.get<ui::Rect>()->pivot = {0.5f, 0.5f};
    swatches.HandleRectOBJ = &fill(marker, paper);
    swatches.m_HandleRect = marker.get<ui::Rect>();

    const unsigned favourites[] = {0x1B1620, 0xFFFBF0, 0x4D4A41, 0xF76E4E, 0xFABD21, 0x4F8F3A, 0x3F6FC4};
    // The count must match the array above. The last preset starts at 58 + 6 * 42 = 310 and ends
    // at 350, inside the strip.
    for (int i = 0; i < 7; ++i) {
        Object& preset = box(b.engine, strip.ref(), "StudioPreset" + std::to_string(i), {58 + i * 42.0f, 6}, {40, 40});
        panel(preset, b.sprites, rgb(favourites[i]), true);
        auto& colour = preset.add<picker::ColorSwatchPreset>();
        colour.color = rgb(favourites[i]);
        colour.panel = &swatches;
        preset.add<diy::PresetDemo>().painter = &painter;
    }
    // Setting the colour comes last, when the callback and the panel are already in place to hear
    // of it.
    widget.setCurrentColor(ink);
}

/// The sixteen slots, eight to a row: three open from the start, the others as the dream level grows.
SlotShelf& buildShelf(const Builder& b, diy::DIY_CardPainter& painter) {
    Object& strip = box(b.engine, b.root, "StudioSlots", {2, 100}, {356, 94});
    panel(strip, b.sprites, rgb(0xCFBB9B));
    auto& shelf = strip.add<SlotShelf>();
    shelf.painter = &painter;
    shelf.history = painter.object().get<diy::PaintHistory>();
    shelf.chosen = VariableRef::global("DIYslot");
    shelf.dreamLevel = VariableRef::global("Dreamlv");
    shelf.type = VariableRef::global("DIYtype");
    shelf.species = VariableRef::global("DIYspecies");
    for (int slot = 0; slot < diy::diySlotCount; ++slot) {
        // Slots fill the upper row first: slot 0 stands at (12, 50), slot 8 below it at (12, 6),
        // and slot 15 ends the lower row at (306, 6).
        const glm::vec2 at{12 + (slot % 8) * 42.0f, 50 - (slot / 8) * 44.0f};
        // The slot index is captured by value, since the loop variable changes and ends; the shelf
        // is a component and can be held by reference.
        Object& slotButton = button(b.engine, strip.ref(), "StudioSlot" + std::to_string(slot + 1), at, {40, 40},
                                    b.sprites, slotFrame, [&shelf, slot] { shelf.choose(slot); });
        Object& picture = box(b.engine, slotButton.ref(), "picture", {4, 4}, {32, 32});
        picture.add<ui::RawImage>().texture =
            std::make_shared<render::Texture>(Image(diy::pictureSide, diy::pictureSide, diy::blankPixel));
        // The picture covers most of the button, so it must let presses through for the button to
        // receive them.
        picture.get<ui::RawImage>()->raycastTarget = false;
        Object& lock = box(b.engine, slotButton.ref(), "lock", {4, 4}, {32, 32});
        fill(lock, rgb(0x2D261E) * Color{1, 1, 1, 0.82f});
        b.icon(lock, "ui/studio/lock", {24, 24});
        // Pictures and codes are pushed in the same pass, so the same index means the same slot in
        // both lists; adding to one alone would shift them apart.
        shelf.slots.push_back({picture.ref(), lock.ref(), slotButton.get<ui::Image>()});
        shelf.codes.push_back(VariableRef::global(slotVariable(slot)));
    }
    return shelf;
}

/// The card's type and species, saving into the slot, and the picture's way in and out: the clipboard and the
/// player's own pictures.
void buildActions(const Builder& b, diy::DIY_CardPainter& painter) {
    Object& strip = box(b.engine, b.root, "StudioActions", {2, 2}, {356, 96});
    panel(strip, b.sprites, rgb(0xCFBB9B));
    Engine& engine = b.engine;
    StudioScreen& screen = b.screen;
    // Reads a global as a whole number, with 0 for a name the store does not hold. The handlers
    // below copy this lambda, which is fine because it holds just the engine's reference.
    const auto whole = [&engine](const char* name) {
        const auto value = engine.variables().read(name);
        return value ? toInt(asNumber(*value)) : 0;
    };
    const auto wide = [&](const char* name, glm::vec2 at, Color face, std::function<void()> onClick,
                          float width = 112) -> Object& {
        Object& made = button(b.engine, strip.ref(), name, at, {width, 40}, b.sprites, face, std::move(onClick));
        // The child's name matters: callers find it again as "label" to put a caption on it.
        box(b.engine, made.ref(), "label", {0, 0}, {width, 40});
        return made;
    };

    Object& type = wide("StudioType", {6, 50}, buttonFace, [&engine, &screen, whole] {
        // Steps through 1 to 7 and round again: 3 gives 3 % 7 + 1 = 4, 7 gives 1, and a missing
        // value read as 0 gives 1 as well.
        const int next = whole("DIYtype") % 7 + 1;
        engine.variables().write("DIYtype", number(next));
        // Relabelling follows the write, because the caption reads the type back from the global.
        screen.relabel();
    });
    // The kind's badge stands beside its letter, as it does on the card.
    type.find("label")->get<ui::Rect>()->anchoredPosition.x = 14;
    auto& badge = b.icon(type, "cards/badge/E", {24, 24});
    // The icon helper centred the badge at (112 - 24) / 2 = 44; this moves it to the left and
    // leaves its height alone.
    badge.object().get<ui::Rect>()->anchoredPosition.x = 10;
    // This maker does more than give words: it also swaps the badge's sprite, so letter and badge
    // change together. The clamp keeps the index inside typeLetters; a 3 shows R and loads
    // cards/badge/R.
    b.caption(*type.find("label").get(), [&engine, &badge, &sprites = b.sprites](const Mymessage& store) {
        const auto value = engine.variables().read("DIYtype");
        const int kind = value ? std::clamp(toInt(asNumber(*value)), 1, 7) : 1;
        badge.sprite = sprites.find(std::string("cards/badge/") + typeLetters[kind]);
        return store.label("studio_type") + " " + typeLetters[kind];
    });
    Object& species = wide("StudioSpecies", {122, 50}, buttonFace, [&engine, &screen, whole] {
        // Counts 0, 1, 2 and back to 0, matching the three entries of speciesLabels.
        engine.variables().write("DIYspecies", number((whole("DIYspecies") + 1) % 3));
        screen.relabel();
    });
    b.caption(*species.find("label").get(), [&engine](const Mymessage& store) {
        const auto value = engine.variables().read("DIYspecies");
        const int kind = value ? std::clamp(toInt(asNumber(*value)), 0, 2) : 0;
        return store.label(speciesLabels[kind]);
    });

    // Saving writes the picture into the slot and gives it its card header for the chosen type and species.
    auto& save = strip.add<ActionList>();
    auto& bare = save.add<diy::ActionDIYcodeRefresh>();
    // The slot is given as a source naming a global, not as a fixed number, so this single list
    // can serve whichever card is being painted.
    bare.pawo = NumberSource::global("DIYslot");
    bare.CODEcopyTemp = VariableRef::global("DIYpicture");
    for (int slot = 0; slot < diy::diySlotCount; ++slot)
        bare.slotVariable(slot) = VariableRef::global(slotVariable(slot));
    save.add<ActionCall>([&engine, whole] {
        // The type becomes text with two zeros after it, so 3 gives 300, and the species is its
        // bare digit. This step stands before the next action because that one takes its header
        // from these two globals.
        engine.variables().write("DIYtypeCode", Value(std::to_string(std::clamp(whole("DIYtype"), 1, 7)) + "00"));
        engine.variables().write("DIYspeciesCode", Value(std::to_string(std::clamp(whole("DIYspecies"), 0, 2))));
    });
    auto& card = save.add<diy::ActionMyDIYcodeAddType>();
    card.checkpawo = NumberSource::global("DIYslot");
    card.Typecode = TextSource::global("DIYtypeCode");
    card.Speciescode = TextSource::global("DIYspeciesCode");
    card.mySpecies = VariableRef::global("DIYspecies");
    for (int slot = 0; slot < diy::diySlotCount; ++slot)
        card.diycode.push_back(VariableRef::global(slotVariable(slot)));
    b.caption(*wide("StudioSave", {238, 50}, actionFace, [&save] { save.Run(); }).find("label").get(), "studio_save");

    diy::DIY_CardPainter* p = &painter;
    b.caption(*wide(
                   "StudioCopy", {6, 6}, buttonFace,
                   [p, &engine] {
                       // Without a clipboard service, or when picturePart finds no picture in the
                       // text, nothing is written and the old clipboard stays.
                       auto* clipboard = engine.service<device::Clipboard>();
                       const auto value = engine.variables().read("DIYpicture");
                       const auto picture = value ? diy::picturePart(asText(*value)) : std::nullopt;
                       if (clipboard && picture) clipboard->write(*picture);
                       // The check comes after the write, so that it sees the picture just copied.
                       p->DiYTool_CanPcheck();
                   },
                   132)
                   .find("label")
                   .get(),
              "studio_copy");
    // Paste only ever pastes: without a picture on the clipboard the clear button's other half stays out of it.
    b.caption(*wide(
                   "StudioPaste", {142, 6}, buttonFace,
                   [p] {
                       // Checking first makes CANP speak of the clipboard as it is at this press,
                       // not as it was at the last check.
                       p->DiYTool_CanPcheck();
                       if (p->CANP) p->DiYTool_Clear();
                   },
                   100)
                   .find("label")
                   .get(),
              "studio_paste");
    auto& import = strip.add<diy::ImageToHexColor>();
    import.myDIYP = &painter;
    b.caption(*wide(
                   "StudioImport", {246, 6}, buttonFace, [&import] { import.OpenImagePicker(); }, 104)
                   .find("label")
                   .get(),
              "studio_import");
}

/// The console's button that opens the studio, at the shell's lower left.
void buildOpener(const Builder& b, Object& door) {
    // The button hangs on the door and not on the studio's root, so it stays in reach while the
    // root is inactive.
    Object& opener = button(b.engine, door.ref(), "StudioOpen", {16, 16}, {56, 44}, b.sprites, actionFace,
                            [&screen = b.screen] { screen.open(); });
    b.icon(opener, "ui/studio/brush", {24, 24});
}

// The folder in which the picture browser starts: the user's home if one is set and not empty,
// otherwise the working directory.
std::filesystem::path pictureHome() {
    const auto environment = device::FolderEnvironment::ofProcess();
    if (environment.home && !environment.home->empty()) return *environment.home;
    return std::filesystem::current_path();
}

}  // namespace

void declareStudioVariables(Engine& engine) {
    auto& store = engine.variables();
    store.declare("DIYpicture", Value(diy::defaultClearCode));  // the picture on the easel
    store.declare("DIYcanPaste", false);                        // the clipboard holds a picture to paste
    // The start value 0 lies outside the cards' range, so it stands for no slot.
    store.declare("DIYslot", number(0));                        // the card being painted, 1001 to 1016
    store.declare("DIYtype", number(1));                        // the kind that saving gives it, 1 to 7
    store.declare("DIYspecies", number(0));                     // 0 cat, 1 dog, 2 rat
    store.declare("DIYtypeCode", std::string("100"));
    store.declare("DIYspeciesCode", std::string("0"));
    // Of the globals declared here, the sixteen slots and the dream level are the ones marked as
    // saved; the easel's picture and the choices for the next save are not.
    for (int slot = 0; slot < diy::diySlotCount; ++slot) store.declare(slotVariable(slot), std::string()).saved = true;
    // Declared just when absent, so a dream level that is already there keeps its value.
    if (!store.global("Dreamlv")) store.declare("Dreamlv", number(0)).saved = true;
}

StudioScreen& buildStudio(Engine& engine, const SpriteLibrary& sprites, PlayerMovement& player, Mymessage& texts) {
    // A picker that is already registered is kept; the desktop ones are installed when the engine
    // has none.
    if (!engine.service<picker::GalleryPicker>()) picker::installDesktopPickers(engine, pictureHome());

    Object& door = engine.scene().create("StudioDoor");
    door.add<ui::Canvas>().sortOrder = 1;
    door.add<ui::Raycaster>();
    auto& screen = door.add<StudioScreen>();
    screen.texts = &texts;
    screen.busy = VariableRef::global("Busy");
    screen.language = VariableRef::global("Language");

    Object& root = engine.scene().create("Studio");
    // The higher sort order puts the studio above the door's canvas, which has 1, so the open
    // studio covers the opening button.
    root.add<ui::Canvas>().sortOrder = 10;
    root.add<ui::Raycaster>();
    Object& backdrop = engine.scene().create("StudioBackdrop", root.ref());
    auto& whole = backdrop.add<ui::Rect>();
    // Anchors from 0 to 1 stretch the backdrop over the whole root, whatever the screen's size.
    whole.anchorMin = {0, 0};
    whole.anchorMax = {1, 1};
    backdrop.add<ui::Image>().color = desk;
    screen.screen = root.ref();

    const Builder b{engine, sprites, screen, root.ref()};
    // The desk comes first because the painter, the title and the canvas take its quads, and the
    // painter second because every strip is wired to it.
    const Desk desk = buildDesk(engine);
    auto& painter = buildPainter(b, desk, player);
    screen.painter = &painter;
    buildTitle(b, painter, desk);
    buildCanvas(b, painter, desk);
    buildTools(b, painter);
    buildColours(b, painter);
    screen.shelf = &buildShelf(b, painter);
    buildActions(b, painter);
    buildOpener(b, door);
    // Hidden once everything is wired, so the game starts with the studio closed and the door's
    // button in view.
    root.setActive(false);
    return screen;
}

}  // namespace felumora::scene
