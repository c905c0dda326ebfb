/*
 * Binds the proxies to concrete engine types: each constructor passes on the getter and setter
 * that its channels will call, and the free functions build a proxy from a component, image,
 * sprite renderer or material. No coordinate or colour is read or written while a proxy is being
 * built; that happens only when one of its channels is used.
 */
#include "devtools/quick/QuickAccess.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Tarnwell::QuickAccess {

using engine::Color;
using engine::Material;
using engine::PropertyId;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;

QuickTransformPosition::QuickTransformPosition(SceneObject& transform)
    : QuickVector(transform, &SceneObject::Position, &SceneObject::SetPosition) {}

QuickTransformLocalPosition::QuickTransformLocalPosition(SceneObject& transform)
    : QuickVector(transform, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition) {}

// All three angles are read and written back together, even when one channel is changed.
QuickTransformRotation::QuickTransformRotation(SceneObject& transform)
    : QuickVector(transform, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles) {}

QuickTransformLocalRotation::QuickTransformLocalRotation(SceneObject& transform)
    : QuickVector(transform, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles) {}

QuickTransformLocalScale::QuickTransformLocalScale(SceneObject& transform)
    : QuickVector(transform, &SceneObject::LocalScale, &SceneObject::SetLocalScale) {}

// Built from two channels directly, since QuickVector is bound to scene objects and three
// coordinates.
QuickTransformAnchoredPosition::QuickTransformAnchoredPosition(RectTransform& transform)
    : x(Ref(transform), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &engine::Vec2::x),
      y(Ref(transform), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &engine::Vec2::y) {}

QuickImageColor::QuickImageColor(engine::Image& image)
    : QuickColor(Ref(image), &engine::Image::GetColor, &engine::Image::SetColor) {}

QuickSpriteRendererColor::QuickSpriteRendererColor(engine::SpriteRenderer& spriteRenderer)
    : QuickColor(Ref(spriteRenderer), &engine::SpriteRenderer::GetColor, &engine::SpriteRenderer::SetColor) {}

// A material's colour needs a property as well as a target, so lambdas stand in for the member
// functions used elsewhere. The id is worked out here and captured by value, so colorName need not
// outlive the constructor.
QuickMaterialColor::QuickMaterialColor(Material& material, std::string_view colorName)
    : QuickColor(
          Ref(material), [id = PropertyId(colorName)](const Material& target) { return target.GetColor(id); },
          [id = PropertyId(colorName)](Material& target, const Color& value) { target.SetColor(id, value); }) {}

// A const component is enough, because the proxy changes the component's object and not the
// component.
QuickTransformPosition position(const engine::Component& component) {
    return QuickTransformPosition(component.Object());
}

QuickTransformLocalPosition localPosition(const engine::Component& component) {
    return QuickTransformLocalPosition(component.Object());
}

QuickTransformRotation rotation(const engine::Component& component) {
    return QuickTransformRotation(component.Object());
}

QuickTransformLocalRotation localRotation(const engine::Component& component) {
    return QuickTransformLocalRotation(component.Object());
}

QuickTransformLocalScale localScale(const engine::Component& component) {
    return QuickTransformLocalScale(component.Object());
}

QuickTransformAnchoredPosition anchoredPosition(const engine::Component& component) {
    const auto rect = component.GetComponent<RectTransform>();
    // Without this check the dereference below would have no rectangle to bind to.
    if (!rect) throw std::bad_cast();
    return QuickTransformAnchoredPosition(*rect);
}

QuickImageColor color(engine::Image& image) {
    return QuickImageColor(image);
}

QuickSpriteRendererColor color(engine::SpriteRenderer& spriteRenderer) {
    return QuickSpriteRendererColor(spriteRenderer);
}

QuickMaterialColor color(Material& material, std::string_view colorName) {
    // The braces work because this constructor, unlike the others, is not explicit.
    return {material, colorName};
}

}  // namespace Tarnwell::QuickAccess
