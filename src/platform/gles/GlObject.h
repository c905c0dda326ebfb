#pragma once

#include <memory>
#include <utility>

namespace platform::gles {

enum class GlKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Held by the device alone. Assets can outlive the device and its context, and then have nothing left to free.
struct Context {};

/// Owns the name of one OpenGL object.
class GlObject {
public:
    GlObject() = default;
    GlObject(GlKind kind, const std::shared_ptr<Context>& context);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(m_Name, other.m_Name);
        std::swap(m_Kind, other.m_Kind);
        std::swap(m_Context, other.m_Context);
        return *this;
    }
    ~GlObject();

    unsigned Name() const { return m_Name; }
    /// False when it is empty, or was made in another context.
    bool BelongsTo(const std::shared_ptr<Context>& context) const { return m_Context.lock() == context; }

private:
    unsigned m_Name = 0;
    GlKind m_Kind = GlKind::Buffer;
    std::weak_ptr<Context> m_Context;
};

}  // namespace platform::gles
