#pragma once

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <utility>

namespace Testing {

/// Runs part of a test in a copy of this process. Start it before this process starts the game: a copy has none of
/// the original's threads. A child that is still running when this object goes is killed.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body) {
        std::fflush(nullptr);
        _id = fork();
        if (_id < 0) throw std::runtime_error("Cannot fork");
        if (_id > 0) return;

        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int inherited = Failures();
        EXPECT_NO_THROW(body());
        std::fflush(nullptr);
        _exit(Failures() > inherited ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    ~ChildProcess() { Stop(SIGTERM); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the end. True when the child ended by itself with status 0, that is with every expectation met.
    bool Wait() {
        int status = 0;
        const bool ended = _id > 0 && waitpid(std::exchange(_id, 0), &status, 0) > 0;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }

    /// Sends a signal, then as `Wait`.
    bool Stop(int signal) {
        if (_id > 0) kill(_id, signal);
        return Wait();
    }

private:
    static int Failures() {
        const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
        const testing::TestInfo* test = tests.current_test_info(); // None in the benchmarks.
        return (test ? *test->result() : tests.ad_hoc_test_result()).total_part_count();
    }

    pid_t _id = 0;
};

/// Plays an earlier run of the game, whose static state must not reach the run that follows:
///
///     TempFolder save;
///     InAnotherProcess([&] { Driver first({.dataFolder = save.Path()}); ... });
///     Driver second({.dataFolder = save.Path()});
inline void InAnotherProcess(const std::function<void()>& body) {
    EXPECT_TRUE(ChildProcess(body).Wait()) << "the child process failed";
}

} // namespace Testing
