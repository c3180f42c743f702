#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// The name of a shader's uniform, reduced to a hash.
class ShaderName {
public:
    constexpr ShaderName(std::string_view name) {
        for (char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * 1099511628211U;
    }
    constexpr ShaderName(const char* name) : ShaderName(std::string_view(name)) {}
    ShaderName(const std::string& name) : ShaderName(std::string_view(name)) {}

    bool operator==(const ShaderName&) const = default;

private:
    std::uint64_t _hash = 14695981039346656037U;
};

/// Named values for shaders. A uniform takes the first value it finds in the renderer's property block, the material,
/// the globals and the shader's defaults; failing that it is zero, or a white texture.
class ShaderValues {
public:
    struct Value {
        ShaderName name;
        Vec4 numbers{};
        Shared<Texture> texture;
        /// The finest mip level of `texture` that drawing needs, so the device need hold none finer.
        int finestLevel = 0;
    };

    void SetFloat(ShaderName name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    void SetColor(ShaderName name, const Color& value) { SetVector(name, value.ToVec4()); }
    void SetVector(ShaderName name, const Vec4& value) { Slot(name).numbers = value; }
    void SetTexture(ShaderName name, Shared<Texture> value, int finestLevel = 0) {
        Value& slot = Slot(name);
        slot.texture = std::move(value);
        slot.finestLevel = finestLevel;
    }

    /// The getters give zero or nothing for a value that is not set.
    float GetFloat(ShaderName name) const { return GetVector(name).x; }
    Color GetColor(ShaderName name) const;
    Vec4 GetVector(ShaderName name) const;
    Shared<Texture> GetTexture(ShaderName name) const;

    const Value* Find(ShaderName name) const;
    bool Empty() const { return _values.empty(); }
    const std::vector<Value>& Values() const { return _values; }

private:
    Value& Slot(ShaderName name);

    std::vector<Value> _values;
};

/// The values that every shader sees.
ShaderValues& ShaderGlobals();

} // namespace Engine
