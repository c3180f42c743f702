/*
 * Opens the consent screen from a template and reports the player's choice through its Answered
 * event. Describe ties the names in quotes to the two marks and to the method that takes the
 * choice.
 */
#include "platform/services/local/screens/consent_dialog.h"

#include "engine/assets/table.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace Platform::Services {

using namespace Engine;

void ConsentDialog::Describe(Table<ConsentDialog> table) {
    table.Required<&ConsentDialog::consentMark>("consentMark");
    table.Required<&ConsentDialog::refusalMark>("refusalMark");
    table.Method<&ConsentDialog::Answer>("Answer");
}

Ref<ConsentDialog> ConsentDialog::Open(std::optional<bool> earlierAnswer) {
    const Ref<ConsentDialog> dialog = Instantiate(Templates::Load("services/consent_form")->Get<ConsentDialog>());
    Scenes::KeepAcrossLoads(dialog->Owner());
    // Without an earlier answer both comparisons are false, so neither mark is shown.
    dialog->consentMark->SetActive(earlierAnswer == true);
    dialog->refusalMark->SetActive(earlierAnswer == false);
    return dialog;
}

void ConsentDialog::Answer(bool consents) {
    Owner().DestroyNow();
    Answered(consents);
}

} // namespace Platform::Services
