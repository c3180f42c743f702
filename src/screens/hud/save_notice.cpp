/*
 * Compares the store's current save problem with the last one seen, each frame, and shows a note
 * only when it changes. An empty problem means that saving works, and only that note is timed.
 */
#include "screens/hud/save_notice.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "platform/prefs.h"

namespace Game {

void SaveNotice::Describe(Table<SaveNotice> table) {
    table.Required<&SaveNotice::notice>("notice");
    table.Required<&SaveNotice::label>("label");
    table.Field<&SaveNotice::failing>("failing");
    table.Field<&SaveNotice::savedAgain>("savedAgain");
    table.Field<&SaveNotice::savedAgainTime>("savedAgainTime");
}

void SaveNotice::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
}

void SaveNotice::Update() {
    // Cheap: the store keeps the reason of its last commit.
    if (const std::string& problem = Platform::Prefs::SaveProblem(); problem != _problem) {
        _problem = problem;
        Show(_problem.empty() ? savedAgain : FillIn(failing, _problem));
        // A zero stops the countdown, so a failure note stays up, even if it replaces a "saved
        // again" note that was about to go.
        _hideIn = _problem.empty() ? savedAgainTime : 0;
    }
    if (_hideIn <= 0) return;
    _hideIn -= Time::UnscaledDelta();
    if (_hideIn <= 0) notice->SetActive(false);
}

void SaveNotice::Show(std::string text) {
    label->SetText(std::move(text));
    notice->SetActive(false); // so that it appears anew
    notice->SetActive(true);
}

} // namespace Game
