/*
 * Plays the whole campaign to check its balance: a new player can win it all, and both building
 * and driving make a difference. `Autoplay` goes through the levels on one save, while
 * `ShareOfLevels` tries a way of playing on each level by itself and gives the share where it
 * held. The limits are shares, so single levels may be exceptions.
 */
#include <gtest/gtest.h>

#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"
#include "support/child_process.h"

namespace Testing {
namespace {

/// Plays each level from index `first` on in a process of its own, and gives the share of them for which `trial` holds.
float ShareOfLevels(std::size_t first, const std::function<bool(Driver&)>& trial) {
    const std::vector<std::string> names = LevelNames();
    float count = 0;
    // Needs `first` to be below the number of levels, which also keeps the division at the end
    // from being by zero.
    for (const std::string& name : std::span(names).subspan(first)) {
        const TempFolder save;
        const std::filesystem::path mark = save.Path() / "holds";
        InAnotherProcess([&] {
            Driver game({.dataFolder = save.Path()});
            OpenLevel(game, name);
            // A child process cannot change `count` here, so it leaves a folder in the save as its
            // answer.
            if (trial(game)) std::filesystem::create_directory(mark);
            EXPECT_EQ(game.State().errors, 0) << name;
        });
        if (std::filesystem::exists(mark)) ++count;
    }
    return count / static_cast<float>(names.size() - first);
}

Plan BuildReference(Driver& game) {
    Plan plan = Plan::ForCurrentLevel();
    Mechanic(game).Build(plan.build);
    return plan;
}

TEST(Campaign, ANewPlayerWinsEveryLevelWithThreeStars) {
    const std::vector<std::string> names = LevelNames();
    // A set drops duplicates, so a name listed twice would show as a smaller count.
    ASSERT_EQ(std::set(names.begin(), names.end()).size(), 36u);
    Driver game;
    const std::vector<LevelWon> won = Autoplay(game, 36);
    for (std::size_t index = 0; index < names.size(); ++index) {
        SCOPED_TRACE(names[index]);
        EXPECT_EQ(won[index].name, names[index]);
        EXPECT_FALSE(won[index].improvised);
        EXPECT_EQ(won[index].ride.stars, 3);
        EXPECT_NEAR(won[index].ride.seconds, 30, 15);
    }
    EXPECT_EQ(game.State().errors, 0);
}

TEST(Campaign, BuildingMatters) {
    const auto starterWins = [](Driver& game) {
        Mechanic(game).BuildStarter();
        return Ride(game, {Plan::ForCurrentLevel().releases}).stars > 0;
    };
    // Leaves out the first five levels. Of the other 31, the starter vehicle may win at most 7.
    EXPECT_LE(ShareOfLevels(5, starterWins), 0.25f);
}

TEST(Campaign, DrivingMatters) {
    const auto holdingCosts = [](Driver& game) {
        BuildReference(game);
        return Ride(game, {}).stars < 3;
    };
    // Without any releases, at least 12 of the 36 levels must cost a star.
    EXPECT_GE(ShareOfLevels(0, holdingCosts), 1.0f / 3);
}

TEST(Campaign, ItIsFair) {
    for (const float shift : {-0.2f, 0.2f}) {
        const auto finishes = [shift](Driver& game) {
            return Ride(game, {BuildReference(game).releases, shift}).stars > 0;
        };
        // Shifting the releases by 0.2 either way must still leave 33 of the 36 levels finished.
        EXPECT_GE(ShareOfLevels(0, finishes), 0.9f) << shift;
    }
}

} // namespace
} // namespace Testing
