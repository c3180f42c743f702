#pragma once

#include "screens/map/world_id_provider.h"

namespace Engine {
class Label;
}

namespace Game {

/// A world on the map page. The colour of its own image frames the world's picture in the selector too.
class WorldCard : public Component, public IWorldIdProvider {
public:
    static void Describe(Table<WorldCard> table);
    /// Opens the selector, if the world is unlocked.
    void UI_Use();

private:
    void OnCreate() override;
    std::string SaveKey() const;
    void Unlock();

    bool activeWorld = true; ///< Off for a world that is coming soon.
    bool debugWorld = false; ///< Asks for no stars.
    EventList onBlock, onUnlock, onComingSoon;
    Ref<Label> needStarsText;
    std::string needStarsFormat = "{0}/{1}"; ///< The stars held, and those needed.
    Ref<SceneObject> notifyObj;              ///< Marks a world that was never opened.

    bool _unlocked = false, _showNotify = false;
};

} // namespace Game
