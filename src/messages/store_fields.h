#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace felumora {

class Mymessage;

/// A field of the text store that the tables write: a single text or a list read by index.
struct StoreField {
    std::string_view name;
    std::string Mymessage::*single = nullptr;
    std::vector<std::string> Mymessage::*list = nullptr;
};

/// The field of that name, or nothing. The texts that the game writes itself, the same in every language (the
/// quit question, the default names, the locked row), are not among them.
const StoreField* findStoreField(std::string_view name);

/// Every field that the tables write, in the store's order.
const std::vector<StoreField>& storeFields();

}  // namespace felumora
