/*
 * Translates between enumerators and their names by parsing the space-separated list anew at each
 * lookup. Entries are views into that list, so they must not outlive it.
 */
#include "engine/core/enum_names.h"

#include <charconv>

#include "engine/core/text.h"

namespace Engine {
namespace {

struct Entry {
    std::string_view name;
    int value;
};

std::vector<Entry> Parse(std::string_view names) {
    std::vector<Entry> entries;
    int next = 0;
    for (const std::string_view word : Split(names, ' ')) {
        const std::size_t equals = word.find('=');
        // A number resets the counter, and later words count on from it: "A B=4 C" gives 0, 4 and
        // 5.
        if (equals != std::string_view::npos) std::from_chars(&word[equals] + 1, word.data() + word.size(), next);
        entries.push_back({word.substr(0, equals), next++});
    }
    return entries;
}

} // namespace

std::optional<int> FindEnumValue(std::string_view names, std::string_view name) {
    for (const Entry& entry : Parse(names)) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

std::string FindEnumName(std::string_view names, int value) {
    for (const Entry& entry : Parse(names)) {
        // When two names share a value, the first in the list wins.
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(value);
}

} // namespace Engine
