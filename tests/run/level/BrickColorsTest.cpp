#include <set>

#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "run/character/CharacterModel.h"
#include "run/elements/ColorChangerTrigger.h"
#include "run/elements/Ring.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/pet/PetModel.h"
#include "support/TestApp.h"

namespace sablewing::QXJ {
namespace {

using engine::Color;

/// The colours that say which rings lengthen the neck. Red-green colour-blind players tell them apart only when
/// nothing else on the track wears them.
constexpr Color GAMEPLAY_COLORS[] = {Color::FromHex(0xE0233F), Color::FromHex(0x12C2A0), Color::FromHex(0xFFC61A)};

bool LooksLikeAGameplayColor(const Color& color) {
    return std::ranges::any_of(GAMEPLAY_COLORS, [&](const Color& gameplay) {
        return glm::distance(glm::vec3(color.ToVec4()), glm::vec3(gameplay.ToVec4())) < 0.25f;
    });
}

Color Of(const engine::Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

/// The colours that an object and its children show, leaving out the gameplay things: the rings, the gates and
/// the runner with its pet. Past the finish line no ring is left to choose, and the celebration wears every colour.
void CollectColors(const engine::SceneObject& object, std::set<std::string>& found) {
    if (object.GetComponent<Ring>() || object.GetComponent<ColorChangerTrigger>() ||
        object.GetComponent<CharacterModel>() || object.GetComponent<PetModel>() ||
        object.GetComponent<FinishLineBehaviour>())
        return;

    const auto note = [&](const Color& color, std::string_view what) {
        if (LooksLikeAGameplayColor(color)) {
            found.insert(fmt::format("{} ({}): {:.2f} {:.2f} {:.2f}", object.Path(), what, color.r, color.g, color.b));
        }
    };
    const auto materialColor = [](const engine::Renderer& renderer) {
        const auto& material = renderer.SharedMaterial();
        return material && material->HasProperty(engine::MAIN_COLOR) ? material->GetColor() : engine::WHITE;
    };
    if (const auto renderer = object.GetComponent<engine::MeshRenderer>()) {
        const Color tint = renderer->GetColor() * materialColor(*renderer);
        const auto& mesh = renderer->SharedMesh();
        if (!mesh || mesh->Colors().empty()) note(tint, "material");
        if (mesh) {
            std::set<std::uint32_t> seen;
            for (const engine::Color32& vertex : mesh->Colors()) {
                if (seen.insert(vertex.r << 16 | vertex.g << 8 | vertex.b).second) note(Of(vertex) * tint, "model");
            }
        }
    }
    if (const auto particles = object.GetComponent<engine::ParticleSystem>()) {
        for (const Color& color : particles->m_StartColors) note(color * materialColor(*particles), "particles");
    }
    if (const auto graphic = object.GetComponent<engine::Graphic>()) note(graphic->GetColor(), "graphic");
    for (const engine::SceneObject* child : object.Children()) CollectColors(*child, found);
}

TEST(Bricks, NothingButTheGameplayThingsWearsTheGameplayColours) {
    support::TestApp app(RegisterShipped);
    std::set<std::string> found;
    for (const std::string& file : engine::ListContentFiles("templates/bricks")) {
        CollectColors(engine::LoadTemplate(file.substr(0, file.rfind('.'))), found);
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

}  // namespace
}  // namespace sablewing::QXJ
