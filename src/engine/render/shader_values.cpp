/*
 * Keeps shader values in an unsorted vector that is searched from the front by name hash. The
 * setters go through `Slot`, which adds an entry only for a new name, so names stay unique; the
 * getters go through `Find` and add nothing.
 */
#include "engine/render/shader_values.h"

#include <algorithm>

namespace Engine {

Vec4 ShaderValues::GetVector(ShaderName name) const {
    const Value* value = Find(name);
    return value ? value->numbers : Vec4(0);
}

Color ShaderValues::GetColor(ShaderName name) const {
    const Vec4 numbers = GetVector(name);
    return {numbers.r, numbers.g, numbers.b, numbers.a};
}

Shared<Texture> ShaderValues::GetTexture(ShaderName name) const {
    const Value* value = Find(name);
    return value ? value->texture : nullptr;
}

const ShaderValues::Value* ShaderValues::Find(ShaderName name) const {
    const auto found = std::ranges::find(_values, name, &Value::name);
    return found == _values.end() ? nullptr : &*found;
}

// The reference holds only until another name is added, as the vector may then move. Numbers and
// texture share an entry, and setting one leaves the other alone.
ShaderValues::Value& ShaderValues::Slot(ShaderName name) {
    const auto found = std::ranges::find(_values, name, &Value::name);
    return found == _values.end() ? _values.emplace_back(Value{name, {}, {}}) : *found;
}

// The starting values are set on the first call only; later changes stay for all callers.
ShaderValues& ShaderGlobals() {
    static ShaderValues globals = [] {
        ShaderValues fairWeather;
        fairWeather.SetColor("TopColorSkybox", {0.27f, 0.62f, 0.96f, 1});
        fairWeather.SetColor("BottomColorSkybox", {0.8f, 0.93f, 1, 1});
        fairWeather.SetVector("UpSkybox", {0, 1, 0, 0});
        fairWeather.SetFloat("ExpSkybox", 1);
        return fairWeather;
    }();
    return globals;
}

} // namespace Engine
