#pragma once

#include <functional>

#include "foundation/prelude.h"

namespace Engine {
class Label;
}

namespace Game {

/// A panel below the menu header that shows coins arriving in the balance of one world.
class FloatingMoney : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Table<FloatingMoney> table);
    /// The preference key of a world's balance; that of world 0 is the coin wallet's.
    static std::string KeyOf(int map);

    void Show(int map);
    void Hide(Action hideEvent);
    /// Stores the credit at once. The coin wallet shows it when the panel has gone again, just before `onComplete`.
    void AddMoney(int map, int amount, Vec2 screenPosition, Action onComplete);

    static inline Ref<FloatingMoney> Instance;

private:
    void OnCreate() override { Instance = this; }
    void PopIn(Action done);
    void ScaleTo(float scale, Action done);
    void Count(int from, int to, float seconds, Action done);

    Ref<SceneObject> goldImage; ///< Where the coins fly.
    Ref<Label> goldText;

    bool _showing = false;
};

} // namespace Game
