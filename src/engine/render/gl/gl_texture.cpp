#include "engine/render/gl/gl_texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/texture.h"

namespace Engine::Gl {
namespace {

struct Layout {
    GLint stored;
    GLenum channels;
    GLenum type;
};

Layout LayoutOf(Texture::Format format) {
    if (format == Texture::Format::Field) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::HalfFloat) return {GL_RG16F, GL_RG, GL_HALF_FLOAT};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

void Image::Upload(const Texture& texture) {
    _size = texture.Size();
    _needsDepth = texture.GetFormat() == Texture::Format::Rgba;
    const bool hasPixels = !texture.Pixels().empty();
    const bool mipLevels = hasPixels && texture.GetFormat() == Texture::Format::Rgba;
    const Layout layout = LayoutOf(texture.GetFormat());

    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, _size.x, _size.y, 0, layout.channels, layout.type,
                 hasPixels ? texture.Pixels().data() : nullptr);
    texture.DropPixels();
    if (mipLevels) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Image::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _texture);
}

void Image::BindAsTarget(int samples) {
    if (samples != _samples) CreateTarget(samples);
    glBindFramebuffer(GL_FRAMEBUFFER, _standIn ? _standIn->frame : _frame.value());
}

void Image::Resolve() const {
    if (_standIn) Copy(_standIn->frame, _frame.value());
}

void Image::CopyToWindow() const {
    Copy(_frame.value(), 0);
}

void Image::CreateTarget(int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.emplace(Name::Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    _standIn.reset();
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _standIn.emplace().frame);
        Attach(GL_COLOR_ATTACHMENT0, _standIn->color, GL_RGBA8, _size, samples);
    }
    if (_needsDepth) {
        Attach(GL_DEPTH_ATTACHMENT, _depth.emplace(Name::Kind::Renderbuffer), GL_DEPTH_COMPONENT24, _size, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics device cannot draw into a render texture");
    }
    _samples = samples;
}

void Image::Copy(unsigned from, unsigned to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Engine::Gl
