#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "devtools/quick/QuickAccess.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace {

namespace QuickAccess = Tarnwell::QuickAccess;
using engine::Color;
using engine::Vec3;
using support::NearPoint;

TEST(QuickAccess, ChangesOneCoordinateInItsOwnSpace) {
    support::TestApp app(Tarnwell::RegisterCore);
    auto& object = app.Spawn(
                          "{position: [10, 0, 0], rotation: [0, 0, 90], children: [{name: A, position: [1, 2, 3], "
                          "SpriteRenderer: ~}]}")
                       .Child(0);
    const auto& component = *object.GetComponent<engine::SpriteRenderer>();

    auto world = QuickAccess::position(component);
    QuickAccess::localPosition(component).x += 4;
    EXPECT_EQ(object.LocalPosition(), Vec3(5, 2, 3));
    // The child now stands at (5, 2, 3) in a parent turned 90 degrees and moved by 10, which gives
    // (8, 5, 3) in the world. The accessor was taken before that move, when y was 1, yet it reads
    // the current 5.
    world.z = world.y;
    EXPECT_TRUE(NearPoint(object.Position(), {8, 5, 5}));

    QuickAccess::localScale(component).y *= 3;
    EXPECT_EQ(object.LocalScale(), Vec3(1, 3, 1));
    QuickAccess::localRotation(component).z = -30;
    QuickAccess::rotation(component).y = 45;
    // The parent's 90 degrees and the local -30 make 60 about z, which setting y in world space
    // must keep.
    EXPECT_TRUE(NearPoint(object.EulerAngles(), {0, 45, 60}, 0.01f));

    // The object has a plain transform, and an anchored position needs a RectTransform.
    EXPECT_THROW(QuickAccess::anchoredPosition(component), std::bad_cast);
    engine::DestroyNow(object);
    EXPECT_ANY_THROW(world.x = 0);
}

TEST(QuickAccess, ChangesOneChannel) {
    support::TestApp app(Tarnwell::RegisterCore);
    const auto& object = app.Spawn("{RectTransform: {position: [1, 2]}, Image: ~, SpriteRenderer: ~}");
    auto& image = *object.GetComponent<engine::Image>();
    auto& sprite = *object.GetComponent<engine::SpriteRenderer>();
    engine::Material material;
    material.SetColor("_Emission", engine::BLACK);

    QuickAccess::anchoredPosition(image).y = 7;
    QuickAccess::color(image).a = 0.5f;
    QuickAccess::color(sprite).g = 0;
    QuickAccess::color(material, "_Emission").r = 0.25f;
    EXPECT_EQ(image.GetRect().AnchoredPosition(), engine::Vec2(1, 7));
    EXPECT_EQ(image.GetColor(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(sprite.GetColor(), (Color{1, 0, 1, 1}));
    EXPECT_EQ(material.GetColor("_Emission"), (Color{0.25f, 0, 0, 1}));
    // Only the named property changed; the material's main colour is still white.
    EXPECT_EQ(material.GetColor(), engine::WHITE);
}

}  // namespace
