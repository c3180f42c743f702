/*
 * Keeps two process-wide counters and ties the life of a GL name to a C++ object. A name is
 * generated for its kind when the object is made, and deleted in the same way when it goes.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

int& CurrentContext() {
    static int context = 1;
    return context;
}

int& FrameNumber() {
    static int frame = 0;
    return frame;
}

Name::Name(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

Name::~Name() {
    // Once the context has changed, the number may belong to another object in the new one, and
    // deleting it would destroy that object.
    if (_context != CurrentContext()) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

} // namespace Engine::Gl
