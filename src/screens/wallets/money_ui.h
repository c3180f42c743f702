#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Label;
}

namespace Game {

/// The coin wallet, and a label that shows it. Creating a label loads the balance and credits a win's pending money.
class MoneyUI : public Component {
public:
    static constexpr const char* SaveKey = "MoneyMap0";
    /// The money of a win that has not been collected yet.
    static constexpr const char* kPendingKey = "AddedMoney";

    static int Money() { return _money; }
    /// A negative amount is ignored.
    static void AddMoney(int amount);
    /// `target` is what spent it, if anything did.
    static bool TryGetMoney(int amount, Ref<SceneObject> target);
    /// Reads the balance again after something else has written its key.
    static void UpdateMoney();

    static inline Event<int> MoneyChange;                  ///< With the new balance.
    static inline Event<int> OnAddMoney;                   ///< With the credit; 0 for a reload.
    static inline Event<int, Ref<SceneObject>> MoneySpend; ///< Before the balance changes.

private:
    void OnCreate() override;
    void LateUpdate() override;
    static void Change(int amount);

    Ref<Label> _text;
    static inline int _money = 0;
};

} // namespace Game
