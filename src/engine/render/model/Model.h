#pragma once

namespace engine {
class Mesh;
class Value;
}  // namespace engine

namespace engine::model {

/// Builds the mesh, and its coarser copies, from a model's list of shapes. The format is in docs/rendering.md.
void Read(Mesh& mesh, const Value& model);

}  // namespace engine::model
