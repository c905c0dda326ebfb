#include "core/collections/ArrayExtensions.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "core/base/Debug.h"

namespace Tarnwell {

FloatGrid::FloatGrid(int rows, int columns) : m_Rows(rows), m_Columns(columns) {
    if (rows < 0 || columns < 0) throw std::invalid_argument("A grid cannot have a negative size");
    m_Cells.resize(static_cast<std::size_t>(rows) * columns);
}

FloatGrid::FloatGrid(std::initializer_list<std::initializer_list<float>> rows) {
    for (const auto& row : rows) {
        if (m_Rows++ > 0 && std::ssize(row) != m_Columns) throw std::invalid_argument("The rows differ in length");
        m_Columns = static_cast<int>(row.size());
        m_Cells.insert(m_Cells.end(), row);
    }
}

std::size_t FloatGrid::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Rows || y >= m_Columns) {
        throw std::out_of_range(fmt::format("[{}, {}] is outside a grid of {} x {}", x, y, m_Rows, m_Columns));
    }
    return static_cast<std::size_t>(x) * m_Columns + y;
}

}  // namespace Tarnwell

namespace ArrayExtensions {
namespace {

void ForEachCell(const FloatGrid& grid, auto visit) {
    for (int x = 0; x < grid.Rows(); ++x) {
        for (int y = 0; y < grid.Columns(); ++y) visit(x, y);
    }
}

/// How many cells the window reaches to either side of its centre, in x and y.
std::pair<int, int> ReachOf(const FloatGrid& window) {
    if (window.Rows() % 2 == 0 || window.Columns() % 2 == 0) {
        throw std::invalid_argument(fmt::format("A window of {} x {} has no centre", window.Rows(), window.Columns()));
    }
    return {window.Rows() / 2, window.Columns() / 2};
}

}  // namespace

FloatGrid HadamardProduct(const FloatGrid& a1, const FloatGrid& a2) {
    FloatGrid product = a1;
    ForEachCell(a1, [&](int x, int y) { product(x, y) *= a2(x, y); });
    return product;
}

void MultiplyInPlace(FloatGrid& a, float f) {
    for (float& cell : a.Cells()) cell *= f;
}

void DivideInPlace(FloatGrid& a, float f) {
    if (f == 0) return Debug::LogError("Dividing by 0");
    for (float& cell : a.Cells()) cell /= f;
}

bool IsSquare(const FloatGrid& a) {
    return a.Rows() == a.Columns();
}

FloatGrid Transpose(const FloatGrid& a) {
    FloatGrid transposed(a.Columns(), a.Rows());
    ForEachCell(a, [&](int x, int y) { transposed(y, x) = a(x, y); });
    return transposed;
}

bool IsPointInsideEnough(const FloatGrid& a, int x, int y, int xDistance, int yDistance) {
    return x >= xDistance && y >= yDistance && x < a.Rows() - xDistance && y < a.Columns() - yDistance;
}

FloatGrid ComputeWindowCenteredAtPoint(const FloatGrid& a, int windowWidth, int windowHeight, int x, int y) {
    FloatGrid window(windowWidth, windowHeight);
    const auto reach = ReachOf(window);
    ForEachCell(window, [&](int i, int j) { window(i, j) = a(x - reach.first + i, y - reach.second + j); });
    return window;
}

void SetWindowValuesCenteredAtPoint(FloatGrid& a, const FloatGrid& window, int x, int y) {
    const auto reach = ReachOf(window);
    ForEachCell(window, [&](int i, int j) { a(x - reach.first + i, y - reach.second + j) = window(i, j); });
}

float Convolute(const FloatGrid& a, const FloatGrid& kernel, ConvolutionMethod method, int x, int y) {
    const auto reach = ReachOf(kernel);
    if (method != ConvolutionMethod::ZeroOutOfBounds) return 0;
    if (!IsPointInsideEnough(a, x, y, reach.first, reach.second)) return 0;

    float sum = 0;
    ForEachCell(kernel, [&](int i, int j) { sum += a(x - reach.first + i, y - reach.second + j) * kernel(i, j); });
    return sum;
}

void Convolute(const FloatGrid& a, const FloatGrid& kernel, ConvolutionMethod method, FloatGrid& res) {
    ForEachCell(a, [&](int x, int y) { res(x, y) = Convolute(a, kernel, method, x, y); });
}

float Sum(std::span<const float> a) {
    return std::accumulate(a.begin(), a.end(), 0.0f);
}

double Sum(std::span<const double> a) {
    return std::accumulate(a.begin(), a.end(), 0.0);
}

int Sum(std::span<const int> a) {
    return static_cast<int>(std::accumulate(a.begin(), a.end(), 0u));
}

float Norm(std::span<const float> a) {
    return std::sqrt(std::inner_product(a.begin(), a.end(), a.begin(), 0.0f));
}

void Normalize(std::span<const float> a, std::span<float> res) {
    if (res.size() < a.size()) throw std::out_of_range("The result is shorter than the array");
    const float norm = Norm(a);
    for (float& value : res.first(a.size())) value /= norm;
}

}  // namespace ArrayExtensions
