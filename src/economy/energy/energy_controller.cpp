#include "economy/energy/energy_controller.h"

#include "engine/core/text.h"
#include "foundation/timer_extension.h"
#include "game/flow/game_settings.h"
#include "platform/prefs.h"

namespace Game {
namespace {

using Platform::Prefs;
using Utils::TimerExtension;

constexpr const char* kEnergyKey = "LastEnergy";
constexpr const char* kTimeKey = "LastTime";
constexpr const char* kTimerKey = "LastTimer";
/// Stored times are kept within this many seconds of 1970, so that no sum overflows.
constexpr std::int64_t kFarthestTime = 1'000'000'000'000;

std::int64_t NowSeconds() {
    return TimerExtension::TotalSeconds(Clock::Now());
}

} // namespace

void EnergyController::Initialize() {
    if (!GameSettingsWrapper::GameSettings().useEnergy) return;
    _settings = EnergySettingsWrapper::EnergySettings();
    SetEnergy(Prefs::GetInt(kEnergyKey, _settings.DefaultEnergyCount));
    TimerExtension::OnUpdate.Subscribe(Step);

    _timer = static_cast<float>(_settings.RecoveryTime);
    if (const std::optional<std::int64_t> lastTime = ParseInteger(Prefs::GetString(kTimeKey))) {
        CatchUp(NowSeconds() - std::clamp(*lastTime, -kFarthestTime, kFarthestTime));
    }
}

void EnergyController::SetEnergy(std::int64_t points) {
    const auto energy = static_cast<int>(std::clamp<std::int64_t>(points, 0, std::max(0, _settings.MaxEnergy)));
    if (energy == std::exchange(_energy, energy)) return;
    Prefs::SetInt(kEnergyKey, _energy);
    OnEnergyChanged();
}

void EnergyController::CatchUp(std::int64_t secondsAway) {
    // The local clock runs back at the end of summer time or when it is set back. The next frame stores the
    // present, from which the next catch-up counts.
    secondsAway = std::max<std::int64_t>(0, secondsAway);
    const int period = std::max(1, _settings.RecoveryTime);
    SetEnergy(_energy + secondsAway / period);
    // Older saves can hold a timer of up to two periods; anything longer is not a time.
    const int stored = std::clamp(Prefs::GetInt(kTimerKey, period), -period, 2 * period);
    _timer = static_cast<float>(stored - secondsAway % period);
    Prefs::SetString(kTimeKey, "");
    Prefs::SetInt(kTimerKey, period);
}

void EnergyController::Step() {
    Prefs::SetString(kTimeKey, std::to_string(NowSeconds()));
    Prefs::SetInt(kTimerKey, RoundToInt(std::ceil(_timer)));

    const auto period = static_cast<float>(_settings.RecoveryTime);
    if (_energy >= _settings.MaxEnergy) {
        _timer = period;
        return;
    }
    _timer -= Time::Delta();
    OnTimerChanged(_timer);
    if (_timer > 0) return;
    _timer = period;
    AddEnergy(1);
    OnTimerChanged(-1);
}

} // namespace Game
