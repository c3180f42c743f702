#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/shader_values.h"

namespace Engine {
class Shader;
}

namespace Engine::Gl {

/// What a shader is built for, besides itself.
struct Variant {
    bool receivesShadows = false;
    /// Covers the image that it is drawn on, reading each pixel there before drawing it: `ImagePixel()`.
    bool overImageInPlace = false;
};

/// One linked variant of a shader.
class Program {
public:
    /// Throws with the compiler's message.
    Program(const Shader& shader, Variant variant);

    /// Makes it current and gives each uniform its value from the first of `sources` (which may be null) that has one.
    void Use(std::span<const ShaderValues* const> sources, const Mat4& viewProjection, const Texture& blank);

private:
    /// Compiles the stages and links them; keeps what they linked to in `keepIn` unless that is empty.
    void Link(const Shader& shader, const std::string& vertex, const std::string& fragment,
              const std::filesystem::path& keepIn);

    struct Uniform {
        ShaderName name;
        int location;
        unsigned type;
        int textureUnit;
        Vec4 current{};
    };

    void FindUniforms();
    static void SetNumbers(Uniform& uniform, const Vec4& numbers);

    Name _program{Name::Kind::Program};
    std::vector<Uniform> _uniforms;
    int _viewProjectionLocation = -1;
    Mat4 _viewProjection{0};
};

/// Keeps what each program links to in `folder`, and builds a program whose stages were linked before, in this run or
/// an earlier one, from what they linked to: in a tenth of a millisecond, and without the compiler and the 6.6 MB that
/// it holds while it runs. Empty keeps nothing, as before the first call.
void KeepLinkedProgramsIn(std::filesystem::path folder);

/// Whether a program was linked since the last call. The compiler keeps what it knows of the shading language, 6.6 MB
/// for a software rasteriser, from the first shader that it builds until told to let it go, so each program lets it
/// go once linked; it is made again, in about 4 ms, for the next.
bool LinkedAny();

/// The variants of a shader, each built when it is first needed.
class Programs {
public:
    void Upload(const Shader& /*shader*/) {}
    /// Nothing for a shader that does not build; the error is logged once.
    Program* Find(const Shader& shader, Variant variant);

private:
    std::array<std::optional<Program>, 4> _variants;
    bool _broken = false;
};

} // namespace Engine::Gl
