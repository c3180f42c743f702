/*
 * Moves unlocked skin cells forward among their siblings, on enabling and on skin changes while
 * enabled.
 */
#include "screens/wardrobe/ordered_skins.h"

#include "economy/skins/skin_reward.h"

namespace Game {
namespace {

constexpr int kExecutionOrder = 1;

} // namespace

void OrderedSkins::Describe(Table<OrderedSkins> table) {
    table.Order(kExecutionOrder);
}

void OrderedSkins::OnCreate() {
    _rewards = Owner().GetAllInChildren<SkinReward>(Inactive::Include);
}

void OrderedSkins::OnEnable() {
    SkinReward::ChangeSkinEvent.Subscribe(this, [this](const Shared<Skin>&) { Reorder(); });
    Reorder();
}

void OrderedSkins::OnDisable() {
    SkinReward::ChangeSkinEvent.Unsubscribe(this);
}

void OrderedSkins::Reorder() const {
    // The list keeps its order from creation: if cell 1 is locked and 2 and 3 are open, they take
    // places 1 and 2. A cell without a skin counts as open.
    int place = 1;
    for (std::size_t i = 1; i < _rewards.size(); ++i) {
        const SkinReward& cell = *_rewards[i];
        if (!cell.skin || cell.skin->Unlocked()) cell.Owner().SetSiblingIndex(place++);
    }
}

} // namespace Game
