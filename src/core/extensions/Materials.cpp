/*
 * Traces a copied material back to its loaded original by name, and finds the colour properties a
 * shader declares. The three shader queries share one scan, so they agree on what counts as a
 * colour.
 */
#include "core/extensions/Materials.h"

#include "engine/content/Content.h"
#include "engine/render/Material.h"

using engine::Material;

std::shared_ptr<Material> Materials::FindOriginalMaterial(const std::shared_ptr<Material>& m,
                                                          std::string_view removeName) {
    if (!m || m->Name().find(removeName) == std::string::npos) return m;
    // Cuts as many characters as `removeName` has: without " (Instance)", "Stone (Instance)"
    // leaves "Stone".
    const std::string name = m->Name().substr(0, m->Name().size() - removeName.size());
    for (const auto& loaded : engine::LoadedAssets<Material>()) {
        if (loaded->Name() == name) return loaded;
    }
    return nullptr;
}

std::vector<std::string> Shaders::GetColorPropertiesNames(const engine::Shader& shader) {
    std::vector<std::string> names;
    for (const engine::Shader::Property& property : shader.Properties()) {
        if (property.Type() == engine::PropertyType::Color) names.push_back(property.name);
    }
    return names;
}

bool Shaders::ContainsColorPropertiesNames(const engine::Shader& shader) {
    return !GetColorPropertiesNames(shader).empty();
}

// Replaces whatever `names` held, even when the answer is false.
bool Shaders::TryGetColorPropertiesNames(const engine::Shader& shader, std::vector<std::string>& names) {
    names = GetColorPropertiesNames(shader);
    return !names.empty();
}
