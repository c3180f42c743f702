#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/render/shader_values.h"

namespace Engine {

/// A `.glsl` file of `content/shaders/`: both stages, the way its pixels are blended, and its default values.
/// docs/content.md describes the form.
class Shader : public Asset {
public:
    enum class Blend { Opaque, Alpha, Max, None };
    enum class Depth { TestAndWrite, Test, Write, Off };

    struct Settings {
        Blend blend = Blend::Opaque;
        Depth depth = Depth::TestAndWrite;
        bool cullBackFaces = true;
    };

    /// Throws `ContentError` for an unknown directive, a missing include or a missing stage.
    explicit Shader(std::string_view text);

    /// `name` is the file's path under `shaders/`, without its extension.
    static Shared<Shader> Find(std::string_view name);

    const std::string& VertexSource() const { return _vertex; }
    const std::string& FragmentSource() const { return _fragment; }
    const Settings& GetSettings() const { return _settings; }
    const ShaderValues& Defaults() const { return _defaults; }
    /// Transparent things are drawn after the sky, farthest first.
    bool IsTransparent() const { return _settings.blend == Blend::Alpha; }

    mutable GpuCopy gpu;

private:
    void ReadSetting(const std::string& line);

    std::string _vertex;
    std::string _fragment;
    Settings _settings;
    ShaderValues _defaults;
};

} // namespace Engine
