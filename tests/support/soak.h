#pragma once

#include <string>
#include <vector>

namespace Engine {
class RandomStream;
}

namespace Testing {

/// The seeds that a soak test tries: the first `bounded`, unless RATTLETRAP_SOAK asks for others, as "FIRST-LAST".
std::vector<int> SoakSeeds(int bounded);
/// Whether RATTLETRAP_SOAK is set, which also makes each trial longer. `tools/soak.sh` sets it.
bool IsLongSoak();

/// `data` with one to three random faults: changed, missing or repeated bytes, extreme numbers, stray JSON.
std::string Mangled(std::string data, Engine::RandomStream& random);

} // namespace Testing
