#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/script/value.h"

namespace felumora {

class Object;

/// Told of every write of a variable, also when the value stays the same.
using VariableWatch = std::function<void(const Value& value)>;

/// One named value and the watchers of its changes.
class Variable {
public:
    Variable() = default;
    explicit Variable(Value value) : value_(value), initial_(std::move(value)) {}

    const Value& value() const { return value_; }
    void write(Value value);
    /// Declared again: the value and the value it starts from both become this one.
    void declareAgain(Value value);
    /// Back to the value it was declared with, as a fresh start finds it.
    void restart() { write(initial_); }
    /// Kept in the save. Locks, selections and other passing state are not.
    bool saved = false;
    /// Returns an id for `unwatch`.
    int watch(VariableWatch watch);
    void unwatch(int id);

private:
    Value value_, initial_;
    std::vector<std::pair<int, VariableWatch>> watchers_;
    int nextWatch_ = 1;
};

/// Where in a list an operation takes place.
enum class ListPosition { Index, First, Last, Previous, Current, Next, Random };

/// An ordered list of values of one kind, with a cursor. Insert and remove tell the watchers once per item.
class ListVariable {
public:
    explicit ListVariable(ValueKind kind = ValueKind::number) : kind_(kind) {}
    bool saved = false;

    ValueKind kind() const { return kind_; }
    int count() const { return static_cast<int>(items_.size()); }
    const std::vector<Value>& items() const { return items_; }
    int cursor() const { return cursor_; }

    /// The index that a position names, or -1 when it names none. `random` picks for Random.
    int resolve(ListPosition position, int index, const std::function<int(int)>& random = {}) const;
    std::optional<Value> get(ListPosition position, int index = 0, const std::function<int(int)>& random = {}) const;
    /// Last appends; an index past the end appends too.
    void Insert(Value value, ListPosition position, int index = 0);
    void RemoveAt(ListPosition position, int index = 0);
    /// Writes the entry at a position; false when it names none.
    bool set(ListPosition position, int index, Value value);
    /// Puts the cursor on the first entry equal to the value; false when there is none.
    bool SetCursor(const Value& value);
    void setCursorIndex(int index) { cursor_ = index; }
    /// Exchanges two entries without telling anyone, as a shuffle does; an index outside the list does nothing.
    void swapSilently(int a, int b);
    /// Empties the list at once, without telling anyone.
    void clearSilently() { items_.clear(), cursor_ = 0; }
    void clear();

    int watch(std::function<void()> watch);
    void unwatch(int id);

private:
    void changed();

    ValueKind kind_;
    std::vector<Value> items_;
    int cursor_ = 0;
    std::vector<std::pair<int, std::function<void()>>> watchers_;
    int nextWatch_ = 1;
};

/// The variables of one scene object, found by name.
class LocalVariables : public Component {
public:
    FELUMORA_COPYABLE(LocalVariables)

    Variable& declare(std::string name, Value initial);
    ListVariable& declareList(std::string name, ValueKind kind);
    Variable* find(std::string_view name);
    ListVariable* findList(std::string_view name);
    const std::map<std::string, Variable, std::less<>>& all() const { return values_; }
    const std::map<std::string, ListVariable, std::less<>>& allLists() const { return lists_; }

private:
    std::map<std::string, Variable, std::less<>> values_;
    std::map<std::string, ListVariable, std::less<>> lists_;
};

/// The game's variables: global ones, each object's own, and lists. Writing a variable that does not exist does
/// nothing; writing one that does always tells its watchers.
class VariableStore {
public:
    Variable& declare(std::string name, Value initial);
    ListVariable& declareList(std::string name, ValueKind kind);

    Variable* global(std::string_view name);
    ListVariable* list(std::string_view name);
    std::optional<Value> read(std::string_view name) const;
    bool write(std::string_view name, Value value);

    /// An object's own variable; with `searchChildren`, its children are searched too, depth first.
    static Variable* local(const Object& object, std::string_view name, bool searchChildren = false);
    static ListVariable* localList(const Object& object, std::string_view name, bool searchChildren = false);

    /// Every global back to its declared value and every list emptied: the store as a fresh start finds it.
    void restartAll();

    const std::map<std::string, Variable, std::less<>>& globals() const { return globals_; }
    const std::map<std::string, ListVariable, std::less<>>& lists() const { return lists_; }

private:
    std::map<std::string, Variable, std::less<>> globals_;
    std::map<std::string, ListVariable, std::less<>> lists_;
};

}  // namespace felumora
