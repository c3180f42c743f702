#pragma once

#include "foundation/prelude.h"

namespace Game {

class SkinReward;

/// Keeps the unlocked skin cells below it ahead of the locked ones. The first cell stays where it is.
class OrderedSkins : public Component {
public:
    static void Describe(Table<OrderedSkins> table);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reorder() const;

    std::vector<Ref<SkinReward>> _rewards;
};

} // namespace Game
