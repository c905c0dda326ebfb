/*
 * Loads models, materials and sprites from short texts and checks the geometry, the error messages
 * and the pixels that come out. Load writes the text to a file under the test app and reads it
 * back through LoadAsset, so the usual path from file to asset is used; ErrorOf turns a refused
 * text into its message. Textures, bitmaps and plain sprites are tested without an app. Rows of
 * pixels count from the bottom, while SVG counts from the top, which several expected values
 * depend on.
 */
#include <gmock/gmock.h>

#include "engine/RegisterEngine.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

class RenderAssets : public testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> Load(std::string_view folder, std::string text) {
        // A new name for each call, so no load can meet the text of an earlier one.
        const std::string path = fmt::format("{}/test_{}", folder, m_FileCount++);
        m_App.AddFile(path + ".yaml", std::move(text));
        return LoadAsset<T>(path);
    }
    std::shared_ptr<Mesh> Model(std::string_view shapes) {
        return Load<Mesh>("models", fmt::format("shapes: [{}]", shapes));
    }

    // Catches ContentError alone; an exception of another type goes on and fails the test. "no
    // error" gives the matchers a text to reject when nothing was thrown.
    template <class Code>
    static std::string ErrorOf(Code code) {
        try {
            code();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    support::TestApp m_App{RegisterEngine};
    int m_FileCount = 0;
};

/// Positive only if the surface is closed and wound to face outwards.
float VolumeOf(const Mesh& mesh) {
    const Mesh::Indices indices = mesh.AllTriangles();
    // Shifts the mesh away from the origin. The sum for a closed surface does not change by this,
    // but a hole would then add an error instead of going unnoticed.
    const auto at = [&](std::size_t i) { return mesh.Vertices()[indices[i]] + Vec3(3, 5, 7); };
    float volume = 0;
    // Adds the signed volumes of the tetrahedra between the origin and each triangle; triangles
    // facing the other way count as negative.
    for (std::size_t i = 0; i < indices.size(); i += 3) volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
    return volume;
}

TEST_F(RenderAssets, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the usual formulas. A box of 2 rounded by 1 is a unit sphere; the
    // cone of four sides stands on a square of area 2, so 2 * 3 / 3 is 2; the L-shaped outline has
    // area 3 and depth 2; the last unit box is mirrored twice and repeated three times, 1 * 4 * 3.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, round: 1, detail: 4}", 4 * PI / 3},
        {"{sphere: [1, 2, 1], detail: 3}", 8 * PI / 3},
        {"{sphere: 1, dome: true, detail: 3}", 2 * PI / 3},
        {"{capsule: [1, 4], detail: 3}", 2 * PI + 4 * PI / 3},
        {"{cylinder: [1, 2], detail: 3}", 2 * PI},
        {"{cone: [1, 3], sides: 4, faceted: true}", 2},
        {"{torus: [2, 0.5], detail: 4}", PI * PI},
        {"{lathe: [[0, 1], [1, 1], [1, 0], [0, 0]], detail: 3}", PI},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
        {"{tube: [[0, 0, 0], [0, 0, -2]], radius: 1, sides: 40}", 2 * PI + 4 * PI / 3},
        {"{box: 1, position: [2, 0, 0], scale: [-1, 1, 1], mirror: xz, repeat: {count: 3, step: [0, 2, 0]}}", 12},
    };
    // Flat facets cut a little off round shapes, hence the tolerance of 2 percent.
    for (const auto& [shape, volume] : cases) EXPECT_NEAR(VolumeOf(*Model(shape)), volume, volume * 0.02f) << shape;
}

TEST_F(RenderAssets, ModelsPassColoursAndSlotsDownAndScaleToTheirHeight) {
    const auto mesh = Load<Mesh>("models", R"(
height: 1
shapes:
  - color: "#FF0000"
    slot: 1
    position: [0, 3, 0]
    group: [{box: 2}, {plane: 1, color: "#0000FF", slot: 0}]
)");
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    // The plane names its own colour and slot, which win over those of the group; the box has
    // neither and takes over red and slot 1.
    EXPECT_EQ(mesh->Colors().at(mesh->Triangles(0).front()), BLUE);
    EXPECT_EQ(mesh->Colors().at(mesh->Triangles(1).front()), RED);
    // The box reaches from y 2 to 4. A height of 1 divides by 4, measured from the ground up and
    // not from the box's lower side, so the half width of 1 becomes 0.25.
    EXPECT_TRUE(Approximately(mesh->GetBounds().Max(), Vec3(0.25f, 1, 0.25f)));
}

TEST_F(RenderAssets, ModelsGrowCoarserAsTheyShrinkUntilTheyAreEdited) {
    const auto ring = Model("{torus: [1, 0.3]}");
    EXPECT_EQ(&ring->AtScreenRadius(100), ring.get());
    // At a radius of 2 pixels less than a fifth of the triangles may remain.
    EXPECT_LT(ring->AtScreenRadius(2).Triangles().size() * 5, ring->Triangles().size());

    // Even the same vertices count as an edit: the coarser levels were made from the old shape, so
    // they are dropped and the mesh itself is used at any size.
    ring->SetVertices(ring->Vertices());
    EXPECT_EQ(&ring->AtScreenRadius(2), ring.get());
}

TEST_F(RenderAssets, FaultsNameTheFileAndTheField) {
    // One fault in each text, paired with a word that the message must contain besides the file.
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, sides: 3}", "sides"},    {"{position: [0, 0, 0]}", "expected a shape"},
        {"{box: 1, mirror: w}", "mirror"},  {"{extrude: [[0, 0], [1, 1]]}", "extrude"},
        {"{sphere: 1, sides: 0}", "sides"}, {"{box: 1, slot: -1}", "slot"},
    };
    for (const auto& [shape, field] : cases) {
        EXPECT_THAT(ErrorOf([&, shape = shape] { Model(shape); }), AllOf(HasSubstr("models/test_"), HasSubstr(field)));
    }
    EXPECT_THAT(ErrorOf([&] { Load<Material>("materials", "properties: {_Colour: '#FFFFFF'}"); }),
                HasSubstr("_Colour"));

    // The drawing is only drawn when first shown, far from its file, so what cannot be drawn is refused on reading.
    m_App.AddFile("sprites/ui/torn.svg",
                  R"(<svg xmlns="http://www.w3>.org/2000/svg" width="256" height="256" viewBox="0 0  256"></svg>)");
    EXPECT_THAT(ErrorOf([] { LoadAsset<Sprite>("sprites/ui/torn")->GetTexture(); }),
                testing::StartsWith("sprites/ui/torn.svg: "));
}

TEST_F(RenderAssets, MeshesCheckTheirIndicesAndSurviveFlatTriangles) {
    Mesh mesh;
    // A mesh without vertices has bounds of size zero, not inverted or infinite ones.
    EXPECT_EQ(mesh.GetBounds().Size(), Vec3());
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {5, 5, 5}});
    // Four vertices allow indices 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 4}), std::out_of_range);
    EXPECT_THROW(mesh.SetUvs({{0, 0}}), std::invalid_argument);

    // The second triangle uses one vertex three times and so has no direction. Its normal must
    // come out as zero, not as the NaN that normalising a zero vector would give.
    mesh.SetTriangles({0, 1, 2, 3, 3, 3});
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.Normals()[0], UP);
    EXPECT_EQ(mesh.Normals()[3], Vec3());
    // The triangles still refer to vertex 3, so a list of one vertex has to be refused.
    EXPECT_THROW(mesh.SetVertices({{0, 0, 0}}), std::out_of_range);
}

TEST_F(RenderAssets, ShadersListTheirPropertiesInOrder) {
    Shader shader;
    // _B is declared before _A, so sorting by name would fail the checks below.
    shader.SetSource("#pragma property _B color #FF0000\n#pragma property _A float 0.5\n#pragma passes 2\n");
    ASSERT_EQ(shader.Properties().size(), 2u);
    EXPECT_EQ(shader.Properties()[0].name, "_B");
    EXPECT_EQ(shader.Properties()[0].Type(), PropertyType::Color);
    EXPECT_EQ(shader.PassCount(), 2);
    // Nothing was set on this material; the value is the default declared by the shader.
    EXPECT_EQ(Material(std::make_shared<Shader>(shader)).GetFloat("_A"), 0.5f);

    EXPECT_THROW(shader.SetSource("#pragma property _A float"), std::runtime_error);
    EXPECT_THROW(shader.SetSource("#include \"shaders/missing.glsl\""), std::runtime_error);
}

TEST(Textures, UploadOnlyWhatWasApplied) {
    Texture2D texture({8, 8});
    // Takes what is due from the start, so that the calls below see later changes alone.
    texture.TakeUpload(true);
    texture.SetBlock({2, 3}, Bitmap({2, 2}, RED));
    EXPECT_FALSE(texture.TakeUpload(false));

    texture.Apply();
    // Changed after Apply, so the upload must still hold red here, while GetPixel already gives
    // blue.
    texture.SetPixel(2, 3, BLUE.ToColor());
    const auto upload = texture.TakeUpload(false);
    ASSERT_TRUE(upload);
    // Just the changed rectangle is handed over, not the whole 8 by 8 texture.
    EXPECT_EQ(upload->corner, Vec2i(2, 3));
    EXPECT_EQ(upload->pixels.Size(), Vec2i(2, 2));
    EXPECT_EQ(upload->pixels.At(0, 0), RED);
    EXPECT_EQ(texture.GetPixel(2, 3), BLUE.ToColor());
}

TEST(Textures, QuantiseAndRefuseBadReads) {
    Texture2D texture({2, 2}, TextureFormat::RGB24);
    texture.SetPixel(1, 0, {0.5f, 2, -1, 0.25f});
    // 0.5 becomes 128 of 255, 2 and -1 are cut to the range from 0 to 1, and the alpha of 0.25 is
    // lost, as RGB24 stores none.
    EXPECT_EQ(texture.GetPixels().at(1), (Color{128 / 255.0f, 1, 0, 1}));
    // Two pixels from x 1 would end beyond the width of 2.
    EXPECT_THROW(texture.GetPixels({1, 1}, {2, 1}), std::out_of_range);
    texture.MakeUnreadable();
    EXPECT_THROW(texture.GetPixel(0, 0), std::logic_error);
}

TEST(Bitmaps, SurviveEncodingTheRightWayUp) {
    Bitmap picture({16, 32}, RED);
    picture.Paste({0, 16}, Bitmap({16, 16}, BLUE));
    EXPECT_THAT(Bitmap::Decode(picture.EncodePng()).Pixels(), testing::ElementsAreArray(picture.Pixels()));
    // JPEG loses detail, so nearly full red is enough. Row 2 is near the bottom, where a flipped
    // picture would be blue.
    EXPECT_GT(Bitmap::Decode(picture.EncodeJpeg()).At(8, 2).r, 240);
    EXPECT_THROW(Bitmap::Decode("not a picture"), std::runtime_error);
}

/// Each hidden pixel takes the colour of the nearest visible one, counted in steps across and up or down; of two as
/// near, the one that comes first row by row from the bottom.
Bitmap BledOneStepAtATime(Bitmap picture) {
    const Vec2i size = picture.Size();
    std::vector<bool> reached(picture.Pixels().size());
    // A breadth-first search from all visible pixels at once. They enter row by row from the
    // bottom, and this order settles which colour wins at equal distance. With no visible pixel
    // the queue stays empty and the picture is returned unchanged.
    std::vector<Vec2i> queue;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (picture.At(x, y).a > 0) queue.push_back({x, y}), reached[y * size.x + x] = true;
        }
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // A copy, not a reference: push_back below may move the queue's storage.
        const Vec2i from = queue[next];
        for (const Vec2i& step : {Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, -1), Vec2i(0, 1)}) {
            const Vec2i to = from + step;
            if (to.x < 0 || to.y < 0 || to.x >= size.x || to.y >= size.y || reached[to.y * size.x + to.x]) continue;
            reached[to.y * size.x + to.x] = true;
            const Color32 colour = picture.At(from.x, from.y);
            // Alpha stays 0, so the pixel remains hidden but passes its new colour on to its
            // neighbours.
            picture.At(to.x, to.y) = {colour.r, colour.g, colour.b, 0};
            queue.push_back(to);
        }
    }
    return picture;
}

TEST(Bitmaps, BleedTheNearestColourIntoHiddenPixels) {
    RandomGenerator random(7);
    // Empty pictures, single rows and single columns are included, where a neighbour is missing on
    // one or more sides.
    for (const Vec2i& size : {Vec2i(0, 0), Vec2i(0, 3), Vec2i(1, 1), Vec2i(1, 9), Vec2i(9, 1), Vec2i(17, 12)}) {
        for (const float shown : {0.0f, 0.05f, 0.5f, 1.0f}) {
            Bitmap picture(size);
            for (Color32& pixel : picture.Pixels()) {
                const auto channel = [&] { return static_cast<std::uint8_t>(random.Range(0, 256)); };
                pixel = {channel(), channel(), channel(), random.Value() < shown ? channel() : std::uint8_t{0}};
                // Half of the hidden pixels lose their colour and the others keep a random one;
                // both kinds must be replaced in the same way.
                if (pixel.a == 0 && random.Value() < 0.5f) pixel = {};
            }
            // Worked out first, because BleedColors changes the picture in place.
            const Bitmap expected = BledOneStepAtATime(picture);
            picture.BleedColors();
            EXPECT_THAT(picture.Pixels(), testing::ElementsAreArray(expected.Pixels()))
                << size.x << "x" << size.y << ", " << shown << " shown";
        }
    }
}

TEST(Sprites, RasteriseAtAnySizeWithoutDarkFringes) {
    const Sprite sprite(R"(<svg width="20" height="10" data-border="1 2 3 4">
                             <rect width="10" height="5" fill="#FF0000"/></svg>)");
    EXPECT_EQ(sprite.Size(), Vec2(20, 10));
    EXPECT_EQ(sprite.Border().right, 3);

    for (const Vec2i& size : {Vec2i(20, 10), Vec2i(63, 31), Vec2i(16, 40)}) {
        const Bitmap pixels = sprite.Rasterize(size);
        ASSERT_EQ(pixels.Size(), size);
        // The rectangle fills the upper left quarter of the drawing. Two pixels left of and above
        // the centre therefore lie inside it, also when the size has other proportions.
        EXPECT_EQ(pixels.At(size.x / 2 - 2, size.y / 2 + 2), RED);
        // The lower right corner is empty, so its alpha is 0, but it carries red. Black there
        // would darken the edge when the texture is filtered.
        EXPECT_EQ(pixels.At(size.x - 1, 0), (Color32{255, 0, 0, 0}));
    }
    EXPECT_THROW(Sprite("<svg/>"), std::runtime_error);
}

TEST(Sprites, DrawTheSameTextureWhetherPreparedOrNot) {
    const std::string svg = R"(<svg width="600" height="20"><circle cx="10" cy="10" r="8" fill="#00FF00"/></svg>)";
    const Sprite prepared(svg);
    prepared.PrepareTexture();
    // Preparing twice must change nothing in the result.
    prepared.PrepareTexture();
    const Sprite plain(svg);
    EXPECT_THAT(prepared.GetTexture()->Pixels().Pixels(),
                testing::ElementsAreArray(plain.GetTexture()->Pixels().Pixels()));
    EXPECT_EQ(prepared.GetTexture()->Size(), Vec2i(600, 20));
    EXPECT_EQ(prepared.GetTexture()->m_Filter, TextureFilter::Mipmapped);
}

}  // namespace
}  // namespace engine
