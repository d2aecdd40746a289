/*
 * Shows a FileChooser as a window of rows and hands the outcome to one of two callbacks. Whether
 * chooser_ holds a value is what makes the dialog open, and the handlers do nothing without it.
 * Clicks on rows and pad input from step end in the same confirm and back, which change the
 * chooser and then redraw through showRows, or close through Hide. The gallery at the end wraps a
 * request for a picture around Show.
 */
#include "platform/picker/file_browser.h"

#include <algorithm>

#include "common/log.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/input/virtual_pad.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

namespace felumora::picker {

namespace {

namespace fs = std::filesystem;

constexpr float rowHeight = 44, rowGap = 4;
constexpr float repeatSeconds = 0.2f;
constexpr Color panelColor{0.12f, 0.11f, 0.14f, 0.96f}, rowColor{0.22f, 0.2f, 0.25f, 1},
    cursorColor{0.45f, 0.36f, 0.2f, 1};

// Anchors and pivot are all zero, so corner is where the widget's lower left corner lies, counted
// from the parent's.
Object& widget(Scene& scene, std::string name, ObjectRef parent, glm::vec2 corner, glm::vec2 size) {
    Object& object = scene.create(std::move(name), parent);
    auto& rect = object.add<ui::Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = corner;
    rect.sizeDelta = size;
    return object;
}

ObjectRef label(Scene& scene, ObjectRef parent, glm::vec2 corner, glm::vec2 size, std::string content) {
    Object& object = widget(scene, "Label", parent, corner, size);
    auto& text = object.add<ui::Text>();
    text.text = std::move(content);
    text.wrap = false;
    text.vertical = text::VerticalAlign::middle;
    // The label lies over its button, so it must not take the press meant for the button.
    text.raycastTarget = false;
    return object.ref();
}

Object& button(Scene& scene, std::string name, ObjectRef parent, glm::vec2 corner, glm::vec2 size, std::string caption,
               std::function<void()> onClick) {
    Object& object = widget(scene, std::move(name), parent, corner, size);
    object.add<ui::Image>().color = rowColor;
    object.add<ui::Button>().onClick.push_back(std::move(onClick));
    label(scene, object.ref(), {8, 0}, size - glm::vec2(16, 0), std::move(caption));
    return object;
}

}  // namespace

FileBrowserDialog& FileBrowserDialog::install(Engine& engine) {
    auto dialog = std::make_shared<FileBrowserDialog>(engine);
    engine.provide(dialog);
    // The system keeps a bare pointer, so the dialog has to live as long as the engine runs this
    // step.
    engine.addSystem(Engine::Phase::afterFixedStep, [raw = dialog.get()] { raw->step(); });
    return *dialog;
}

FileBrowserDialog::~FileBrowserDialog() = default;

// The old dialog is cancelled before any member is overwritten, so its own callback runs and not
// the new one. Resetting heldDirection_ makes a direction already held count as a fresh move at
// the next step.
void FileBrowserDialog::Show(std::string title, FileChooser chooser, Chosen onChosen, Cancelled onCancel) {
    if (isOpen()) Hide(true);
    chooser_ = std::move(chooser);
    title_ = std::move(title);
    onChosen_ = std::move(onChosen);
    onCancel_ = std::move(onCancel);
    scroll_ = 0;
    heldDirection_ = 0;
    build();
    showRows();
}

// Callbacks, chooser and widgets are all dropped before the cancel callback runs, so it finds the
// dialog closed and may call Show again. A second Hide returns at once, so the callback cannot run
// twice.
void FileBrowserDialog::Hide(bool cancel) {
    if (!isOpen()) return;
    const Cancelled cancelled = std::exchange(onCancel_, {});
    onChosen_ = {};
    chooser_.reset();
    clear();
    if (cancel && cancelled) cancelled();
}

void FileBrowserDialog::build() {
    Scene& scene = engine_.scene();
    Object& root = scene.create("FileBrowserDialog");
    // The window survives a scene load, so clear has to destroy it explicitly.
    scene.keepOnLoad(root.ref());
    root_ = root.ref();
    root.add<ui::Canvas>().sortOrder = 1000;
    root.add<ui::Raycaster>();
    // The panel catches every press, so that nothing under the window hears one.
    Object& panel = widget(scene, "Panel", root_, {12, 100}, {336, 600});
    panel.add<ui::Image>().color = panelColor;
    titleText_ = label(scene, panel.ref(), {12, 560}, {312, 32}, title_);
    folderText_ = label(scene, panel.ref(), {12, 528}, {312, 28}, "");
    rows_.clear();
    for (int row = 0; row < rowCount; ++row) {
        // Rows are 48 apart, gap included: row 0 sits at 472 and row 8 at 88, above the buttons,
        // which end at 56.
        const float y = 520 - (row + 1) * (rowHeight + rowGap);
        // Each row captures its place in the window, not an entry, so scrolling needs no new
        // handlers; takeRow adds the scroll.
        rows_.push_back(
            button(scene, "Row", panel.ref(), {12, y}, {312, rowHeight}, "", [this, row] { takeRow(row); }).ref());
    }
    button(scene, "Up", panel.ref(), {12, 12}, {150, rowHeight}, "..", [this] { back(); });
    button(scene, "Cancel", panel.ref(), {174, 12}, {150, rowHeight}, "X", [this] { Hide(true); });
}

void FileBrowserDialog::clear() {
    if (root_) engine_.scene().destroy(root_);
    root_ = {};
    rows_.clear();
}

// Brings the fixed set of row objects in line with the chooser; call it after every change of
// cursor or folder. With 9 rows and the cursor at 12, scroll_ is held between 4 and 12, so a
// scroll of 0 becomes 4. An empty folder gives a scroll of 0 and hides every row.
void FileBrowserDialog::showRows() {
    if (!chooser_) return;
    const auto& entries = chooser_->entries();
    const int cursor = chooser_->cursor();
    // The window follows the cursor, so that the row it is on is always shown.
    scroll_ = std::clamp(scroll_, std::max(0, cursor - rowCount + 1), cursor);
    if (auto* text = folderText_ ? folderText_->get<ui::Text>() : nullptr) {
        // At the home the relative path is a single dot, which is shown as a bare "~/"; a home of
        // /data and a folder of /data/art show "~/art".
        const fs::path relative = chooser_->folder().lexically_relative(chooser_->home());
        text->text = "~/" + (relative == "." ? std::string() : relative.string());
    }
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        Object* object = rows_[row].get();
        if (!object) continue;
        const int at = scroll_ + row;
        const bool shown = at < static_cast<int>(entries.size());
        object->setActive(shown);
        if (!shown) continue;
        object->get<ui::Image>()->color = at == cursor ? cursorColor : rowColor;
        if (auto* text = object->getInChildren<ui::Text>())
            text->text = entries[at].folder ? entries[at].name + "/" : entries[at].name;
    }
}

void FileBrowserDialog::moveCursor(int lines) {
    if (!chooser_) return;
    chooser_->moveCursor(lines);
    showRows();
}

void FileBrowserDialog::takeRow(int row) {
    if (!chooser_) return;
    // With a scroll of 4, row 2 takes entry 6.
    chooser_->setCursor(scroll_ + row);
    confirm();
}

void FileBrowserDialog::confirm() {
    if (!chooser_) return;
    const auto chosen = chooser_->confirm();
    // No path means that a folder was entered or the list is empty, so the window stays open and
    // is drawn from the top.
    if (!chosen) {
        scroll_ = 0;
        showRows();
        return;
    }
    // The callback is taken out first because Hide clears it. It runs last, with the dialog
    // already closed, so it may open another one.
    const Chosen callback = std::exchange(onChosen_, {});
    Hide(false);
    if (callback) callback(*chosen);
}

void FileBrowserDialog::back() {
    if (!chooser_) return;
    if (!chooser_->up()) {
        Hide(true);
        return;
    }
    showRows();
}

// The back key is read before the pad is checked, so it closes the window even without a pad. Each
// action that can close the dialog returns at once, since chooser_ may be gone afterwards.
void FileBrowserDialog::step() {
    if (!chooser_) return;
    const auto* pad = engine_.service<input::VirtualPad>();
    const auto* keys = engine_.service<input::InputState>();
    if (keys && keys->backPressed()) {
        Hide(true);
        return;
    }
    if (!pad) return;
    if (pad->pressed(input::PadButton::o)) return confirm();
    if (pad->pressed(input::PadButton::triangle)) return back();
    const float vertical = pad->axis(input::PadAxis::vertical);
    // Pushing up is positive on the axis but goes to a lower index, hence the turned sign. Within
    // 0.5 of the centre the stick counts as released.
    const int direction = vertical > 0.5f ? -1 : vertical < -0.5f ? 1 : 0;
    // The first move comes at once; a held direction repeats.
    if (direction != heldDirection_) {
        heldDirection_ = direction;
        repeat_ = 0;
        if (direction != 0) moveCursor(direction);
        return;
    }
    if (direction == 0) return;
    // Steps of 0.06 seconds repeat the move on the fourth one, at 0.24. The timer restarts from
    // zero, so the excess is not carried over.
    repeat_ += engine_.clock().deltaTime();
    if (repeat_ >= repeatSeconds) {
        repeat_ = 0;
        moveCursor(direction);
    }
}

// Another type only logs a warning, and pictures are offered all the same. The permission is
// checked before Show, so a denied request leaves an open dialog alone.
PermissionResult DesktopGalleryPicker::GetImageFromGallery(Callback callback, std::string_view title,
                                                           std::string_view type) {
    if (type != "image/*") log::warning("The gallery shows pictures only, not \"{}\"", type);
    FileChooser chooser(home_);
    const PermissionResult permission = chooser.permission();
    if (permission != PermissionResult::Granted) return permission;
    // Both outcomes need the same callback, so the two lambdas share it; the dialog runs at most
    // one of them.
    auto shared = std::make_shared<Callback>(std::move(callback));
    dialog_.Show(
        std::string(title), std::move(chooser), [shared](const fs::path& file) { (*shared)(file); },
        [shared] { (*shared)(std::nullopt); });
    return permission;
}

void installDesktopPickers(Engine& engine, fs::path home) {
    // The dialog comes first because the gallery keeps a reference to it.
    auto& dialog = FileBrowserDialog::install(engine);
    engine.provide<GalleryPicker>(std::make_shared<DesktopGalleryPicker>(dialog, std::move(home)));
}

}  // namespace felumora::picker
