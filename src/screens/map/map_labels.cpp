/*
 * Labels that read stars and coins from storage each time they are shown, and keep no totals of
 * their own except CurrentStarCount. The per-world labels ask the nearest world provider among
 * their parents and fall back to their own field. The star label follows the provider's changes
 * while enabled; the coin label refreshes on added money.
 */
#include "screens/map/map_labels.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "game/flow/level_prefs.h"
#include "platform/prefs.h"
#include "screens/wallets/floating_money.h"
#include "screens/wallets/money_ui.h"

namespace Game {
namespace {

using Managers::LevelPrefs;

/// Those of the level that stands in for the world that is coming soon.
constexpr int kPlaceholderStars = LevelPrefs::kMaxStars;
constexpr int kDefaultWorldMoney = 36;

void WriteStars(const SceneObject& object, std::string_view format, int stars, int possible) {
    object.Get<Label>()->SetText(FillIn(format, std::to_string(stars), std::to_string(possible)));
}

} // namespace

void AllWorldStarsText::Describe(Table<AllWorldStarsText> table) {
    table.Field<&AllWorldStarsText::format>("format");
}

void AllWorldStarsText::OnEnable() {
    const auto [stars, possible] = LevelPrefs::GetStarsCount();
    CurrentStarCount = stars;
    // The total counts the placeholder level too, whose stars nobody can win yet, so they are
    // taken off.
    WriteStars(Owner(), format, stars, possible - kPlaceholderStars);
}

void StarsTextWorld::Describe(Table<StarsTextWorld> table) {
    table.Field<&StarsTextWorld::mapID>("mapID");
    table.Field<&StarsTextWorld::format>("format");
}

void StarsTextWorld::OnEnable() {
    // Looked up on each enabling and kept, so that OnDisable unsubscribes from the same provider.
    _provider = Owner().GetInParents<IWorldIdProvider>();
    if (_provider) _provider->WorldChangeEvent.Subscribe(this, &StarsTextWorld::Show);
    // The event tells only of changes, so the present world is written here.
    Show(_provider ? _provider->WorldID : mapID);
}

void StarsTextWorld::OnDisable() {
    if (_provider) _provider->WorldChangeEvent.Unsubscribe(this);
}

void StarsTextWorld::Show(int world) {
    const auto [stars, possible] = LevelPrefs::GetStarsCount(world);
    WriteStars(Owner(), format, stars, possible);
}

void MoneyWorldText::Describe(Table<MoneyWorldText> table) {
    table.Field<&MoneyWorldText::mapId>("mapId");
    table.Field<&MoneyWorldText::format>("format");
}

void MoneyWorldText::OnCreate() {
    // Read once at creation; it overrides the field for good.
    if (const auto provider = Owner().GetInParents<IWorldIdProvider>()) mapId = provider->WorldID;
    // The amount is dropped because Show reads the whole balance again.
    MoneyUI::OnAddMoney.Subscribe(this, [this](int /*amount*/) { Show(); });
}

void MoneyWorldText::Show() const {
    // A world with no stored balance yet shows the default.
    const int money = Platform::Prefs::GetInt(FloatingMoney::KeyOf(mapId), kDefaultWorldMoney);
    Owner().Get<Label>()->SetText(FillIn(format, std::to_string(money)));
}

} // namespace Game
