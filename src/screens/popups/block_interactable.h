#pragma once

#include "engine/scene/tween.h"
#include "foundation/prelude.h"

namespace Game {

/// The global input block. While anything holds a block, parts cannot be dragged and the menu and the map wait.
/// The component holds one while it is switched on.
class BlockInteractable : public Component {
public:
    static bool Blocked() { return _blockCount != 0; }

    /// Whoever adds a block removes it, also when destroyed; `UiBlock` does that by itself.
    static void AddBlock();
    static void RemoveBlock();

    /// True when the first block is added, false when the last is removed.
    static inline Event<bool> BlockEvent;

private:
    void OnEnable() override { AddBlock(); }
    void OnDisable() override { RemoveBlock(); }

    static inline int _blockCount = 0;
};

/// Holds one block for as long as it lives. As a member, or captured by a tween, it cannot outlast its owner.
class UiBlock {
public:
    UiBlock() { BlockInteractable::AddBlock(); }
    ~UiBlock() { BlockInteractable::RemoveBlock(); }
    UiBlock(const UiBlock&) = delete;
    UiBlock& operator=(const UiBlock&) = delete;
};

/// Holds one block until `tween` ends, however it ends.
Tween BlockDuring(Tween tween);

/// Keeps components switched off while the input is blocked.
class BlockDisabler : public Component {
public:
    static void Describe(Table<BlockDisabler> table);

private:
    void OnCreate() override;
    void Apply(bool blocked);

    std::vector<Ref<Component>> components;
};

} // namespace Game
