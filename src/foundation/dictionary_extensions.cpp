/*
 * Copies the entries of one map inside an event's properties into a flat map, turning lists of
 * equally long integer rows into grids. `AddToDic` passes each entry to `Flatten`, which asks
 * `IsGrid` before it calls `AsTwoDimension`. A map inside an entry is not opened and stays a
 * value.
 */
#include "foundation/dictionary_extensions.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace Utils::DictionaryExtensions {
namespace {

using CorvunaSDK::Properties;
using CorvunaSDK::Value;

bool IsInteger(const Value& value) {
    return value.TryGet<int64_t>() != nullptr;
}

bool IsGrid(const Value::List& rows) {
    // An empty list is no grid, but a list of empty rows is one, with no columns.
    const auto* first = rows.empty() ? nullptr : rows.front().TryGet<Value::List>();
    return first && std::ranges::all_of(rows, [first](const Value& value) {
               const auto* row = value.TryGet<Value::List>();
               return row && row->size() == first->size() && std::ranges::all_of(*row, IsInteger);
           });
}

} // namespace

void AddToDic(FlatMap& target, const Properties& source, std::string_view key, std::string_view prefix) {
    const Value* value = source.Find(key);
    const Properties* inner = value ? value->TryGet<Properties>() : nullptr;
    if (!inner) return;
    for (const auto& [name, entry] : *inner) {
        // `emplace` keeps what `target` already has under a name. An entry `x` with the prefix
        // `pos` becomes `pos_x`.
        target.emplace(prefix.empty() ? name : fmt::format("{}_{}", prefix, name), Flatten(entry));
    }
}

FlatValue Flatten(const Value& value) {
    const auto* rows = value.TryGet<Value::List>();
    if (rows && IsGrid(*rows)) return AsTwoDimension(*rows);
    return value;
}

IntGrid AsTwoDimension(const Value::List& rows) {
    if (!IsGrid(rows)) throw std::invalid_argument("A grid needs equally long rows of integers");
    IntGrid grid(static_cast<int>(rows.size()), static_cast<int>(rows.front().Get<Value::List>().size()));
    auto entry = grid.begin();
    for (const Value& row : rows) {
        for (const Value& value : row.Get<Value::List>()) *entry++ = static_cast<int>(value.Get<int64_t>());
    }
    return grid;
}

} // namespace Utils::DictionaryExtensions
