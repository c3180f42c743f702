#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace Game {

/// The menu's way to the privacy policy, the terms of use and the consent form. They are offered between rides only.
class PolicyButton : public Component {
public:
    static void Describe(Table<PolicyButton> table);

    static void OpenPrivacy();
    static void OpenTerms();
    static void OpenCMP();

private:
    void OnEnable() override;

    std::vector<Ref<SceneObject>> policyButtons;
    Ref<SceneObject> cmpButton; ///< Shown only where there is a consent form.
};

} // namespace Game
