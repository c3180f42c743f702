#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// A corner of a flat triangle.
struct FlatVertex {
    Vec2 position{};         ///< Screen pixels from the bottom left.
    Vec2 uv{};               ///< (0, 0) is the bottom left of the texture.
    Color color{1, 1, 1, 1}; ///< Multiplies the texture; alpha is not premultiplied.
};

/// How a distance-field texture is turned into glyphs. Widths are in field values, where 0.5 is the glyph's edge.
struct GlyphStyle {
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  ///< 0 to 0.5: the outline ends where the field falls to 0.5 minus this.
    float pixelWidth = 0.1f; ///< How much the field changes across one screen pixel; more gives a softer edge.
};

/// Collects flat, textured triangles in painting order. Triangles with the same texture and clip share a draw call,
/// also across others that they do not overlap: drawn out of order, those give the same pixels.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;        ///< Premultiplied.
        Vec4 outlineColor; ///< Premultiplied.
        Vec2 field;        ///< Outline width and pixel width.
    };

    struct Batch {
        Shared<Texture> texture;
        bool glyphs = false;
        std::optional<Rect> clip;
        std::vector<Vertex> vertices;
        /// Where its triangles lie, those painted one after another joined in one rectangle.
        std::vector<Rect> areas;
    };

    /// What follows shows only inside `clip` (screen pixels); nothing lifts the limit.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    /// Corners in order around the quad. Without a texture it is plain colour.
    void AddQuad(const Shared<Texture>& texture, const std::array<FlatVertex, 4>& corners);
    /// A quad cut from a one-channel distance field that is above 0.5 inside the glyph.
    void AddGlyph(const Shared<Texture>& field, const std::array<FlatVertex, 4>& corners, const GlyphStyle& style);

    void Clear();
    /// In drawing order.
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    void Add(const Shared<Texture>& texture, std::span<const FlatVertex> corners, const GlyphStyle* style);
    /// The batch that can take triangles over `area` without changing what is painted over what.
    Batch& BatchFor(const Shared<Texture>& texture, bool glyphs, const Rect& area);

    std::optional<Rect> _clip;
    std::vector<Batch> _batches;
    /// The batch that took the last triangles, if any.
    std::optional<std::size_t> _lastBatch;
};

} // namespace Engine
