#include "scene/town_rosters.h"

#include <fmt/format.h>
#include <algorithm>
#include <iterator>
#include <string>

#include "common/files.h"
#include "common/log.h"
#include "field/cat_walker.h"
#include "field/map_view.h"
#include "field/npc_manager.h"
#include "field/npc_walker.h"
#include "field/player_movement.h"
#include "field/town_objects.h"
#include "platform/animation/animator.h"
#include "platform/animation/loader.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/physics/colliders2d.h"
#include "platform/physics/rigidbody2d.h"
#include "scene/town.h"
#include "story/game_button_event.h"

namespace felumora::scene {

namespace {

using R = Roster;

// Who stands where. Voices: 0 the men, 2 the women and girls, 3 the children, 4 the old folk, 5 the cats and
// the mascots, who blip only between words.
constexpr RosterSlot table_[] = {
    // The people who battle, by slot.
    {R::battle, 2, "battle02", "iriko_hideout", "holder", "", 2, Stand::still},   // Kunoichi Iriko, a badge
    {R::battle, 3, "battle03", "shrine", "battle03", "", 5, Stand::still},        // Komainu, a badge
    {R::battle, 4, "battle04", "katsuo_home", "holder", "", 3, Stand::still},     // InactiveBoy Katsuo, a badge
    {R::battle, 5, "battle05", "chidai_home", "holder", "", 0, Stand::still},     // Brawler Chidai, a badge
    {R::battle, 6, "battle06", "hotate_home", "holder", "", 0, Stand::still},     // Blubberer Hotate, a badge
    {R::battle, 7, "battle07", "sawara_home", "holder", "", 5, Stand::still},     // the mascot, later Sawara, a badge
    {R::battle, 8, "battle08", "streets", "battle08", "", 2, Stand::still},       // Iriko again, by her alley
    {R::battle, 9, "battle09", "restaurant", "holder", "8", 2, Stand::still},     // Sayori at her counter, a badge
    {R::battle, 10, "battle10", "ymca_hall3", "holder", "8", 0, Stand::still},    // Psychic Capelin, the third hall
    {R::battle, 11, "battle11", "ymca_hall2", "holder", "8", 2, Stand::still},    // Witch Uni, the second hall
    {R::battle, 12, "battle12", "park", "battle12", "", 0, Stand::walks},         // Abara or Peanut, the friend sticker
    {R::battle, 13, "battle13", "garage", "holder", "", 0, Stand::still},         // Mechanic Wakame, a skill
    {R::battle, 14, "battle14", "park", "battle14", "", 0, Stand::still},         // Street Musician, a skill
    {R::battle, 15, "battle15", "streets", "battle15", "", 3, Stand::walks},      // TigerHat Kid
    {R::battle, 16, "battle16", "game_centre", "battle16", "", 0, Stand::still},  // Cardsharp Mebaru, a skill
    {R::battle, 17, "battle17", "riverside", "battle17", "", 2, Stand::walks},    // Surume, the type stickers
    {R::battle, 18, "battle18", "shrine", "battle18", "", 2, Stand::still},       // ShrineMaiden Ayu, a badge
    {R::battle, 19, "battle19", "unagi_hideout", "holder", "", 0, Stand::still},  // Burglar Unagi, a skill
    {R::battle, 20, "battle20", "ymca_hall4", "holder", "8", 4, Stand::still},  // TenguMasked Grandpa, the fourth hall
    {R::battle, 21, "battle21", "ymca_hall1", "holder", "8", 0, Stand::still},  // Captain Kanpachi, the first hall
    {R::battle, 22, "battle22", "ymca_champion", "holder", "8", 0, Stand::still},  // Champion Gen
    {R::battle, 23, "battle23", "ymca_champion", "holder", "8", 2, Stand::still},  // Champion Mii
    {R::battle, 24, "battle24", "streets", "battle24", "", 0, Stand::still},       // Wakame outside the garage
    {R::battle, 25, "battle25", "streets", "battle25", "", 0, Stand::walks},       // Salaryman
    {R::battle, 26, "battle26", "streets", "battle26", "", 3, Stand::walks},       // Success Kid
    {R::battle, 27, "battle27", "streets", "battle27", "", 5, Stand::walks},       // Plain Mascot
    {R::battle, 28, "battle28", "streets", "battle28", "", 2, Stand::walks},       // YellingWomen
    {R::battle, 29, "battle29", "streets", "battle29", "", 0, Stand::walks},       // MohawkDude
    {R::battle, 31, "battle31", "riverside", "battle31", "", 0, Stand::still},     // Doomer
    {R::battle, 32, "battle32", "streets", "battle32", "", 2, Stand::walks},       // TradGirl
    {R::battle, 33, "battle33", "game_centre", "battle33", "", 2, Stand::walks},   // ChubbyGirl
    {R::battle, 34, "battle34", "atelier", "painter", "", 0, Stand::still},        // Painter, the DIY studio
    {R::battle, 35, "battle35", "forest", "battle35", "", 2, Stand::still},        // DoomerGirl
    {R::battle, 36, "battle36", "streets", "battle36", "", 3, Stand::still},       // Gen, the rival of a girl
    {R::battle, 37, "battle37", "streets", "battle37", "", 3, Stand::still},       // Mii, the rival of a boy
    {R::battle, 38, "battle38", "shrine", "battle38", "", 2, Stand::walks},        // SailorSuit Girl
    {R::battle, 39, "battle39", "laboratory", "professor", "", 4, Stand::still},   // Dr. Okuchi, the training
    {R::battle, 40, "battle40", "riverside", "battle40", "", 0, Stand::walks},     // Pilot Tobiuo
    // Those who only talk, by slot; some are things of the house.
    {R::talk, 0, "talk00", "home", "bed", "8", 0, Stand::thing},
    // CandyStore Grandma keeps the item shop and battles as opponent 30; beating her opens the order service.
    {R::talk, 1, "battle30", "candy_store", "keeper", "*", 4, Stand::still},
    {R::talk, 2, "talk02", "home", "table", "", 0, Stand::thing},
    {R::talk, 3, "talk03", "home", "wardrobe", "8", 0, Stand::thing},
    {R::talk, 4, "talk04", "home", "tv", "8", 0, Stand::thing},         // skips the title
    {R::talk, 5, "talk05", "home", "workbench", "8", 0, Stand::thing},  // the Mecha forms
    {R::talk, 6, "talk06", "streets", "talk06", "", 3, Stand::walks},   // the wrench-sign hint
    {R::talk, 7, "talk07", "restaurant", "guest", "", 2, Stand::still},
    {R::talk, 8, "talk08", "ymca_monitor", "screen", "8", 0, Stand::thing},
    {R::talk, 9, "talk09", "chidai_home", "notes", "8", 0, Stand::thing},
    {R::talk, 10, "talk10", "home", "mum", "", 2, Stand::still},               // deletes the saved game
    {R::talk, 11, "talk11", "ymca_lobby", "gatekeeper", "", 0, Stand::still},  // the elite-four gate
    {R::talk, 12, "talk12", "streets", "talk12", "", 2, Stand::still},         // the maid at the YMCA gate
    {R::talk, 13, "talk13", "streets", "talk13", "", 0, Stand::walks},
    {R::talk, 14, "talk14", "park", "talk14", "", 4, Stand::walks},
    {R::talk, 15, "talk15", "streets", "talk15", "", 2, Stand::walks},
    {R::talk, 16, "talk16", "forest", "talk16", "", 5, Stand::still},              // the time-slip cat
    {R::talk, 17, "talk17", "streets", "talk17", "", 3, Stand::still},             // moves once skill D is found
    {R::talk, 18, "talk18", "ymca_lobby", "event_phone", "8", 0, Stand::thing},    // the retro phone
    {R::talk, 19, "talk19", "ymca_lobby", "ticket_seller", "8", 2, Stand::still},  // the ticket and the money
    {R::talk, 20, "talk20", "ymca_monitor", "president", "", 0, Stand::still},     // the YMCA's president
    {R::talk, 21, "talk21", "laboratory", "assistant", "", 0, Stand::still},
    {R::talk, 22, "talk22", "forest", "talk22", "", 5, Stand::still},  // the keeper's cat
    // The cats that talk.
    {R::townCat, 0, "cat105", "streets", "town_cat_0", "", 5, Stand::still},
    {R::townCat, 1, "cat111", "streets", "town_cat_1", "", 5, Stand::still},
    {R::townCat, 2, "cat109", "park", "town_cat_2", "", 5, Stand::still},
    {R::townCat, 3, "cat114", "shrine", "town_cat_3", "", 5, Stand::still},
    {R::townCat, 4, "cat102", "game_centre", "town_cat_4", "", 5, Stand::still},
    // The things that answer the confirm button, by their event slot, whose line has the same number: the signs
    // of the grounds and the streets are placed with the town's signposts.
    {R::event, 2, "well", "shrine", "event_well", "", 0, Stand::still},               // the wish plates
    {R::event, 4, "ranking", "streets", "event_ranking", "8", 0, Stand::still},       // the ranking machine
    {R::event, 9, "parcel", "home", "event_parcel", "", 0, Stand::still},             // the parcel from home
    {R::event, 10, "restart", "home", "event_restart", "8", 0, Stand::still},         // back to the title
    {R::event, 11, "machine", "laboratory", "event_machine", "8", 0, Stand::still},   // a note on the Dream skill
    {R::event, 12, "arcade", "game_centre", "event_arcade", "8", 0, Stand::still},    // a Mecha poster
    {R::event, 13, "paintings", "atelier", "event_paintings", "8", 0, Stand::still},  // a note on the pieces
    {R::event, 14, "bench", "garage", "event_bench", "8", 0, Stand::still},           // a Mecha manual
    {R::event, 15, "menu", "restaurant", "event_menu", "8", 0, Stand::still},         // the television
    {R::event, 17, "pond", "park", "event_pond", "", 0, Stand::still},
    // The stone cats in front of the halls.
    {R::statue, 0, "statue0", "ymca_lobby", "statue_0", "", 0, Stand::still},
    {R::statue, 1, "statue1", "ymca_lobby", "statue_1", "", 0, Stand::still},
    {R::statue, 2, "statue2", "ymca_lobby", "statue_2", "", 0, Stand::still},
    // The torn sticker pieces.
    {R::pickup, 0, "piece0", "park", "pickup_0", "", 0, Stand::still},
    {R::pickup, 1, "piece1", "shrine", "pickup_1", "", 0, Stand::still},
    {R::pickup, 2, "piece2", "forest", "pickup_2", "", 0, Stand::still},
    {R::pickup, 3, "piece3", "riverside", "pickup_3", "", 0, Stand::still},
};

// The badge holders, then the skill and other givers, in the order of their reward previews.
constexpr int badgeGivers[] = {9, 5, 7, 6, 4, 2, 18, 3, 8};
constexpr int skillGivers[] = {14, 19, 13, 16, 12, 17, 24, 31, 33, 35};

// The townspeople who come and go: hidden at the start, the town shows them at its spawn points in turn.
// Iriko out in the streets (8) is the same Iriko who is then not at home (2).
constexpr int rotating[] = {8, 15, 17, 25, 26, 27, 28, 29, 38};

// The bubbles of these sit at heights of their own, in the order the bubbles know them: the tall ones first,
// then the small time-slip cat, and the rest who stand on a step or behind a counter.
constexpr struct {
    Roster roster;
    int slot;
} tallBubbles[] = {{R::battle, 20}, {R::battle, 21}, {R::battle, 39}, {R::talk, 16},   {R::battle, 10},
                   {R::battle, 11}, {R::talk, 22},   {R::battle, 22}, {R::battle, 23}, {R::battle, 30},
                   {R::battle, 34}, {R::battle, 9},  {R::talk, 19}};

bool rotates(const RosterSlot& entry) {
    return entry.roster == R::battle && std::ranges::find(rotating, entry.slot) != std::end(rotating);
}

bool inRoster(Roster roster) {
    return roster == R::battle || roster == R::talk || roster == R::townCat;
}

bool isPerson(const RosterSlot& entry) {
    return inRoster(entry.roster) && entry.stand != Stand::thing;
}

void applyFacing(NPCnearPlayer& near, const char* facing) {
    const std::string rule = facing;
    // "*": near from every side, the side kept for the talk to choose by.
    if (rule == "*") {
        near.CANNOTd = near.only = true;
        return;
    }
    if (rule == "8")
        near.only8 = true;
    else if (rule.size() == 2 && rule[0] == '=') {
        near.only = true;
        near.CANNOTdCODE = rule.substr(1);
    } else if (rule.size() == 2 && rule[0] == '!') {
        near.CANNOTd = true;
        near.CANNOTdCODE = rule.substr(1);
    }
}

/// The trigger around a thing or a person that makes it the near one when the player's front probe comes into
/// it from a side that its facing rule allows.
void addNearTrigger(Engine& engine, Object& thing, glm::vec2 size, NPCmanager& manager, const char* facing) {
    Object& near = engine.scene().create("near", thing.ref());
    auto& area = near.add<BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    auto& talk = near.add<NPCnearPlayer>();
    talk.npcm = &manager;
    applyFacing(talk, facing);
}

struct Placer {
    Engine& engine;
    Town& town;
    NPCmanager& manager;
    const SpriteLibrary& sprites;
    Controllers people, cats;

    ObjectRef place(const RosterSlot& entry) {
        const Place* where = town.find(entry.place);
        const assets::MapMarker* post = where ? where->map.marker(entry.marker) : nullptr;
        if (!post) {
            log::warning("{}: no post \"{}\" in \"{}\"", entry.id, entry.marker, entry.place);
            return {};
        }
        Object& object = engine.scene().create(entry.id, where->root);
        const glm::vec2 at = where->spot(*post);
        const bool person = isPerson(entry);
        object.setPosition({at.x, person ? at.y - 0.3f : at.y, 0});
        if (person)
            dress(object, entry);
        else if (entry.roster == R::statue)
            object.add<SpriteRenderer>(sprites.find("scenery/statue")).sortingLayer = 1;
        else if (entry.roster == R::event && std::string_view(entry.id) == "parcel")
            // The parcel goes once it is opened, so it is drawn by its object rather than by the map.
            object.add<SpriteRenderer>(sprites.find("scenery/parcel")).sortingLayer = 1;
        if (entry.roster != R::pickup) object.add<BoxCollider2D>().size = {0.6f, 0.4f};
        const bool thing = entry.roster == R::event || entry.roster == R::pickup;
        addNearTrigger(engine, object, thing ? glm::vec2(1.4f, 1.4f) : glm::vec2(1.2f, 1.2f), manager, entry.facing);
        return object.ref();
    }

    /// The few cells around its post that a wandering person keeps to, so that it stays where people look
    /// for it and out of the doorways.
    BoxCollider2D& beat(Object& person) {
        Object& area = engine.scene().create(person.name() + "_beat", person.parent());
        area.setLayer(zoneLayer);
        area.setPosition(person.position());
        auto& box = area.add<BoxCollider2D>();
        box.size = {5, 3};
        box.isTrigger = true;
        return box;
    }

    void dress(Object& object, const RosterSlot& entry) {
        const bool cat = entry.roster == R::townCat;
        // The cats' pictures go by their coat, the people's by their id.
        const std::string still = (cat ? std::string() : std::string("people/")) + entry.id + "/stand_D";
        auto& picture = object.add<SpriteRenderer>(sprites.find(still));
        picture.sortingLayer = static_cast<int>(PlaceLayer::standing);
        // A walker's body is pushed along by its steps and stopped by walls; one who stands still is a post.
        auto& body = object.add<Rigidbody2D>(entry.stand == Stand::walks ? BodyType::dynamic : BodyType::fixed);
        body.setFreezeRotation(true);
        Animator* animator = nullptr;
        const auto& family = cat ? cats : people;
        if (auto found = family.find(entry.id); found != family.end()) animator = &object.add<Animator>(found->second);
        auto& walker = object.add<NPC>();
        walker.isMoveNPC = entry.stand == Stand::walks;
        walker.npcm = &manager;
        walker.anim = animator;
        walker.NPCrb = &body;
        walker.mySprite = &picture;
        walker.Player = town.player;
        // The town moves the ones who come and go to its spawn points, away from any beat.
        if (entry.stand == Stand::walks && !rotates(entry)) walker.bounds = &beat(object);
        if (entry.roster == R::battle) {
            auto& sight = object.add<NPCRay>();
            sight.plym = manager.plym;
            sight.npc = &walker;
            sight.Player = town.player;
            sight.NPCobj = object.ref();
        }
    }
};

void putInSlot(std::vector<ObjectRef>& roster, int slot, ObjectRef object) {
    if (int(roster.size()) <= slot) roster.resize(slot + 1);
    roster[slot] = object;
}

void addVoice(NPCmanager& manager, int voice, ObjectRef object) {
    switch (voice) {
        case 2:
            manager.msgsound_2.push_back(object);
            break;
        case 3:
            manager.msgsound_3.push_back(object);
            break;
        case 4:
            manager.msgsound_4.push_back(object);
            break;
        case 5:
            manager.msgsound_5.push_back(object);
            break;
        default:
            manager.msgsound_0.push_back(object);
            break;
    }
}

/// An empty object on a marker: a spawn point or the parent of a map area.
ObjectRef point(Engine& engine, const Town& town, const char* placeName, const char* marker) {
    const Place* place = town.find(placeName);
    const assets::MapMarker* spot = place ? place->map.marker(marker) : nullptr;
    if (!spot) return {};
    Object& object = engine.scene().create(std::string(placeName) + "/" + marker, place->root);
    const glm::vec2 at = place->spot(*spot);
    object.setPosition({at.x, at.y, 0});
    return object.ref();
}

void fillPoints(Engine& engine, const Town& town, NPCmanager& manager) {
    for (int i = 0; i < 8; ++i) {
        manager.NPCXYZobj.push_back(point(engine, town, "streets", ("npc_point_" + std::to_string(i)).c_str()));
        manager.MakeXYZobj.push_back(point(engine, town, "streets", ("cat_point_" + std::to_string(i)).c_str()));
    }
    for (const char* outside : {"park", "shrine", "forest", "game_centre", "riverside"})
        manager.MakeXYZobj.push_back(point(engine, town, outside, "cat_point"));
    manager.setxyz_park = point(engine, town, "park", "fixed_point");
    // The skill-D teacher's post in the streets, and the one at the shrine where he waits once he has taught it;
    // people stand a little below the middle of their cells.
    manager.teacherBefore = point(engine, town, "streets", "talk17");
    manager.teacherAfter = point(engine, town, "shrine", "teacher_after");
    for (ObjectRef post : {manager.teacherBefore, manager.teacherAfter})
        if (Object* spot = post.get()) spot->setPosition(spot->position() - glm::vec3(0, 0.3f, 0));
    manager.setxyz_TORA = point(engine, town, "forest", "fixed_point");
    manager.setxyz_gc = point(engine, town, "game_centre", "fixed_point");
    manager.BIGFATnekoXYZ = point(engine, town, "forest", "big_cat");
    manager.NINnekoXYZ = point(engine, town, "shrine", "fixed_point");
    manager.STRWneko_GO_XYZ = point(engine, town, "riverside", "fixed_point");
    manager.ESPWneko_GO_XYZ = point(engine, town, "park", "cat_point");
    manager.hideMAPneko = {point(engine, town, "forest", "only_one_0"), point(engine, town, "riverside", "only_one_1"),
                           point(engine, town, "shrine", "only_one_2")};
    // The map areas: 1 is the YMCA's gate, where the maid waits, and 9 the lobby, where she goes during her
    // event; both are placed so that her offsets from them land on her posts.
    const Place& streets = town.places.front();
    for (int i = 0; i < 10; ++i) {
        Object& area =
            engine.scene().create("area" + std::to_string(i), i == 9 ? town.find("ymca_lobby")->root : streets.root);
        area.setPosition({streets.origin.x + 28, streets.origin.y + 25, 0});
        manager.mapobjs.push_back(area.ref());
    }
    if (const auto* maid = streets.map.marker("talk12")) {
        const glm::vec2 at = streets.spot(*maid) - glm::vec2(6.211f, 0.668f + 0.3f);
        manager.mapobjs[1]->setPosition({at.x, at.y, 0});
    }
    if (const Place* lobby = town.find("ymca_lobby"); lobby && lobby->map.marker("area")) {
        const glm::vec2 at = lobby->spot(*lobby->map.marker("area")) + glm::vec2(2.5f, 2.1f - 0.3f);
        manager.mapobjs[9]->setPosition({at.x, at.y, 0});
    }
}

/// The five pairs of props that swap while their owners are out: what they leave at home, and what shows
/// that they are gone. The first owner leaves nothing to show.
void fillProps(Engine& engine, const Town& town, NPCmanager& manager, const SpriteLibrary& sprites) {
    const Place& streets = town.places.front();
    const auto prop = [&](const std::string& marker, const char* sprite) -> ObjectRef {
        const auto* spot = streets.map.marker(marker);
        if (!spot) return {};
        Object& object = engine.scene().create(marker, streets.root);
        const glm::vec2 at = streets.spot(*spot);
        object.setPosition({at.x, at.y - 0.3f, 0});
        object.add<SpriteRenderer>(sprites.find(sprite)).sortingLayer = static_cast<int>(PlaceLayer::standing);
        return object.ref();
    };
    for (int i = 0; i < 5; ++i) {
        manager.NPC_NOb.push_back(prop("prop_" + std::to_string(i), "scenery/bench"));
        manager.NPC_gob_obj.push_back(i == 0 ? ObjectRef{} : prop("gone_" + std::to_string(i), "scenery/parcel"));
        if (Object* gone = manager.NPC_gob_obj.back().get()) gone->setActive(false);
    }
}

/// The elite-four hall doors, their way-out doors, and the music areas outdoors. Each hall's far door stays shut
/// until its member is beaten; it blocks the way, and facing it reads the event line of its slot, 5 to 8.
void fillHalls(Engine& engine, const Town& town, NPCmanager& manager) {
    constexpr const char* halls[] = {"ymca_hall1", "ymca_hall2", "ymca_hall3", "ymca_hall4"};
    for (int i = 0; i < 4; ++i) {
        const Place* place = town.find(halls[i]);
        Object& door = engine.scene().create(fmt::format("hall_door{}", i + 1), place->root);
        const glm::vec2 at = place->spot(*place->map.marker("to_next"));
        door.setPosition({at.x, at.y - 0.4f, 0});
        door.add<SpriteRenderer>(engine.service<SpriteLibrary>()->find("scenery/hall_door")).sortingLayer = 1;
        // Shut, it fills the doorway's cell, so that nobody reaches the way through.
        auto& shut = door.add<BoxCollider2D>(glm::vec2(1.0f, 1.0f));
        shut.offset = {0, 0.4f};
        // Narrow, so that a player who comes along the wall and turns to the door steps into it.
        addNearTrigger(engine, door, {0.6f, 1.6f}, manager, "8");
        manager.DoorX_4tn.push_back(door.ref());
        putInSlot(manager.map_eventOBJ, 5 + i, door.ref());
    }
    for (const char* hall : {"ymca_hall1", "ymca_hall2", "ymca_hall3", "ymca_hall4"})
        manager.exit_doorX_4tn.push_back(town.find(hall)->root->find("door_exit"));
    if (!manager.gbm) return;
    for (const char* outside : {"park", "riverside", "shrine", "forest", "game_centre"}) {
        const Place* place = town.find(outside);
        const auto* zone = place->map.marker("music");
        Object& area = engine.scene().create("music_area", place->root);
        area.setLayer(zoneLayer);
        area.setPosition({place->origin.x + zone->cell.x + zone->size.x * 0.5f,
                          place->origin.y + zone->cell.y + zone->size.y * 0.5f, 0});
        auto& box = area.add<BoxCollider2D>();
        box.size = glm::vec2(zone->size);
        box.isTrigger = true;
        manager.gbm->map_area_bgmCheck.push_back(&box);
    }
}

}  // namespace

std::span<const RosterSlot> rosterTable() {
    return table_;
}

/// Gives a stray the area round the point it came out at, so that it ambles there and no further. The town puts a
/// cat in place after it has come out, so the area is looked for whenever the cat stands outside its own.
class StrayHome : public Component {
public:
    std::vector<ComponentRef<BoxCollider2D>> areas;

    void update() override {
        auto* walker = object().get<NORAneko>();
        if (!walker) return;
        const glm::vec2 at(object().position());
        if (const Collider2D* home = walker->bounds.get(); home && home->bounds().contains(at)) return;
        float nearest = 1e9f;
        for (const auto& area : areas)
            if (const BoxCollider2D* box = area.get()) {
                const float away = glm::distance(glm::vec2(box->object().position()), at);
                if (away < nearest) nearest = away, walker->bounds = static_cast<Collider2D*>(area.get());
            }
    }
};

/// The stray cats: a pool of cats that the town brings out at its spawn points in the coats it draws, the area that
/// each point gives a cat to amble in, and the player's stray sensor that a cat's touch area feels.
void fillStrays(Engine& engine, const Town& town, NPCmanager& manager, const Controllers& cats) {
    for (int coat = 101; coat <= 131; ++coat) {
        const auto found = cats.find("cat" + std::to_string(coat));
        manager.animC.push_back(found != cats.end() ? found->second : ControllerRef{});
    }
    std::vector<ComponentRef<BoxCollider2D>> areas;
    for (ObjectRef point : manager.MakeXYZobj) {
        if (!point) continue;
        Object& area = engine.scene().create("stray_area", point->parent());
        area.setLayer(zoneLayer);
        area.setPosition(point->position());
        auto& box = area.add<BoxCollider2D>();
        box.size = {7, 5};
        box.isTrigger = true;
        areas.push_back(&box);
    }
    constexpr int poolSize = 5;
    for (int i = 0; i < poolSize && manager.animC.front(); ++i) {
        Object& cat = engine.scene().create("stray" + std::to_string(i), town.outdoor);
        cat.add<SpriteRenderer>().sortingLayer = static_cast<int>(PlaceLayer::standing);
        auto& body = cat.add<Rigidbody2D>(BodyType::dynamic);
        body.setFreezeRotation(true);
        cat.add<BoxCollider2D>().size = {0.6f, 0.35f};
        cat.add<Animator>(manager.animC.front());
        auto& walker = cat.add<NORAneko>();
        walker.npcm = &manager;
        cat.add<StrayHome>().areas = areas;
        Object& near = engine.scene().create("touch", cat.ref());
        auto& area = near.add<BoxCollider2D>();
        area.size = {0.9f, 0.9f};
        area.isTrigger = true;
        auto& touch = near.add<NORAnearPlayer>();
        touch.npcm = &manager;
        touch.nrm = &walker;
        touch.neko = cat.ref();
        cat.setActive(false);
        manager.nekolist.push_back(cat.ref());
    }
    if (Object* player = town.player.get()) {
        Object& sensor = engine.scene().create("StraySensor", player->ref());
        sensor.setTag("P");
        auto& box = sensor.add<BoxCollider2D>();
        box.size = {0.6f, 0.6f};
        box.isTrigger = true;
        if (manager.plym) manager.plym->Pnora = sensor.ref();
    }
}

void placeRosters(Engine& engine, Town& town, NPCmanager& manager, const SpriteLibrary& sprites) {
    Placer placer{engine,
                  town,
                  manager,
                  sprites,
                  loadAnimations(assetFolder() / "animation" / "townsfolk.animation"),
                  loadAnimations(assetFolder() / "animation" / "cats.animation")};
    manager.map = town.outdoor;
    // No stray comes out before the training has given the player a deck.
    if (!engine.variables().global("XmakeNPC")) engine.variables().declare("XmakeNPC", true).saved = true;
    manager.XmakeNPC = VariableRef::global("XmakeNPC");
    // What the town reads of the progress: the badges won, the dream level, and its own flags.
    manager.hasbadge = VariableRef::global("BadgesCODE");
    manager.hasnekoBango = ListVariableRef::global("OwnedFriends");
    manager.Dreamlv = VariableRef::global("Dreamlv");
    manager.popcatGO = VariableRef::global("popcatGO");
    manager.ymcaevent = VariableRef::global("ymcaevent");
    manager.VSagain_TradGirl = VariableRef::global("VSagain_TradGirl");
    manager.cNPCwalkSpeed = VariableRef::global("cNPCwalkSpeed");
    // Walkers turn at walls, people and things, and a challenger sees the player past the zones.
    manager.NPCnotMoveLayer = layerBit(0);
    manager.NPCvsLayerMask = layerBit(0);
    manager.town = town.places.front().root;
    for (const RosterSlot& entry : table_) {
        const ObjectRef object = placer.place(entry);
        if (!object) continue;
        switch (entry.roster) {
            case R::battle:
                putInSlot(manager.battle, entry.slot, object);
                break;
            case R::talk:
                putInSlot(manager.npc, entry.slot, object);
                break;
            case R::townCat:
                manager.machineko.push_back(object);
                break;
            case R::event:
                putInSlot(manager.map_eventOBJ, entry.slot, object);
                break;
            case R::statue:
                manager.stonestatue.push_back(object);
                break;
            case R::pickup:
                manager.map_eventOBJ_pickup.push_back(object);
                break;
        }
        if (inRoster(entry.roster)) addVoice(manager, entry.voice, object);
        if (rotates(entry)) {
            object->setActive(false);
            manager.hideNPC.push_back(object);
        } else if (entry.stand == Stand::walks) {
            manager.walkNPC.push_back(object);
        }
    }
    const auto battler = [&](int slot) { return town::slot(manager.battle, slot); };
    for (int slot : badgeGivers) manager.NPC_rewards_badge.push_back(battler(slot));
    for (int slot : skillGivers) manager.NPC_rewards_skill.push_back(battler(slot));
    manager.NPC_rewards_skill.push_back(town::slot(manager.npc, 1));
    // The elite four in the order of their halls, which is the order the stage goes by: 21, 11, 10 and 20.
    manager.shitennou = {battler(21), battler(11), battler(10), battler(20)};
    manager.eliteNPC = {battler(22), battler(23)};
    manager.challenge = {battler(36), battler(37)};
    manager.NPC_4t_F = battler(21);
    manager.NPC_4t_M = battler(11);
    manager.NPC_4t_E = battler(10);
    manager.NPC_4t_S = battler(20);
    manager.NPC_champion_B = battler(22);
    manager.NPC_champion_G = battler(23);
    manager.NPC_DIY = battler(34);
    manager.NPC_shop = town::slot(manager.npc, 1);
    manager.NPC_Doomer = battler(31);
    manager.NPC_DoomerGirl = battler(35);
    manager.NPC_Rat = battler(12);
    manager.NPC_tora = battler(15);
    // The talkers who ask; the maid asks whether to let the player in.
    for (int slot : {0, 2, 3, 4, 5, 10, 12, 19, 22}) manager.select.push_back(town::slot(manager.npc, slot));
    manager.select.push_back(town::slot(manager.map_eventOBJ, 10));  // the game console asks about the title
    for (const auto& tall : tallBubbles)
        manager.Dfx_y_tall.push_back(town::slot(tall.roster == R::battle ? manager.battle : manager.npc, tall.slot));
    // The battle portraits go by opponent code from 2 on.
    for (int slot = 2; slot < int(manager.battle.size()); ++slot) {
        const std::string id = (slot < 10 ? "battle0" : "battle") + std::to_string(slot);
        manager.NPC_Sprite_list.push_back(sprites.find("portraits/" + id));
    }
    // The strays' battle portraits go by coat from 101 on; the keeper's cat, 132, follows the 31 coats.
    for (int coat = 101; coat <= 132; ++coat)
        manager.NEKO_Sprite_list.push_back(sprites.find("portraits/cat" + std::to_string(coat)));
    // The pop cat talks with its mouth shut and open.
    if (manager.gbm) {
        GameButtonEvent& story = *manager.gbm;
        story.POPCATimg = sprites.find("portraits/cat130");
        story.POPCATimgO = sprites.find("portraits/cat130_open");
        // The message window's pictures: by opponent code the talkers 0 and 1 (the bed, the shopkeeper) and the
        // people who battle; the other looks and the talkers from 12 on by their own list; the player by look.
        story.NPCimgs = {sprites.find("portraits/talk00"), sprites.find("portraits/battle30")};
        for (int slot = 2; slot <= 40; ++slot)
            story.NPCimgs.push_back(sprites.find(fmt::format("portraits/battle{:02}", slot)));
        story.NPCimgs_other = {sprites.find("portraits/battle07b"), sprites.find("portraits/battle20b"),
                               sprites.find("portraits/talk08")};
        for (int slot = 12; slot <= 22; ++slot)
            story.NPCimgs_other.push_back(sprites.find(fmt::format("portraits/talk{:02}", slot)));
        // The player's picture by look code: the boy's for the even codes, the girl's for the odd, in any outfit.
        for (int look = 0; look < 6; ++look)
            story.Pimgs.push_back(sprites.find(look % 2 == 0 ? "portraits/player_boy" : "portraits/player_girl"));
    }
    for (int i = 0; i < int(manager.map_eventOBJ_pickup.size()); ++i)
        manager.skillD_pickup.push_back(VariableRef::global("skillD_pickup_" + std::to_string(i)));
    fillPoints(engine, town, manager);
    fillProps(engine, town, manager, sprites);
    fillHalls(engine, town, manager);
    fillStrays(engine, town, manager, placer.cats);
}

}  // namespace felumora::scene
