#pragma once

#include "foundation/prelude.h"

namespace Game {

class Part;
class PartType;

/// A lesson shows one drag with the hand and lets only that part move until it is done. One that cannot be done, since
/// its parts are missing or its cell is taken, ends at once.
class Lesson : public Component {
public:
    static void Describe(Table<Lesson> table);

    virtual void StartTutor() = 0;
    static void Hide();

protected:
    static void Teach(Ref<Part> part, Ref<SceneObject> destination);
    /// Teaches dragging `part` to a cell of the grid, and calls `Finish` when it is there.
    void TeachMove(Ref<Part> part, Vec2i cell);
    virtual void Finish() = 0;
};

class MergeTutor : public Lesson {
public:
    static void Describe(Table<MergeTutor> table);
    void StartTutor() override;

private:
    void OnAddPart(Ref<Part> part, bool merged);
    void Finish() override;

    Shared<PartType> partType;
    EventList OnEndTutor;

    int _level = 0;
};

/// From one cell of the grid to another.
class MoveGridPartTutor : public Lesson {
public:
    static void Describe(Table<MoveGridPartTutor> table);
    void StartTutor() override;

private:
    void Finish() override;

    Vec2i partCell, targetCell;
    EventList OnEndTutor;
};

/// From the merge zone to the grid.
class MovePartTutor : public Lesson {
public:
    static void Describe(Table<MovePartTutor> table);
    void StartTutor() override;

private:
    void Finish() override;

    Shared<PartType> partType;
    Vec2i targetPos;
    EventList OnEndMove;
};

} // namespace Game
