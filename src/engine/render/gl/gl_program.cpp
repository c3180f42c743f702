/*
 * Builds the variants of a shader and feeds them their values. Find builds a variant on first use:
 * the stage texts are put together, a binary kept from an earlier link is tried, and only if that
 * fails are the stages compiled, linked and perhaps kept. The uniforms are then listed once. Use
 * makes the program current and sends just the numbers that differ from those last sent, which
 * works because uniform values stay with their program.
 */
#include "engine/render/gl/gl_program.h"

#include <GLES3/gl3.h>

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/shader.h"

namespace Engine::Gl {
namespace {

/// Whether a program was linked since `LinkedAny` was last asked.
bool linkedAny = false;

constexpr const char* kVersion = "#version 300 es\n";
constexpr const char* kPrecision = "precision highp float;\n";
constexpr GLsizei kMaxText = 2048;

/// Where what programs linked to is kept from one run to the next; empty keeps nothing.
std::filesystem::path& ProgramFolder() {
    static std::filesystem::path folder;
    return folder;
}

/// Named by a hash of both stages' text, so that a shader that changes is compiled anew.
std::filesystem::path ProgramFile(const std::string& vertex, const std::string& fragment) {
    // The null between the texts keeps "ab" + "c" apart from "a" + "bc". The variant's defines are
    // part of the text, so each variant gets its own file.
    return ProgramFolder() / fmt::format("{:016x}.bin", std::hash<std::string>()(vertex + '\0' + fragment));
}

/// Whether the device reads binaries of the format; one that it does not would leave an error behind.
bool Offered(GLenum format) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    std::vector<GLint> formats(static_cast<std::size_t>(std::max(count, 0)));
    if (!formats.empty()) glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
    return std::ranges::find(formats, static_cast<GLint>(format)) != formats.end();
}

/// What the device makes of the file: it refuses one that another driver wrote or that is damaged.
bool ReadBack(GLuint program, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    GLenum format = 0;
    // A missing file ends here too, since reading from a stream that did not open fails.
    if (!in.read(reinterpret_cast<char*>(&format), sizeof format) || !Offered(format)) return false;
    const std::vector<char> binary{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (binary.empty()) return false;
    glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A refused binary leaves the program unlinked, and Link can still attach stages to it.
    return linked != GL_FALSE;
}

/// The device's name for the binary's format, then the binary. Written beside the file and renamed, so that a run
/// that stops halfway, or another that writes the same file, leaves a whole one or none.
void Keep(GLuint program, const std::filesystem::path& file) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<char> binary(static_cast<std::size_t>(length));
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.data());
    if (length <= 0) return;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The process number in the name keeps two runs from writing into the same part file.
    const std::filesystem::path part = file.string() + fmt::format(".{}.part", getpid());
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&format), sizeof format);
    out.write(binary.data(), length);
    out.close();
    // Checked after closing, since buffered bytes may fail only then. Any failure just removes the
    // part file: the linked program works without a kept copy.
    if (out) std::filesystem::rename(part, file, error);
    if (!out || error) std::filesystem::remove(part, error);
}

/// Returns what the compiler had to say if the stage does not build.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    std::array<char, kMaxText> message{};
    if (compiled == GL_FALSE) glGetShaderInfoLog(stage, kMaxText, nullptr, message.data());
    glAttachShader(program, stage);
    // Only marks the stage for deletion while it is attached; DetachStages lets it go.
    glDeleteShader(stage);
    return message.data();
}

/// Once linked, a program needs its stages no more, and detaching them frees what the compiler kept of them.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(program, static_cast<GLsizei>(stages.size()), &count, stages.data());
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, stages[i]);
}

const ShaderValues::Value* FindValue(std::span<const ShaderValues* const> sources, ShaderName name) {
    for (const ShaderValues* source : sources) {
        if (const auto* value = source ? source->Find(name) : nullptr) return value;
    }
    return nullptr;
}

std::string Head(Variant variant) {
    std::string head = kPrecision;
    if (variant.receivesShadows) head += "#define RECEIVE_SHADOWS\n";
    if (variant.overImageInPlace) head += "#define IMAGE_IN_PLACE\n";
    return head;
}

std::string VertexStage(const Shader& shader, Variant variant) {
    std::string text = kVersion;
    text += Head(variant);
    // VARYING stands for out here and for in within the fragment stage, so one declaration can
    // serve both.
    text += "#define VARYING out\n";
    return text += shader.VertexSource();
}

/// In place, `Pixel` starts out as what the image holds there.
std::string FragmentStage(const Shader& shader, Variant variant) {
    const bool inPlace = variant.overImageInPlace;
    std::string text = kVersion;
    // An extension line must stand before any ordinary statement, so it precedes Head, which opens
    // with the precision.
    if (inPlace) text += "#extension GL_EXT_shader_framebuffer_fetch : require\n";
    text += Head(variant);
    text += "#define VARYING in\n";
    text += inPlace ? "inout vec4 Pixel;\n" : "out vec4 Pixel;\n";
    return text += shader.FragmentSource();
}

} // namespace

Program::Program(const Shader& shader, Variant variant) {
    const std::string vertex = VertexStage(shader, variant);
    const std::string fragment = FragmentStage(shader, variant);
    const std::filesystem::path file = ProgramFolder().empty() ? "" : ProgramFile(vertex, fragment);
    if (file.empty() || !ReadBack(_program, file)) Link(shader, vertex, fragment, file);
    FindUniforms();
}

void Program::Link(const Shader& shader, const std::string& vertex, const std::string& fragment,
                   const std::filesystem::path& keepIn) {
    // Compile results are not checked by themselves: a stage that failed makes the link fail, and
    // its message is thrown there.
    std::string errors = AttachStage(_program, GL_VERTEX_SHADER, vertex);
    errors += AttachStage(_program, GL_FRAGMENT_SHADER, fragment);
    // Takes effect at the next link, so it must come before it.
    if (!keepIn.empty()) glProgramParameteri(_program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(_program);
    glReleaseShaderCompiler();
    // Set even if the link fails, as the compiler has run either way.
    linkedAny = true;
    DetachStages(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, kMaxText> message{};
        glGetProgramInfoLog(_program, kMaxText, nullptr, message.data());
        // Thrown out of the constructor, which still destroys _program and so deletes its GL name.
        throw std::runtime_error(shader.Path() + ": " + errors + message.data());
    }
    if (!keepIn.empty()) Keep(_program, keepIn);
}

void KeepLinkedProgramsIn(std::filesystem::path folder) {
    ProgramFolder() = std::move(folder);
}

bool LinkedAny() {
    return std::exchange(linkedAny, false);
}

void Program::FindUniforms() {
    glUseProgram(_program);
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    int textureUnits = 0;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, kMaxText> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, kMaxText, nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(_program, name.data());
        _uniforms.push_back({name.data(), location, type, textureUnits});
        // Samplers are numbered in the order met: a sampler, a vec4 and a sampler use units 0 and
        // 1. The program remembers a sampler's unit, so Use need not send it again.
        if (type == GL_SAMPLER_2D) glUniform1i(location, textureUnits++);
    }
    _viewProjectionLocation = glGetUniformLocation(_program, "ViewProjection");
}

void Program::Use(std::span<const ShaderValues* const> sources, const Mat4& viewProjection, const Texture& blank) {
    glUseProgram(_program);
    // Starts as all zeros, as the uniform does in a newly linked program, so skipping an equal
    // matrix is right from the first use.
    if (_viewProjection != viewProjection) {
        _viewProjection = viewProjection;
        glUniformMatrix4fv(_viewProjectionLocation, 1, GL_FALSE, &viewProjection[0][0]);
    }
    for (Uniform& uniform : _uniforms) {
        const ShaderValues::Value* value = FindValue(sources, uniform.name);
        if (uniform.type != GL_SAMPLER_2D) {
            // A uniform that no source names goes to zero rather than keeping what the last draw
            // gave it.
            SetNumbers(uniform, value ? value->numbers : Vec4(0));
            continue;
        }
        // Unlike numbers, bindings belong to the context, so each texture is bound every time. The
        // unit is chosen first because For may upload, which binds as well.
        glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
        const bool given = value && value->texture;
        Image::For(given ? *value->texture : blank, given ? value->finestLevel : 0).Bind();
    }
}

void Program::SetNumbers(Uniform& uniform, const Vec4& numbers) {
    if (uniform.current == numbers) return;
    uniform.current = numbers;
    switch (uniform.type) {
        case GL_FLOAT: glUniform1fv(uniform.location, 1, &numbers.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &numbers.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &numbers.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &numbers.x); break;
        // ViewProjection is listed among the uniforms too; as a matrix it ends up here and is left
        // to Use.
        default: break;
    }
}

Program* Programs::Find(const Shader& shader, Variant variant) {
    // Shadows count 1 and in place 2, so both together take slot 3.
    std::optional<Program>& program = _variants[(variant.receivesShadows ? 1 : 0) + (variant.overImageInPlace ? 2 : 0)];
    // One failure stops the building of every further variant; those already built are still
    // returned.
    if (!program && !_broken) {
        try {
            program.emplace(shader, variant);
        } catch (const std::runtime_error& error) {
            _broken = true;
            Log::Error("{}", error.what());
        }
    }
    return program ? &*program : nullptr;
}

} // namespace Engine::Gl
