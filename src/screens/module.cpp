/*
 * Registers the component types of the screens through `Types` and hooks the popup queue into the
 * frame loop. `RegisterScreens` is the single entry point; it creates no component itself, and the
 * classes it names come from the headers included here. One header may supply several types, as
 * `reactions.h` does for the arrow, the part block and the two merge messages.
 */
#include "screens/module.h"

#include "engine/core/frame_loop.h"
#include "screens/build/buy_part.h"
#include "screens/build/money_reward.h"
#include "screens/build/new_part_ui.h"
#include "screens/build/start_button.h"
#include "screens/build/transparent_drag.h"
#include "screens/hud/banner_hider.h"
#include "screens/hud/exit_notify.h"
#include "screens/hud/hud_widgets.h"
#include "screens/hud/lose_counter.h"
#include "screens/hud/save_notice.h"
#include "screens/loading/loading_screen.h"
#include "screens/map/level_point.h"
#include "screens/map/map_enabled.h"
#include "screens/map/map_labels.h"
#include "screens/map/selector.h"
#include "screens/map/world_card.h"
#include "screens/menu/go_to_shop.h"
#include "screens/menu/header_height_auto.h"
#include "screens/menu/menu_controller.h"
#include "screens/menu/page_button.h"
#include "screens/menu/policy_button.h"
#include "screens/menu/scroll_controller.h"
#include "screens/menu/settings_ui.h"
#include "screens/popups/block_interactable.h"
#include "screens/popups/ui_manger.h"
#include "screens/result/end_level_ui.h"
#include "screens/tutorial/lessons.h"
#include "screens/tutorial/reactions.h"
#include "screens/tutorial/tutor_point.h"
#include "screens/tutorial/tutorial_hand.h"
#include "screens/wallets/floating_money.h"
#include "screens/wallets/gem_ui.h"
#include "screens/wallets/money_ui.h"
#include "screens/wardrobe/ordered_skins.h"
#include "screens/wardrobe/skin_camera.h"
#include "screens/wardrobe/skin_tracker.h"

namespace Game {

void RegisterScreens() {
    Types::Add<LoadingScreen, PolicyButton>();

    Types::Add<BuyPart, MoneyReward, NewPartUI, StartButton, TransparentDrag>();
    Types::Add<BannerHider, ExitNotify, HomeButton, LevelTextUI, LoseCounter, ProgressLevel, SaveNotice>();

    Types::Add<LevelPoint, MapEnabled, Selector, SelectorEventsHandler, WorldCard>();
    Types::Add<AllWorldStarsText, MoneyWorldText, StarsTextWorld>();

    Types::Add<ContentOffset, HeaderHeightAuto, SettingsUI>();
    Types::Add<MenuChangePageHandler, MenuController, MenuPageChanger, PageButton, ScrollController>();
    Types::Add<GoToShop, ShopElement, ShopInGame, ShopInMenu>();
    Types::Add<OrderedSkins, SkinCamera, SkinTracker>();

    // `UiBlock` is declared beside the first two types but left out, because it is a plain guard
    // object and not a component.
    Types::Add<BlockDisabler, BlockInteractable, MapCanvas>();
    // `UIManger` is not a component and so has no update of its own. This step lets the queue move
    // on when the owner of the front popup is destroyed without `Hide` being called.
    FrameLoop::Append(FramePhase::LateUpdate, "popup queue", UIManger::DropOrphans);

    Types::Add<TutorialHand>();

    // `Lesson` does not appear because it is abstract; its three concrete lessons are listed
    // instead.
    Types::Add<ArrowController, BlockAllParts, CantMergeMessage, MaxLevelMessage, MergeTutor, MoveGridPartTutor,
               MovePartTutor, TutorPoint>();

    Types::Add<EarnedMoneyUI, EndLevelUI>();
    Types::Add<FloatingMoney, GemUI, MoneyUI>();
}

} // namespace Game
