/*
 * Does dense float matrix arithmetic on elements held in a shared FloatGrid, with the row and
 * column counts kept beside it. The constructors and the assignment settle whether a matrix shares
 * a grid or gets its own. The row operations work in place and are the steps of the elimination,
 * while the operators and Transpose give a new matrix and leave their operands alone.
 * Determinants, inverses and eigenvalues are handed to the fixed-size formulas of Matrix2 and
 * Matrix3, chosen by the size.
 */
#include "geometry/math/Matrix.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/Numbers.h"
#include "geometry/math/SmallMatrices.h"

namespace Tarnwell::Math {
namespace {

template <class Element>
Matrix Generate(int rows, int columns, Element element) {
    Matrix result(rows, columns);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) result(i, j) = element(i, j);
    }
    return result;
}

}  // namespace

Matrix::Matrix(int rows, int columns, float value) : Matrix(rows, columns, std::make_shared<FloatGrid>(rows, columns)) {
    std::ranges::fill(m_MatrixValues->Cells(), value);
}

// The counts are the caller's and may differ from the size of the array, which GetClampedValue
// allows for. Only a null array is refused.
Matrix::Matrix(int rows, int columns, Array values)
    : m_MatrixValues(std::move(values)), m_RowCount(rows), m_ColumnCount(columns) {
    if (!m_MatrixValues) throw std::invalid_argument("A matrix needs an array");
}

// The counts are read from the new grid, so m_MatrixValues has to stay declared ahead of them in
// the class.
Matrix::Matrix(std::initializer_list<std::initializer_list<float>> rows)
    : m_MatrixValues(std::make_shared<FloatGrid>(rows)),
      m_RowCount(m_MatrixValues->Rows()),
      m_ColumnCount(m_MatrixValues->Columns()) {}

Matrix::Matrix(const Matrix& m)
    : Matrix(m.m_RowCount, m.m_ColumnCount, std::make_shared<FloatGrid>(*m.m_MatrixValues)) {}

// Puts a new grid in place instead of writing into the old one, so matrices that shared the old
// array keep their values.
Matrix& Matrix::operator=(const Matrix& m) {
    m_MatrixValues = std::make_shared<FloatGrid>(*m.m_MatrixValues);
    m_RowCount = m.m_RowCount;
    m_ColumnCount = m.m_ColumnCount;
    return *this;
}

float Matrix::GetClampedValue(int i, int j) const {
    const int rows = std::min(m_RowCount, m_MatrixValues->Rows());
    const int columns = std::min(m_ColumnCount, m_MatrixValues->Columns());
    return i >= 0 && i < rows && j >= 0 && j < columns ? (*this)(i, j) : 0;
}

std::vector<float> Matrix::GetRow(int i) const {
    std::vector<float> row;
    for (int j = 0; j < m_ColumnCount; ++j) row.push_back((*this)(i, j));
    return row;
}

std::vector<float> Matrix::GetColumn(int j) const {
    std::vector<float> column;
    for (int i = 0; i < m_RowCount; ++i) column.push_back((*this)(i, j));
    return column;
}

void Matrix::DivideInPlace(float f) {
    for (int i = 0; i < m_RowCount; ++i) DivideRowInPlace(i, f);
}

void Matrix::DivideRowInPlace(int rowIndex, float f) {
    for (int j = 0; j < m_ColumnCount; ++j) (*this)(rowIndex, j) /= f;
}

void Matrix::SwapRowsInPlace(int rowIndex1, int rowIndex2) {
    for (int j = 0; j < m_ColumnCount; ++j) std::swap((*this)(rowIndex1, j), (*this)(rowIndex2, j));
}

void Matrix::SubstractRowInPlace(int rowDestinationIndex, int rowSourceIndex, float factor) {
    for (int j = 0; j < m_ColumnCount; ++j) (*this)(rowDestinationIndex, j) -= factor * (*this)(rowSourceIndex, j);
}

// Works through the columns from the left, and `row` is where the next pivot goes. For {{0, 2},
// {4, 8}} the pivots are 4 and 2, in columns 0 and 1, and the matrix ends as the identity. Row
// swaps are not recorded: the pivots multiply to 8 here, but the determinant is -8.
Matrix::Pivots Matrix::ApplyGaussianElimination() {
    const Matrix& m = *this;
    Pivots pivots;
    for (int row = 0, column = 0; row < m_RowCount && column < m_ColumnCount; ++column) {
        int largest = row;
        for (int i = row + 1; i < m_RowCount; ++i) {
            // The largest magnitude keeps rounding errors small, and on a tie the upper row stays.
            if (std::abs(m(i, column)) > std::abs(m(largest, column))) largest = i;
        }
        const float pivot = m(largest, column);
        // Nothing is left to eliminate in this column, so the next one is tried for the same row.
        if (pivot == 0) continue;

        pivots.pivotIndices.push_back(column);
        pivots.pivotValues.push_back(pivot);
        DivideRowInPlace(largest, pivot);
        SwapRowsInPlace(largest, row);
        // Rows above the pivot are cleared as well, which makes the form reduced and spares a back
        // substitution.
        for (int other = 0; other < m_RowCount; ++other) {
            if (other != row) SubstractRowInPlace(other, row, m(other, column));
        }
        ++row;
    }
    return pivots;
}

Matrix Matrix::Transpose() const {
    return Generate(m_ColumnCount, m_RowCount, [this](int i, int j) { return (*this)(j, i); });
}

float Matrix::Trace() const {
    float sum = 0;
    // The shorter side ends the sum, so a 2 x 3 matrix adds two elements.
    for (int i = 0; i < std::min(m_RowCount, m_ColumnCount); ++i) sum += (*this)(i, i);
    return sum;
}

std::string Matrix::ToString() const {
    std::string text = fmt::format("Matrix({},{})\n", m_RowCount, m_ColumnCount);
    for (int i = 0; i < m_RowCount; ++i) {
        text += "(";
        for (const float element : GetRow(i)) text += engine::FormatNumber(element) + ",";
        text += ")\n";
    }
    return text;
}

float Matrix::Determinant() const {
    // Only the rows are counted, so a 2 x 3 matrix gives the determinant of its left 2 x 2 block.
    if (m_RowCount == 2) return Matrix2::Determinant(*this);
    if (m_RowCount == 3) return Matrix3::Determinant(*this);
    throw NotImplementedError();
}

std::optional<Matrix> Matrix::Inverse() const {
    if (m_RowCount == 2) return Matrix2::Inverse(*this);
    if (m_RowCount == 3) return Matrix3::Inverse(*this);
    throw NotImplementedError();
}

std::vector<float> Matrix::EigenValues() const {
    if (m_RowCount != 2 || m_ColumnCount != 2) throw NotImplementedError();
    return Matrix2::EigenValues(*this);
}

Matrix operator+(const Matrix& m1, const Matrix& m2) {
    return Generate(m1.RowCount(), m1.ColumnCount(), [&](int i, int j) { return m1(i, j) + m2(i, j); });
}

Matrix operator-(const Matrix& m1, const Matrix& m2) {
    return Generate(m1.RowCount(), m1.ColumnCount(), [&](int i, int j) { return m1(i, j) - m2(i, j); });
}

Matrix operator*(const Matrix& m1, const Matrix& m2) {
    return Generate(m1.RowCount(), m2.ColumnCount(), [&](int i, int j) {
        float sum = 0;
        // The columns of `m1` set the length of the sum: further rows of `m2` go unread, and too
        // few make the read throw.
        for (int k = 0; k < m1.ColumnCount(); ++k) sum += m1(i, k) * m2(k, j);
        return sum;
    });
}

Matrix operator*(const Matrix& m, float f) {
    return Generate(m.RowCount(), m.ColumnCount(), [&](int i, int j) { return m(i, j) * f; });
}

Matrix operator/(const Matrix& m, float f) {
    Matrix result(m);
    result.DivideInPlace(f);
    return result;
}

}  // namespace Tarnwell::Math
