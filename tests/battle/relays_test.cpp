/*
 * Checks that the method names a clip fires reach the right action lists, with the relay's own
 * object as target. A bound list holds one step that writes its role and the target's name into a
 * shared diary. The clip then plays through the engine's frames and the whole diary is compared,
 * so a missing, extra or misordered call shows up.
 */
#include "battle/relays.h"

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/engine/engine.h"

namespace felumora::battle {
namespace {

using Lines = std::vector<std::string>;

struct NoteTarget : ScriptAction {
    // Inside the initializer list, std::move(role) takes the parameter, not the member of the same
    // name. The diary is only pointed to and must outlive the step's runs.
    NoteTarget(Lines* diary, std::string role) : diary(diary), role(std::move(role)) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        diary->push_back(role + "@" + (target ? target->name() : "none"));
        return true;
    }
    Lines* diary;
    std::string role;
};

struct Relays : ::testing::Test {
    Engine engine;
    Lines diary;

    // The list sits on an object named after its role, so "@card" in the diary proves that the
    // target came from the relay and not from the list's owner.
    ActionList* noting(const std::string& role) {
        auto& list = engine.scene().create(role).add<ActionList>();
        list.add<NoteTarget>(&diary, role);
        return &list;
    }
    /// Plays a clip that calls these methods one after another, a tenth of a second apart.
    void play(Object& on, const std::vector<std::string>& methods) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "events";
        for (std::size_t i = 0; i < methods.size(); ++i)
            clip->events.push_back({0.1f * static_cast<float>(i + 1), methods[i]});
        auto controller = std::make_shared<AnimationController>();
        AnimationLayer& layer = controller->layers.emplace_back();
        layer.states.push_back({.name = "events", .clip = clip});
        on.add<Animator>(controller);
        // Each method gets 20 frames of 0.02 s, or 0.4 s. Nine methods run for 3.6 s, well past
        // the last event at 0.9 s.
        for (int frame = 0; frame < 20 * static_cast<int>(methods.size()); ++frame) engine.frame(0.02f);
    }
};

TEST_F(Relays, TheCardClipsEventsRunTheirListsOnTheCard) {
    Object& card = engine.scene().create("card");
    auto& relay = card.add<AnimationEventTrigger>();
    ActionList** lists[] = {&relay.actions1, &relay.actions2, &relay.actions3, &relay.actions4, &relay.actions5,
                            &relay.actions6, &relay.actions7, &relay.actions8, &relay.actions9};
    for (int i = 0; i < 9; ++i) *lists[i] = noting("actions" + std::to_string(i + 1));
    relay.actions5 = nullptr;  // a list the scene left unbound runs nothing
    play(card, {"SLPesp", "DIE", "SLP", "BOOM", "XSEE", "OSEE", "XESPFX", "XBRX", "DIEMST"});
    // Nine methods leave eight entries: OSEE belongs to the unbound fifth list and writes nothing.
    EXPECT_EQ(diary, (Lines{"actions9@card", "actions1@card", "actions2@card", "actions3@card", "actions4@card",
                            "actions6@card", "actions7@card", "actions8@card"}));
}

TEST_F(Relays, TheLongCatsClipEventsRunTheirListsOnTheLongCat) {
    Object& cat = engine.scene().create("longcat");
    auto& relay = cat.add<AnimationEventTrigger_longcat>();
    relay.actions1 = noting("actions1");
    relay.actions2 = noting("actions2");
    relay.actions3 = noting("actions3");
    relay.actions4 = noting("actions4");
    play(cat, {"sync", "LONGCATBIGX", "LONGCATBIG", "LONGCATOFF"});
    // The lists run from the fourth to the first, so the name of the method picks the list, not
    // its place in the clip.
    EXPECT_EQ(diary, (Lines{"actions4@longcat", "actions3@longcat", "actions2@longcat", "actions1@longcat"}));
}

}  // namespace
}  // namespace felumora::battle
