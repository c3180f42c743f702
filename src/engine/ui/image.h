#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

class Material;
class Sprite;

/// The side from which a partly filled image grows.
enum class FillOrigin { Left, Bottom, Right, Top };

constexpr std::string_view EnumNames(FillOrigin) {
    return "Left Bottom Right Top";
}

/// A sprite, a material's "_MainTex" or, with neither, plain colour. A sprite that has a border is sliced.
class Image : public Graphic {
public:
    static void Describe(Table<Image> table);

    const Shared<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Shared<Sprite> value) { sprite = std::move(value); }
    const Shared<Material>& GetMaterial() const { return material; }

    /// The share that shows, 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(Painter& painter, const UiContext& context) override;

private:
    /// The part of `rect` that the fill amount leaves.
    Rect Filled(Rect rect) const;

    Shared<Sprite> sprite;
    Shared<Sprite> dimmedSprite; ///< Shown instead in a button that cannot be pressed.
    Shared<Material> material;
    bool preserveAspect = true; ///< For a sprite without a border.
    float borderScale = 1;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
};

} // namespace Engine
