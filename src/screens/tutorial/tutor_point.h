#pragma once

#include "foundation/prelude.h"

namespace Game {

/// One step of a tutorial. At its first run it starts, or passes straight on when it was completed before.
class TutorPoint : public Component {
public:
    static void Describe(Table<TutorPoint> table);

    /// Completes the step; does nothing while its object is inactive.
    void End();
    /// Makes a skipable step start after all.
    void NotSkip() { _cantSkip = true; }

private:
    void OnFirstRun() override;
    std::string SaveKey() const { return "TutorPoint:" + ID; }

    std::string ID;
    EventList OnStart, OnEnd, OnSkip;
    bool skipable = false;
    bool notSave = false; ///< Decided afresh at every scene load.

    bool _cantSkip = false;
};

} // namespace Game
