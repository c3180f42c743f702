/*
 * Holds one gem balance shared by all labels, redraws it each frame and stores it after a change.
 */
#include "screens/wallets/gem_ui.h"

#include "engine/ui/label.h"
#include "foundation/saturating.h"
#include "platform/prefs.h"

namespace Game {

void GemUI::OnCreate() {
    _gems = std::max(0, Platform::Prefs::GetInt(SaveKey));
    _text = Owner().Get<Label>();
}

void GemUI::LateUpdate() {
    _text->SetText(std::to_string(_gems));
}

void GemUI::AddGems(int amount) {
    if (amount < 0) return;
    // The sum saturates instead of overflowing. `Added` fires with the balance already raised but
    // not yet stored.
    _gems = Utils::SaturatedSum(_gems, amount);
    Added(amount);
    Store();
}

bool GemUI::TryGetGems(int amount) {
    if (_gems < amount) return false;
    _gems -= amount;
    Spended(amount);
    Store();
    return true;
}

void GemUI::Store() {
    Platform::Prefs::SetInt(SaveKey, _gems);
    GemsChangeEvent(_gems);
}

} // namespace Game
