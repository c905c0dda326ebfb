/*
 * Slides an image's texture by setting its offset from the clock on each update.
 */
#include "meta/widgets/ScrollImageTexture.h"

#include "engine/ui/Image.h"

namespace sablewing::QXJ {

void ScrollImageTexture::Describe(engine::TypeInfo<ScrollImageTexture>& type) {
    type.Field("m_ScrollXSpeed", &ScrollImageTexture::m_ScrollXSpeed);
    type.Field("m_ScrollYSpeed", &ScrollImageTexture::m_ScrollYSpeed);
}

void ScrollImageTexture::Start() {
    m_Image = GetComponent<engine::Image>();
}

void ScrollImageTexture::Update() {
    // Speed times absolute time, not a running sum, so the frame rate does not matter: 0.5 at time
    // 3 gives 1.5.
    m_Image->SetTextureOffset(engine::Time::Now() * engine::Vec2(m_ScrollXSpeed, m_ScrollYSpeed));
}

}  // namespace sablewing::QXJ
