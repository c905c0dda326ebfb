#pragma once

#include "engine/render/Bitmap.h"

namespace support {

/// How much of a channel a picture holds, in whole pixels, and where its middle is, from -0.5 to 0.5.
struct Stain {
    explicit Stain(const engine::Bitmap& picture, std::uint8_t engine::Color32::*channel = &engine::Color32::r) {
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const float share = picture.At(x, y).*channel / 255.0f;
                amount += share;
                center += share * ((engine::Vec2(x, y) + 0.5f) / engine::Vec2(picture.Size()) - 0.5f);
            }
        }
        center /= amount;
    }

    float amount = 0;
    engine::Vec2 center;
};

}  // namespace support
