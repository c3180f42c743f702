/*
 * Sets up one level's button on the map: Init fills it from the stored progress, queues an
 * unclaimed gift, and either unlocks the point or shows its gift. A gift counts as taken only when
 * its window closes, which leads to GetGift. In the first world one point may also hold a block on
 * the rest of the interface while the tutorial hand is on it; StartLevel or switching the point
 * off releases it.
 */
#include "screens/map/level_point.h"

#include "economy/gifts/gift_settings.h"
#include "economy/gifts/gift_ui.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_prefs.h"
#include "platform/prefs.h"
#include "screens/popups/ui_manger.h"
#include "screens/tutorial/tutorial_hand.h"
#include "telemetry/window_anal.h"

namespace Game {
namespace {

using Managers::LevelPrefs;
using Platform::Prefs;

/// The level of the first world at which a new player first meets the map.
constexpr int kTutorLevel = 1;
constexpr int kTutorDelayFrames = 2;

} // namespace

void LevelPoint::Describe(Table<LevelPoint> table) {
    table.Required<&LevelPoint::activeStar>("activeStar");
    table.Required<&LevelPoint::activeLevel>("activeLevel");
    table.Required<&LevelPoint::completedLevel>("completedLevel");
    table.Field<&LevelPoint::stars>("stars");
    table.Required<&LevelPoint::levelText>("levelText");
    table.Required<&LevelPoint::bodyImage>("bodyImage");
    table.Required<&LevelPoint::button>("button");
    table.Required<&LevelPoint::giftObj>("giftObj");
    table.Required<&LevelPoint::contentObj>("contentObj");
    table.Method<&LevelPoint::StartLevel>("StartLevel");
}

std::string LevelPoint::SaveKey() const {
    return fmt::format("GiftAdded{0}Map{1}", _levelId, _mapId);
}

bool LevelPoint::IsReached() const {
    return _levelId <= LevelPrefs::GetMaxLevel(_mapId);
}

void LevelPoint::Init(int levelId, int mapId) {
    _levelId = levelId;
    _mapId = mapId;
    levelText->SetText(std::to_string(levelId + 1));
    Owner().SetName("Level" + levelText->Text());

    const GiftSettings& gifts = GiftSettingsWrapper::Get().OfWorld(mapId);
    if (IsReached()) {
        // A gift that was never closed is queued again by each Init, until GetGift stores 1.
        if (gifts.HasGift(levelId) && Prefs::GetInt(SaveKey()) != 1) QueueGift(gifts.GetMoneyReward(levelId));
        ShowReached();
    } else if (gifts.HasGift(levelId)) {
        contentObj->SetActive(false);
        giftObj->SetActive(true);
    }
}

void LevelPoint::QueueGift(int money) {
    UIManger::Show(this, [this, money] {
        // CloseEvent is shared by all points, so this one subscribes only when its own gift is
        // about to open. Otherwise closing another point's gift would mark this one as taken.
        GiftUI::CloseEvent.Subscribe(this, &LevelPoint::GetGift);
        GiftUI::Instance->Show(money);
    });
}

void LevelPoint::GetGift() {
    GiftUI::CloseEvent.Unsubscribe(this);
    Prefs::SetInt(SaveKey(), 1);
}

void LevelPoint::OnDisable() {
    // If the point goes while its gift is open, the gift stays unmarked and comes again.
    GiftUI::CloseEvent.Unsubscribe(this);
    _activeTutor.reset();
}

void LevelPoint::ShowReached() {
    button->SetInteractable(true);
    const int earned = LevelPrefs::GetLevelStars(_mapId, _levelId);
    bodyImage->SetSprite(earned > 0 ? completedLevel : activeLevel);
    // Winning a star on that level ends the tutorial for good.
    if (_mapId == 0 && _levelId == kTutorLevel && earned == 0) Routines::Start(this, Teach());
    // Stops at whichever runs out first, the stars earned or the images.
    for (int star = 0; star < earned && star < std::ssize(stars); ++star) stars[star]->SetSprite(activeStar);
}

Routine LevelPoint::Teach() {
    _activeTutor.emplace();
    LevelPointTutor = this;
    co_await WaitFrames(kTutorDelayFrames);
    // The point may have been started or switched off during the wait, which resets the block;
    // then no hand may appear.
    if (_activeTutor) TutorialHand::Instance->Show(&Owner(), true);
}

void LevelPoint::StartLevel() {
    // The tutorial's own block must not stop the one point that it leaves usable.
    if (!_activeTutor && BlockInteractable::Blocked()) return;
    WindowAnal::NotifyActionWindow(fmt::format("start_lvl{0}", _levelId + 1), false);
    LevelPointTutor = nullptr;
    if (!IsReached()) return;
    if (_activeTutor) TutorialHand::Instance->Hide();
    _activeTutor.reset();
    GameManager::Instance->LevelStart(_levelId);
}

} // namespace Game
