/*
 * Plays on a disk that runs out of room at random and checks that the save ends up complete once
 * there is room again. A hook at the front of the commit phase sets the room for each frame and
 * counts the frames with a save problem. When the game is closed, the values it held last are
 * compared with those read back from the folder.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "platform/small_disk.h"
#include "saves.h"
#include "support/monkey.h"
#include "support/soak.h"

namespace Testing {
namespace {

using namespace Engine;
using Platform::Prefs;
using Platform::PrefValues;

/// The keys whose values differ, or that only one side has. A NaN equals a NaN.
std::vector<std::string> Differences(const PrefValues& found, const PrefValues& expected) {
    // Values of different types are unequal. The extra test is needed because a NaN is not equal
    // to itself, so an unchanged NaN would be reported as lost.
    const auto same = [](const auto& one, const auto& other) {
        const auto* a = std::get_if<float>(&one);
        const auto* b = std::get_if<float>(&other);
        return one == other || (a && b && std::isnan(*a) && std::isnan(*b));
    };
    std::vector<std::string> keys;
    for (const auto& [key, value] : expected) {
        if (const auto entry = found.find(key); entry == found.end() || !same(entry->second, value))
            keys.push_back(key);
    }
    for (const auto& [key, value] : found) {
        if (!expected.contains(key)) keys.push_back(key);
    }
    return keys;
}

/// For a while the disk is now and then full, or nearly so, for a spell of frames; then there is room again.
void FillTheDiskNowAndThen(SmallDisk& disk, int frames, RandomStream& random, int& failedFrames) {
    constexpr int kMostRoomWhenNearlyFull = 64 << 10; ///< Bytes: a commit may fail halfway through.
    constexpr int kLongestSpell = 120;                ///< Frames.
    // Ends the trouble after a quarter to three quarters of the planned frames: of 2400, after 600
    // to 1800. The rest is left for the save to recover.
    const int fillingFrames = random.Range(frames / 4, frames * 3 / 4);
    const float chance = random.Range(0.1f, 0.9f);
    // Prepended, so the room is set before that frame's commit writes. The hook keeps its own
    // frame and spell counters and refers to the disk, the random stream and the failure count,
    // which therefore have to outlive the game.
    FrameLoop::Prepend(FramePhase::Commit, "FullDisk",
                       [=, &disk, &random, &failedFrames, frame = 0, spell = 0]() mutable {
                           if (!Prefs::SaveProblem().empty()) ++failedFrames;
                           if (++frame >= fillingFrames) return disk.SetRoom(SmallDisk::kRoomy);
                           // The spell starts at 0, so the first frame already draws one. A spell
                           // of 3 holds for three frames, and the fourth draws again.
                           if (--spell > 0) return;
                           spell = random.Range(1, kLongestSpell);
                           const float luck = random.Value();
                           // With a chance of 0.6, luck below 0.3 fills the disk, from 0.3 up to
                           // 0.6 leaves a little room, and above that leaves plenty.
                           if (luck < chance / 2) {
                               disk.Fill();
                           } else if (luck < chance) {
                               disk.SetRoom(random.Range(0, kMostRoomWhenNearlyFull));
                           } else {
                               disk.SetRoom(SmallDisk::kRoomy);
                           }
                       });
}

TEST(Soak, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    const float seconds = IsLongSoak() ? 240 : 40;
    const TempFolder taught;
    // The lessons are played once, with a normal disk; each seed then starts from its own copy.
    PlayTheLessons(taught);
    for (const int seed : SoakSeeds(3)) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const TempFolder save;
        CopySave(taught, save);
        InAnotherProcess([&] {
            SmallDisk disk;
            RandomStream random(seed);
            int failedFrames = 0;
            PrefValues lastFrame;
            {
                Driver game({.dataFolder = save.Path()});
                FillTheDiskNowAndThen(disk, static_cast<int>(seconds * Driver::kFramesPerSecond), random, failedFrames);
                PlayLikeAMonkey(game, seconds / 2, seed);
                Autoplay(game, 1);
                PlayLikeAMonkey(game, seconds / 2, seed + 1);
                // Taken while the game is still running. The block then closes the game, so that
                // Open below reads the values from the folder again.
                lastFrame = Prefs::Values();
            }
            // Without a single failed commit the comparison below would prove nothing about a full
            // disk.
            EXPECT_GT(failedFrames, 0) << "no commit failed for want of room, of " << disk.Refusals()
                                       << " writes refused";
            Prefs::Open(save.Path());
            EXPECT_THAT(Differences(Prefs::Values(), lastFrame), testing::IsEmpty());
            Prefs::Close();
        });
    }
}

} // namespace
} // namespace Testing
