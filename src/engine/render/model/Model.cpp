/*
 * Turns a model's list of shapes into one mesh with coarser copies. Each entry's body becomes a
 * `Piece`, which is posed, painted, repeated and mirrored, in that order, and then appended to the
 * piece of its list; groups run the same steps on their own entries. `Read` does this once at full
 * detail and again for each coarser level, and attaches a copy only where it saves enough
 * triangles. Input that breaks a rule is reported through `Fail` on the value concerned.
 */
#include "engine/render/model/Model.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/TypeInfo.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/ShapeKinds.h"

namespace engine::model {
namespace {

// Keys that an entry may have beside its shape, whatever the shape is. A further key read in
// `ReadEntry` must be listed here, or `ReadBody` rejects it.
constexpr std::array<std::string_view, 9> COMMON_KEYS{"position", "rotation", "scale",   "color", "slot",
                                                      "repeat",   "mirror",   "faceted", "detail"};
constexpr int MAX_SLOT = 15;
constexpr int MAX_REPEATS = 1000;
constexpr std::size_t MAX_VERTICES = 500'000;  ///< Repeats and mirrors multiply.
constexpr float MAX_DISTANCE = 1e6f;

struct Level {
    float detail;
    float pixels;  ///< The radius on the screen below which it is used.
};
// The endless radius keeps `distant` out of the full model.
constexpr Level FULL{1, INFINITE};
// From fine to coarse, since `Read` measures each copy against the last one it kept.
constexpr Level COARSER[] = {{0.65f, 22}, {0.4f, 9}, {0.2f, 3.5f}};
constexpr float DISTANT_PIXELS = 9;       ///< Below this radius a model wears its `distant` shapes, if it has any.
constexpr float SPECK_PIXELS = 2;         ///< Below this radius any model is a box of its mean colour.
constexpr float WORTHWHILE_SHARE = 0.8f;  ///< A coarser copy must save a fifth of the triangles to earn its draw call.

/// What an entry passes on to the shapes in it.
struct Style {
    Level level;
    float detail = 1;
    int slot = 0;
};

/// Coloured triangles by slot, on their way to a mesh.
struct Piece {
    struct Vertex : Surface::Vertex {
        std::optional<Color> color;  ///< The innermost entry that names one decides.
    };

    void Append(const Piece& other, const Mat4& pose) {
        // The inverse transpose keeps normals perpendicular on a stretched face: with x doubled, a
        // slope's (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(pose)));
        const bool mirrored = glm::determinant(glm::mat3(pose)) < 0;
        const std::uint32_t base = vertices.size();
        for (Vertex vertex : other.vertices) {
            vertex.position = pose * Vec4(vertex.position, 1);
            vertex.normal = Normalized(forNormals * vertex.normal);
            vertices.push_back(vertex);
        }
        slots.resize(std::max(slots.size(), other.slots.size()));
        for (std::size_t slot = 0; slot < other.slots.size(); ++slot) {
            const std::size_t first = slots[slot].size();
            for (const std::uint32_t index : other.slots[slot]) slots[slot].push_back(base + index);
            // A mirroring pose turns triangles inside out. Reversing the appended indices turns
            // each one back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
            if (mirrored) std::reverse(slots[slot].begin() + static_cast<std::ptrdiff_t>(first), slots[slot].end());
        }
    }

    /// The lowest and the highest y.
    Vec2 Span() const {
        Vec2 span(INFINITE, -INFINITE);
        for (const Vertex& vertex : vertices)
            span = {std::min(span.x, vertex.position.y), std::max(span.y, vertex.position.y)};
        return span;
    }

    std::vector<Vertex> vertices;
    std::vector<Mesh::Indices> slots;
};

// Declared early, since a group's body is itself a list: `ReadList`, `ReadEntry` and `ReadBody`
// call each other.
Piece ReadList(const Value& list, const Style& style);

Piece FromSurface(Surface surface, const Value& entry, int slot) {
    if (entry.Get("faceted", false)) surface.Facet();
    Piece piece;
    for (const Surface::Vertex& vertex : surface.vertices) piece.vertices.push_back({vertex, std::nullopt});
    piece.slots.resize(slot + 1);
    piece.slots[slot] = std::move(surface.indices);
    return piece;
}

Piece FromModel(const Value& path, const Style& style) {
    const auto whole = path.As<std::shared_ptr<Mesh>>();
    if (!whole) path.Fail("expected a model");
    // Copies are used below their radius, so this asks slightly under it: 21.78 for the level at
    // 22.
    const Mesh& mesh = whole->AtScreenRadius(style.level.pixels * 0.99f);
    Piece piece;
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        piece.vertices.push_back({{mesh.Vertices()[i], mesh.Normals()[i], mesh.Uvs()[i]}, mesh.Colors()[i].ToColor()});
    }
    // The model's sub-meshes follow each other from the entry's slot on: with slot 2, sub-mesh 0
    // goes to slot 2 and sub-mesh 1 to slot 3.
    piece.slots.resize(style.slot);
    for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) piece.slots.push_back(mesh.Triangles(slot));
    return piece;
}

/// The entry's shape, group or model, not yet posed or painted.
Piece ReadBody(const Value& entry, const Style& style) {
    const std::vector<Value> fields = entry.Entries();
    // The first key that names a body wins; a second one, such as `sphere` after `box`, fails
    // below as an unknown field.
    const auto body = std::ranges::find_if(fields, [](const Value& field) {
        return field.Key() == "group" || field.Key() == "model" || FindShapeKind(field.Key());
    });
    if (body == fields.end()) entry.Fail("expected a shape, such as `box`, `sphere` or `group`");

    const ShapeKind* kind = FindShapeKind(body->Key());
    for (const Value& field : fields) {
        const bool isOption = kind && std::ranges::count(kind->options, field.Key()) > 0;
        if (&field != &*body && !isOption && std::ranges::count(COMMON_KEYS, field.Key()) == 0) {
            field.Fail("a " + body->Key() + " has no such field");
        }
    }
    if (kind) return FromSurface(kind->build(*body, entry, {style.detail, style.level.detail}), entry, style.slot);
    return body->Key() == "group" ? ReadList(*body, style) : FromModel(*body, style);
}

/// A model's colours are tinted; elsewhere only what has no colour yet is painted.
void Paint(Piece& piece, const Value& color, bool tints) {
    // Two items are a fade from the lowest to the highest vertex; a list of another length is read
    // as one colour.
    const bool fades = color.IsList() && color.Items().size() == 2;
    const auto [bottom, top] =
        fades ? color.As<std::pair<Color, Color>>() : std::pair(color.As<Color>(), color.As<Color>());
    const Vec2 span = piece.Span();
    for (Piece::Vertex& vertex : piece.vertices) {
        if (vertex.color && !tints) continue;
        // White stands in for no colour, so the product is the paint itself; a model's 0.5 grey
        // under a paint of 0.8 gives 0.4.
        vertex.color = vertex.color.value_or(WHITE) * Lerp(bottom, top, InverseLerp(span.x, span.y, vertex.position.y));
    }
}

void CheckCopies(const Piece& piece, std::size_t copies, const Value& cause) {
    if (piece.vertices.size() * copies > MAX_VERTICES) cause.Fail("makes too many vertices");
}

void CheckExtent(const Piece& piece, float scale, const Value& cause) {
    const auto isNear = [scale](const Piece::Vertex& vertex) {
        // Also false for a NaN, which is why the test asks for near and not for far.
        return glm::length(vertex.position * scale) <= MAX_DISTANCE;
    };
    if (!std::ranges::all_of(piece.vertices, isNear))
        cause.Fail("the shape is too large, or cannot be built from these numbers");
}

Piece Repeated(const Piece& piece, const Value& repeat) {
    repeat.AllowOnly({"count", "step", "turn", "around"});
    const int count = repeat["count"].As<int>();
    // Has to come before `CheckCopies`, where a negative count would turn into a huge unsigned
    // one.
    if (count < 0 || count > MAX_REPEATS) repeat["count"].Fail("expected a count from 0 to 1000");
    CheckCopies(piece, count, repeat);
    const Vec3 step = repeat.Get("step", Vec3());
    const Vec3 turn = repeat.Get("turn", Vec3());
    const Vec3 around = repeat.Get("around", Vec3());

    Piece all;
    for (float i = 0; i < count; ++i) {
        // Read from the right: the pivot moves to the origin, the copy turns, then it moves back
        // and `i` steps on. Copy 0 is the piece itself, so a count of 0 leaves nothing.
        all.Append(piece, glm::translate(Compose(around + step * i, FromEuler(turn * i), ONE), -around));
    }
    return all;
}

void AddMirrorImages(Piece& piece, const Value& axes) {
    for (const char axis : axes.Text()) {
        if (axis < 'x' || axis > 'z') axes.Fail("expected axes, such as `x` or `xz`");
        CheckCopies(piece, 2, axes);
        Vec3 flip = ONE;
        flip[axis - 'x'] = -1;
        // Appends a copy, because `Append` would otherwise read from the vector it is growing.
        // Each axis doubles what is there: `xz` ends with four, the last flipped both ways.
        piece.Append(Piece(piece), Compose({}, {}, flip));
    }
}

Piece ReadEntry(const Value& entry, Style style) {
    // Detail multiplies on the way down, 0.5 on a group and 0.5 on its sphere making 0.25, while a
    // slot replaces the outer one. `style` is a copy, so siblings are untouched.
    style.detail *= entry.Get("detail", 1.0f);
    style.slot = entry.Get("slot", style.slot);
    if (style.slot < 0 || style.slot > MAX_SLOT) entry.Fail("expected a slot from 0 to 15");

    Piece piece;
    piece.Append(ReadBody(entry, style),
                 Compose(entry.Get("position", Vec3()), entry.Get("rotation", Quat()), entry.Get("scale", ONE)));
    // Painting comes before the copies, so that a fade spans the single shape and not the whole
    // row of repeats.
    if (const auto color = entry.Find("color")) Paint(piece, *color, entry.Find("model").has_value());
    if (const auto repeat = entry.Find("repeat")) piece = Repeated(piece, *repeat);
    if (const auto axes = entry.Find("mirror")) AddMirrorImages(piece, *axes);
    CheckExtent(piece, 1, entry);
    return piece;
}

Piece ReadList(const Value& list, const Style& style) {
    Piece all;
    for (const Value& entry : list.Items()) all.Append(ReadEntry(entry, style), Mat4(1));
    return all;
}

void Fill(Mesh& mesh, Piece piece, float scale) {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    for (const Piece::Vertex& vertex : piece.vertices) {
        positions.push_back(vertex.position * scale);
        normals.push_back(vertex.normal);
        uvs.push_back(vertex.uv);
        colors.push_back(Color32::From(vertex.color.value_or(WHITE)));
    }
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetUvs(std::move(uvs));
    mesh.SetColors(std::move(colors));
    mesh.SetSubMeshCount(static_cast<int>(piece.slots.size()));
    for (int slot = 0; slot < std::ssize(piece.slots); ++slot) mesh.SetTriangles(std::move(piece.slots[slot]), slot);
}

Piece Speck(const Mesh& mesh) {
    Color sum = TRANSPARENT;
    for (const Color32& color : mesh.Colors()) sum = sum + color.ToColor();
    Surface box = Box(mesh.GetBounds().Size() * Vec3(0.85f, 1, 0.85f), 0, 0);
    Piece piece{.slots = {std::move(box.indices)}};
    for (Surface::Vertex vertex : box.vertices) {
        vertex.position += mesh.GetBounds().center;
        // The mean counts vertices, not area, so finely divided parts weigh more.
        piece.vertices.push_back({vertex, sum * (1.0f / mesh.Colors().size())});
    }
    return piece;
}

}  // namespace

void Read(Mesh& mesh, const Value& model) {
    model.AllowOnly({"type", "base", "detail", "height", "shapes", "distant"});
    const float detail = model.Get("detail", 1.0f);
    const auto build = [&](Level level) {
        // With the levels above, the copies at 9 and 3.5 pixels are built from `distant`.
        const auto distant = level.pixels <= DISTANT_PIXELS ? model.Find("distant") : std::nullopt;
        return ReadList(distant.value_or(model["shapes"]), {level, detail});
    };

    Piece full = build(FULL);
    float scale = 1;
    if (const auto height = model.Find("height")) {
        // Height is measured from y = 0, not from the lowest point: a top at 2.5 and a height of 5
        // scale by 2. A model without vertices fails here too, as its span stays inverted.
        if (!(full.Span().y > 0)) height->Fail("the model does not rise above its origin");
        scale = height->As<float>() / full.Span().y;
        CheckExtent(full, scale, *height);
    }
    Fill(mesh, std::move(full), scale);

    std::size_t indexCount = mesh.AllTriangles().size();
    const auto offer = [&](Piece piece, float pieceScale, float pixels) {
        auto coarse = std::make_shared<Mesh>();
        Fill(*coarse, std::move(piece), pieceScale);
        // Compared with the last copy kept, not with the full mesh: from 3000 indices, 2500 is
        // dropped, 1500 is kept, and the next needs fewer than 1200.
        if (coarse->AllTriangles().size() >= indexCount * WORTHWHILE_SHARE) return;
        indexCount = coarse->AllTriangles().size();
        mesh.AddLevelOfDetail(std::move(coarse), pixels);
    };
    for (const Level& level : COARSER) offer(build(level), scale, level.pixels);
    // The speck fills slot 0 alone, hence the condition, and is measured on the mesh already
    // scaled, hence the 1. A full box has 36 indices, so it is kept only if the last copy has more
    // than 45.
    if (mesh.SubMeshCount() == 1) offer(Speck(mesh), 1, SPECK_PIXELS);
}

}  // namespace engine::model
