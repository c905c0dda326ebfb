/*
 * Creates and deletes OpenGL objects of six kinds behind one owning type, picking the matching GL
 * call by kind. The context is held only weakly, so an object does not keep it alive.
 */
#include "platform/gles/GlObject.h"

#include <GLES3/gl31.h>

namespace platform::gles {

GlObject::GlObject(GlKind kind, const std::shared_ptr<Context>& context) : m_Kind(kind), m_Context(context) {
    switch (kind) {
        case GlKind::Buffer:
            glGenBuffers(1, &m_Name);
            break;
        case GlKind::VertexArray:
            glGenVertexArrays(1, &m_Name);
            break;
        case GlKind::Texture:
            glGenTextures(1, &m_Name);
            break;
        case GlKind::Renderbuffer:
            glGenRenderbuffers(1, &m_Name);
            break;
        case GlKind::Framebuffer:
            glGenFramebuffers(1, &m_Name);
            break;
        case GlKind::Program:
            m_Name = glCreateProgram();
            break;
    }
}

GlObject::~GlObject() {
    // An empty object never had a context, so it leaves here as well as one that outlived its
    // device. Neither makes a GL call, so both can be destroyed when no context is current.
    if (m_Context.expired()) return;
    switch (m_Kind) {
        case GlKind::Buffer:
            glDeleteBuffers(1, &m_Name);
            break;
        case GlKind::VertexArray:
            glDeleteVertexArrays(1, &m_Name);
            break;
        case GlKind::Texture:
            glDeleteTextures(1, &m_Name);
            break;
        case GlKind::Renderbuffer:
            glDeleteRenderbuffers(1, &m_Name);
            break;
        case GlKind::Framebuffer:
            glDeleteFramebuffers(1, &m_Name);
            break;
        case GlKind::Program:
            glDeleteProgram(m_Name);
            break;
    }
}

}  // namespace platform::gles
