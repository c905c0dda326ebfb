/*
 * Solves linear systems by reducing the matrix and reading the values off its last column, and
 * quadratic equations by their discriminant.
 */
#include "geometry/math/EquationSolver.h"

#include <cmath>

namespace Tarnwell::Math::EquationSolver {

LinearSolution SolveLinearSystem(Matrix& m, bool useCopy) {
    if (useCopy) {
        Matrix copy(m);
        return SolveLinearSystem(copy);
    }
    const int lastColumn = m.ColumnCount() - 1;
    if (lastColumn < 0) throw std::out_of_range("A linear system needs a column of right-hand sides");

    const std::vector<int> pivots = m.ApplyGaussianElimination().pivotIndices;
    // A pivot among the right-hand sides is a row that says 0 = 1.
    LinearSolution result{pivots.empty() || pivots.back() != lastColumn, std::vector<float>(lastColumn)};
    if (result.hasSolution) {
        // Row i belongs to the variable pivots[i]. With pivots 0 and 2, row 1 gives variable 2,
        // and variable 1 is free and stays 0.
        for (int row = 0; row < std::ssize(pivots); ++row) result.solution[pivots[row]] = m(row, lastColumn);
    }
    return result;
}

std::vector<float> SolveSecondDegree(float a, float b, float c) {
    const float discriminant = b * b + (a * -4) * c;
    if (discriminant < 0) return {};
    // One double root: 1, -4, 4 has discriminant 0 and gives -4 / -2 = 2.
    if (discriminant == 0) return {b / (a * -2)};
    const float root = std::sqrt(discriminant);
    // For 1, -3, 2 the root is 1, which gives 1 and 2.
    return {(-b - root) / (a + a), (root - b) / (a + a)};
}

}  // namespace Tarnwell::Math::EquationSolver
