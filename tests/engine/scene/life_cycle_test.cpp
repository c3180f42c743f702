/*
 * Checks when components are created, switched, updated and destroyed, and what ends along with an
 * object. Witness components write their steps to one shared list, which the tests compare with an
 * exact order. Spawning already writes notes, so a test interested in later steps empties the list
 * first. Further tests cover timers, tweens, routines, scene loads and changes of parent.
 */
#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/event_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/tween.h"
#include "foundation/timer_extension.h"
#include "support/listeners.h"
#include "support/stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lives outside the components because it has to outlast them: "destroy" is read after its writer
// is gone.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Writes down its life as "<object> <step>".
class Witness : public Component {
public:
    static void Describe(Table<Witness> table) {
        table.Field<&Witness::created>("created");
        table.Field<&Witness::throws>("throws");
    }

    // Invoked in the middle of OnCreate, so that a record can switch objects on or off while
    // others are still being created.
    EventList created;
    bool throws = false;

protected:
    void Note(const char* step) const { calls.push_back(Owner().Name() + ' ' + step); }

private:
    void OnCreate() override {
        Note("create");
        created.Invoke();
    }
    void OnEnable() override { Note("on"); }
    void OnFirstRun() override { Note("first"); }
    void Update() override {
        // Comes before the note, so a throwing witness leaves no "update".
        if (throws) throw std::runtime_error("boom");
        Note("update");
    }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
};

class EarlyWitness : public Witness {
public:
    static void Describe(Table<EarlyWitness> table) {
        // Takes over the fields of Witness, without which a record could not set "created" here.
        Witness::Describe(table);
        // A lower order runs earlier, ahead of a plain Witness even when that one stands higher in
        // the tree.
        table.Order(-5);
    }
};

// Adds the fixed and late steps; the other witnesses write neither.
class BusyWitness : public Witness {
    void FixedUpdate() override { Note("fixed"); }
    void LateUpdate() override { Note("late"); }
};

struct LifeCycle : testing::Test, Testing::Stage {
    LifeCycle() { Types::Add<Witness, EarlyWitness, BusyWitness>(); }
};

// C comes first through its order of -5, then A before its child B. On spawning, one component is
// both created and enabled before the next; in a frame, each step goes through all three before
// the following step begins.
TEST_F(LifeCycle, RunsInExecutionOrderThenTreeOrder) {
    const Ref<SceneObject> root = Spawn(R"({"name": "A", "components": {"Witness": {}}, "children": {
        "B": {"components": {"Witness": {}}}, "C": {"components": {"EarlyWitness": {}}}}})");
    EXPECT_THAT(TakeCalls(), ElementsAre("C create", "C on", "A create", "A on", "B create", "B on"));

    // Takes effect at the end of the frame, so the objects still get their first run and update.
    root->Destroy();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("C first", "A first", "B first", "C update", "A update", "B update", "C off",
                                         "A off", "B off", "C destroy", "A destroy", "B destroy"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Name(), DeadReference);
}

// Opener runs first and wakes Hidden inside its own creation, so Hidden's two notes fall between
// Opener's. Shut is switched off before its turn and is never created. Shy switches itself off
// while being created, and Disabled starts disabled, so both are created without being enabled.
TEST_F(LifeCycle, AnActivationInsideACreationRunsAtOnce) {
    Spawn(R"({"children": {
        "Hidden": {"active": false, "components": {"Witness": {}}},
        "Opener": {"components": {"EarlyWitness": {"created": [
            {"target": "Hidden", "method": "SetActive", "argument": true},
            {"target": "Shut", "method": "SetActive", "argument": false}]}}},
        "Shut": {"components": {"Witness": {}}},
        "Shy": {"components": {"Witness": {"created": [{"target": ".", "method": "SetActive", "argument": false}]}}},
        "Disabled": {"components": {"Witness": {"enabled": false}}}}})");
    EXPECT_THAT(TakeCalls(), ElementsAre("Opener create", "Hidden create", "Hidden on", "Opener on", "Shy create",
                                         "Disabled create"));
}

TEST_F(LifeCycle, SwitchingBackOnRepeatsNeitherCreationNorFirstRun) {
    const Ref<SceneObject> object = Spawn(R"({"name": "A", "components": {"Witness": {}}})");
    RunFrames();
    TakeCalls();
    object->SetActive(false);
    RunFrames();
    // Each switch acts at once instead of being settled at the end of the frame, so all three
    // leave a note.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A off", "A on", "A off", "A on", "A update"));
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrderAndAStallIsCapped) {
    const Ref<SceneObject> object = Spawn(R"({"name": "A", "components": {"BusyWitness": {}}})");
    // Even with no delay the callback waits for its phase of the next frame: timers run before
    // Update, tweens between Update and LateUpdate.
    Utils::TimerExtension::Delay(0, [] { calls.emplace_back("timer"); });
    Tweens::After(object.Get(), 0, [] { calls.emplace_back("tween"); });
    TakeCalls();
    // Earlier frames in the process may have left part of a step owed; this frame brings the clock to 0.045 s past
    // the last step.
    RunFrames(1, 0.045f - Time::FixedFraction() * Time::kFixedDelta);
    // Two whole fixed steps fit into 0.045 s, and they run ahead of everything but the first run.
    EXPECT_THAT(TakeCalls(), ElementsAre("A first", "A fixed", "A fixed", "timer", "A update", "tween", "A late"));

    RunFrames(1, 60);
    // A frame of 60 s would owe far more fixed steps than this; the rest are not made up within
    // the frame.
    EXPECT_EQ(std::ranges::count(calls, "A fixed"), 5);
}

TEST_F(LifeCycle, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    // Bad stands before Good in the tree, so Good's update proves that the frame went on after the
    // exception.
    Spawn(R"({"name": "Root", "children": {
        "Bad": {"components": {"Witness": {"throws": true}}}, "Good": {"components": {"Witness": {}}}}})");
    std::string logged;
    Testing::Listeners listeners;
    listeners.Hear(Log::Written(), [&logged](Log::Severity, std::string_view line) { logged = line; });
    RunFrames();
    EXPECT_EQ(logged, "Witness on Root/Bad: boom");
    EXPECT_EQ(calls.back(), "Good update");
}

TEST_F(LifeCycle, ALoadTearsTheOldSceneDownFirstAndSparesKeptObjects) {
    ContentFiles::Override("scenes/next.json", R"({"name": "New", "components": {"Witness": {}}})");
    // Disabled from the start, so its end is a "destroy" with no "off" before it.
    Spawn(R"({"name": "Old", "components": {"Witness": {"enabled": false}}})");
    const Ref<SceneObject> kept = Spawn("{}");
    Scenes::KeepAcrossLoads(*kept);
    TakeCalls();

    Scenes::LoadInBackground("next");
    // The loaded scene waits, however many frames pass, until activation is allowed; the old one
    // stays untouched meanwhile.
    RunFrames(3);
    EXPECT_THAT(calls, IsEmpty());
    Scenes::AllowActivation();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("Old destroy", "New create", "New on"));
    EXPECT_TRUE(kept);
}

// Never returns by itself, so it stops when its owner ends; the counter must outlive it.
Routine CountFrames(int* frames) {
    while (true) {
        co_await WaitFrames(1);
        ++*frames;
    }
}

TEST_F(LifeCycle, WhatAnObjectOwnsEndsWithItButADelayOutlivesItSafely) {
    const Ref<SceneObject> owner = Spawn("{}");
    Event<> event;
    int heard = 0, frames = 0, completed = 0, released = 0;
    // Empty until the delay has run, which tells a delay that never fired from one that found the
    // owner gone.
    std::optional<bool> aliveAtDelay;
    event.Subscribe(owner.Get(), [&heard] { ++heard; });
    Routines::Start(owner.Get(), CountFrames(&frames));
    Tweens::After(owner.Get(), 0.5f, [&completed] { ++completed; }).Finally([&released] { ++released; });
    // Not tied to the owner: it still fires after the reload, and the captured reference does not
    // keep the object alive but reports it as gone.
    Utils::TimerExtension::Delay(0.5f, [&, owner] { aliveAtDelay = static_cast<bool>(owner); });

    Scenes::Reload();
    RunFrames();
    // A tween cut short by the end of its owner still runs its Finally, though not its completion.
    EXPECT_EQ(released, 1);
    RunFor(1);
    event();
    // The routine got in one step in the frame of the reload and none in the second after it.
    EXPECT_THAT((std::array{heard, frames, completed, released}), ElementsAre(0, 1, 0, 1));
    EXPECT_EQ(aliveAtDelay, false);
}

TEST_F(LifeCycle, AnotherParentKeepsTheWorldPose) {
    const Ref<SceneObject> parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<SceneObject> child = Spawn(R"({"position": [5, 2, 3]})");
    child->SetParent(parent);
    // The child is 4 along world x from the parent. Turned by 90 degrees, the parent's forward
    // axis z points that way, and its scale of 2 halves the distance, giving (0, 0, 2).
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child->WorldScale(), Vec3(1)), 1e-5f);

    parent->SetRotation(kNoRotation);
    // Now the local pose stays and the world pose follows: 3 + 2 * 2 = 7 along z.
    EXPECT_LT(glm::distance(child->Position(), Vec3(1, 2, 7)), 1e-5f);
    // A parent placed under its own child would close a loop in the tree.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

} // namespace
} // namespace Engine
