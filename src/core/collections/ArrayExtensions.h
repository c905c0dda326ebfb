#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/collections/CollectionExtensions.h"

namespace Tarnwell {

/// Floats in rows (x) and columns (y). A cell outside the grid throws std::out_of_range.
class FloatGrid {
public:
    FloatGrid() = default;
    /// All zero.
    FloatGrid(int rows, int columns);
    /// Row by row; the rows must be of one length.
    FloatGrid(std::initializer_list<std::initializer_list<float>> rows);

    int Rows() const { return m_Rows; }
    int Columns() const { return m_Columns; }
    float& operator()(int x, int y) { return m_Cells[IndexOf(x, y)]; }
    float operator()(int x, int y) const { return m_Cells[IndexOf(x, y)]; }
    std::span<float> Cells() { return m_Cells; }

    bool operator==(const FloatGrid&) const = default;

private:
    std::size_t IndexOf(int x, int y) const;

    int m_Rows = 0;
    int m_Columns = 0;
    std::vector<float> m_Cells;
};

}  // namespace Tarnwell

/// Windows and kernels need a centre cell: an even size throws std::invalid_argument.
namespace ArrayExtensions {

using Tarnwell::FloatGrid;

enum class ConvolutionMethod { ZeroOutOfBounds };

/// Cell by cell, in the size of `a1`.
FloatGrid HadamardProduct(const FloatGrid& a1, const FloatGrid& a2);
void MultiplyInPlace(FloatGrid& a, float f);
/// Logs an error and changes nothing when `f` is 0.
void DivideInPlace(FloatGrid& a, float f);
bool IsSquare(const FloatGrid& a);
FloatGrid Transpose(const FloatGrid& a);

/// Whether a window reaching this far to either side of the cell lies inside the grid, as the next two need.
bool IsPointInsideEnough(const FloatGrid& a, int x, int y, int xDistance, int yDistance);
FloatGrid ComputeWindowCenteredAtPoint(const FloatGrid& a, int windowWidth, int windowHeight, int x, int y);
void SetWindowValuesCenteredAtPoint(FloatGrid& a, const FloatGrid& window, int x, int y);

/// The kernel is not flipped. 0 where it would reach outside the grid.
float Convolute(const FloatGrid& a, const FloatGrid& kernel, ConvolutionMethod method, int x, int y);
/// At every cell, into `res`, which has the size of `a`.
void Convolute(const FloatGrid& a, const FloatGrid& kernel, ConvolutionMethod method, FloatGrid& res);

float Sum(std::span<const float> a);
double Sum(std::span<const double> a);
/// Wraps around.
int Sum(std::span<const int> a);
float Norm(std::span<const float> a);
/// Divides the start of `res`, which is `a` itself or a copy of it, by the norm of `a`.
void Normalize(std::span<const float> a, std::span<float> res);

template <class Array>
void Fill(Array& a, const typename Array::value_type& value) {
    std::fill(a.begin(), a.end(), value);
}

template <class Array>
void Populate(Array& arr, const typename Array::value_type& value) {
    Fill(arr, value);
}

using CollectionExtensions::Shuffle;

}  // namespace ArrayExtensions
