/*
 * Checks the effect that scatters icons from a point and sends them one by one to a target. Tests
 * start a burst by screen or world position, hold on to the icons that Flying returns, and advance
 * time to see where they are. Finished icons stay as children for later bursts, so the child count
 * shows whether new ones were made.
 */
#include "foundation/collecting_effect.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_stage.h"

namespace Utils {
namespace {

class Collecting : public UiStage {
protected:
    static Ref<CollectingEffect> SpawnEffect() {
        return SpawnCanvas(R"(
            "Wallet": {"components": {"RectTransform": {"anchor": "TopRight"}}},
            "Effect": {
                "base": "ui/collecting_effect",
                "components": {"CollectingEffect": {"endPoint": "Wallet", "noiseForce": 1.5, "splicing": 1}}})")
            ->GetInChildren<CollectingEffect>();
    }

    // Returns the icons in flight at the moment of the call. Those that have landed are no longer
    // found, so a test that needs them later keeps the earlier result.
    static std::vector<Ref<Image>> Flying(Ref<CollectingEffect> effect) {
        return effect->Owner().GetAllInChildren<Image>();
    }
};

TEST_F(Collecting, IconsBurstThenFlyOneAfterAnotherAndAreUsedAgain) {
    const auto effect = SpawnEffect();
    const Vec3 start(300, 400, 0);
    effect->EffectScreenPos(start, 15);
    const auto icons = Flying(effect);
    ASSERT_EQ(icons.size(), 15u);
    // Besides one other child there are 16 icons, 10 and then 6 more. That is one more than
    // requested, so the later burst of 16 needs no new ones.
    EXPECT_EQ(effect->Owner().ChildCount(), 1 + 10 + 6);

    RunFor(0.11f);
    const auto distance = [&](Ref<Image> icon) { return glm::distance(icon->Owner().Position(), start); };
    // The maximum of an empty range is undefined, so this relies on icons still being in flight.
    EXPECT_GT(distance(std::ranges::max(Flying(effect), {}, distance)), 50);
    // The first icon is just 0.01 s into its flight and has to be near the start still.
    EXPECT_LE(distance(icons.front()), 150);

    // The burst takes 0.1 s and a flight 0.5 s; the flights start 0.1 s apart.
    RunFor(0.96f);
    // At 1.07 s the icons that started at 0.1, 0.2, 0.3, 0.4 and 0.5 s have landed, which leaves
    // 10 of 15. The last one starts at 1.5 s and lands at 2.0 s, before the next check at 2.17 s.
    EXPECT_EQ(Flying(effect).size(), 10u);
    RunFor(1.1f);
    EXPECT_TRUE(Flying(effect).empty());
    for (const auto& icon : icons) EXPECT_LT(glm::distance(icon->Owner().Position(), Vec3(1080, 1920, 0)), 0.1f);

    effect->EffectScreenPos(start, 16);
    EXPECT_EQ(effect->Owner().ChildCount(), 1 + 10 + 6);
}

TEST_F(Collecting, AWorldPointIsSeenByTheMainCameraThatCameAfterTheEffect) {
    const auto effect = SpawnEffect();
    // The camera appears after the effect, so one looked up when the effect was created would be
    // missing.
    const auto camera = Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}})");
    const Vec3 point(1, 2, 0);
    effect->Effect(point, 2);
    // No frame has run yet, so the icons are still at the start point. Its depth is dropped,
    // because they live on the flat canvas.
    for (const auto& icon : Flying(effect)) {
        EXPECT_LT(
            glm::distance(icon->Owner().Position(), Vec3(Vec2(camera->Get<Camera>()->WorldToScreenPoint(point)), 0)),
            1e-3f);
    }
    // Also makes sure that the loop above had something to check.
    EXPECT_EQ(Flying(effect).size(), 2u);
}

TEST_F(Collecting, ACallersSpriteAndTargetHoldForThatCallOnly) {
    const auto effect = SpawnEffect();
    const auto target = Spawn(R"({"position": [10, 20, 0]})");
    effect->EffectScreenPos({500, 500}, 1, target, Assets::Load<Sprite>("sprites/gem.svg"));
    const auto icon = Flying(effect).at(0);
    RunFor(1);
    EXPECT_EQ(icon->GetSprite()->Name(), "gem.svg");
    EXPECT_LT(glm::distance(icon->Owner().Position(), target->Position()), 0.1f);

    // The second call names neither target nor sprite and has to get the effect's own coin back,
    // not the gem.
    effect->EffectScreenPos({500, 500}, 1);
    EXPECT_EQ(Flying(effect).at(0)->GetSprite()->Name(), "coin.svg");
}

TEST_F(Collecting, AnInstanceThatIsSwitchedOffRemovesItselfAndNoOther) {
    const auto first = SpawnEffect();
    const auto second = SpawnEffect();
    const auto third = SpawnEffect();

    second->Owner().SetActive(false);
    // Switching off the middle one must not disturb the newest. Once that is destroyed too, the
    // choice skips the inactive second and falls back to the first.
    EXPECT_EQ(CollectingEffect::Instance(), third);
    third->Owner().DestroyNow();
    EXPECT_EQ(CollectingEffect::Instance(), first);
}

} // namespace
} // namespace Utils
