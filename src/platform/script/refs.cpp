/*
 * Turns references bound in scene data into live variables, values, objects and places at the
 * moment an action asks. VariableRef and ListVariableRef look a name up in the engine's variables
 * or on the invoker, and ValueSource reads by name and converts the result to its own type.
 * TargetObject picks a scene object by mode, and TargetPoint builds on it to get a position and
 * rotation. The references store nothing they find, so a later call looks it up afresh.
 */
#include "platform/script/refs.h"

#include "platform/engine/engine.h"

namespace felumora {

Variable* VariableRef::find(Engine& engine, ObjectRef invoker) const {
    if (scope == Scope::Local) {
        const Object* object = invoker.get();
        return object ? VariableStore::local(*object, name, searchChildren) : nullptr;
    }
    return engine.variables().global(name);
}

std::optional<Value> VariableRef::Read(Engine& engine, ObjectRef invoker) const {
    // A local reference read without an invoker falls back to the global variable of the same
    // name. Write has no such fallback and returns false in that case.
    const Variable* variable =
        invoker || scope == Scope::Global ? find(engine, invoker) : engine.variables().global(name);
    if (!variable) return std::nullopt;
    return variable->value();
}

bool VariableRef::Write(Engine& engine, Value value, ObjectRef invoker) const {
    Variable* variable = find(engine, invoker);
    if (!variable) return false;
    variable->write(std::move(value));
    return true;
}

ListVariable* ListVariableRef::find(Engine& engine, ObjectRef invoker) const {
    if (scope == VariableRef::Scope::Local) {
        const Object* object = invoker.get();
        return object ? VariableStore::localList(*object, name, searchChildren) : nullptr;
    }
    return engine.variables().list(name);
}

namespace {

// The last branch takes whatever type is left, so a new ValueSource type needs its own branch here
// as well as an instantiation below.
template <class T>
T convert(const Value& value) {
    if constexpr (std::is_same_v<T, float>)
        return asNumber(value);
    else if constexpr (std::is_same_v<T, int>)
        return asInt(value);
    else if constexpr (std::is_same_v<T, bool>)
        return asBool(value);
    else if constexpr (std::is_same_v<T, std::string>)
        return asText(value);
    else if constexpr (std::is_same_v<T, ObjectRef>)
        return asObject(value);
    else if constexpr (std::is_same_v<T, Color>)
        return asColor(value);
    else if constexpr (std::is_same_v<T, glm::vec2>)
        return asVector2(value);
    else
        return asTexture(value);
}

}  // namespace

template <class T>
std::optional<Value> ValueSource<T>::raw(Engine& engine, ObjectRef invoker) const {
    switch (mode) {
        case Mode::Constant:
            if constexpr (std::is_same_v<T, int>)
                return number(constant);
            else
                return Value(constant);
        case Mode::Global:
            return engine.variables().read(name);
        case Mode::Local:
            return VariableRef::local(name).Read(engine, invoker);
        case Mode::List: {
            // The list is looked up among the global ones, so the invoker has no effect in this
            // mode.
            const ListVariable* list = ListVariableRef::global(name).find(engine, invoker);
            if (!list) return std::nullopt;
            return list->get(position, index, [&](int n) { return engine.random().range(0, n); });
        }
    }
    return std::nullopt;
}

template <class T>
T ValueSource<T>::get(Engine& engine, ObjectRef invoker) const {
    const auto value = raw(engine, invoker);
    // The static factories leave the constant at its default, so an IntSource made by global()
    // gives 0 when the variable is missing.
    return value ? convert<T>(*value) : constant;
}

// The member templates are defined in this source file, so code elsewhere can link only against
// the types instantiated here.
template struct ValueSource<float>;
template struct ValueSource<int>;
template struct ValueSource<bool>;
template struct ValueSource<std::string>;
template struct ValueSource<ObjectRef>;
template struct ValueSource<Color>;
template struct ValueSource<glm::vec2>;
template struct ValueSource<TextureRef>;

ObjectRef TargetObject::resolve(Engine& engine, ObjectRef invoker) const {
    switch (mode) {
        case Mode::Player:
            return engine.scene().findWithTag("Player");
        case Mode::Camera:
            return engine.scene().findWithTag("MainCamera");
        case Mode::Invoker:
            return invoker;
        case Mode::FixedObject:
            return object;
        case Mode::LocalVariable:
            // Read's fallback applies here too: with no invoker, the name is looked up among the
            // global variables.
            return asObject(VariableRef::local(name).Read(engine, invoker).value_or(Value{}));
        case Mode::ListVariable: {
            const ListVariable* list = engine.variables().list(name);
            // Uses the list's current item; a missing list gives an empty ref.
            return list ? asObject(list->get(ListPosition::Current).value_or(Value{})) : ObjectRef{};
        }
        case Mode::GlobalVariable:
            return asObject(engine.variables().read(name).value_or(Value{}));
    }
    return {};
}

std::optional<TargetPoint::Place> TargetPoint::resolve(Engine& engine, ObjectRef invoker) const {
    using Kind = TargetObject::Mode;
    TargetObject which;
    switch (mode) {
        case Mode::Position:
            return Place{position};
        case Mode::Player:
            which = TargetObject::player();
            break;
        case Mode::Camera:
            which = TargetObject::camera();
            break;
        case Mode::Invoker:
            which = TargetObject::invoker();
            break;
        case Mode::FixedObject:
            which = TargetObject(object);
            break;
        case Mode::LocalVariable:
            which = TargetObject::variable(Kind::LocalVariable, name);
            break;
        case Mode::GlobalVariable:
            which = TargetObject::variable(Kind::GlobalVariable, name);
            break;
    }
    // The modes other than Position all meet here, so an empty reference from any of them becomes
    // no place rather than the origin.
    const ObjectRef found = which.resolve(engine, invoker);
    if (!found) return std::nullopt;
    return Place{found->position(), found->rotation()};
}

}  // namespace felumora
