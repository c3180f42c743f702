#pragma once

#include "screens/map/world_id_provider.h"

namespace Game {

/// A label with {0} for the stars of all worlds and {1} for the most there are to win.
class AllWorldStarsText : public Component {
public:
    static void Describe(Table<AllWorldStarsText> table);

    /// As of the last time that such a label was switched on.
    static inline int CurrentStarCount = 0;

private:
    void OnEnable() override;

    std::string format = "{0}/{1}";
};

/// The same for one world: that of the `IWorldIdProvider` above it, or else `mapID`.
class StarsTextWorld : public Component {
public:
    static void Describe(Table<StarsTextWorld> table);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(int world);

    int mapID = 0;
    std::string format = "{0}/{1}";

    Ref<IWorldIdProvider> _provider;
};

/// A label with {0} for the coins of one world: that of the `IWorldIdProvider` above it, or else `mapId`.
class MoneyWorldText : public Component {
public:
    static void Describe(Table<MoneyWorldText> table);

private:
    void OnCreate() override;
    void OnEnable() override { Show(); }
    void Show() const;

    int mapId = 0;
    std::string format = "{0}";
};

} // namespace Game
