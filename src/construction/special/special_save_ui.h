#pragma once

#include "foundation/prelude.h"

namespace Game {

class MainPartType;

/// Keeps track of which special parts the player owns. Unlocking is permanent.
class SpecialSaveUI : public Component {
public:
    static bool IsUnlocked(const MainPartType& type);
    /// The first blueprint that holds a special part unlocks it.
    static void OnSpecialPartSpawned(const MainPartType& type);
    /// Once for each installation, unlocks the parts of the levels that the player has already passed.
    static void CheckSkippedParts();

private:
    void OnCreate() override { CheckSkippedParts(); }
};

/// Invokes a list when it first runs, if the player owns a given special part.
class SpecialUnlockedEvent : public Component {
public:
    static void Describe(Table<SpecialUnlockedEvent> table);

private:
    void OnFirstRun() override;

    Shared<MainPartType> partType;
    EventList UnlockedEvent;
};

} // namespace Game
