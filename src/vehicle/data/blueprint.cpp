/*
 * Turns the drawn rows of a blueprint into a grid of part assets. Rows are split at whitespace, so
 * extra spaces can align the drawing, and rows of unequal length are rejected before any cell is
 * read.
 */
#include "vehicle/data/blueprint.h"

#include <iterator>
#include <sstream>

#include "vehicle/data/main_part_type.h"

namespace Game {
namespace {

constexpr std::string_view kEmptyCell = ".";

std::vector<std::string> Words(const std::string& row) {
    std::istringstream stream(row);
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace

void Blueprint::Describe(Table<Blueprint> table) {
    table.Required<&Blueprint::Rows>("Rows");
}

void Blueprint::OnFieldsRead() {
    std::vector<std::vector<std::string>> names;
    std::ranges::transform(Rows, std::back_inserter(names), Words);
    Height = static_cast<int>(names.size());
    Width = names.empty() ? 0 : static_cast<int>(names.front().size());
    if (std::ranges::any_of(names, [this](const auto& row) { return std::ssize(row) != Width; })) {
        throw ContentError("the rows differ in length");
    }

    Parts.clear();
    // Columns run outermost, so a cell stands at column * Height + row: with three rows, column 2
    // of row 1 is entry 7.
    for (int column = 0; column < Width; ++column) {
        for (const std::vector<std::string>& row : names) {
            const std::string& name = row[column];
            Parts.push_back(name == kEmptyCell ? nullptr : Assets::Settings<MainPartType>("MainParts/" + name));
        }
    }
}

} // namespace Game
