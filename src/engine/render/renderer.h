#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class DrawList;

/// A component that cameras draw while it is on and its object's layer is in their mask.
class Renderer : public Component {
public:
    static void Describe(Table<Renderer> table);
    /// Those that are on.
    static const std::vector<Ref<Renderer>>& All();

    /// The material of a sub-mesh: the default one where `materials` has none.
    const Shared<Material>& GetMaterial(int index = 0) const;
    /// Lengthens `materials` if need be.
    void SetMaterial(Shared<Material> material, int index = 0);

    /// Values that hold over the materials'. Renderers without any are drawn together, which is much cheaper.
    ShaderValues& PropertyBlock() { return _block; }
    const ShaderValues& PropertyBlock() const { return _block; }

    virtual Bounds WorldBounds() const = 0;
    /// Adds what there is to draw for the list's camera.
    virtual void Submit(DrawList& list) = 0;

    std::vector<Shared<Material>> materials;
    /// Multiplies the first sub-mesh, at no cost.
    Color color;
    /// Among transparent things, a higher order is drawn later whatever its distance.
    int sortingOrder = 0;

    /// Raised when a camera has found the renderer in view, before it draws anything.
    Event<Camera&> WillRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ShaderValues _block;
    std::size_t _listIndex = 0;
};

} // namespace Engine
