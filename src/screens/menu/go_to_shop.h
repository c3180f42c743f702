#pragma once

#include "foundation/prelude.h"

namespace Game {

enum class ShopTarget { None, Gems, Tickets, Gold1, NoUse, Premium, Special };

constexpr std::string_view EnumNames(ShopTarget) {
    return "None Gems Tickets Gold1 NoUse Premium Special";
}

/// Marks a section of a shop's list.
class ShopElement : public Component {
public:
    static void Describe(Table<ShopElement> table);

    ShopTarget Target = ShopTarget::None;
};

/// Publishes the shop of one `Place` of the game.
template <class Place>
class ShopHolder : public Component {
public:
    static void Describe(Table<ShopHolder> table) { table.template Required<&ShopHolder::shop>("shop"); }

    static inline Ref<SceneObject> Shop;

private:
    void OnCreate() override { Shop = shop; }

    Ref<SceneObject> shop;
};

/// The shop page of the menu.
class ShopInMenu : public ShopHolder<ShopInMenu> {};
/// The shop window of the build screen.
class ShopInGame : public ShopHolder<ShopInGame> {};

/// For a button that opens the nearest shop and scrolls it to a section.
class GoToShop : public Component {
public:
    static void Describe(Table<GoToShop> table);
    void UI_Go();

private:
    void ScrollToTarget(const SceneObject& shop) const;

    ShopTarget target = ShopTarget::None;
};

} // namespace Game
