/*
 * Checks how JSON content becomes objects, components and assets. The fixture registers a
 * component and an asset type and puts a "chest" template in place of a file; the tests spawn
 * records built on it or on further overridden files. They then look at where references lead, how
 * long templates and cached assets live, and what is reported for faulty content. Overrides have
 * to be set before the content that names them is loaded. The curve test at the end stands apart
 * and needs no stage.
 */
#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/assets/curve.h"
#include "engine/scene/event_list.h"
#include "engine/scene/templates.h"
#include "foundation/editor_features.h"
#include "support/listeners.h"
#include "support/logged_errors.h"
#include "support/stage.h"

namespace Engine {
namespace {

// Its reference to an object lets an asset point back at a template that itself uses the asset.
struct Prize : Asset {
    static void Describe(Table<Prize> table) {
        table.Field<&Prize::worth>("worth");
        table.Field<&Prize::holder>("holder");
    }

    int worth = 0;
    Ref<SceneObject> holder;
};

// Holds plain values, a curve, object and component references, a shared asset, an event list and
// a deferred reference, so that one record can exercise the reading of them all.
struct Chest : Component {
    static void Describe(Table<Chest> table) {
        table.Field<&Chest::coins>("coins");
        table.Field<&Chest::color>("color");
        table.Field<&Chest::curve>("curve");
        table.Field<&Chest::lid>("lid");
        table.Field<&Chest::twins>("twins");
        table.Field<&Chest::prize>("prize");
        table.Field<&Chest::opened>("opened");
        table.Field<&Chest::spare>("spare");
        // Listed by name so that an event in JSON can call it as "Chest.SetLid".
        table.Method<&Chest::SetLid>("SetLid");
    }

    void SetLid(Ref<SceneObject> object) { lid = object; }

    int coins = 0;
    Color color;
    Curve curve;
    Ref<SceneObject> lid;
    std::vector<Ref<Chest>> twins;
    Shared<Prize> prize;
    EventList opened;
    // Keeps the name it was given and looks up or builds what it refers to when Get is called.
    Deferred<Chest> spare;
};

struct Content : testing::Test, Testing::Stage {
    Content() {
        // Records name their types in text, so both must be registered before a record that uses
        // them is read.
        Types::Add<Chest, Prize>();
        // Invoking "opened" moves the lid from Lid to Handle, which shows in a test whose Chest
        // the event's target and argument belong to.
        ContentFiles::Override("templates/chest.json", R"({
            "components": {"Chest": {"coins": 5, "color": "#ff0000", "lid": "Lid",
                "opened": [{"target": ".", "method": "Chest.SetLid", "argument": "Handle"}]}},
            "children": {"Lid": {"position": [0, 1, 0]}, "Handle": {}, "Lock": {}}})");
    }
};

// Members the record leaves out come from the base, so the color stays red while coins turns 9.
// Children merge by name: Lid keeps its position and gains a scale, null removes Lock, and the new
// Bow comes after the inherited ones, which leaves Lid, Handle, Bow.
TEST_F(Content, ABaseIsOverriddenMemberByMember) {
    const Ref<SceneObject> object = Spawn(R"({"base": "chest", "components": {"Chest": {"coins": 9}},
        "children": {"Bow": {}, "Lid": {"scale": 2}, "Lock": null}})");
    EXPECT_EQ(object->Get<Chest>()->coins, 9);
    EXPECT_EQ(object->Get<Chest>()->color, (Color{1, 0, 0, 1}));
    ASSERT_EQ(object->ChildCount(), 3);
    EXPECT_EQ(object->Child(0).LocalPosition(), kUp);
    EXPECT_EQ(object->Child(0).LocalScale(), Vec3(2));
    EXPECT_EQ(object->Child(2).Name(), "Bow");
}

// The room has a Lid of its own, so a search from the top would find the wrong one; the Lid below
// Right is nearer to Right's Chest. "Left" is found outside Right's own children, and "@chest"
// means the template itself instead of an object in the scene.
TEST_F(Content, ReferencesFindTheNearestObjectAndFollowACopy) {
    const Ref<SceneObject> room = Spawn(R"({"children": {"Lid": {}, "Left": {"base": "chest"},
        "Right": {"base": "chest", "components": {"Chest": {"twins": ["Left", "@chest"]}}}}})");
    const Ref<Chest> right = room->Find("Right")->Get<Chest>();
    EXPECT_EQ(right->lid, room->Find("Right/Lid"));
    EXPECT_EQ(right->twins.at(0), room->Find("Left")->Get<Chest>());
    EXPECT_TRUE(right->twins.at(1)->Owner().IsTemplate());

    // References inside the copied object are turned to their counterparts in the copy, while
    // those leading outside it, Left and the template, stay as they were. The event's target and
    // argument follow too, so invoking it changes the copy's lid and leaves Right's alone.
    const Ref<Chest> copy = Instantiate(right);
    copy->opened.Invoke();
    EXPECT_EQ(copy->lid, copy->Owner().Find("Handle"));
    EXPECT_EQ(copy->twins, right->twins);
    EXPECT_EQ(right->lid, room->Find("Right/Lid"));
}

// Gold names the safe and the safe names Gold, so loading either one has to end with both pointing
// at the same pair of objects, not in endless loading or a second prize.
TEST_F(Content, AssetsAndTemplatesMayReferToOneAnother) {
    ContentFiles::Override("settings/Gold.json", R"({"type": "Prize", "worth": 7, "holder": "@safe"})");
    ContentFiles::Override("templates/safe.json", R"({"components": {"Chest": {"prize": "settings/Gold"}}})");
    const Shared<Prize> prize = Assets::Settings<Prize>("Gold");
    EXPECT_EQ(prize->holder->Get<Chest>()->prize, prize);
    // A record in place of a name makes a prize in line, here one that takes its worth of 7 from
    // Gold.
    EXPECT_EQ(Spawn(R"({"components": {"Chest": {"prize": {"base": "settings/Gold"}}}})")->Get<Chest>()->prize->worth,
              7);
    EXPECT_EQ(Testing::LoggedErrors(), 0);
}

TEST_F(Content, ADeferredTemplateIsBuiltWhenFirstAskedForAndAgainOnceLetGo) {
    // The lid names an object that does not exist, so building this template logs an error, which
    // tells the test when the building happens.
    ContentFiles::Override("templates/crate.json", R"({"components": {"Chest": {"coins": 3, "lid": "Gone"}}})");
    const Ref<SceneObject> room = Spawn(R"({"components": {"Chest": {"spare": "@crate"}},
        "children": {"Near": {"components": {"Chest": {"spare": "Far"}}}, "Far": {"base": "chest"}}})");
    const Ref<Chest> near = room->Find("Near")->Get<Chest>();
    EXPECT_EQ(near->spare.Get(), room->Find("Far")->Get<Chest>());
    EXPECT_EQ(near->spare.Name(), "Far");
    // A deferred reference to an object in the scene follows a copy as a plain one does: the
    // copied Near finds the copied Far.
    const Ref<SceneObject> copy = Instantiate(room);
    EXPECT_EQ(copy->Find("Near")->Get<Chest>()->spare.Get(), copy->Find("Far")->Get<Chest>());

    // The crate's fault shows only once it is built.
    const Ref<Chest> holder = room->Get<Chest>();
    EXPECT_EQ(holder->spare.Name(), "crate");
    EXPECT_EQ(Testing::LoggedErrors(), 0);
    const Ref<Chest> crate = holder->spare.Get();
    // A reference that cannot be resolved is logged without giving up the template, whose coins
    // are still read as 3.
    EXPECT_EQ(Testing::LoggedErrors(), 1);
    EXPECT_TRUE(crate->coins == 3 && crate->Owner().IsTemplate());
    // Further calls, through a copy of the holder as well, give the template already built.
    EXPECT_EQ(holder->spare.Get(), crate);
    EXPECT_EQ(Instantiate(holder)->spare.Get(), crate);

    // Forgetting destroys the built template, so references to it turn false, but the holder still
    // has the name and its next Get builds a new one.
    Templates::Forget("crate");
    EXPECT_FALSE(crate);
    EXPECT_EQ(holder->spare.Get()->coins, 3);
}

// Forgetting a template also lets go of those it named, unless another built template names them
// or code loaded them itself.
TEST_F(Content, ATemplateGoesWithTheLastBuiltTemplateThatNamesIt) {
    // Lock and latch name each other, so counting the users of each would never reach zero; they
    // must go as a pair once nothing outside the pair names them.
    ContentFiles::Override("templates/lock.json", R"({"components": {"Chest": {"lid": "@latch"}}})");
    ContentFiles::Override("templates/latch.json", R"({"components": {"Chest": {"lid": "@lock"}}})");
    ContentFiles::Override("templates/key.json", "{}");
    ContentFiles::Override("templates/bolt.json", R"({"components": {"Chest": {}}})");
    ContentFiles::Override("templates/door.json", R"({"components": {"Chest": {"lid": "@lock", "twins": ["@bolt"]}},
        "children": {"Frame": {"components": {"Chest": {"lid": "@key"}}}}})");
    ContentFiles::Override("templates/gate.json", R"({"components": {"Chest": {"lid": "@key"}}})");
    // Loaded directly before the door names it, which is what keeps it when the door goes.
    const Ref<Chest> bolt = Templates::Load("bolt")->Get<Chest>();
    const Ref<Chest> door = Templates::Load("door")->Get<Chest>();
    Templates::Load("gate");
    // The references are taken while the door still exists, since it cannot be read through once
    // forgotten.
    const Ref<SceneObject> lock = door->lid;
    const Ref<SceneObject> latch = lock->Get<Chest>()->lid;
    const Ref<SceneObject> key = door->Owner().Find("Frame")->Get<Chest>()->lid;
    ASSERT_TRUE(latch && key && door->twins.at(0) == bolt);

    Templates::Forget("door");
    EXPECT_FALSE(door);
    EXPECT_FALSE(lock || latch) << "only the door, and each other, named them";
    EXPECT_TRUE(key) << "the gate names it too";
    EXPECT_TRUE(bolt) << "code asked for it";
    Templates::Forget("gate");
    EXPECT_FALSE(key);
}

TEST_F(Content, ACheckBuildsADeferredTemplateToSeeThatItFits) {
    ContentFiles::Override("templates/bare.json", "{}");
    ContentFiles::Override("templates/fitting.json", R"({"components": {"Chest": {}}})");
    // With this set, spawning builds a deferred template at once, so a misfit is logged without a
    // call to Get. The flag is shared state, hence it is put back before the last check.
    Templates::buildDeferredAtOnce = true;
    Spawn(R"({"components": {"Chest": {"spare": "@fitting"}}})");
    EXPECT_EQ(Testing::LoggedErrors(), 0);
    Spawn(R"({"components": {"Chest": {"spare": "@bare"}}})");
    Templates::buildDeferredAtOnce = false;
    EXPECT_EQ(Testing::LoggedErrors(), 1) << "the bare template has no Chest";
}

TEST_F(Content, TheCacheLetsGoOfOnlyWhatNothingElseHolds) {
    ContentFiles::Override("settings/Silver.json", R"({"type": "Prize", "worth": 2})");
    ContentFiles::Override("settings/Bronze.json", R"({"type": "Prize", "worth": 1})");
    const Shared<Prize> held = Assets::Settings<Prize>("Silver");
    // A weak pointer does not count as a holder, so the cache alone keeps Bronze alive after this
    // line.
    const std::weak_ptr<Prize> loose = Assets::Settings<Prize>("Bronze");
    Assets::ReleaseUnused(&IsA<Chest>);
    EXPECT_FALSE(loose.expired()) << "it is not of the kind let go";
    // Both prizes match the filter now, yet Silver survives because the test holds it; Bronze is
    // dropped and read anew when next asked for.
    Assets::ReleaseUnused(&IsA<Prize>);
    EXPECT_TRUE(loose.expired());
    EXPECT_EQ(Assets::Settings<Prize>("Silver"), held);
    EXPECT_EQ(Assets::Settings<Prize>("Bronze")->worth, 1);
}

TEST_F(Content, ValuesSurviveTheirJsonText) {
    const Ref<Chest> from = Spawn(R"({"base": "chest",
        "components": {"Chest": {"curve": [[0, 0], [1, 4]], "prize": {"worth": 3}}}})")
                                ->Get<Chest>();
    const Ref<Chest> to = Spawn("{}")->Add<Chest>();
    Utils::EditorFeatures::CopyValues(*from, *to);
    // The prize was written in line, and the copy shares that very object instead of getting an
    // equal one.
    EXPECT_EQ(to->prize, from->prize);
    // With two keys the curve is a straight line, so a quarter of the way from 0 to 4 is 1.
    EXPECT_FLOAT_EQ(to->curve.Evaluate(0.25f), 1);
    EXPECT_EQ(Utils::EditorFeatures::GetValues(*to), Utils::EditorFeatures::GetValues(*from));

    Utils::EditorFeatures::Reset(*to);
    EXPECT_TRUE(to->coins == 0 && !to->lid && !to->prize);
}

TEST_F(Content, EachFaultIsOneLineWithItsFileAndPath) {
    // Pairs a faulty record with part of the message it must give. In the "could be" case two
    // children each have a Lid equally near, so neither can be picked. In the last, the text
    // breaks off after 10 characters, and the position given is the one just past its end, column
    // 11.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": {"A": {"components": {"Chest": {"cions": 1}}}}})", "/A: Chest.cions: Chest has no such field"},
        {R"({"components": {"Chest": {"coins": "many"}}})", "Chest.coins: expected a whole number"},
        {R"({"components": {"Chest": {"coins": 99999999999}}})", "Chest.coins: the number is out of range"},
        {R"({"components": {"Chest": {"curve": [[1, 0], [0, 1]]}}})", "Chest.curve: the times of a curve must rise"},
        {R"({"components": {"Chest": {"lid": "Gone"}}})", R"(Chest.lid: there is no object "Gone")"},
        {R"({"components": {"Chest": {"spare": "@nowhere"}}})", R"(Chest.spare: there is no template "nowhere")"},
        {R"({"components": {"Chest": {"twins": ["A"]}}, "children": {"A": {}}})", R"(twins[0]: "A" has no Chest)"},
        {R"({"components": {"Chest": {"lid": "Lid"}}, "children": {"A": {"base": "chest"}, "B": {"base": "chest"}}})",
         "could be"},
        {R"({"components": {"Chest": {"opened": [{"target": ".", "method": "Chest.Open"}]}}})", "no method Chest.Open"},
        {R"({"components": {"Chest": {"prize": "../CMakePresets"}}})", "leads outside the content folder"},
        {R"({"components": {"Chest": {"prize": "settings/project"}}})", "settings/project is not a Prize"},
        {R"({"components": {"EventHandler": {}}})", R"(EventHandler: "event" is missing)"},
        {R"({"components": {"Trunk": {}}})", "components.Trunk: no such type of component"},
        {R"({"layer": "Sky"})", "layer: no such layer"},
        {R"({"children": {"A": 3}})", "/A: expected a record"},
        {R"({"base": "nothing"})", "templates/nothing.json: no such file"},
        {R"({"children": {"A": {"base": "loop"}}})", "includes itself"},
        {R"({"scale": 1, "scale": 2})", R"(the key "scale" is repeated)"},
        {R"({"scale": )", "line 1, column 11"},
    };
    ContentFiles::Override("templates/loop.json", R"({"base": "loop"})");
    std::vector<std::string> lines;
    Testing::Listeners listeners;
    // Some faults are logged and others thrown as ContentError; both end up in the same list, so
    // that a fault reported twice, or not at all, fails the match.
    listeners.Hear(Log::Written(), [&lines](Log::Severity, std::string_view line) { lines.emplace_back(line); });
    int number = 0;
    for (const auto& [json, message] : cases) {
        const std::string file = fmt::format("templates/case{}.json", ++number);
        ContentFiles::Override(file, json);
        try {
            Templates::LoadFile(file);
        } catch (const ContentError& error) {
            lines.emplace_back(error.what());
        }
        // Taking the lines leaves the list empty for the next case.
        EXPECT_THAT(std::exchange(lines, {}),
                    testing::ElementsAre(AllOf(testing::StartsWith(file), testing::HasSubstr(message))));
    }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    // The two keys at 1 lie next to a steep rise and a fall, where a smooth curve would easily
    // bulge above them. Before the first key and after the last, the end values hold.
    const Curve curve({{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0.5f}});
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    for (int step = 0; step <= 100; ++step) EXPECT_LE(curve.Evaluate(static_cast<float>(step) / 100), 1.000001f);
}

} // namespace
} // namespace Engine
