#pragma once

#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/handle.h"
#include "platform/script/value.h"
#include "platform/script/variables.h"

namespace felumora {

class Engine;

/// A reference, bound in scene data, to a global variable or to a local variable of the invoking object.
/// A read without an invoker addresses a global variable.
struct VariableRef {
    enum class Scope { Global, Local };
    Scope scope = Scope::Global;
    std::string name;
    bool searchChildren = false;

    static VariableRef global(std::string name) { return {Scope::Global, std::move(name)}; }
    static VariableRef local(std::string name) { return {Scope::Local, std::move(name)}; }

    Variable* find(Engine& engine, ObjectRef invoker) const;
    std::optional<Value> Read(Engine& engine, ObjectRef invoker = {}) const;
    /// Writes it when it exists; false when it does not.
    bool Write(Engine& engine, Value value, ObjectRef invoker = {}) const;
    const std::string& Name() const { return name; }
    bool bound() const { return !name.empty(); }
};

/// A reference to a list variable: global, or the invoking object's own.
struct ListVariableRef {
    VariableRef::Scope scope = VariableRef::Scope::Global;
    std::string name;
    bool searchChildren = false;

    static ListVariableRef global(std::string name) { return {VariableRef::Scope::Global, std::move(name)}; }
    static ListVariableRef local(std::string name) { return {VariableRef::Scope::Local, std::move(name)}; }

    ListVariable* find(Engine& engine, ObjectRef invoker = {}) const;
};

/// A list variable and the place in it where inserts go.
struct ListItemRef : ListVariableRef {
    ListPosition position = ListPosition::Last;
    int index = 0;
};

/// A value bound in scene data: a constant, or a read of a global, local or list variable.
/// A variable that does not exist reads as the constant.
template <class T>
struct ValueSource {
    enum class Mode { Constant, Global, Local, List };
    Mode mode = Mode::Constant;
    T constant{};
    std::string name;
    ListPosition position = ListPosition::Current;
    int index = 0;

    ValueSource() = default;
    ValueSource(T value) : constant(std::move(value)) {}
    static ValueSource global(std::string name) { return {Mode::Global, {}, std::move(name)}; }
    static ValueSource local(std::string name) { return {Mode::Local, {}, std::move(name)}; }
    static ValueSource list(std::string name, ListPosition position = ListPosition::Current, int index = 0) {
        return {Mode::List, {}, std::move(name), position, index};
    }

    std::optional<Value> raw(Engine& engine, ObjectRef invoker) const;
    T get(Engine& engine, ObjectRef invoker = {}) const;

private:
    ValueSource(Mode m, T c, std::string n, ListPosition p = ListPosition::Current, int i = 0)
        : mode(m), constant(std::move(c)), name(std::move(n)), position(p), index(i) {}
};

using NumberSource = ValueSource<float>;
using IntSource = ValueSource<int>;
using BoolSource = ValueSource<bool>;
using TextSource = ValueSource<std::string>;
using ObjectSource = ValueSource<ObjectRef>;
using ColorSource = ValueSource<Color>;
using Vector2Source = ValueSource<glm::vec2>;
using TextureSource = ValueSource<TextureRef>;

/// Which scene object an action works on.
struct TargetObject {
    enum class Mode { Player, Camera, Invoker, FixedObject, LocalVariable, ListVariable, GlobalVariable };
    Mode mode = Mode::FixedObject;
    ObjectRef object;
    std::string name;  // the variable, for the variable modes

    TargetObject() = default;
    TargetObject(ObjectRef fixed) : object(fixed) {}
    static TargetObject player() { return {Mode::Player}; }
    static TargetObject camera() { return {Mode::Camera}; }
    static TargetObject invoker() { return {Mode::Invoker}; }
    static TargetObject variable(Mode mode, std::string name) { return {mode, {}, std::move(name)}; }

    ObjectRef resolve(Engine& engine, ObjectRef invoker = {}) const;

private:
    TargetObject(Mode m, ObjectRef o = {}, std::string n = {}) : mode(m), object(o), name(std::move(n)) {}
};

/// Which place an action works at: a fixed point, or where an object stands and how it is turned.
struct TargetPoint {
    enum class Mode { Position, Player, Camera, Invoker, FixedObject, LocalVariable, GlobalVariable };
    Mode mode = Mode::Position;
    glm::vec3 position{0, 0, 0};
    ObjectRef object;
    std::string name;  // the variable, for the variable modes

    struct Place {
        glm::vec3 position{0, 0, 0};
        glm::quat rotation{1, 0, 0, 0};
    };

    static TargetPoint at(glm::vec3 point) { return {Mode::Position, point}; }
    static TargetPoint of(Mode mode, ObjectRef fixed = {}, std::string name = {}) {
        return {mode, {0, 0, 0}, fixed, std::move(name)};
    }

    /// A fixed point is unturned; an object's place is its world position and rotation. Nothing when the
    /// mode names an object that is not there.
    std::optional<Place> resolve(Engine& engine, ObjectRef invoker = {}) const;
};

}  // namespace felumora
