#pragma once

#include "engine/ui/pointer_handlers.h"
#include "foundation/prelude.h"

namespace Engine {
class Image;
}

namespace Game {

class Part;

/// The split zone: a part dropped here becomes two of the level below. It lights up while such a part is dragged.
class DeMergeCell : public Component, public IHoverHandler {
public:
    static void Describe(Table<DeMergeCell> table);

    void OnPointerMove(const PointerData& /*pointer*/) override { Active = true; }
    void OnPointerExit(const PointerData& /*pointer*/) override { Active = false; }

    static inline bool Active = false; ///< The pointer is over the zone.

private:
    void OnCreate() override;
    void OnDisable() override { Active = false; }
    void OnDragState(bool dragging, Ref<Part> part);

    std::vector<Ref<Image>> images;
    Color highlightColor;

    std::vector<Color> _defaultColors;
};

} // namespace Game
