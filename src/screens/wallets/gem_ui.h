#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Label;
}

namespace Game {

/// The gem wallet, and a label that shows it. Creating a label loads the balance.
class GemUI : public Component {
public:
    static constexpr const char* SaveKey = "GemCount";

    static int Gems() { return _gems; }
    /// A negative amount is ignored.
    static void AddGems(int amount);
    static bool TryGetGems(int amount);

    /// With the new balance. It loses its subscribers when a label is destroyed.
    static inline Event<int> GemsChangeEvent;
    static inline Event<int> Added, Spended;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override { GemsChangeEvent.Clear(); }
    static void Store();

    Ref<Label> _text;
    static inline int _gems = 0;
};

} // namespace Game
