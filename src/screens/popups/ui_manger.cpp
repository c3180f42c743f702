/*
 * Keeps a queue of popups and runs the next `show` when the front entry is hidden or has lost its
 * owner.
 */
#include "screens/popups/ui_manger.h"

namespace Game {

void UIManger::Show(const Object* owner, Action show) {
    DropOrphans();
    ShowWindows.push_back({owner->GetHandle(), std::move(show)});
    // A size of one means that no popup was waiting or on screen; otherwise `Hide` opens this
    // entry later.
    if (ShowWindows.size() == 1) OpenFront();
}

void UIManger::Hide() {
    if (ShowWindows.empty()) return;
    ShowWindows.pop_front();
    OpenFront();
}

bool UIManger::CanShowMapUI() {
    // A front entry without an owner must not keep the map hidden.
    DropOrphans();
    return ShowWindows.empty();
}

void UIManger::DropOrphans() {
    if (!ShowWindows.empty() && !ShowWindows.front().owner.Get()) Hide();
}

void UIManger::OpenFront() {
    while (!ShowWindows.empty() && !ShowWindows.front().owner.Get()) ShowWindows.pop_front();
    if (ShowWindows.empty()) return;
    // Taken out first, since it may well remove its own entry.
    if (const Action show = std::exchange(ShowWindows.front().show, {})) show();
}

void MapCanvas::OnEnable() {
    if (!UIManger::CanShowMapUI()) Owner().SetActive(false);
}

} // namespace Game
