/*
 * Shows the money of one map in a label that pops in below the header, counts up and leaves.
 * `AddMoney` stores the new total first, and the animation only catches up with it. The stages are
 * chained through completion callbacks: count, hide, refresh `MoneyUI`, then the caller's
 * `onComplete`. `_showing` tells whether a pop-in must come first.
 */
#include "screens/wallets/floating_money.h"

#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/collecting_effect.h"
#include "foundation/saturating.h"
#include "platform/prefs.h"
#include "screens/menu/header_height_auto.h"
#include "screens/wallets/money_ui.h"

namespace Game {
namespace {

using Platform::Prefs;

constexpr float kGapBelowHeader = 100;
constexpr int kCoins = 15;
// Seconds.
constexpr float kScaleTime = 0.3f, kSlowCount = 1, kQuickCount = 0.5f, kLinger = 0.5f;

} // namespace

void FloatingMoney::Describe(Table<FloatingMoney> table) {
    table.Required<&FloatingMoney::goldImage>("goldImage");
    table.Required<&FloatingMoney::goldText>("goldText");
    table.Method<&FloatingMoney::Show>("Show");
}

std::string FloatingMoney::KeyOf(int map) {
    return fmt::format("MoneyMap{0}", map);
}

void FloatingMoney::Show(int map) {
    goldText->SetText(std::to_string(Prefs::GetInt(KeyOf(map))));
    PopIn([] {});
}

void FloatingMoney::Hide(Action hideEvent) {
    ScaleTo(0, [this, hideEvent] {
        _showing = false;
        if (hideEvent) hideEvent();
    });
}

void FloatingMoney::AddMoney(int map, int amount, Vec2 screenPosition, Action onComplete) {
    const int last = Prefs::GetInt(KeyOf(map));
    // With 100 stored and 50 added, 150 is saved at once while the label starts at 100. The sum
    // saturates instead of overflowing.
    const int total = Utils::SaturatedSum(last, amount);
    Prefs::SetInt(KeyOf(map), total);
    goldText->SetText(std::to_string(last));

    const Action leave = [this, onComplete] {
        Hide([onComplete] {
            MoneyUI::UpdateMoney();
            if (onComplete) onComplete();
        });
    };
    // A label already on screen counts for one second and lingers for half a second more; a hidden
    // one pops in, counts for half a second and leaves directly.
    if (_showing) {
        Count(last, total, kSlowCount, [this, leave] { Tweens::After(this, kLinger, leave).Unscaled(); });
    } else {
        PopIn([this, last, total, leave] { Count(last, total, kQuickCount, leave); });
    }
    Utils::CollectingEffect::Instance()->EffectScreenPos(screenPosition, kCoins, goldImage);
}

void FloatingMoney::PopIn(Action done) {
    _showing = true;
    // The header height is read anew at each pop-in; a height of 150 gives an anchored y of -250.
    Owner().Get<RectTransform>()->SetAnchoredY(-(HeaderHeightAuto::Height + kGapBelowHeader));
    ScaleTo(1, std::move(done));
}

void FloatingMoney::ScaleTo(float scale, Action done) {
    Tweens::Scale(this, &Owner(), Vec3(scale), kScaleTime).WithEase(Ease::InOutCubic).OnComplete(std::move(done));
}

void FloatingMoney::Count(int from, int to, float seconds, Action done) {
    // `double` holds each `int` exactly, whereas `float` would lose single units above 16,777,216.
    const auto show = [this](double value) { goldText->SetText(std::to_string(std::llround(value))); };
    Tweens::Value<double>(this, from, to, seconds, show).OnComplete(std::move(done));
}

} // namespace Game
