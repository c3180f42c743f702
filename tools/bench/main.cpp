#include <benchmark/benchmark.h>

#include <array>
#include <sstream>

#include "support/child_process.h"

namespace {

/// Leaves out the lines about the machine and the column heads, which would come again with every process.
class RowReporter : public benchmark::ConsoleReporter {
public:
    RowReporter() : ConsoleReporter(OO_None) {}

    bool ReportContext(const Context&) override { return true; }

private:
    void PrintHeader(const Run&) override { name_field_width_ = kNameWidth; }

    static constexpr int kNameWidth = 58;
};

void SetFlag(std::string flag) {
    std::string program = "bench";
    std::array arguments{program.data(), flag.data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());
}

std::stringstream ChosenNames() {
    std::stringstream names;
    RowReporter reporter;
    reporter.SetOutputStream(&names);
    SetFlag("--benchmark_list_tests=true");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    SetFlag("--benchmark_list_tests=false");
    return names;
}

} // namespace

/// A process can launch the game only once, so every benchmark gets one of its own.
int main(int argc, char** argv) {
    const bool listing = std::any_of(argv, argv + argc,
                                     [](std::string_view word) { return word.starts_with("--benchmark_list_tests"); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    if (listing) return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;

    bool allRan = true;
    std::stringstream names = ChosenNames();
    for (std::string name; std::getline(names, name);) {
        allRan &= Testing::ChildProcess([&] {
                      RowReporter reporter;
                      benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "$");
                  }).Wait();
    }
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}
