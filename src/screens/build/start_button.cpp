/*
 * Asks the grid whether a part is placed, once at creation and again on each grid update, and sets
 * the button to match.
 */
#include "screens/build/start_button.h"

#include "construction/grid.h"
#include "engine/ui/button.h"

namespace Game {

void StartButton::OnCreate() {
    Grid::OnUpdateState.Subscribe(this, &StartButton::Refresh);
    Refresh();
}

void StartButton::Refresh() const {
    Owner().Get<Button>()->SetInteractable(Grid::PartPlaced());
}

} // namespace Game
