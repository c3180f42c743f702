/*
 * Dresses the player in the menu's wardrobe, then checks the marks on the cells, the previewed
 * model and the vehicle on the build screen and the ride. Choices persist in the Skin and
 * ParticleId prefs, which is how they pass from the menu to a level. The helpers find scene
 * objects by path and compare mesh names, so renaming an object or a model file breaks them.
 */
#include <gmock/gmock.h>

#include "economy/economy_fixture.h"
#include "economy/skins/skin_changer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "support/autoplay/mechanic.h"
#include "vehicle/parts/player_part.h"

namespace Testing {
namespace {

using namespace Engine;
using Platform::Prefs;
using testing::ElementsAre;

class WardrobeTest : public EconomyFixture {
protected:
    // Hides the Driver type of the test support inside this class. It needs a living PlayerPart,
    // so call it only with a level open.
    static SceneObject& Driver() { return Game::PlayerPart::Instance->Owner(); }
    static std::string MeshOf(Ref<SceneObject> object) { return object->Get<MeshRenderer>()->mesh->Name(); }
    // Searches again on each call, so it stays usable after a scene reload. The trails rack is
    // reached from here through the parent.
    static Ref<SceneObject> Skins() {
        return Scenes::Find("Map")->Find("Pager/Pages/WardrobePage/Racks/Rack/Cells/Skins");
    }
    static Ref<SceneObject> Stage() { return Scenes::Find("WardrobeStage"); }
    static std::string Previewed() { return MeshOf(Stage()->Find("Kart/Cab/Model")); }

    /// The names of the cells that carry the mark of being worn.
    static std::vector<std::string> Worn(Ref<SceneObject> rack) {
        // Collects each marked cell instead of stopping at the first, so two skins worn at once
        // would fail a test.
        std::vector<std::string> names;
        for (const Ref<SceneObject>& cell : rack->Children()) {
            if (cell->Find("Worn")->IsActiveSelf()) names.push_back(cell->Name());
        }
        return names;
    }
};

TEST_F(WardrobeTest, OnlyWhatIsEarnedCanBeWornAndMovesToTheFront) {
    OpenAfter(9);
    Use("WardrobeTab");
    // Robot is not earned at this point, so the press leaves the Fox worn.
    Use("Robot");
    EXPECT_THAT(Worn(Skins()), ElementsAre("Fox"));

    Use("King");
    EXPECT_THAT(Worn(Skins()), ElementsAre("King"));
    EXPECT_EQ(Previewed(), "king.glb");

    // A skin that is earned but not yet collected is put on through its Take button, which also
    // clears the lock.
    Use("Bunny/Take");
    EXPECT_THAT(Worn(Skins()), ElementsAre("Bunny"));
    EXPECT_FALSE(game.Sees("Bunny/Locked"));
    // The place rises with each name, so this checks the order: the Bunny just taken stands ahead
    // of the Panda, which has not been taken.
    for (int place = 0; const char* name : {"Fox", "Bunny", "King", "Panda"})
        EXPECT_EQ(Skins()->Child(place++).Name(), name);

    Use("Fox");
    EXPECT_THAT(Worn(Skins()), ElementsAre("Fox"));
    EXPECT_EQ(Previewed(), "fox.glb");
    EXPECT_EQ(Prefs::GetString("Skin"), "");
}

TEST_F(WardrobeTest, TheChosenSkinAndTrailRideAlongAndTheSkinSurvivesACrash) {
    OpenAfter(5);
    Use("WardrobeTab");
    Use("Panda/Take");
    Use("TrailsTab");
    Use("Stars/Take");
    // Not earned yet, so Stars must stay the worn trail.
    Use("Rainbow");
    EXPECT_THAT(Worn(Skins()->Parent()->Find("Trails")), ElementsAre("Stars"));

    StartLevel();
    Mechanic(game).BuildStarter();
    game.Tap("StartButton");
    game.Press();
    // Gives the trail time to emit before its particles are counted.
    game.Wait(3);
    EXPECT_EQ(MeshOf(Driver().Find("Cab/Body")), "panda.glb");
    // The chosen trail replaces the default object instead of joining it.
    EXPECT_FALSE(Driver().Find("Trail"));
    EXPECT_GT(Driver().Find("stars")->Get<ParticleSystem>()->ParticleCount(), 3);

    const Ref<SceneObject> ragdoll = Driver().Find("Ragdoll");
    // Switched on by hand, so the skin on its limbs can be checked without an actual crash.
    ragdoll->SetActive(true);
    EXPECT_EQ(MeshOf(ragdoll->Find("Head")), "panda_head.glb");
    EXPECT_EQ(MeshOf(ragdoll->Find("Torso")), "panda_torso.glb");
    EXPECT_EQ(MeshOf(ragdoll->Find("LeftArm")), "panda_arm.glb");
}

TEST_F(WardrobeTest, EverythingCanBeEarned) {
    // These flags and the 22 levels together must open each item below. One that stayed locked
    // would leave the saved choice unchanged and fail its check.
    for (const char* key : {"GiftAdded19Map0", "GiftAdded20Map0", "UnlockSpecialRam", "UnlockSpecialBalloon"})
        Prefs::SetInt(key, 1);
    Prefs::SetInt("MaxLevel1", 4);
    Prefs::SetInt("ShowNewWorld1", 1);
    OpenAfter(22);
    Use("WardrobeTab");
    for (const std::string skin : {"Panda", "Bunny", "Bear", "Robot", "Penguin"}) {
        Use(skin + "/Take");
        EXPECT_EQ(Prefs::GetString("Skin"), skin);
    }
    Use("TrailsTab");
    // The ids follow the order of this list, from 1 for Stars to 4 for Rainbow.
    for (int id = 1; const std::string trail : {"Stars", "Flames", "Hearts", "Rainbow"}) {
        Use(trail + "/Take");
        EXPECT_EQ(Prefs::GetInt("ParticleId"), id++);
    }
    Use("Exhaust");
    EXPECT_THAT(Worn(Skins()->Parent()->Find("Trails")), ElementsAre("Exhaust"));
}

TEST_F(WardrobeTest, UnknownChoicesFallBackToTheDefaults) {
    // Lies beyond the ids 1 to 4 of the trails that can be taken, so Exhaust must be marked and
    // the default trail must ride along.
    Prefs::SetInt("ParticleId", 99);
    OpenAfter(5);
    Use("WardrobeTab");
    Use("TrailsTab");
    EXPECT_THAT(Worn(Skins()->Parent()->Find("Trails")), ElementsAre("Exhaust"));
    StartLevel();
    EXPECT_TRUE(Driver().Find("Trail"));
    // None of these names a skin: an unknown word, two paths that lead elsewhere, and a known skin
    // with a file ending. Each must give the fox body and reset the saved name.
    for (const char* name : {"Unicorn", "../GameSettings", "../../../etc/passwd", "Panda.glb"}) {
        Prefs::SetString("Skin", name);
        Game::SkinChanger::RefreshSkin();
        EXPECT_EQ(MeshOf(Driver().Find("Cab/Body")), "fox.glb") << name;
        EXPECT_EQ(Prefs::GetString("Skin"), "") << name;
    }
}

TEST_F(WardrobeTest, TheDayBarFollowsThePass) {
    Prefs::SetInt("PassDay", 2);
    OpenAfter(5);
    // The same object is kept across the claim, so the bar has to move from 2/7 to 3/7 without a
    // scene reload. The third day's prize, the Frog, is worn at once.
    const Ref<SceneObject> bar = Skins()->Find("Astronaut/Locked/Days");
    EXPECT_EQ(bar->Find("Marks")->ChildCount(), 7);
    EXPECT_FLOAT_EQ(bar->Find("Fill")->Get<Image>()->FillAmount(), 2.0f / 7);
    Use("DailyTab");
    Use("ClaimButton");
    EXPECT_FLOAT_EQ(bar->Find("Fill")->Get<Image>()->FillAmount(), 3.0f / 7);
    EXPECT_THAT(Worn(Skins()), ElementsAre("Frog"));
}

TEST_F(WardrobeTest, ThePreviewIsDrawnOnlyOnItsPage) {
    OpenAfter(5);
    // The wardrobe comes between two other tabs, so the camera has to switch off again as well as
    // on.
    for (const std::string_view tab : {"MapTab", "WardrobeTab", "ShopTab"}) {
        Use(tab);
        EXPECT_EQ(Stage()->GetInChildren<Camera>()->IsOn(), tab == "WardrobeTab") << tab;
    }
}

} // namespace
} // namespace Testing
