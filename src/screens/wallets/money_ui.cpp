#include "screens/wallets/money_ui.h"

#include "engine/ui/label.h"
#include "foundation/saturating.h"
#include "platform/prefs.h"

namespace Game {
namespace {

using Platform::Prefs;

constexpr int kStartingMoney = 240;
/// What a negative stored balance becomes.
constexpr int kRescueMoney = 5000;

} // namespace

void MoneyUI::OnCreate() {
    _money = Prefs::GetInt(SaveKey, kStartingMoney);
    if (_money < 0) _money = kRescueMoney;
    Prefs::SetInt(SaveKey, _money);
    _text = Owner().Get<Label>();

    const int pending = Prefs::GetInt(kPendingKey);
    AddMoney(pending);
    if (pending != 0) Prefs::SetInt(kPendingKey, 0);
}

void MoneyUI::LateUpdate() {
    _text->SetText(std::to_string(_money));
}

// The stored balance moves by the same amount, since it may hold a credit that the floating panel is still showing.
void MoneyUI::Change(int amount) {
    Prefs::SetInt(SaveKey, Utils::SaturatedSum(Prefs::GetInt(SaveKey, _money), amount));
    _money = Utils::SaturatedSum(_money, amount);
}

void MoneyUI::AddMoney(int amount) {
    if (amount < 0) return;
    Change(amount);
    OnAddMoney(amount);
    MoneyChange(_money);
}

bool MoneyUI::TryGetMoney(int amount, Ref<SceneObject> target) {
    if (_money < amount) return false;
    MoneySpend(amount, target);
    Change(-amount);
    MoneyChange(_money);
    return true;
}

void MoneyUI::UpdateMoney() {
    _money = Prefs::GetInt(SaveKey);
    OnAddMoney(0);
}

} // namespace Game
