/*
 * Keeps named values and lists and tells their watchers of changes. A new value goes through
 * Variable::write and a change to a list's items through changed, and both call a copy of the
 * watchers. Reading, replacing and removing list items first turn a position into an index, which
 * may depend on the cursor kept in the list. Object and global lookups share findIn, where an
 * unknown name gives null.
 */
#include "platform/script/variables.h"

#include <algorithm>

#include "platform/engine/object.h"

namespace felumora {

void Variable::write(Value value) {
    value_ = std::move(value);
    // A watcher may add or remove watchers; it sees the value as written.
    const auto watchers = watchers_;
    // Equal values are announced too. A watcher removed during the round still gets its call, and
    // one that writes again makes the rest of the round see the newer value.
    for (const auto& [id, watch] : watchers) watch(value_);
}

void Variable::declareAgain(Value value) {
    // Copied first, because the write below moves the value away.
    initial_ = value;
    write(std::move(value));
}

int Variable::watch(VariableWatch watch) {
    watchers_.emplace_back(nextWatch_, std::move(watch));
    return nextWatch_++;
}

void Variable::unwatch(int id) {
    std::erase_if(watchers_, [&](const auto& entry) { return entry.first == id; });
}

// Gives an index into items_ or -1, so callers need just one test. With 3 items and the cursor at
// 2, Next asks for 3 and gives -1; nothing wraps round.
int ListVariable::resolve(ListPosition position, int index, const std::function<int(int)>& random) const {
    const int n = count();
    int at = -1;
    switch (position) {
        case ListPosition::Index:
            at = index;
            break;
        case ListPosition::First:
            at = 0;
            break;
        case ListPosition::Last:
            at = n - 1;
            break;
        case ListPosition::Previous:
            at = cursor_ - 1;
            break;
        case ListPosition::Current:
            at = cursor_;
            break;
        case ListPosition::Next:
            at = cursor_ + 1;
            break;
        case ListPosition::Random:
            // The empty list is handled before random(n) is called, so the generator is not asked
            // to choose from 0 items.
            at = n > 0 ? (random ? random(n) : 0) : -1;
            break;
    }
    return at >= 0 && at < n ? at : -1;
}

std::optional<Value> ListVariable::get(ListPosition position, int index, const std::function<int(int)>& random) const {
    const int at = resolve(position, index, random);
    if (at < 0) return std::nullopt;
    return items_[at];
}

void ListVariable::Insert(Value value, ListPosition position, int index) {
    int at = count();
    if (position != ListPosition::Last) {
        const int n = count();
        switch (position) {
            case ListPosition::First:
                at = 0;
                break;
            case ListPosition::Index:
                at = index;
                break;
            case ListPosition::Previous:
                at = cursor_;
                break;
            case ListPosition::Current:
                at = cursor_;
                break;
            case ListPosition::Next:
                at = cursor_ + 1;
                break;
            default:
                break;
        }
        // An insertion index may equal the count, unlike a reading index: with 3 items, 9 becomes
        // 3 and appends, and -1 becomes 0.
        at = std::clamp(at, 0, n);
    }
    items_.insert(items_.begin() + at, std::move(value));
    changed();
}

void ListVariable::RemoveAt(ListPosition position, int index) {
    const int at = resolve(position, index);
    if (at < 0) return;
    items_.erase(items_.begin() + at);
    // Keeps the cursor on its item when an earlier one goes: cursor 3, remove 1, cursor 2. When
    // the last item goes from under the cursor it steps back, and 0 is the floor for an emptied
    // list.
    if (cursor_ > at || cursor_ >= count()) cursor_ = std::max(0, cursor_ - 1);
    changed();
}

bool ListVariable::set(ListPosition position, int index, Value value) {
    const int at = resolve(position, index);
    if (at < 0) return false;
    items_[at] = std::move(value);
    changed();
    return true;
}

bool ListVariable::SetCursor(const Value& value) {
    // Variants are equal only when the kind matches as well, so the number 1 does not find true.
    // Of equal items the first is taken.
    const auto found = std::find(items_.begin(), items_.end(), value);
    if (found == items_.end()) return false;
    cursor_ = static_cast<int>(found - items_.begin());
    return true;
}

void ListVariable::swapSilently(int a, int b) {
    if (validIndex(items_, a) && validIndex(items_, b)) std::swap(items_[a], items_[b]);
}

// Each removal calls the watchers, so 3 items make three rounds, and a watcher must not refill the
// list or the loop goes on.
void ListVariable::clear() {
    while (!items_.empty()) RemoveAt(ListPosition::Last);
}

int ListVariable::watch(std::function<void()> watch) {
    watchers_.emplace_back(nextWatch_, std::move(watch));
    return nextWatch_++;
}

void ListVariable::unwatch(int id) {
    std::erase_if(watchers_, [&](const auto& entry) { return entry.first == id; });
}

void ListVariable::changed() {
    const auto watchers = watchers_;
    for (const auto& [id, watch] : watchers) watch();
}

namespace {

// The object's variables and the global ones are kept alike: by name, each declared once.
template <class Map>
Variable& declareIn(Map& values, std::string name, Value initial) {
    // initial is copied here, not moved, since declareAgain needs it when the name exists.
    auto [at, made] = values.try_emplace(std::move(name), initial);
    if (!made) at->second.declareAgain(std::move(initial));
    return at->second;
}

template <class Map>
auto* findIn(Map& entries, std::string_view name) {
    auto at = entries.find(name);
    return at == entries.end() ? nullptr : &at->second;
}

}  // namespace

Variable& LocalVariables::declare(std::string name, Value initial) {
    return declareIn(values_, std::move(name), std::move(initial));
}

// Declaring a known list returns it with its items and its first kind, whereas declare writes the
// initial value again.
ListVariable& LocalVariables::declareList(std::string name, ValueKind kind) {
    return lists_.try_emplace(std::move(name), kind).first->second;
}

Variable* LocalVariables::find(std::string_view name) {
    return findIn(values_, name);
}

ListVariable* LocalVariables::findList(std::string_view name) {
    return findIn(lists_, name);
}

Variable& VariableStore::declare(std::string name, Value initial) {
    return declareIn(globals_, std::move(name), std::move(initial));
}

// Declarations stay; lists are emptied through clear, so their watchers hear of it.
void VariableStore::restartAll() {
    for (auto& [name, variable] : globals_) variable.restart();
    for (auto& [name, list] : lists_) list.clear();
}

ListVariable& VariableStore::declareList(std::string name, ValueKind kind) {
    return lists_.try_emplace(std::move(name), kind).first->second;
}

Variable* VariableStore::global(std::string_view name) {
    return findIn(globals_, name);
}

ListVariable* VariableStore::list(std::string_view name) {
    return findIn(lists_, name);
}

std::optional<Value> VariableStore::read(std::string_view name) const {
    auto at = globals_.find(name);
    if (at == globals_.end()) return std::nullopt;
    return at->second.value();
}

bool VariableStore::write(std::string_view name, Value value) {
    auto* variable = global(name);
    if (!variable) return false;
    variable->write(std::move(value));
    return true;
}

namespace {

// Searches depth first, the object's own components before its children. The first child's whole
// subtree comes before the second child, so a deep match there wins over a shallow one later.
template <class Found, class Look>
Found* searchObject(const Object& object, bool searchChildren, Look&& look) {
    for (auto* locals : object.getAll<LocalVariables>())
        if (auto* found = look(*locals)) return found;
    if (!searchChildren) return nullptr;
    for (const auto& child : object.children())
        if (const Object* below = child.get())
            if (auto* found = searchObject<Found>(*below, true, look)) return found;
    return nullptr;
}

}  // namespace

Variable* VariableStore::local(const Object& object, std::string_view name, bool searchChildren) {
    return searchObject<Variable>(object, searchChildren, [&](LocalVariables& locals) { return locals.find(name); });
}

ListVariable* VariableStore::localList(const Object& object, std::string_view name, bool searchChildren) {
    return searchObject<ListVariable>(object, searchChildren,
                                      [&](LocalVariables& locals) { return locals.findList(name); });
}

}  // namespace felumora
