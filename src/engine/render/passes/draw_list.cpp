/*
 * Collects draws with their instances, sorts them by stage and issues them with neighbours of
 * equal state merged. After Reset, each Begin or BeginCommand opens an item that Add fills; Upload
 * then fixes the order and sends the instances. From there a single cursor, _drawn, moves forward
 * through the items, so each is drawn at most once however the Draw methods are mixed.
 */
#include "engine/render/passes/draw_list.h"

#include <limits>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void DrawList::Reset(const Camera& camera) {
    _eye = camera.Owner().Position();
    _forward = camera.Owner().Forward();
    _viewRotation = camera.Owner().Rotation();
    // An image 720 pixels high that shows 1.2 units at distance 1 gives 600; something 0.5 wide
    // and 10 ahead then spans 30 pixels.
    _pixelsPerUnitAway = static_cast<float>(camera.PixelSize().y) / camera.ViewSizeAt(1).y;
    _shadows.Begin(camera);
    _items.clear();
    _instances.clear();
    _drawn = 0;
}

float DrawList::Ahead(Vec3 point) const {
    return glm::dot(point - _eye, _forward);
}

float DrawList::PixelsAcross(float width, Vec3 point) const {
    const float distance = Ahead(point);
    return distance > 0 ? width * _pixelsPerUnitAway / distance : std::numeric_limits<float>::max();
}

void DrawList::Begin(const DrawState& state, Vec3 centre, int sortingOrder) {
    const Stage stage = state.material->GetShader()->IsTransparent() ? Stage::Transparent : Stage::Opaque;
    const float distance = Ahead(centre);
    // A NaN distance compares false with everything and would break the ordering that the sort
    // requires, so it becomes 0.
    _items.push_back(
        {stage, state, {sortingOrder, std::isnan(distance) ? 0 : distance}, static_cast<int>(_instances.size())});
}

void DrawList::BeginCommand(const DrawState& state) {
    _items.push_back({Stage::Commands, state, {}, static_cast<int>(_instances.size())});
}

void DrawList::Add(const Mat4& world, const Color& tint) {
    _instances.emplace_back(world, tint.ToVec4());
    // The instance goes to the latest item, so a Begin or BeginCommand has to come first.
    ++_items.back().count;
}

bool DrawList::IsBefore(const Item& a, const Item& b) {
    if (a.stage != b.stage) return a.stage < b.stage;
    // Commands count as equal, and the stable sort then leaves them as they were added.
    if (a.stage == Stage::Commands) return false;
    if (a.stage == Stage::Transparent) return a.rank.IsBefore(b.rank);
    // Equal things go side by side, so that they merge. The ground has few vertices and many pixels, so it goes
    // first, nearest first: a software rasteriser fills it while the vertices of everything else are transformed.
    const auto key = [](const Item& item) {
        const DrawState& state = item.state;
        // False sorts before true, which puts receivers of shadows first. The others get 0 here,
        // so distance separates them only after all the state that decides merging.
        return std::tuple(!state.receivesShadows, state.receivesShadows ? item.rank.distance : 0,
                          state.material->GetHandle().serial, state.mesh->GetHandle().serial, state.subMesh,
                          state.mirrored, state.block != nullptr, item.rank.distance);
    };
    return key(a) < key(b);
}

void DrawList::Upload() {
    std::erase_if(_items, [](const Item& item) {
        return item.count == 0 || item.state.subMesh >= item.state.mesh->SubMeshCount();
    });
    std::ranges::stable_sort(_items, IsBefore);
    _ordered.clear();
    for (Item& item : _items) {
        // Reads where the item's instances were and stores where they are going. Copied in draw
        // order, those of neighbouring items become contiguous, as merged calls need.
        const auto first = _instances.begin() + std::exchange(item.first, static_cast<int>(_ordered.size()));
        _ordered.insert(_ordered.end(), first, first + item.count);
    }
    Device::Get().SetInstances(_ordered);
}

void DrawList::DrawThrough(Stage stage) {
    DrawUpTo(EndOf(stage));
}

std::size_t DrawList::EndOf(Stage stage) const {
    std::size_t end = _drawn;
    while (end < _items.size() && _items[end].stage <= stage) ++end;
    return end;
}

void DrawList::DrawBefore(const Rank& rank) {
    // Looks at rank alone, so the command and opaque stages must already be drawn.
    std::size_t end = _drawn;
    while (end < _items.size() && _items[end].rank.IsBefore(rank)) ++end;
    DrawUpTo(end);
}

void DrawList::DrawUpTo(std::size_t end) {
    for (const DrawCall& call : CallsUpTo(end)) Device::Get().Draw(call.state, call.firstInstance, call.count);
}

std::vector<DrawCall> DrawList::CallsUpTo(std::size_t end) {
    std::vector<DrawCall> calls;
    while (_drawn < end) {
        const Item& first = _items[_drawn];
        // Neighbours with 3 and 2 instances of equal state become one call of 5, starting at the
        // first one's instances.
        DrawCall& call = calls.emplace_back(first.state, first.first, 0);
        while (_drawn < end && _items[_drawn].state == first.state) call.count += _items[_drawn++].count;
    }
    return calls;
}

} // namespace Engine
