#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Lets event lists work the tutorial hand.
class ArrowController : public Component {
public:
    static void Describe(Table<ArrowController> table);

    void Show() { Show(target); }
    void Show(Ref<SceneObject> otherTarget);
    void Move();
    static void Hide();

private:
    Ref<SceneObject> target, targetTwo;
    bool animateClick = false;
};

class BlockAllParts : public Component {
public:
    static void Describe(Table<BlockAllParts> table);
    static void Block(bool block);
};

/// Reacts to a merge that is refused because too few parts of its kind would be left.
class CantMergeMessage : public Component {
public:
    static void Describe(Table<CantMergeMessage> table);

private:
    void OnCreate() override;

    EventList OnShow;
};

/// Reacts to a merge that is refused at the end of the chain.
class MaxLevelMessage : public Component {
public:
    static void Describe(Table<MaxLevelMessage> table);

private:
    void OnCreate() override;

    EventList OnShow;
};

} // namespace Game
