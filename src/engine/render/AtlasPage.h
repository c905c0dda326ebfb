#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A large texture that is filled block by block. Only the blocks take memory and travel to the device, so it costs
/// nothing to make. What lies between them is undefined.
class AtlasPage final : public Texture {
public:
    struct Block {
        Vec2i corner;
        Bitmap pixels;
    };

    explicit AtlasPage(Vec2i size) : Texture(size, TextureFormat::RGBA32) {}

    void Add(Block block) { m_Blocks.push_back(std::move(block)); }
    /// Oldest first.
    std::span<const Block> Blocks() const { return m_Blocks; }

private:
    std::vector<Block> m_Blocks;
};

}  // namespace engine
