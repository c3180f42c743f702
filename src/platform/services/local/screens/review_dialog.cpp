/*
 * Opens the review screen from the "services/review" template, keeps its owner across scene loads,
 * and passes the stars given to the registered `Answer` method on to whoever subscribed to
 * `Answered`.
 */
#include "platform/services/local/screens/review_dialog.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace Platform::Services {

using namespace Engine;

void ReviewDialog::Describe(Table<ReviewDialog> table) {
    table.Method<&ReviewDialog::Answer>("Answer");
}

Ref<ReviewDialog> ReviewDialog::Open() {
    const Ref<ReviewDialog> dialog = Instantiate(Templates::Load("services/review")->Get<ReviewDialog>());
    Scenes::KeepAcrossLoads(dialog->Owner());
    return dialog;
}

void ReviewDialog::Answer(int stars) {
    Owner().DestroyNow();
    Answered(stars);
}

} // namespace Platform::Services
