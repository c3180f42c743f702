#pragma once

#include "engine/scene/event_list.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Makes its rectangle clickable. It squashes while pressed, without touching the object's scale.
class Button : public Widget, public IPressHandler {
public:
    static void Describe(Table<Button> table);

    /// Raised for a click on any button, before that button's own calls.
    static inline Event<Button&> AnyClicked;
    /// Raised after the calls of `onClick`.
    Event<>& Clicked() { return onClick.Listeners(); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    bool CatchesPointer() const override { return true; }
    void Animate(UiContext& context) const override;

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerClick(const PointerData& pointer) override;

private:
    void OnDisable() override;
    void SetPressed(bool pressed);
    /// 0 at rest, 1 pressed; below 0 while it springs back.
    float Depression() const;

    bool interactable = true;
    bool dims = true; ///< Looks dull while it is not interactable.
    Vec2 pressedScale{0.95f, 0.88f};
    EventList onClick;

    bool _pressed = false;
    std::optional<double> _changedAt;
};

} // namespace Engine
