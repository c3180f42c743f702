/*
 * Sorts quads into batches as they arrive. Each quad becomes two triangles, `BatchFor` picks the
 * batch by texture, kind, clip and the area covered, and `Add` appends the vertices with
 * premultiplied colours. The clip and the last batch used carry over from one call to the next,
 * until `Clear` resets them together with the batches.
 */
#include "engine/render/painter.h"

#include <algorithm>

namespace Engine {
namespace {

/// How far back a batch is looked for, and how many areas a batch passed over may have, before a new one begins.
constexpr int kMostBatchesPassed = 16;
constexpr std::size_t kMostAreasPassed = 64;
/// Triangles nearer than this, in pixels, may share an edge pixel.
constexpr float kAreaMargin = 1;

bool Overlap(const Rect& a, const Rect& b) {
    // With a margin of 1, an area that ends at x = 10 overlaps one that starts at 10.5, but not
    // one that starts at 11.
    return glm::all(glm::lessThan(a.min, b.max + kAreaMargin)) && glm::all(glm::lessThan(b.min, a.max + kAreaMargin));
}

Rect AreaOf(std::span<const FlatVertex> corners) {
    // Needs at least one corner to start from.
    Rect area{corners.front().position, corners.front().position};
    for (const FlatVertex& corner : corners) {
        area.min = glm::min(area.min, corner.position);
        area.max = glm::max(area.max, corner.position);
    }
    return area;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Vec4 Premultiplied(const Color& color) {
    // Alpha itself is kept, as 1 * a: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

std::array<FlatVertex, 6> Triangles(const std::array<FlatVertex, 4>& quad) {
    return {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
}

} // namespace

void Painter::AddQuad(const Shared<Texture>& texture, const std::array<FlatVertex, 4>& corners) {
    Add(texture, Triangles(corners), nullptr);
}

void Painter::AddGlyph(const Shared<Texture>& field, const std::array<FlatVertex, 4>& corners,
                       const GlyphStyle& style) {
    Add(field, Triangles(corners), &style);
}

void Painter::Clear() {
    _clip.reset();
    _batches.clear();
    _lastBatch.reset();
}

// Searches from the newest batch back. Triangles that join an older batch are painted before every
// batch passed over, so they must overlap none of those. For quads with textures A, B, A, the
// third joins the first if it is clear of B, and otherwise begins a new batch.
Painter::Batch& Painter::BatchFor(const Shared<Texture>& texture, bool glyphs, const Rect& area) {
    for (int passed = 0; passed < std::min(kMostBatchesPassed, static_cast<int>(_batches.size())); ++passed) {
        const std::size_t index = _batches.size() - 1 - passed;
        Batch& batch = _batches[index];
        if (batch.texture == texture && batch.glyphs == glyphs && batch.clip == _clip) {
            // Triangles that follow one another in a batch, such as the glyphs of a line, share
            // one growing rectangle, which keeps the list short. After a detour to another batch a
            // new rectangle begins, so that the space between is not counted as covered.
            if (_lastBatch == index) {
                batch.areas.back() = Union(batch.areas.back(), area);
            } else {
                batch.areas.push_back(area);
            }
            _lastBatch = index;
            return batch;
        }
        const bool overlaps = std::ranges::any_of(batch.areas, [&](const Rect& other) { return Overlap(other, area); });
        // Comes after the match above, so a batch with many areas can still take triangles itself;
        // it just may not be passed over.
        if (overlaps || batch.areas.size() > kMostAreasPassed) break;
    }
    // Taken before the batch is added, when the size is still the new batch's index.
    _lastBatch = _batches.size();
    return _batches.emplace_back(Batch{texture, glyphs, _clip, {}, {area}});
}

void Painter::Add(const Shared<Texture>& texture, std::span<const FlatVertex> corners, const GlyphStyle* style) {
    const bool glyphs = style != nullptr;
    // The reference is used up within this call; a later new batch may move the whole list in
    // memory.
    std::vector<Vertex>& vertices = BatchFor(texture, glyphs, AreaOf(corners)).vertices;
    // Without an outline its colour is fully transparent, whatever the style says.
    const Vec4 outlineColor = glyphs && style->outlineWidth > 0 ? Premultiplied(style->outlineColor) : Vec4(0);
    const Vec2 field = glyphs ? Vec2(style->outlineWidth, style->pixelWidth) : Vec2(0);
    for (const FlatVertex& corner : corners) {
        vertices.push_back({corner.position, corner.uv, Premultiplied(corner.color), outlineColor, field});
    }
}

} // namespace Engine
