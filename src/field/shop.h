#pragma once

#include <optional>
#include <string>
#include <vector>

#include "field/player_movement.h"
#include "messages/line_text.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace felumora {

/// A touchable row of a shop panel. The row is the last digit of its object's name; the first tap on a row
/// selects it and a tap on the selected row confirms, as O does. The same component serves both shops: the
/// DIY marker being shown says which one is meant.
class SHOP : public Component {
public:
    PlayerMovement* plm = nullptr;
    Mymessage* mymsg = nullptr;

    void TouchSel_SHOP();
    /// Selects a row of the DIY-item shop and moves the row cursor onto this object (diy_shop.cpp).
    void TouchSel_SHOP_OK(int row);
    /// The on-screen next-page button of the DIY-item shop (diy_shop.cpp).
    void TouchSel_SHOP_change_page();

private:
    void touchItemRow(int row);
    bool browsing() const;
    void cursorOntoThisRow();
};

/// What both shops share: reading the counters, the window's idle line and the row cursor.
namespace shop {

inline constexpr int goods = 4;  // rows 0 to 3
inline constexpr int nextPageRow = 4;
inline constexpr int exitRow = 5;
inline constexpr float clockCap = 0.3f;  // the shared key-repeat clock stops counting here
inline constexpr float rowRepeat = 0.125f;
inline constexpr float quantityRepeat = 0.25f;
inline constexpr float quantityBlink = 0.225f;
inline constexpr float rowPause = 0.125f;  // the input lock after the cursor lands on a row
inline constexpr float thanksWait = 0.3f;  // the purchase waits this long on its thank-you line
inline constexpr float rowStep = 5.5f;     // local distance between two rows
inline constexpr float exitStep = 8.5f;    // from row 3 to the exit row

inline bool shown(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

inline void setShown(const ObjectRef& object, bool on) {
    if (object) object->setActive(on);
}

inline ObjectRef entry(const std::vector<ObjectRef>& objects, std::size_t index) {
    return index < objects.size() ? objects[index] : ObjectRef{};
}

inline float read(Engine& engine, const VariableRef& variable) {
    const auto value = variable.Read(engine);
    return value ? asNumber(*value) : 0;
}

inline float read(Engine& engine, const std::vector<VariableRef>& counts, std::size_t row) {
    return row < counts.size() ? read(engine, counts[row]) : 0;
}

inline void runOn(ActionList* list, const ObjectRef& target) {
    if (list) list->RunWithTarget(target);
}

inline bool locked(const PlayerMovement& player) {
    const auto value = player.Busy.Read(player.engine());
    return value && asBool(*value);
}

/// True when the message window holds exactly this line (as it shows it, with its line breaks).
inline bool windowShows(const PlayerMovement& player, const std::string& line) {
    const auto* text = player.message_TextOBJ.get();
    return text && !line.empty() && text->text == lines::withLineBreaks(line);
}

/// Puts a line in the window at once, without typing it.
inline void setWindow(PlayerMovement& player, const std::string& line) {
    if (auto* text = player.message_TextOBJ.get()) {
        text->text = lines::withLineBreaks(line);
        text->visibleCharacters.reset();
    }
}

/// The shop's idle line back in the window (only when another is there) and the next marker hidden.
inline void idleLine(PlayerMovement& player, const std::string& line) {
    if (!windowShows(player, line)) setWindow(player, line);
    setShown(player.messageiconOBJ, false);
}

inline void moveCursor(PlayerMovement& player, float dy) {
    if (auto* cursor = player.SHOP_SelOBJ.get()) cursor->local.position.y += dy;
}

inline void setCursor(PlayerMovement& player, float x, float y) {
    if (auto* cursor = player.SHOP_SelOBJ.get()) cursor->local.position = {x, y, cursor->local.position.z};
}

inline void setLabel(std::vector<ComponentRef<ui::Text>>& labels, std::size_t row, const std::string& text) {
    if (row < labels.size())
        if (auto* label = labels[row].get()) label->text = text;
}

inline std::string priceLabel(float amount) {
    return "K" + lines::plainNumber(amount);
}

inline void showPicture(Mymessage& store, const std::vector<SpriteRef>& pictures, std::size_t row) {
    if (auto* card = store.ItemCard.get()) card->sprite = row < pictures.size() ? pictures[row] : SpriteRef{};
}

inline void clearPicture(Mymessage& store) {
    if (auto* card = store.ItemCard.get()) card->sprite = {};
}

/// The quantity chosen on a row, or nothing for a row without one.
inline float* quantity(Mymessage& store, int row) {
    return row >= 0 && row < goods && static_cast<std::size_t>(row) < store.my_item_x.size()
               ? &store.my_item_x[static_cast<std::size_t>(row)]
               : nullptr;
}

inline float price(const Mymessage& store, int row) {
    return row >= 0 && static_cast<std::size_t>(row) < store.item_nedan.size()
               ? store.item_nedan[static_cast<std::size_t>(row)]
               : 0;
}

/// The quantity buttons of the DIY-item shop: +1 or -1 under the pad's sideways rules, without the clock
/// (diy_shop.cpp).
void diyQuantityButton(PlayerMovement& player, float direction);

/// The row digit at the end of an object's name.
inline std::optional<int> rowOf(const Object& object) {
    const std::string& name = object.name();
    if (name.empty() || name.back() < '0' || name.back() > '9') return std::nullopt;
    return name.back() - '0';
}

}  // namespace shop

}  // namespace felumora
