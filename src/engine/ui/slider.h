#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Shows a value as the length of a bar and the place of a marker, each across its own parent.
class Slider : public Widget {
public:
    static void Describe(Table<Slider> table);

    /// 0..1.
    float Value() const { return value; }
    void SetValue(float newValue);

    void Arrange() override;

private:
    float value = 0;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
};

} // namespace Engine
