#pragma once

#include "vehicle/parts/breakable_part.h"

namespace Game {

/// Invokes a list when the part above it shatters, so that a box's decoration can fall out of it.
class BreakReaction : public Component {
public:
    static void Describe(Table<BreakReaction> table) { table.Field<&BreakReaction::onBreak>("onBreak"); }

private:
    void OnCreate() override {
        Owner().GetInParents<BreakablePart>()->OnBreak.Subscribe(this, [this] { onBreak.Invoke(); });
    }

    EventList onBreak;
};

} // namespace Game
