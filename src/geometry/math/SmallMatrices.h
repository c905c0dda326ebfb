#pragma once

#include <array>
#include <span>

#include "engine/math/Math.h"
#include "geometry/math/Matrix.h"

namespace Tarnwell::Math {

class Matrix2 final : public Matrix {
public:
    static const Matrix2& zero();
    static const Matrix2& identity();

    /// These read the top left 2 x 2 elements.
    static float Determinant(const Matrix& m);
    static std::optional<Matrix2> Inverse(const Matrix& m);
    static std::vector<float> EigenValues(const Matrix& m);

    explicit Matrix2(float value = 0) : Matrix(2, value) {}
    explicit Matrix2(Array values) : Matrix(2, std::move(values)) {}
    Matrix2(std::initializer_list<std::initializer_list<float>> rows) : Matrix2(std::make_shared<FloatGrid>(rows)) {}

    float Determinant() const override { return Determinant(*this); }
    std::optional<Matrix2> Inverse() const { return Inverse(*this); }
    std::vector<float> EigenValues() const override { return EigenValues(*this); }
};

engine::Vec2 operator*(const Matrix2& m, const engine::Vec2& v);

/// As a rotation it is Rz(phi) Ry(theta) Rx(psi) on column vectors, with its angles kept as (theta, psi, phi). That is
/// not the order of the engine's Euler angles.
class Matrix3 final : public Matrix {
public:
    static const Matrix3& zero();
    static const Matrix3& identity();

    /// These read the top left 3 x 3 elements.
    static float Determinant(const Matrix& m);
    static std::optional<Matrix3> Inverse(const Matrix& m);

    static Matrix3 CreateFromEulerAnglesRad(float theta, float psi, float phi);
    static Matrix3 CreateFromEulerAnglesDeg(float theta, float psi, float phi);

    explicit Matrix3(float value = 0) : Matrix(3, value) {}
    explicit Matrix3(Array values) : Matrix(3, std::move(values)) {}
    Matrix3(std::initializer_list<std::initializer_list<float>> rows) : Matrix3(std::make_shared<FloatGrid>(rows)) {}
    /// Copies the top left block.
    explicit Matrix3(const Matrix& m);

    float Determinant() const override { return Determinant(*this); }
    std::optional<Matrix3> Inverse() const { return Inverse(*this); }

    /// The two triples that give this rotation. In the first, theta is within a quarter turn.
    std::array<engine::Vec3, 2> GetEulerAnglesRad() const;
    std::array<engine::Vec3, 2> GetEulerAnglesDeg() const;
    /// The triple whose psi is within a quarter turn.
    engine::Vec3 GetEulerAnglesRadMaxPitch() const;
    engine::Vec3 GetEulerAnglesDegMaxPitch() const;

    /// In homogeneous coordinates.
    engine::Vec2 TransformPoint(const engine::Vec2& point, float z = 1) const;
    std::vector<engine::Vec2> TransformPoints(std::span<const engine::Vec2> points, float z = 1) const;

    /// Three lines, to two decimals.
    std::string ToString() const override;
    /// The elements to seven decimals, as an expression to paste into a script.
    std::string GetInstanciationString() const;
};

Matrix3 operator+(const Matrix3& m1, const Matrix3& m2);
Matrix3 operator-(const Matrix3& m1, const Matrix3& m2);
Matrix3 operator*(const Matrix3& m1, const Matrix3& m2);
Matrix3 operator*(const Matrix3& m, float f);
Matrix3 operator/(const Matrix3& m, float f);
engine::Vec3 operator*(const Matrix3& m, const engine::Vec3& v);

}  // namespace Tarnwell::Math
