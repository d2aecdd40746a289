#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/picker/file_chooser.h"

namespace felumora {
class Engine;
}

namespace felumora::picker {

/// The in-game file chooser's window: a panel over the game, drawn with the interface widgets, that shows a
/// FileChooser's folder as rows. A row is taken with the pointer, or with the pad: up and down move the cursor, O
/// takes the row, triangle goes to the folder above or, at the home, cancels; the back key cancels. The game goes
/// on drawing and running while it is open; only what asks `isOpen` holds back.
class FileBrowserDialog {
public:
    /// Makes the engine's dialog, a service of the engine that reads the pad at every fixed step.
    static FileBrowserDialog& install(Engine& engine);
    explicit FileBrowserDialog(Engine& engine) : engine_(engine) {}
    ~FileBrowserDialog();
    FileBrowserDialog(const FileBrowserDialog&) = delete;
    FileBrowserDialog& operator=(const FileBrowserDialog&) = delete;

    using Chosen = std::function<void(const std::filesystem::path&)>;
    using Cancelled = std::function<void()>;
    /// Opens over the game with the chooser's folder. Whatever was open before is cancelled first.
    void Show(std::string title, FileChooser chooser, Chosen onChosen, Cancelled onCancel);
    /// Closes it; with `cancel` its cancel callback runs, as if the player had cancelled.
    void Hide(bool cancel);
    bool isOpen() const { return chooser_.has_value(); }

    /// What the window shows, for the pad and for a look in tests.
    const FileChooser* chooser() const { return chooser_ ? &*chooser_ : nullptr; }
    /// The first entry that the rows show.
    int scroll() const { return scroll_; }
    static constexpr int rowCount = 9;

    // The player's doings, as the pad and the rows call them.
    void moveCursor(int lines);
    void takeRow(int row);
    void confirm();
    void back();

    /// Reads the pad; the engine calls it after every fixed step.
    void step();

private:
    void build();
    void showRows();
    void clear();

    Engine& engine_;
    std::optional<FileChooser> chooser_;
    Chosen onChosen_;
    Cancelled onCancel_;
    std::string title_;
    ObjectRef root_;
    std::vector<ObjectRef> rows_;
    ObjectRef titleText_, folderText_;
    int scroll_ = 0;
    float repeat_ = 0;
    int heldDirection_ = 0;
};

/// Asks for one picture of the player's. A phone's gallery answers through the system; on a desktop the in-game
/// file chooser does. The callback hears the chosen file, or nothing when the player cancels; it is not called
/// when the permission is denied.
class GalleryPicker {
public:
    virtual ~GalleryPicker() = default;
    using Callback = std::function<void(std::optional<std::filesystem::path>)>;
    virtual PermissionResult GetImageFromGallery(Callback callback, std::string_view title, std::string_view type) = 0;
};

/// The desktop's gallery: the in-game file chooser over the player's home.
class DesktopGalleryPicker : public GalleryPicker {
public:
    DesktopGalleryPicker(FileBrowserDialog& dialog, std::filesystem::path home)
        : dialog_(dialog), home_(std::move(home)) {}
    PermissionResult GetImageFromGallery(Callback callback, std::string_view title, std::string_view type) override;

private:
    FileBrowserDialog& dialog_;
    std::filesystem::path home_;
};

/// Gives the engine the file dialog and a gallery over `home`.
void installDesktopPickers(Engine& engine, std::filesystem::path home);

}  // namespace felumora::picker
