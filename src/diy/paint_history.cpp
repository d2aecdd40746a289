/*
 * Keeps picture codes in a bounded stack: Keep pushes the text of the painter's variable, and Undo
 * pops the newest back into that variable and redraws the canvas from it.
 */
#include "diy/paint_history.h"

#include "diy/painter.h"
#include "diy/picture_code.h"
#include "platform/engine/engine.h"

namespace felumora::diy {

void PaintHistory::awake() {
    method("Keep", [this] { Keep(); });
    method("Undo", [this] { Undo(); });
}

void PaintHistory::Keep() {
    const DIY_CardPainter* owner = painter.get();
    if (!owner || depth <= 0) return;
    const auto code = owner->myRGBcode.Read(engine());
    if (!code) return;
    kept_.push_back(asText(*code));
    while (static_cast<int>(kept_.size()) > depth) kept_.pop_front();
}

bool PaintHistory::Undo() {
    DIY_CardPainter* owner = painter.get();
    if (!owner || kept_.empty()) return false;
    // The text is moved out first, as pop_back destroys the element that held it.
    const std::string code = std::move(kept_.back());
    kept_.pop_back();
    owner->myRGBcode.Write(engine(), Value(code));
    if (Object* canvas = owner->go.get()) drawOnObject(*canvas, code);
    return true;
}

}  // namespace felumora::diy
