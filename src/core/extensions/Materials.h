#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace Materials {

/// The loaded material that `m` is a copy of, going by the ending `removeName` that copies get; empty when there is
/// none. A material without that ending is its own original.
std::shared_ptr<engine::Material> FindOriginalMaterial(const std::shared_ptr<engine::Material>& m,
                                                       std::string_view removeName);

}  // namespace Materials

namespace Shaders {

/// In the order of their declaration.
std::vector<std::string> GetColorPropertiesNames(const engine::Shader& shader);
bool ContainsColorPropertiesNames(const engine::Shader& shader);
bool TryGetColorPropertiesNames(const engine::Shader& shader, std::vector<std::string>& names);

}  // namespace Shaders
