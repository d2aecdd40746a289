/*
 * Turns the type stored in a pointer event into a call of the matching virtual handler.
 */
#include "platform/ui/pointer.h"

namespace felumora::ui {

// Does not ask receives() itself: a sender that wants the filter must call takes() first. A
// handler that is not overridden does nothing.
void PointerListener::hear(const PointerEvent& event) {
    switch (event.type) {
        case PointerEventType::enter:
            return onPointerEnter(event);
        case PointerEventType::exit:
            return onPointerExit(event);
        case PointerEventType::down:
            return onPointerDown(event);
        case PointerEventType::up:
            return onPointerUp(event);
        case PointerEventType::click:
            return onPointerClick(event);
        case PointerEventType::beginDrag:
            return onBeginDrag(event);
        case PointerEventType::drag:
            return onDrag(event);
        case PointerEventType::endDrag:
            return onEndDrag(event);
        case PointerEventType::drop:
            return onDrop(event);
    }
}

}  // namespace felumora::ui
