/*
 * Picks the seeds for randomised trials and damages text for them. An environment variable can
 * replace the usual seeds, and since all damage is drawn from the caller's stream, the same stream
 * state on the same text repeats it.
 */
#include "support/soak.h"

#include <array>
#include <numeric>

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace Testing {
namespace {

using Engine::RandomStream;

constexpr const char* kVariable = "RATTLETRAP_SOAK";
constexpr std::string_view kDigits = "0123456789";
constexpr std::array kNumbers{"0",          "1",           "2",          "-1",    "-2",     "7",    "0.5", "1e38",
                              "2147483647", "-2147483648", "4294967296", "1e999", "-1e-99", "null", "nan", "\"\""};
constexpr std::array kStrays{"[", "]", "{", "}", ",", ":", "\"", "\\", "\\ud800", "\xff", "\n", "true", "[]", "{}"};

void AddFault(std::string& data, RandomStream& random) {
    constexpr int kLongestRun = 24, kDeepNesting = 100'000;
    const auto pick = [&random](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
    const std::size_t at = random.Range(0, static_cast<int>(data.size()));
    const std::size_t run = random.Range(1, kLongestRun);
    // The upper bound is exclusive, so six of the twelve outcomes go to the default case.
    switch (random.Range(0, 12)) {
        case 0: data.replace(at, 1, 1, static_cast<char>(random.Range(0, 256))); break;
        case 1: data.erase(at, run); break;
        case 2: data.resize(at); break;
        case 3: data.insert(at, data.substr(at, run)); break;
        case 4: data.insert(at, pick(kStrays)); break;
        case 5: data.insert(at, kDeepNesting, '['); break;
        default: // Most often the syntax survives, so that what lies behind the parser is reached.
            if (const std::size_t digit = data.find_first_of(kDigits, at); digit != std::string::npos) {
                // In `{"a":12}` searched from 0, the digits at 5 and 6 are replaced together. If
                // the digits run to the end of the data, the count becomes huge and `replace` cuts
                // it off there.
                data.replace(digit, data.find_first_not_of(kDigits, digit) - digit, pick(kNumbers));
            }
    }
}

} // namespace

std::vector<int> SoakSeeds(int bounded) {
    int first = 0, last = bounded - 1;
    if (const char* range = std::getenv(kVariable)) {
        // "5-9" gives five seeds. A lone "7" is both the first and the last word, and so gives
        // one. A word that is no number makes `value` throw.
        const std::vector<std::string_view> ends = Engine::Split(range, '-');
        first = Engine::ParseNumber<int>(ends.front()).value();
        last = Engine::ParseNumber<int>(ends.back()).value();
    }
    std::vector<int> seeds(last - first + 1);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

bool IsLongSoak() {
    return std::getenv(kVariable) != nullptr;
}

std::string Mangled(std::string data, RandomStream& random) {
    for (int faults = random.Range(1, 4); faults > 0; --faults) AddFault(data, random);
    return data;
}

} // namespace Testing
