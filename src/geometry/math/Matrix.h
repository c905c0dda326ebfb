#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/ArrayExtensions.h"

namespace Tarnwell::Math {

/// There is no formula here for a matrix of that size, or in that position.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const char* message = "") : std::logic_error(message) {}
};

/// A small dense matrix. Reading outside it throws std::out_of_range, and so does arithmetic that would. Tests for zero
/// are exact. A copy has elements of its own; a matrix made on an array shares them with whoever else holds that.
class Matrix {
public:
    using Array = std::shared_ptr<FloatGrid>;

    /// The columns that got a pivot, in order, and the pivots before they were scaled to 1.
    struct Pivots {
        std::vector<int> pivotIndices;
        std::vector<float> pivotValues;
    };

    Matrix(int rows, int columns, float value = 0);
    explicit Matrix(int size, float value = 0) : Matrix(size, size, value) {}
    Matrix(int rows, int columns, Array values);
    Matrix(int size, Array values) : Matrix(size, size, std::move(values)) {}
    /// Row by row.
    Matrix(std::initializer_list<std::initializer_list<float>> rows);
    Matrix(const Matrix& m);
    Matrix& operator=(const Matrix& m);
    virtual ~Matrix() = default;

    int RowCount() const { return m_RowCount; }
    int ColumnCount() const { return m_ColumnCount; }
    bool IsSquare() const { return m_RowCount == m_ColumnCount; }

    /// Row `i`, column `j`.
    float& operator()(int i, int j) { return (*m_MatrixValues)(i, j); }
    float operator()(int i, int j) const { return (*m_MatrixValues)(i, j); }
    /// 0 outside the matrix.
    float GetClampedValue(int i, int j) const;
    std::vector<float> GetRow(int i) const;
    std::vector<float> GetColumn(int j) const;
    const Array& GetArray() { return m_MatrixValues; }

    void DivideInPlace(float f);
    void DivideRowInPlace(int rowIndex, float f);
    void SwapRowsInPlace(int rowIndex1, int rowIndex2);
    /// Takes `factor` times the source row from the destination row.
    void SubstractRowInPlace(int rowDestinationIndex, int rowSourceIndex, float factor);
    /// To reduced row echelon form, with partial pivoting.
    Pivots ApplyGaussianElimination();

    Matrix Transpose() const;
    /// The sum of the diagonal.
    float Trace() const;

    virtual std::string ToString() const;
    /// For 2 or 3 rows; else it throws NotImplementedError.
    virtual float Determinant() const;
    /// Likewise. Nothing for a singular matrix.
    std::optional<Matrix> Inverse() const;
    /// The real ones, smaller first. For 2 x 2 only.
    virtual std::vector<float> EigenValues() const;

private:
    Array m_MatrixValues;
    int m_RowCount;
    int m_ColumnCount;
};

/// Sums and differences have the size of `m1`.
Matrix operator+(const Matrix& m1, const Matrix& m2);
Matrix operator-(const Matrix& m1, const Matrix& m2);
Matrix operator*(const Matrix& m1, const Matrix& m2);
Matrix operator*(const Matrix& m, float f);
Matrix operator/(const Matrix& m, float f);

}  // namespace Tarnwell::Math
