#pragma once

#include <deque>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/lookup.h"

namespace felumora::diy {

class DIY_CardPainter;

/// The painter's undo: the pictures it had before its last changes, newest last. The painter's undo lists keep
/// the picture (`Keep`, run while the variable still holds the picture before the change); the undo button
/// steps back one change at a time, as far back as `depth` changes.
class PaintHistory : public Component {
public:
    FELUMORA_COPYABLE(PaintHistory)

    ComponentRef<DIY_CardPainter> painter;
    int depth = 64;

    /// Keeps the painter's current picture as the newest step; the oldest goes once `depth` are kept.
    void Keep();
    /// Puts the newest kept picture back into the painter's variable and onto its canvas. False when there is
    /// nothing to go back to.
    bool Undo();
    void Forget() { kept_.clear(); }
    int steps() const { return static_cast<int>(kept_.size()); }

    void awake() override;

private:
    std::deque<std::string> kept_;
};

}  // namespace felumora::diy
