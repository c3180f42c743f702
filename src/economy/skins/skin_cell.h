#pragma once

#include "economy/skins/skin.h"

namespace Game {

/// Tells a wardrobe cell whether its skin is unlocked, and takes its button.
class SkinChecker : public Component {
public:
    static void Describe(Table<SkinChecker> table);
    void UI_Equip();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unlock();

    Shared<Skin> skin;
    EventList Unlocked, NotUnlocked;
    EventList EqupEvent, NoEqupEvent; ///< The button was used while unlocked, or while locked.

    bool _unlocked = false;
};

/// Tells a wardrobe cell whether its skin is worn. It says nothing while the skin is locked.
class SkinEquipEvent : public Component {
public:
    static void Describe(Table<SkinEquipEvent> table);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(bool worn) const;

    Shared<Skin> skin;
    EventList Equip, Unequip;
};

} // namespace Game
