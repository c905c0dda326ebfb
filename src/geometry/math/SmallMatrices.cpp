/*
 * Holds the closed formulas for 2 x 2 and 3 x 3 matrices and the use of Matrix3 as a rotation and
 * as a transform of plane points. The static formulas take a general Matrix, so that Matrix can
 * call them for its own elements, and the members pass themselves to the same code. Euler angles
 * go into a matrix by one product and come back as two equivalent triples, from which the pitch
 * variants pick one. The Matrix3 operators borrow the general arithmetic and convert its result.
 */
#include "geometry/math/SmallMatrices.h"

#include <fmt/format.h>

#include "engine/text/Numbers.h"
#include "geometry/math/EquationSolver.h"

namespace Tarnwell::Math {
namespace {

using engine::Vec2;
using engine::Vec3;

// Shows a Matrix3 as its base, so that the operators below reach the general ones. Without it,
// each would call itself without end. The way back needs an explicit Matrix3(...), since that
// constructor is explicit.
const Matrix& General(const Matrix3& m) {
    return m;
}

std::string RowText(const Matrix3& m, int row, int decimals, std::string_view separator) {
    const auto element = [&](int column) { return engine::FormatUpTo(m(row, column), decimals); };
    return fmt::format("{1}{0}{2}{0}{3}", separator, element(0), element(1), element(2));
}

// The second triple needs no test: its psi is half a turn from the first one's, so one of the two
// always fits. With 120 degrees in the first, the second has -60.
Vec3 WithPitchWithin(const std::array<Vec3, 2>& triples, float bound) {
    return std::abs(triples[0].y) <= bound ? triples[0] : triples[1];
}

}  // namespace

const Matrix2& Matrix2::zero() {
    // Made on the first call, so initialisers of other static objects can use it too.
    static const Matrix2 matrix;
    return matrix;
}

const Matrix2& Matrix2::identity() {
    static const Matrix2 matrix{{1, 0}, {0, 1}};
    return matrix;
}

float Matrix2::Determinant(const Matrix& m) {
    return m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
}

// Swaps the diagonal, negates the rest and divides by the determinant: {{2, 1}, {4, 3}} has
// determinant 2 and gives {{1.5, -0.5}, {-2, 1}}.
std::optional<Matrix2> Matrix2::Inverse(const Matrix& m) {
    const float d = m.Determinant();
    if (d == 0) return std::nullopt;
    return Matrix2{{m(1, 1) / d, -m(0, 1) / d}, {-m(1, 0) / d, m(0, 0) / d}};
}

std::vector<float> Matrix2::EigenValues(const Matrix& m) {
    // The roots of x^2 - trace * x + determinant. For {{2, 1}, {1, 2}} that is x^2 - 4x + 3, with
    // roots 1 and 3.
    return EquationSolver::SolveSecondDegree(1, -m(0, 0) - m(1, 1), Determinant(m));
}

Vec2 operator*(const Matrix2& m, const Vec2& v) {
    return {m(0, 0) * v.x + m(0, 1) * v.y, m(1, 0) * v.x + m(1, 1) * v.y};
}

const Matrix3& Matrix3::zero() {
    static const Matrix3 matrix;
    return matrix;
}

const Matrix3& Matrix3::identity() {
    static const Matrix3 matrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    return matrix;
}

Matrix3::Matrix3(const Matrix& m)
    : Matrix3{{m(0, 0), m(0, 1), m(0, 2)}, {m(1, 0), m(1, 1), m(1, 2)}, {m(2, 0), m(2, 1), m(2, 2)}} {}

float Matrix3::Determinant(const Matrix& m) {
    return m(0, 0) * m(1, 1) * m(2, 2) + m(0, 1) * m(1, 2) * m(2, 0) + m(0, 2) * m(1, 0) * m(2, 1) -
           m(0, 2) * m(1, 1) * m(2, 0) - m(0, 0) * m(1, 2) * m(2, 1) - m(0, 1) * m(1, 0) * m(2, 2);
}

std::optional<Matrix3> Matrix3::Inverse(const Matrix& m) {
    const float d = m.Determinant();
    if (d == 0) return std::nullopt;

    // Counting the other rows and columns round gives each cofactor its sign.
    Matrix3 inverse;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const auto at = [&](int down, int right) { return m((i + down) % 3, (j + right) % 3); };
            // Writing to (j, i) transposes the cofactors, as an inverse needs. For i = 0 and j = 1
            // the bracket is m(1, 2) * m(2, 0) - m(1, 0) * m(2, 2), with the minus sign already in
            // it.
            inverse(j, i) = (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) / d;
        }
    }
    return inverse;
}

// The three rotations multiplied out. The first column and the last row are simple products, and
// GetEulerAnglesRad reads the angles back from them, so the two must change together.
Matrix3 Matrix3::CreateFromEulerAnglesRad(float theta, float psi, float phi) {
    const float cosTheta = std::cos(theta);
    const float sinTheta = std::sin(theta);
    const float cosPsi = std::cos(psi);
    const float sinPsi = std::sin(psi);
    const float cosPhi = std::cos(phi);
    const float sinPhi = std::sin(phi);
    return {
        {cosTheta * cosPhi, cosPhi * sinTheta * sinPsi - cosPsi * sinPhi, cosPhi * cosPsi * sinTheta + sinPhi * sinPsi},
        {cosTheta * sinPhi, cosPhi * cosPsi + sinPhi * sinTheta * sinPsi, cosPsi * sinTheta * sinPhi - cosPhi * sinPsi},
        {-sinTheta, cosTheta * sinPsi, cosTheta * cosPsi}};
}

Matrix3 Matrix3::CreateFromEulerAnglesDeg(float theta, float psi, float phi) {
    using engine::DEG_TO_RAD;
    return CreateFromEulerAnglesRad(theta * DEG_TO_RAD, psi * DEG_TO_RAD, phi * DEG_TO_RAD);
}

std::array<Vec3, 2> Matrix3::GetEulerAnglesRad() const {
    const Matrix3& m = *this;
    const float t = std::asin(m(2, 0));
    if (std::cos(t) == 0) throw NotImplementedError("Nope");

    const auto tripleOf = [&](float theta) {
        // Dividing by the cosine matters for its sign, which decides the quadrant atan2 picks.
        // Angles of (30, 40, 20) degrees come back as those and as (150, -140, -160).
        const float c = std::cos(theta);
        return Vec3(theta, std::atan2(m(2, 1) / c, m(2, 2) / c), std::atan2(m(1, 0) / c, m(0, 0) / c));
    };
    return {tripleOf(-t), tripleOf(t + engine::PI)};
}

std::array<Vec3, 2> Matrix3::GetEulerAnglesDeg() const {
    constexpr float DEGREES = 57.29578f;
    const auto [first, second] = GetEulerAnglesRad();
    return {first * DEGREES, second * DEGREES};
}

Vec3 Matrix3::GetEulerAnglesRadMaxPitch() const {
    return WithPitchWithin(GetEulerAnglesRad(), engine::PI / 2);
}

Vec3 Matrix3::GetEulerAnglesDegMaxPitch() const {
    return WithPitchWithin(GetEulerAnglesDeg(), 90);
}

// A translation counts `z` times before the division. With a shift of 5 along x, the point (2, 3)
// goes to (7, 3) for z = 1, but for z = 2 to (12, 3, 2) and so to (6, 1.5).
Vec2 Matrix3::TransformPoint(const Vec2& point, float z) const {
    const Vec3 moved = *this * Vec3(point, z);
    return Vec2(moved) / moved.z;
}

std::vector<Vec2> Matrix3::TransformPoints(std::span<const Vec2> points, float z) const {
    std::vector<Vec2> moved;
    for (const Vec2& point : points) moved.push_back(TransformPoint(point, z));
    return moved;
}

std::string Matrix3::ToString() const {
    const auto row = [this](int i) { return RowText(*this, i, 2, ","); };
    return fmt::format("{}\n{}\n{}", row(0), row(1), row(2));
}

std::string Matrix3::GetInstanciationString() const {
    // The separator carries the suffix of the first two elements, and the format string below adds
    // the third.
    const auto row = [this](int i) { return RowText(*this, i, 7, "f, "); };
    return fmt::format("new Matrix3(new float[,] {{ {{ {}f }}, {{ {}f }}, {{ {}f }} }})", row(0), row(1), row(2));
}

Matrix3 operator+(const Matrix3& m1, const Matrix3& m2) {
    return Matrix3(General(m1) + m2);
}

Matrix3 operator-(const Matrix3& m1, const Matrix3& m2) {
    return Matrix3(General(m1) - m2);
}

Matrix3 operator*(const Matrix3& m1, const Matrix3& m2) {
    return Matrix3(General(m1) * m2);
}

Matrix3 operator*(const Matrix3& m, float f) {
    return Matrix3(General(m) * f);
}

Matrix3 operator/(const Matrix3& m, float f) {
    return Matrix3(General(m) / f);
}

Vec3 operator*(const Matrix3& m, const Vec3& v) {
    const auto row = [&](int i) { return m(i, 0) * v.x + m(i, 1) * v.y + m(i, 2) * v.z; };
    return {row(0), row(1), row(2)};
}

}  // namespace Tarnwell::Math
