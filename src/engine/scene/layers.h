#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Reader;
class Writer;

inline constexpr int kLayerCount = 32;

/// The index of a layer of the project settings; -1 when there is none of that name.
int LayerIndex(std::string_view name);
/// The index of the layer that content names; an unknown name is a fault.
int ReadLayer(const Reader& name);

/// A set of layers. Content writes it as a list of names, or as {"except": [names]}.
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }

    void Read(const Reader& from);
    void Write(const Writer& to) const;
};

} // namespace Engine
