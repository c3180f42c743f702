#pragma once

#include "foundation/prelude.h"

namespace Game {

class MainPartType;

/// The cargo and driver that a level puts on the grid; its size is that of the construction zone. Content draws it
/// row by row from the top, naming entries of `settings/MainParts/`, with a dot for an empty cell:
///
///     "Rows": [". .    .      .", ". Star Driver .", ". .    .      ."]
class Blueprint : public Asset {
public:
    static void Describe(Table<Blueprint> table);
    void OnFieldsRead() override;

    int Width = 0;
    int Height = 0;
    /// Column by column, each from its top row down. A null entry leaves its cell to the player.
    std::vector<Shared<MainPartType>> Parts;

private:
    std::vector<std::string> Rows;
};

} // namespace Game
