/*
 * Makes the economy's components and settings assets known to the type registry and hooks its two
 * static services into start-up. Classes that are neither, such as EnergyController and
 * TicketInApp, appear only as start-up hooks.
 */
#include "economy/module.h"

#include "economy/daily/daily_controller.h"
#include "economy/daily/day_reward.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_widgets.h"
#include "economy/gifts/gift_settings.h"
#include "economy/gifts/gift_ui.h"
#include "economy/prompts/rate_us.h"
#include "economy/prompts/remote_checker.h"
#include "economy/rewards/button_reward_checker.h"
#include "economy/rewards/reward_adders.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/ticket_in_app.h"
#include "economy/rewards/ticket_widgets.h"
#include "economy/rewards/vorn_cvuna_helper.h"
#include "economy/shop/gem_trade.h"
#include "economy/shop/shop_reward.h"
#include "economy/skins/skin_cell.h"
#include "economy/skins/skin_changer.h"
#include "economy/skins/skin_reward.h"
#include "economy/sound/click_sound.h"
#include "economy/sound/sound_manager.h"
#include "economy/sound/switch_buttons.h"
#include "engine/core/startup.h"

namespace Game {

void RegisterEconomy() {
    Types::Add<AddEnergyTextUI, EnergyBarUI, EnergyReward, EnergySettingsWrapper, EnergyTextUI, EnergyTimeTextUI,
               OutOfEnergy>();

    Types::Add<DailyController, DayReward>();
    Types::Add<GiftMoneyText, GiftSettingsWrapper, GiftUI>();
    Types::Add<ConfirmTrade, NoEnoughGems, OpenTrade, ShopReward>();
    Types::Add<Skin, SkinChanger, SkinChecker, SkinEquipEvent, SkinReward>();

    Types::Add<ButtonRewardChecker, Util::RewardController, SDK::VornCvunaHelper>();
    // GemAdder is listed beside its base GemsAdder because content may use either name, and each
    // needs its own entry.
    Types::Add<GemAdder, GemAnimTarget, GemsAdder, MoneyAdder, TicketAdder>();
    Types::Add<RewardIcons, TicketAnimTarget, TicketCountText, TicketHider, TicketRewardIcon>();

    Types::Add<RateUs, RemoteChecker>();
    Types::Add<ClickSound, SoundButton, SoundManager, VibroButton>();

    // Tickets load before any scene exists, since widgets such as TicketHider read the count as
    // soon as they are created and would otherwise find 0.
    Startup::Add(StartupPhase::BeforeFirstScene, TicketInApp::Load);
    // Energy widgets of the first scene can be enabled before this runs. They rely on
    // OnEnergyChanged to correct what they drew first.
    Startup::Add(StartupPhase::AfterFirstScene, EnergyController::Initialize);
}

} // namespace Game
