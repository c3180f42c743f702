#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Tells the attribution services how many levels the player has completed, each count once in an installation.
class CustomAFLevelAchived : public Component {
public:
    static constexpr std::string_view SaveKey = "LastLevelAchivedCustom";

private:
    void OnCreate() override;
    static void ReportProgress();
};

} // namespace Game
