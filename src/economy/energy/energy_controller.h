#pragma once

#include "economy/energy/energy_settings.h"
#include "foundation/prelude.h"

namespace Game {

/// The fuel that rides cost. It comes back with time, also while the game is closed. With energy switched off in the
/// game settings it stays at 0 and never changes.
class EnergyController {
public:
    /// Start-up hook.
    static void Initialize();

    static int Energy() { return _energy; }
    static void AddEnergy(int amount) { SetEnergy(std::int64_t{_energy} + amount); }
    static void RemoveEnergy() { AddEnergy(-1); }

    static inline Event<> OnEnergyChanged;
    /// The seconds until the next point, in each frame of recovering; -1 right after a point was added.
    static inline Event<float> OnTimerChanged;

private:
    static void SetEnergy(std::int64_t points);
    /// Grants what `secondsAway` of closed game earned; a clock that went back counts as no time at all.
    static void CatchUp(std::int64_t secondsAway);
    static void Step();

    static inline EnergySettings _settings;
    static inline int _energy = 0;
    static inline float _timer = 0;
};

} // namespace Game
