#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace CorvunaSDK {

/// Removes its object from a release build.
class DevelopmentBuild final : public Engine::Component {
    void OnFirstRun() override;
};

/// The button that opens the debug panel. It can be dragged out of the way, and remembers where to.
class DebugWidget final : public Engine::Component, public Engine::IPressHandler, public Engine::IDragHandler {
public:
    static constexpr std::string_view POSITION_X = "Corvuna.DebugWidgetPositionX";
    static constexpr std::string_view POSITION_Y = "Corvuna.DebugWidgetPositionY";

    static void Describe(Engine::Table<DebugWidget> table);

    void ResetPosition() const { _panel->SetAnchoredPosition(_defaultPosition); }
    void SavePosition() const;

    void OnPointerClick(const Engine::PointerData& pointer) override;
    void OnDrag(const Engine::PointerData& pointer) override;
    void OnEndDrag(const Engine::PointerData& /*pointer*/) override { SavePosition(); }

private:
    void OnEnable() override;

    Engine::Ref<Engine::SceneObject> _debugPanel; ///< A template.
    Engine::Ref<Engine::RectTransform> _panel;
    Engine::Vec3 _defaultPosition{0};
};

} // namespace CorvunaSDK
