/*
 * Buys, merges and wins on one level and checks which clips play and which haptics are sent. Heard
 * looks at a single moment, so a check follows directly on the action, or on a wait long enough
 * for the clip to end.
 */
#include <gmock/gmock.h>

#include "construction/merge/merge_grid.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "platform/haptics.h"
#include "screens/wallets/money_ui.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/interruptions.h"
#include "support/autoplay/mechanic.h"
#include "support/autoplay/pilot.h"
#include "support/listeners.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::MergeGrid;
using Platform::HapticPreset;

/// Whether the game's sound with that clip is playing.
bool Heard(std::string_view clip) {
    // The first source that carries the clip decides. A clip that no source carries throws, so a
    // misspelt name cannot pass for silence.
    for (const Ref<AudioSource>& source : Scenes::Find("Sounds")->GetAllInChildren<AudioSource>()) {
        if (source->Clip() && source->Clip()->Name() == clip) return source->IsPlaying();
    }
    throw std::runtime_error(fmt::format("no sound plays {}", clip));
}

TEST(Sounds, BuyingMergingAndWinningAreHeardButAPartPaidByVideoIsNot) {
    Driver game;
    std::vector<HapticPreset> felt;
    // Declared after the list its callback writes to, so it is destroyed before that list.
    Testing::Listeners listeners;
    listeners.Hear(Platform::Haptics::Played, [&felt](HapticPreset preset) { felt.push_back(preset); });
    OpenLevel(game, "meadow_05");
    game.Tap("BuyBoost");
    EXPECT_TRUE(Heard("buy.wav"));
    // The merge below needs a second part, and the wait lets the sound of buying it run out.
    game.Tap("BuyBoost");
    game.Wait(1);
    EXPECT_FALSE(Heard("buy.wav"));
    game.Drag("merge:0", "merge:1");
    EXPECT_TRUE(Heard("merge.wav"));

    DismissInterruptions(game);
    // Spends the whole balance, so the next part can only come through the video.
    Game::MoneyUI::TryGetMoney(Game::MoneyUI::Money(), nullptr);
    game.Wait(1);
    const int free = MergeGrid::FreeCount();
    game.Tap("BuyWheel/Video");
    // Stops on the frame in which the part arrives, when a buying sound would still be running.
    // The limit of 1200 frames keeps a missing video from hanging the test.
    for (int frame = 0; frame < 60 * 20 && MergeGrid::FreeCount() == free; ++frame) game.Step();
    ASSERT_EQ(MergeGrid::FreeCount(), free - 1);
    EXPECT_FALSE(Heard("buy.wav"));

    // Refills the emptied wallet, so the plan's parts can be paid for.
    Game::MoneyUI::AddMoney(1'000'000);
    Mechanic(game).Build(Plan::ForCurrentLevel().build);
    const RideResult ride = Ride(game, {Plan::ForCurrentLevel().releases});
    ASSERT_EQ(ride.stars, 3);
    EXPECT_TRUE(Heard("win.wav"));
    // Forgets the haptics of building and riding, so that only those of the stars are counted.
    felt.clear();
    game.Wait(4);
    EXPECT_EQ(std::ranges::count(felt, HapticPreset::MediumImpact), 3) << "one for each star";
}

} // namespace
} // namespace Testing
