#pragma once

#include "foundation/prelude.h"

namespace Game {

class Part;

/// One kind of buyable part, as the chain of its merge levels. Saves know it by its asset name.
class PartType : public Asset {
public:
    static void Describe(Table<PartType> table);

    int ID = 0;                        ///< The kind's number in analytics.
    std::vector<Ref<Part>> PartLevels; ///< The template of merge level k stands at index k.
    int MinPartCount = 0;              ///< Two merge only while the scene holds more than this many; 0 for no limit.
};

} // namespace Game
