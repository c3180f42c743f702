#include "screens/module.h"

#include "screens/build/buy_part.h"
#include "screens/build/money_reward.h"
#include "screens/build/new_part_ui.h"
#include "screens/build/start_button.h"
#include "screens/build/transparent_drag.h"
#include "screens/hud/banner_hider.h"
#include "screens/hud/hud_widgets.h"
#include "screens/hud/lose_counter.h"
#include "screens/loading/loading_screen.h"
#include "screens/map/map_enabled.h"
#include "screens/menu/header_height_auto.h"
#include "screens/menu/policy_button.h"
#include "screens/popups/block_interactable.h"
#include "screens/result/end_level_ui.h"
#include "screens/wallets/floating_money.h"
#include "screens/wallets/gem_ui.h"
#include "screens/wallets/money_ui.h"

namespace Game {

void RegisterScreens() {
    Types::Add<LoadingScreen, PolicyButton>();

    Types::Add<BuyPart, MoneyReward, NewPartUI, StartButton, TransparentDrag>();
    Types::Add<BannerHider, HomeButton, LevelTextUI, LoseCounter, ProgressLevel>();

    Types::Add<MapEnabled>();

    Types::Add<ContentOffset, HeaderHeightAuto>();

    Types::Add<BlockDisabler, BlockInteractable>();

    Types::Add<EarnedMoneyUI, EndLevelUI>();
    Types::Add<FloatingMoney, GemUI, MoneyUI>();
}

} // namespace Game
