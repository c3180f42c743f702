#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Keeps its object on exactly while one world is the current one.
class MapEnabled : public Component {
public:
    static void Describe(Table<MapEnabled> table);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Apply(int currentMap) { Owner().SetActive(currentMap == map); }

    int map = 0;
};

} // namespace Game
