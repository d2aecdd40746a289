#include <fmt/core.h>

#include "common/log.h"
#include "common/numbers.h"
#include "common/text.h"
#include "diy/painter.h"
#include "field/player_movement.h"
#include "platform/device/clipboard.h"
#include "platform/engine/engine.h"
#include "platform/picker/file_browser.h"
#include "platform/render/texture.h"
#include "platform/services/pattern.h"

// The painter's whole-picture operations: clear and paste, loading a picture, and the shifts, mirrors and turns.

namespace felumora::diy {

namespace {

/// The first 1536 characters, or the whole text when it is shorter.
std::string head(std::string_view code) {
    return text::substring(code, 0, pictureLength);
}

/// A code's cells in the other order: the cell of pixel (x, y) moves from y*96 + x*6 to x*96 + y*6.
/// Reading a picture column by column and writing it row by row are the same exchange.
std::string transposed(std::string_view code) {
    std::string turned(code);
    for (int y = 0; y < pictureSide; ++y)
        for (int x = 0; x < pictureSide; ++x)
            turned.replace(cellStart(y, x), cellLength, code.substr(cellStart(x, y), cellLength));
    return turned;
}

/// The texture's picture with each row read from right to left.
std::string readMirroredRows(const render::Texture& texture, bool rightToLeft, bool topDown) {
    std::string code;
    code.reserve(pictureLength);
    for (int row = 0; row < pictureSide; ++row)
        for (int column = 0; column < pictureSide; ++column) {
            const Pixel p =
                texture.pixel(rightToLeft ? pictureSide - 1 - column : column, topDown ? pictureSide - 1 - row : row);
            code += fmt::format("{:02X}{:02X}{:02X}", p.r, p.g, p.b);
        }
    return code;
}

}  // namespace

void DIY_CardPainter::showPasteArmed(bool armed) {
    if (auto* icon = toolc_icon.get()) icon->sprite = armed ? toolp : toolc;
    CANP = armed;
    canPaste.Write(engine(), Value(armed));
}

bool DIY_CardPainter::isPicture(std::string_view text) const {
    return pattern::matchesWhole(text, myRegex).value_or(false);
}

std::string DIY_CardPainter::clipboardText() const {
    const auto* clipboard = engine().service<device::Clipboard>();
    return clipboard ? clipboard->read() : std::string();
}

void DIY_CardPainter::DiYTool_CanPcheck() {
    COPY = clipboardText();
    if (text::length(COPY) >= pictureLength) {
        COPYGO = head(COPY);
        if (isPicture(COPYGO) && COPYGO != head(ClearCode)) return showPasteArmed(true);
    }
    showPasteArmed(false);
}

void DIY_CardPainter::DiYTool_Clear() {
    const auto armed = canPaste.Read(engine());
    CANP = armed ? asBool(*armed) : CANP;
    theString = storedCode();
    freshTexture();
    COPY = clipboardText();
    const bool blank = text::length(theString) >= pictureLength && head(theString) == head(ClearCode);
    if (text::length(COPY) >= pictureLength) {
        COPYGO = head(COPY);
        if (isPicture(COPYGO) && CANP) {
            if (head(theString) != COPYGO) run(codeGOundo);
            if (tex) drawPicture(*tex, COPYGO);
            showPasteArmed(false);
            store(COPYGO);
            return;
        }
        if (!blank) resetPicture();
        return;
    }
    if (!blank)
        resetPicture();
    else if (IDcardiconDIY)
        DiYClear();
}

void DIY_CardPainter::resetPicture() {
    if (IDcardiconDIY)
        IDcardicon_back();
    else
        DiYClear();
}

void DIY_CardPainter::DiYClear() {
    run(codeGOundo);
    store(defaultClearCode);
    if (freshTexture()) {
        const Pixel clear = {static_cast<std::uint8_t>(roundToInt(clamp01(ClearColor.r) * 255)),
                             static_cast<std::uint8_t>(roundToInt(clamp01(ClearColor.g) * 255)),
                             static_cast<std::uint8_t>(roundToInt(clamp01(ClearColor.b) * 255)),
                             static_cast<std::uint8_t>(roundToInt(clamp01(ClearColor.a) * 255))};
        for (int y = 0; y < tex->height(); ++y)
            for (int x = 0; x < tex->width(); ++x) tex->setPixel(x, y, clear);
        tex->apply();
    }
    DiYTool_CanPcheck();
}

const std::string& DIY_CardPainter::presetIcon() const {
    // A look code without a preset of its own gets the blank picture rather than no picture at all.
    return validIndex(IDcardiconCodes, who) ? IDcardiconCodes[who] : defaultClearCode;
}

void DIY_CardPainter::IDcardicon_back() {
    COPYGO = presetIcon();
    if (head(storedCode()) != COPYGO) run(codeGOundo);
    if (freshTexture()) drawPicture(*tex, COPYGO);
    showPasteArmed(false);
    store(COPYGO);
}

void DIY_CardPainter::clearCODEcheck() {
    if (IDcardiconDIY) {
        const auto look = plm ? plm->WHO.Read(engine()) : std::nullopt;
        who = look ? toInt(asNumber(*look)) : 0;
        ClearCode = presetIcon();
    } else {
        ClearCode = defaultClearCode;
    }
}

void DIY_CardPainter::IDcardiconDIY_ON() {
    IDcardiconDIY = true;
    clearCODEcheck();
}

void DIY_CardPainter::IDcardiconDIY_OFF() {
    IDcardiconDIY = false;
    clearCODEcheck();
}

void DIY_CardPainter::CloseFileDialog() {
    if (auto* dialog = engine().service<picker::FileBrowserDialog>()) dialog->Hide(true);
}

void DIY_CardPainter::DiYTool_loadimg() {
    if (text::length(COPY) < pictureLength || !isPicture(COPY)) return;
    if (head(COPY) == storedCode()) return;
    COPYGO = head(COPY);
    freshTexture();
    run(codeGOundo);
    if (tex) drawPicture(*tex, COPYGO);
    store(COPYGO);
}

// ---- Shifts, mirrors and turns ----

void DIY_CardPainter::shift(int code) {
    if (!owns(PainterTool::move)) return;
    DIY_move = code;
    theString = storedCode();
    myCODE_moveGO.clear(), myCODE_moveNEW.clear(), myCODE_moveOLD.clear();
    myCODE_RGBcode.clear(), myCODE_HEXcode.clear();
    if (!freshTexture()) return;
    const bool vertical = code == 2 || code == 8;
    if (vertical) {
        // The code lists the rows from the bottom, so a whole row moves as 96 characters.
        if (text::length(theString) != pictureLength) return;
        myCODE_moveNEW = code == 2 ? text::substring(theString, rowLength) + text::substring(theString, 0, rowLength)
                                   : text::substring(theString, pictureLength - rowLength) +
                                         text::substring(theString, 0, pictureLength - rowLength);
    } else {
        // Read column by column, a whole column moves the same way.
        myCODE_moveOLD = transposed(readPicture(*tex).value_or(std::string()));
        if (text::length(myCODE_moveOLD) != pictureLength) return;
        myCODE_moveNEW = code == 4 ? myCODE_moveOLD.substr(rowLength) + myCODE_moveOLD.substr(0, rowLength)
                                   : myCODE_moveOLD.substr(pictureLength - rowLength) +
                                         myCODE_moveOLD.substr(0, pictureLength - rowLength);
    }
    myCODE_moveGO = vertical ? myCODE_moveNEW : transposed(myCODE_moveNEW);
    if (myCODE_moveGO == theString) return;
    run(codeGOundo);
    drawPicture(*tex, myCODE_moveGO);
    myCODE_RGBcode = readPicture(*tex).value_or(std::string());
    store(myCODE_RGBcode);
    tex->apply();
}

void DIY_CardPainter::mirror(int code) {
    if (!owns(PainterTool::rotate)) return;
    DIY_move = code;
    theString = storedCode();
    myCODE_moveGO.clear(), myCODE_moveNEW.clear(), myCODE_moveOLD.clear();
    myCODE_RGBcode.clear(), myCODE_HEXcode.clear();
    if (!freshTexture() || tex->width() < pictureSide || tex->height() < pictureSide) return;
    myCODE_HEXcode = readMirroredRows(*tex, code == 1 || code == 7, code == 3 || code == 5);
    if (code == 1 || code == 3) {
        if (myCODE_HEXcode == theString) return;
        run(codeGOundo);
        drawPicture(*tex, myCODE_HEXcode);
    } else {
        // A turn always counts as a change, even of a picture that a turn leaves as it was.
        run(codeGOundo);
        drawPicture(*tex, transposed(myCODE_HEXcode));
    }
    myCODE_RGBcode = readPicture(*tex).value_or(std::string());
    store(myCODE_RGBcode);
    tex->apply();
}

}  // namespace felumora::diy
