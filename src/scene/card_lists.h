#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/script/variables.h"

// The decks and the friends the player owns are number lists of card numbers; these read and write them whole.

namespace felumora::scene {

/// The card numbers a list holds, in order; none when there is no such list.
inline std::vector<int> readCards(Engine& engine, std::string_view list) {
    std::vector<int> cards;
    if (const ListVariable* held = engine.variables().list(list))
        for (const Value& entry : held->items()) cards.push_back(static_cast<int>(asNumber(entry)));
    return cards;
}

/// Replaces what a list holds by these card numbers; nothing happens when there is no such list.
inline void writeCards(Engine& engine, std::string_view list, const std::vector<int>& cards) {
    ListVariable* held = engine.variables().list(list);
    if (!held) return;
    held->clear();
    for (int card : cards) held->Insert(number(card), ListPosition::Last);
}

}  // namespace felumora::scene
