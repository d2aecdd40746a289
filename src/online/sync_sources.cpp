/*
 * Turns changes of shared values into trigger firings for moves and objects that the other side
 * chose. Scene variables arrive through WatchedVariable, peer properties through the room's
 * listener calls. Each handler first refreshes its working values, then compares the sender with
 * the local side and fires only for the opposite one. Move codes from peer properties are also
 * stored in the room, from where update() fires them again while they wait.
 */
#include "online/sync_sources.h"

#include <algorithm>

#include "common/text.h"
#include "online/move_code.h"
#include "platform/engine/engine.h"

namespace felumora {

void WatchedVariable::watch(Engine& engine, const VariableRef& ref, ObjectRef owner, bool lists,
                            std::function<void()> changed, std::function<void()> listChanged) {
    // Ends an earlier watch first, since id_ has room for one registration only.
    stop();
    const bool local = ref.scope == VariableRef::Scope::Local;
    variable_ = ref.find(engine, local ? owner : ObjectRef{});
    // A plain variable wins over a list of the same name; the list is looked up only when this
    // search finds nothing.
    if (variable_) {
        id_ = variable_->watch([changed](const Value&) { changed(); });
        return;
    }
    if (!lists) return;
    const ListVariableRef listRef{ref.scope, ref.name, ref.searchChildren};
    list_ = listRef.find(engine, local ? owner : ObjectRef{});
    if (list_) id_ = list_->watch(std::move(listChanged));
}

void WatchedVariable::stop() {
    if (variable_) variable_->unwatch(id_);
    if (list_) list_->unwatch(id_);
    variable_ = nullptr;
    // Clearing both pointers lets stop() run again without unwatching twice.
    list_ = nullptr;
}

// ---- Move codes in a variable ----

void MyIgniterSync::start() {
    // The callback holds this, so the watch must end in onDestroy before the component is gone.
    watched_.watch(engine(), variable, objectRef(), false, [this] { changed(); });
}

void MyIgniterSync::changed() {
    getSynCODE =
        asNumber(variable.Read(engine(), variable.scope == VariableRef::Scope::Local ? objectRef() : ObjectRef{})
                     .value_or(Value{}));
    if (!isOL) return;
    // The other side's codes only: a peer never replays its own moves.
    const int sender = getSynCODE > 99999 && getSynCODE < 199999    ? 1
                       : getSynCODE > 199999 && getSynCODE < 299999 ? 2
                                                                    : 0;
    // Both bounds are exclusive: 100000 to 199998 is player 1's and 200000 to 299998 player 2's.
    // Code 150000 fires only where IMP2 is true, and a code outside both ranges has sender 0 and
    // fires nowhere.
    if ((sender == 1 && IMP2) || (sender == 2 && !IMP2)) Fire(objectRef());
}

// ---- Move codes in a peer property ----

void IgniterOnMyPlayerProperty::onEnable() {
    OnlineRoom* room = onlineRoom(engine());
    if (!room) return;
    client_ = &room->client();
    client_->registerListener(this);
}

void IgniterOnMyPlayerProperty::onDisable() {
    if (client_) client_->unregisterListener(this);
    client_ = nullptr;
}

void IgniterOnMyPlayerProperty::onPeerPropertiesChanged(const net::Peer& peer,
                                                        const std::vector<std::string>& changedKeys) {
    const auto carries = [&](const std::string& key) {
        return std::find(changedKeys.begin(), changedKeys.end(), key) != changedKeys.end();
    };
    if (carries("Ping")) return;
    const net::Peer* watched =
        targetPlayer.mode == TargetPeer::Mode::Invoker ? &peer : targetPlayer.resolve(engine(), objectRef());
    if (!watched) return;
    // The working value follows the watched peer even when the update came from another one; the
    // actor check below stops only the firing.
    getSynCODE = watched->readInt(mypropertyName, 0);
    OnlineRoom* room = onlineRoom(engine());
    ObjectRef invoker = room ? room->tagObject(watched->actor) : ObjectRef{};
    if (!invoker) invoker = objectRef();
    if (watched->actor != peer.actor) return;
    const std::string filter = property.get(engine(), objectRef());
    if (!carries(filter.empty() ? mypropertyName : filter)) return;
    if (!isOL || !room) return;
    const int sender = moves::senderOf(getSynCODE);
    if ((sender == 1 && IMP2) || (sender == 2 && !IMP2)) {
        // The code is stored before the firing, under the same key that update() looks up, so it
        // can still be found if the replay list is busy now.
        room->hear(mypropertyName, {peer.actor, getSynCODE, invoker});
        Fire(invoker);
    }
}

void IgniterOnMyPlayerProperty::update() {
    OnlineRoom* room = onlineRoom(engine());
    if (!room) return;
    if (!room->online()) {
        // Codes kept from a session that has ended must not fire in the next one.
        room->forgetHeard();
        return;
    }
    // A code that arrived while the replay list was still busy is handed over once the list is free.
    if (const auto* waiting = room->waiting(mypropertyName)) Fire(waiting->invoker);
}

// ---- String codes ----

ObjectRef namedByOtherSide(const std::string& code, bool localIsPlayer2, const std::vector<ObjectRef>& objects) {
    if (text::length(code) < 3) return {};
    const std::string side = text::substring(code, 0, 1);
    // On player 2's side "1Card7" is looked up as Card7, while "2Card7" is the side's own code and
    // gives nothing.
    if (side != (localIsPlayer2 ? "1" : "2")) return {};
    const std::string name = text::substring(code, 1);
    for (const ObjectRef& object : objects)
        if (object && object->name() == name) return object;
    return {};
}

namespace {

// Reads the watched text and splits it into the side digit and the name, as the working texts show them.
void readStringCode(Engine& engine, const VariableRef& variable, ObjectRef owner, std::string& code, std::string& side,
                    std::string& name) {
    const bool local = variable.scope == VariableRef::Scope::Local;
    code = asText(variable.Read(engine, local ? owner : ObjectRef{}).value_or(Value{}));
    // A short code leaves side and name as the previous code set them.
    if (text::length(code) < 3) return;
    side = text::substring(code, 0, 1);
    name = text::substring(code, 1);
}

}  // namespace

void MyIgniterString::start() {
    watched_.watch(
        engine(), variable, objectRef(), true, [this] { changed(); }, [this] { Fire(objectRef()); });
}

void MyIgniterString::changed() {
    readStringCode(engine(), variable, objectRef(), getCODE, WhoAction, objname);
    if (!isStart || !isOL) return;
    const ObjectRef named = namedByOtherSide(getCODE, IMP2, goOBJlist);
    if (!named) return;
    // Written before the firing, so that whatever the trigger starts can already read the object.
    goOBJ.Write(engine(), named);
    Fire(named);
}

void MyIgniterSyncVarChange::start() {
    watched_.watch(
        engine(), variable, objectRef(), true, [this] { changed(); }, [this] { Fire(objectRef()); });
}

void MyIgniterSyncVarChange::changed() {
    readStringCode(engine(), variable, objectRef(), getCODE, WhoAction, objname);
    if (!isOL) return;
    // WHOAMI takes the place that IMP2 has in MyIgniterString: true means the local side is player
    // 2.
    if (const ObjectRef named = namedByOtherSide(getCODE, WHOAMI, goOBJlist)) Fire(named);
}

}  // namespace felumora
