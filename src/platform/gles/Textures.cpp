/*
 * Mirrors engine textures as OpenGL ones and builds framebuffers around render textures. The work
 * centres on Prepare, which finds or makes the device's copy in the texture's own slot, sends
 * pixels still due, and applies filter and wrap when they changed. Binding, reading and the
 * framebuffer getters go through it first and then use the names it holds. Multisampled and depth
 * framebuffers are made on first request and live in the same resource. These calls can change the
 * active texture unit and the bound framebuffer, so callers bind what they need afterwards.
 */
#include "platform/gles/Textures.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl31.h>

#include "engine/render/AtlasPage.h"

namespace platform::gles {
namespace {

using engine::TextureFilter;
using engine::TextureFormat;

// An upper limit: the constructor lowers it to what the context supports.
constexpr int WANTED_SAMPLES = 4;
/// Uploads happen on a unit of their own, so that they disturb no binding made for a draw.
constexpr GLenum UPLOAD_UNIT = GL_TEXTURE15;

bool IsHalfFloat(const engine::Texture& texture) {
    return texture.Format() == TextureFormat::RGBAHalf || texture.Format() == TextureFormat::RHalf;
}

/// Compute shaders cannot write one-channel half floats in ES, so those get four channels too.
GLenum StorageFormat(const engine::Texture& texture) {
    return IsHalfFloat(texture) ? GL_RGBA16F : GL_RGBA8;
}

// Counts the levels down to a single pixel. For 100 by 60 the longer side, 100, needs 7 bits, and
// the levels are 100, 50, 25, 12, 6, 3 and 1 wide. The longer side must be at least 1, or there
// would be no level at all.
int MipmapLevels(engine::Vec2i size) {
    return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
}

// Writes to level 0 of whatever texture is bound on the active unit, so smaller levels have to be
// regenerated after it.
void UploadBlock(engine::Vec2i corner, const engine::Bitmap& pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Pixels().data());
}

}  // namespace

void Textures::PrepareMipmapping() {
    // Sides that are no powers of two, as with most pictures.
    const engine::Bitmap pixels({100, 60});
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, MipmapLevels(pixels.Size()), GL_RGBA8, pixels.Width(), pixels.Height());
    UploadBlock({}, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    // Waits until the work is really done, so that none of it is left queued for the first frame.
    glFinish();
    glDeleteTextures(1, &name);
}

// Everything the device keeps for one texture. The framebuffers and renderbuffers stay empty, with
// the name 0, except for render textures, and the smooth and depth ones until they are first asked
// for.
struct Textures::Resource final : engine::DeviceResource {
    GlObject texture;
    GlObject framebuffer;
    GlObject smoothFramebuffer;
    GlObject smoothColor;
    GlObject smoothDepth;
    GlObject depthFramebuffer;
    GlObject depth;
    std::optional<std::pair<TextureFilter, engine::TextureWrap>> sampling;
    std::size_t uploadedBlocks = 0;  ///< Of an atlas page.
};

Textures::Textures(std::shared_ptr<Context> context)
    : m_Context(std::move(context)), m_White(engine::Bitmap({1, 1}, engine::Color32::From(engine::WHITE))) {
    m_White.m_Filter = TextureFilter::Point;
    glGetIntegerv(GL_MAX_SAMPLES, &m_Samples);
    m_Samples = std::min(m_Samples, WANTED_SAMPLES);
}

// Brings the device's copy up to date and leaves it bound on the upload unit, which stays active.
// It can run in the middle of a pass, when a program binds its textures, so it must not disturb
// the draw framebuffer or the scissor test.
Textures::Resource& Textures::Prepare(const engine::Texture& texture) {
    const auto* pixels = dynamic_cast<const engine::Texture2D*>(&texture);
    auto* resource = static_cast<Resource*>(texture.Slot().resource.get());
    const bool isNew = !resource || !resource->texture.BelongsTo(m_Context);
    if (isNew) {
        // Replaces the whole resource, so framebuffers, sampling and the count of uploaded blocks
        // from another context go with the old texture.
        texture.Slot().resource = std::make_unique<Resource>();
        resource = static_cast<Resource*>(texture.Slot().resource.get());
        resource->texture = GlObject(GlKind::Texture, m_Context);
    }
    glActiveTexture(UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, resource->texture.Name());

    const bool mipmapped = pixels && texture.m_Filter == TextureFilter::Mipmapped;
    if (isNew) {
        const engine::Vec2i size = glm::max(texture.Size(), 1);
        // This storage is immutable: size, format and number of levels are fixed from here on.
        glTexStorage2D(GL_TEXTURE_2D, mipmapped ? MipmapLevels(size) : 1, StorageFormat(texture), size.x, size.y);
    }
    if (pixels) {
        if (const auto upload = pixels->TakeUpload(isNew)) {
            UploadBlock(upload->corner, upload->pixels);
            if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        }
    } else if (const auto* page = dynamic_cast<const engine::AtlasPage*>(&texture)) {
        // Sends only blocks added since the last call: with 3 of 5 uploaded, the last two go. This
        // relies on new blocks being appended behind the old ones. A new resource starts at 0 and
        // gets them all.
        for (const auto& block : page->Blocks().subspan(resource->uploadedBlocks))
            UploadBlock(block.corner, block.pixels);
        resource->uploadedBlocks = page->Blocks().size();
    } else if (isNew) {
        // Fresh storage has undefined contents, so a new render texture is cleared to transparent.
        // The scissor would limit that clear to a part of it, hence it is switched off meanwhile.
        // The clear colour is not restored; the device sets its own before it clears.
        GLint drawing = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
        const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
        resource->framebuffer = GlObject(GlKind::Framebuffer, m_Context);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resource->framebuffer.Name());
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resource->texture.Name(), 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        if (scissored) glEnable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
    }

    // An empty optional differs from every value, so a new texture always gets its parameters set,
    // and later calls skip this until filter or wrap changes.
    if (const std::pair sampling(texture.m_Filter, texture.m_Wrap); resource->sampling != sampling) {
        resource->sampling = sampling;
        const GLint filter = texture.m_Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = texture.m_Wrap == engine::TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return *resource;
}

void Textures::BindSampler(int unit, const engine::Texture* texture) {
    // Has to come before the unit is chosen, because preparing switches to the upload unit.
    const GLuint name = Prepare(texture ? *texture : m_White).texture.Name();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

void Textures::BindImage(int unit, const engine::Texture& texture) {
    // The format has to suit the storage the texture was given, so both come from StorageFormat.
    glBindImageTexture(unit, Prepare(texture).texture.Name(), 0, GL_FALSE, 0, GL_READ_WRITE, StorageFormat(texture));
}

unsigned Textures::Framebuffer(const engine::RenderTexture& texture) {
    return Prepare(texture).framebuffer.Name();
}

unsigned Textures::SmoothFramebuffer(const engine::RenderTexture& texture) {
    Resource& resource = Prepare(texture);
    if (resource.smoothFramebuffer.Name() == 0) {
        resource.smoothFramebuffer = GlObject(GlKind::Framebuffer, m_Context);
        glBindFramebuffer(GL_FRAMEBUFFER, resource.smoothFramebuffer.Name());
        // Resolving a multisampled buffer by blit needs the same colour format on both sides.
        // MakeRenderbuffer attaches to the framebuffer bound just above.
        resource.smoothColor =
            MakeRenderbuffer(StorageFormat(texture), texture.Size(), m_Samples, GL_COLOR_ATTACHMENT0);
        resource.smoothDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, texture.Size(), m_Samples, GL_DEPTH_ATTACHMENT);
    }
    return resource.smoothFramebuffer.Name();
}

unsigned Textures::DepthFramebuffer(const engine::RenderTexture& texture) {
    Resource& resource = Prepare(texture);
    if (resource.depthFramebuffer.Name() == 0) {
        resource.depthFramebuffer = GlObject(GlKind::Framebuffer, m_Context);
        glBindFramebuffer(GL_FRAMEBUFFER, resource.depthFramebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resource.texture.Name(), 0);
        // Zero samples, to match the texture attached as colour, which is not multisampled.
        resource.depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, texture.Size(), 0, GL_DEPTH_ATTACHMENT);
    }
    return resource.depthFramebuffer.Name();
}

// Attaches to the framebuffer that is bound at the time. The caller must keep the returned object
// for as long as that framebuffer is used, since its destructor deletes the storage.
GlObject Textures::MakeRenderbuffer(unsigned format, engine::Vec2i size, int samples, unsigned attachment) const {
    GlObject buffer(GlKind::Renderbuffer, m_Context);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

engine::Bitmap Textures::Read(const engine::RenderTexture& texture) {
    engine::Bitmap image(texture.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer(texture));
    // ES reads floating-point targets as floats and normalised ones as bytes, so half floats pass
    // through a buffer of colours and are converted one by one. Reading into memory waits for the
    // drawing before it to finish.
    if (IsHalfFloat(texture)) {
        std::vector<engine::Color> colors(image.Pixels().size());
        glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_FLOAT, colors.data());
        std::ranges::transform(colors, image.Pixels().begin(), engine::Color32::From);
    } else {
        glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    }
    return image;
}

}  // namespace platform::gles
