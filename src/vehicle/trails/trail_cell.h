#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Tells a wardrobe cell whether its trail is unlocked, and takes its button.
class ParticleChecker : public Component {
public:
    static void Describe(Table<ParticleChecker> table);
    void UI_Equip();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unlock();

    int partId = 0;
    EventList UnlockedEvent, LockedEvent;
    EventList EqupEvent, NoEqupEvent; ///< The button was used while unlocked, or while locked.

    bool _unlocked = false;
};

/// Tells whether a trail is the equipped one. It says nothing while the trail is locked.
class ParticleEquipEvent : public Component {
public:
    static void Describe(Table<ParticleEquipEvent> table);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(int equippedId) const;

    int partId = 0; ///< -1 for the default trail.
    EventList EquipEvent, UnequipEvent;
};

} // namespace Game
