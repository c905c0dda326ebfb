#pragma once

#include <vector>

#include "geometry/math/Matrix.h"

namespace Tarnwell::Math::EquationSolver {

struct LinearSolution {
    bool hasSolution = false;
    std::vector<float> solution;  ///< One for each variable. Free ones are 0, and all are when there is no solution.
};

/// `m` has the right-hand sides as its last column. Without `useCopy` it is left in reduced row echelon form.
LinearSolution SolveLinearSystem(Matrix& m, bool useCopy = false);

/// The real roots of a x² + b x + c; the smaller first when `a` is positive. An `a` of 0 gives no finite pair.
std::vector<float> SolveSecondDegree(float a, float b, float c);

}  // namespace Tarnwell::Math::EquationSolver
