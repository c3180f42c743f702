#pragma once

#include "vehicle/parts/attached/attached_part.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

/// A balloon on a string, blown up when the ride starts. Its lift is a setting of its template's body.
class BalloonPart : public AttachedPart, public ICompositePart {
public:
    static void Describe(Table<BalloonPart> table);

private:
    void OnGameStart() override;
    void UpdateInGame() override;

    Ref<LineRenderer> lineRenderer;
    Ref<SceneObject> start, target; ///< The ends of the string.
    Ref<SceneObject> balloonTransform;
};

} // namespace Game
