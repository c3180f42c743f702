#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Image;
}

namespace Utils {

namespace CustomEvents {
class ScriptableEvent;
}

/// Fades the image on its object to opaque or to clear, then raises an event asset.
class FadeScreen : public Component {
public:
    static void Describe(Table<FadeScreen> table);

    void Show();
    void ShowInversed();

private:
    void OnCreate() override;
    void Update() override;

    Shared<CustomEvents::ScriptableEvent> onEndEvent;
    float duration = 0; ///< Seconds.

    Ref<Image> _image;
    float _timer = 0;
    bool _show = false, _inverse = false;
};

} // namespace Utils
