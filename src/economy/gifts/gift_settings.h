#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The level gifts of one world.
struct GiftSettings {
    static void Describe(Table<GiftSettings> table);

    bool HasGift(int levelId) const;
    /// The first gift of the list for a level that has none.
    int GetMoneyReward(int levelId) const;

    std::vector<int> Levels;       ///< Counted from 0.
    std::vector<int> MoneyRewards; ///< Coins, one entry for each of `Levels`.
};

/// The settings asset "GiftSettings".
class GiftSettingsWrapper : public Asset {
public:
    static void Describe(Table<GiftSettingsWrapper> table);
    static const GiftSettingsWrapper& Get();

    /// A world that is not listed has no gifts.
    const GiftSettings& OfWorld(int map) const;

    int RewardXCount = 1; ///< The multiple of a gift that a video pays.

private:
    void OnFieldsRead() override;

    std::vector<GiftSettings> settings; ///< By world.
};

} // namespace Game
