// The test program. Static state needs no reset code because every test runs in a process of its own: when more
// than one test is selected, this program lists them and starts itself again once for each, a few at a time, so that
// it gives the same verdict however it is started and with any filter.
//
//     tests [--jobs=N] [--timeout=S] [--one-process] [gtest flags]
//
// A single test named in full, `--gtest_list_tests` and `--one-process` go straight to gtest in this process.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "support/logged_errors.h"

namespace {

using Clock = std::chrono::steady_clock;
using Arguments = std::vector<std::string>;

constexpr std::string_view kUsage =
    "tests [--jobs=N] [--timeout=S] [--one-process] [gtest flags]: runs each selected test in a fresh process\n"
    "  --jobs=N       how many tests run at once; the number of cores by default\n"
    "  --timeout=S    fails and ends a test that runs over S seconds; 1200 by default, as in ctest's presets\n"
    "  --one-process  runs every selected test in this process, one after another; only some suites can share\n"
    "                 a process (test.sh together names the others)\n";

/// Flags that the runner applies itself, and so never hands to a test's process.
constexpr std::string_view kRunnerFlags[] = {"--gtest_filter", "--gtest_repeat", "--gtest_output",
                                             "--gtest_list_tests"};
/// The same, as gtest reads them from the environment.
constexpr const char* kRunnerVariables[] = {"GTEST_FILTER",       "GTEST_REPEAT",      "GTEST_OUTPUT",
                                            "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"};

/// How often the runner looks for a test that has ended or run out of time.
constexpr std::chrono::milliseconds kPollInterval{5};

struct Options {
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::chrono::seconds timeout{1200};
    bool oneProcess = false;
    bool help = false;
    /// The gtest flags that every test's process gets.
    Arguments passed;
};

/// A started test: its process and the file that takes what it prints.
struct Running {
    std::string test;
    std::FILE* output;
    Clock::time_point start;
    bool timedOut = false;
};

struct Tally {
    int ran = 0;
    std::vector<std::string> skipped;
    std::vector<std::string> failed;
};

long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

/// A filter with no pattern in it selects at most the one test that it names.
bool NamesOneTest(const std::string& filter) {
    return !filter.empty() && filter.find_first_of("*?:-") == std::string::npos;
}

std::string Plural(std::size_t count, std::string_view word) {
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

/// A file, already removed, that takes what a started test prints.
std::FILE* OutputFile() {
    std::FILE* file = std::tmpfile();
    if (!file) throw std::runtime_error(std::string("Cannot make a file for a test's output: ") + std::strerror(errno));
    return file;
}

/// Starts this program again with `arguments`, printing into `output`.
pid_t Start(const Arguments& arguments, std::FILE* output) {
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) throw std::runtime_error(std::string("Cannot start a test: ") + std::strerror(errno));
    if (id > 0) return id;

    dup2(fileno(output), STDOUT_FILENO);
    dup2(fileno(output), STDERR_FILENO);
    for (const char* variable : kRunnerVariables) unsetenv(variable);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
}

std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, count);
    std::fclose(file);
    return text;
}

/// Empty for a process that ended by itself with status 0, otherwise how it ended.
std::string Ending(int status) {
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
    return {};
}

/// Runs this program to completion and returns what it printed, or ends this one if it failed.
std::string Capture(const Arguments& arguments) {
    std::FILE* output = OutputFile();
    int status = 0;
    waitpid(Start(arguments, output), &status, 0);
    std::string text = ReadAll(output);
    if (!Ending(status).empty()) {
        std::fputs(text.c_str(), stderr);
        std::fprintf(stderr, "Listing the tests failed: %s\n", Ending(status).c_str());
        std::exit(EXIT_FAILURE);
    }
    return text;
}

/// The full names of the selected tests, as gtest lists them.
std::vector<std::string> SelectedTests(const Arguments& passed) {
    Arguments arguments = passed;
    arguments.push_back("--gtest_filter=" + GTEST_FLAG_GET(filter));
    arguments.push_back("--gtest_list_tests");
    std::istringstream listing(Capture(arguments));
    std::vector<std::string> tests;
    std::string suite;
    for (std::string line; std::getline(listing, line);) {
        const std::string name = line.substr(0, line.find("  #", 2)); // Drops a parameter's value.
        if (name.starts_with("  ")) {
            tests.push_back(suite + name.substr(2));
        } else if (name.ends_with('.')) {
            suite = name;
        }
    }
    return tests;
}

void Report(const Running& run, int status, Tally& tally) {
    const std::string output = ReadAll(run.output);
    const std::string ending = run.timedOut ? "out of time" : Ending(status);
    const std::string time = " (" + std::to_string(MillisecondsSince(run.start)) + " ms)\n";
    ++tally.ran;
    if (!ending.empty()) {
        tally.failed.push_back(run.test);
        std::printf("%s[  FAILED  ] %s, %s%s", output.c_str(), run.test.c_str(), ending.c_str(), time.c_str());
    } else if (output.find("\n[  SKIPPED ] ") != std::string::npos) {
        tally.skipped.push_back(run.test);
        if (!GTEST_FLAG_GET(brief)) std::printf("[  SKIPPED ] %s%s", run.test.c_str(), time.c_str());
    } else if (!GTEST_FLAG_GET(brief)) {
        std::printf("[       OK ] %s%s", run.test.c_str(), time.c_str());
    }
    std::fflush(stdout);
}

void PrintList(std::string_view label, const std::vector<std::string>& tests) {
    if (tests.empty()) return;
    std::printf("[%s] %s, listed below:\n", label.data(), Plural(tests.size(), "test").c_str());
    for (const std::string& test : tests) std::printf("[%s] %s\n", label.data(), test.c_str());
}

/// Waits until a started test ends, and returns its process, or -1 when none is running. Kills any test that has run
/// longer than `timeout`.
pid_t WaitForOne(std::map<pid_t, Running>& running, std::chrono::seconds timeout, int& status) {
    for (;;) {
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended != 0) return ended;
        for (auto& [id, run] : running) {
            if (run.timedOut || Clock::now() - run.start < timeout) continue;
            kill(id, SIGKILL);
            run.timedOut = true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

/// Runs each test once in a process of its own, at most `jobs` at a time. True when all passed.
bool RunEach(const std::vector<std::string>& tests, const Options& options) {
    const Clock::time_point start = Clock::now();
    std::printf("[==========] Running %s, each in a process of its own, %u at a time.\n",
                Plural(tests.size(), "test").c_str(), options.jobs);
    std::deque<std::string> waiting(tests.begin(), tests.end());
    std::map<pid_t, Running> running;
    Tally tally;
    while (!waiting.empty() || !running.empty()) {
        if (GTEST_FLAG_GET(fail_fast) && !tally.failed.empty()) waiting.clear();
        while (!waiting.empty() && running.size() < options.jobs) {
            Arguments arguments = options.passed;
            arguments.push_back("--gtest_filter=" + waiting.front());
            Running run{waiting.front(), OutputFile(), Clock::now()};
            running.emplace(Start(arguments, run.output), run);
            waiting.pop_front();
        }
        int status = 0;
        const pid_t ended = WaitForOne(running, options.timeout, status);
        if (ended < 0) break;
        const auto found = running.find(ended);
        if (found == running.end()) continue;
        Report(found->second, status, tally);
        running.erase(found);
    }

    std::printf("[==========] %s ran. (%lld ms total)\n", Plural(tally.ran, "test").c_str(), MillisecondsSince(start));
    const std::size_t passed = tally.ran - tally.failed.size() - tally.skipped.size();
    std::printf("[  PASSED  ] %s.\n", Plural(passed, "test").c_str());
    PrintList("  SKIPPED ", tally.skipped);
    PrintList("  FAILED  ", tally.failed);
    if (!tally.failed.empty())
        std::printf("\n%2zu FAILED %s\n", tally.failed.size(), tally.failed.size() == 1 ? "TEST" : "TESTS");
    std::fflush(stdout);
    return tally.failed.empty() && tally.ran == static_cast<int>(tests.size());
}

/// Where tests share a process, each starts with the error count at nought and ends with the time scale it found.
class SharedProcess : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Testing::StartCountingErrors();
        _timeScale = Engine::Time::Scale();
    }
    void OnTestEnd(const testing::TestInfo&) override { Engine::Time::SetScale(_timeScale); }

    float _timeScale = 1;
};

/// Takes the runner's own flags out of `arguments`; false for one that it does not know.
bool ReadOptions(int argc, char** argv, Options& options) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--one-process") {
            options.oneProcess = true;
        } else if (argument == "--help" || argument == "-h" || argument == "-?") {
            options.help = true;
        } else if (argument.starts_with("--timeout=") && std::atoi(argv[index] + 10) > 0) {
            options.timeout = std::chrono::seconds(std::atoi(argv[index] + 10));
        } else if (argument.starts_with("--jobs=") && std::atoi(argv[index] + 7) > 0) {
            options.jobs = std::atoi(argv[index] + 7);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    options.passed.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const auto own = [&](std::string_view flag) { return argument.starts_with(flag); };
        const bool forTests = argument.starts_with("--gtest_") || argument.starts_with("--gmock_");
        if (forTests && std::ranges::none_of(kRunnerFlags, own)) options.passed.emplace_back(argument);
    }

    testing::InitGoogleMock(&argc, argv);
    if (!ReadOptions(argc, argv, options) || options.help) {
        std::fputs(kUsage.data(), options.help ? stdout : stderr);
        return options.help ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const int repeat = GTEST_FLAG_GET(repeat);
    if (options.oneProcess || GTEST_FLAG_GET(list_tests) || (NamesOneTest(GTEST_FLAG_GET(filter)) && repeat == 1)) {
        testing::UnitTest::GetInstance()->listeners().Append(new SharedProcess);
        return RUN_ALL_TESTS();
    }
    if (!GTEST_FLAG_GET(output).empty()) {
        std::fputs("--gtest_output writes a report only with --one-process or for a single test.\n", stderr);
    }

    const std::vector<std::string> tests = SelectedTests(options.passed);
    bool passed = true;
    for (int iteration = 1; repeat < 0 || iteration <= repeat; ++iteration) {
        if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration);
        passed = RunEach(tests, options) && passed;
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
