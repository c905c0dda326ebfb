/*
 * Loads the shared materials by their content paths, wraps two bare shaders in materials, and
 * builds the unit quad in code.
 */
#include "engine/render/StockAssets.h"

#include "engine/content/Content.h"

namespace engine {

StockAssets::StockAssets()
    : lit(LoadAsset<Material>("materials/lit")),
      sprite(LoadAsset<Material>("materials/sprite")),
      line(LoadAsset<Material>("materials/unlit_blended")),
      particle(LoadAsset<Material>("materials/particles/dot")),
      shadow(LoadAsset<Material>("materials/blob_shadow")),
      overlay(LoadAsset<Material>("materials/overlay")),
      sky(std::make_shared<Material>(LoadAsset<Shader>("shaders/sky"))),
      blit(std::make_shared<Material>(LoadAsset<Shader>("shaders/blit"))) {
    quad.SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    quad.SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Both triangles run clockwise seen from -z, which is the front.
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    // Needs the vertices and triangles to be set first.
    quad.RecalculateNormals();
    sky->SetState({.depthWrite = false});
}

}  // namespace engine
