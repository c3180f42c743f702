/*
 * Kills the running game at random moments and checks that the next run finds the same money and
 * parts. The killed process keeps its accounts in memory shared with the test, as they stood after
 * the last frame and in the current one. The runs follow one another on a single save folder, each
 * counting what the one before left, and the test's own process counts after the last.
 */
#include <sys/mman.h>

#include <thread>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "game/flow/game_manager.h"
#include "saves.h"
#include "screens/build/buy_part.h"
#include "support/monkey.h"
#include "support/soak.h"
#include "vehicle/data/part_type.h"
#include "vehicle/parts/part.h"

namespace Testing {
namespace {

using namespace Game;
using Platform::Prefs;

constexpr std::array<std::string_view, 4> kChains{"Wheel", "Propeller", "Frame", "Rocket"};

struct Wealth {
    int money = 0;
    std::array<int, kChains.size()> parts{}; ///< Counted in unmerged parts, which only a purchase changes.

    void Add(const Part& part) {
        // A part of level n stands for 2^n unmerged ones, so merging two of level 1 into one of
        // level 2 leaves the count at 4. A type missing from kChains makes at() throw, so a new
        // chain has to be added there.
        if (part.type) parts.at(std::ranges::find(kChains, part.type->Name()) - kChains.begin()) += 1 << part.Level;
    }
    bool operator==(const Wealth&) const = default;
    friend void PrintTo(const Wealth& wealth, std::ostream* to) {
        *to << wealth.money << " coins and " << testing::PrintToString(wealth.parts);
    }
};

/// What a run leaves for the test, in memory that outlives it. A kill falls between the two frames.
struct Books {
    Wealth lastFrame, thisFrame;
    std::optional<Wealth> found; ///< By a run that lived long enough to count.
    int errors = 0;
    bool killed = false;
};

Wealth CountWealth(Driver& game) {
    // A run may come up on the map or straight in a level. From the map the current level is
    // started, so that its parts exist to be counted.
    game.Until([] { return CurrentPhase() != Phase::Loading; });
    if (CurrentPhase() == Phase::Map) GameManager::Instance->LevelStart(GameManager::CurrentLevelID);
    Wealth wealth{MoneyUI::Money()};
    for (const Ref<Part>& part : Part::PartsInCar) wealth.Add(*part);
    return wealth;
}

/// The kill comes from another thread, so that it can fall anywhere in a frame, the commit included.
void KillSoonAfter(int frames, std::chrono::microseconds delay, Books& books) {
    // Called at the end of each commit phase. With frames at 0 the first call already sets off the
    // kill; later the counter is negative and does not trigger again.
    FrameLoop::Append(FramePhase::Commit, "Kill", [frames, delay, &books]() mutable {
        books.errors = Log::ErrorCount();
        if (frames-- != 0) return;
        books.killed = true;
        // Detached, so the game plays on while the thread sleeps, and the signal can strike in the
        // middle of later work.
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            kill(getpid(), SIGKILL);
        }).detach();
    });
}

void KeepBooks(Wealth wealth, Books& books) {
    // Static because the event handler and the frame hooks use it long after this function has
    // returned.
    static Wealth now;
    books.lastFrame = books.thisFrame = now = wealth;
    BuyPart::BuyPartEvent.SubscribeUnowned([](auto, Ref<Part> part) { now.Add(*part); });
    FrameLoop::Append(FramePhase::Cleanup, "Books", [&books] {
        // Pending coins are included, so moving them to the main balance does not change the sum.
        now.money = Prefs::GetInt(MoneyUI::SaveKey) + Prefs::GetInt(MoneyUI::kPendingKey);
        books.thisFrame = now;
    });
    // thisFrame is noted in the cleanup phase and lastFrame in the commit phase. If the kill comes
    // between the two they differ, and the save may rightly hold either.
    FrameLoop::Append(FramePhase::Commit, "Books", [&books] { books.lastFrame = now; });
}

TEST(Soak, AKillNeitherLosesNorDoublesMoneyOrParts) {
    constexpr int kMostFrames = 30 * Driver::kFramesPerSecond;
    // Shared anonymous memory stays readable here after the child process that wrote to it has
    // been killed.
    void* shared = mmap(nullptr, sizeof(Books), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Books& books = *new (shared) Books;
    const TempFolder save;
    PlayTheLessons(save);
    InAnotherProcess([&] {
        Driver game({.dataFolder = save.Path()});
        // Gives the monkey coins to spend, so that purchases happen.
        Prefs::SetInt(MoneyUI::SaveKey, 5000);
        books.lastFrame = books.thisFrame = CountWealth(game);
    });

    const auto expectAllFound = [&books](const Books& before) {
        // A run killed before it had counted leaves nothing to compare.
        if (!books.found || *books.found == before.lastFrame) return;
        EXPECT_EQ(*books.found, before.thisFrame);
    };
    for (const int seed : SoakSeeds(16)) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // Carries over the two frames and clears the rest. If the new run dies before counting,
        // the next one is still compared with the last known frames.
        const Books before = std::exchange(books, {books.lastFrame, books.thisFrame, {}});
        ChildProcess([&] {
            Driver game({.dataFolder = save.Path()});
            RandomStream random(seed);
            const int frames = random.Range(0, kMostFrames);
            // Set up before the counting, so the kill can also fall while the game is loading.
            KillSoonAfter(frames, std::chrono::microseconds(random.Range(0, 2000)), books);
            books.found = CountWealth(game);
            KeepBooks(*books.found, books);
            // Far longer than the 30 seconds of frames within which the kill is due, so a return
            // from here means that it never came.
            PlayLikeAMonkey(game, 3600, seed);
        }).Wait();
        ASSERT_TRUE(books.killed) << "the run ended by itself";
        EXPECT_EQ(books.errors, 0);
        expectAllFound(before);
    }

    Driver game({.dataFolder = save.Path()});
    books.found = CountWealth(game);
    expectAllFound(books);
}

} // namespace
} // namespace Testing
