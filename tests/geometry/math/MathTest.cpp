/*
 * Checks matrices, the equation solver built on them, and the formula evaluator against results
 * worked out by hand or by glm. Approximate comparisons go through ExpectNear or NearPoint, while
 * values that floats hold exactly are compared directly. The evaluator is also fed random text, to
 * show that it ends in a value or an exception whatever it is given.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/text/Strings.h"
#include "geometry/math/EquationSolver.h"
#include "geometry/math/ExpressionEvaluator.h"
#include "geometry/math/SmallMatrices.h"
#include "support/Near.h"
#include "support/Throws.h"

namespace Tarnwell::Math {
namespace {

using engine::Vec2;
using engine::Vec3;
using ExpressionEvaluator::Evaluate;
using support::NearPoint;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

void ExpectNear(const Matrix& actual, const Matrix& expected) {
    // ASSERT rather than EXPECT, because the loop would otherwise read rows that one of the
    // matrices lacks.
    ASSERT_EQ(actual.RowCount(), expected.RowCount());
    for (int i = 0; i < expected.RowCount(); ++i) {
        EXPECT_THAT(actual.GetRow(i), Pointwise(FloatNear(1e-4f), expected.GetRow(i))) << "row " << i;
    }
}

TEST(Matrix, DoesArithmeticAndRejectsSizesThatDoNotFit) {
    const Matrix wide{{1, 2, 3}, {4, 5, 6}};
    ExpectNear(wide * wide.Transpose(), {{14, 32}, {32, 77}});
    // Comes down to wide / 2 + 1, so the first element is (3 - 1) / 4 + 1 = 1.5.
    ExpectNear((wide * 3.0f - wide) / 4.0f + Matrix(2, 3, 1.0f), {{1.5f, 2, 2.5f}, {3, 3.5f, 4}});
    EXPECT_THAT(wide.GetColumn(2), ElementsAre(3, 6));
    // The trace of a matrix that is not square runs along the shorter side: 1 + 5.
    EXPECT_EQ(wide.Trace(), 6);
    // Indices outside the matrix give 0 here, not the nearest element.
    EXPECT_THAT((std::array{wide.GetClampedValue(0, 2), wide.GetClampedValue(2, 0), wide.GetClampedValue(0, -1)}),
                ElementsAre(3, 0, 0));

    EXPECT_THROW(wide * wide, std::out_of_range);
    EXPECT_THROW(wide + Matrix(2), std::out_of_range);
    EXPECT_THROW(wide(0, 3), std::out_of_range);
    EXPECT_THROW(Matrix(4).Determinant(), NotImplementedError);
    EXPECT_THROW(Matrix(4).Inverse(), NotImplementedError);
    EXPECT_THROW(wide.EigenValues(), NotImplementedError);
}

// Writes to the array show through the matrix made from it. Copying duplicates the values, even
// when a Matrix2 is copied into a plain Matrix.
TEST(Matrix, SharesAGivenArrayButNotWithItsCopies) {
    const auto array = std::make_shared<FloatGrid>(2, 2);
    const Matrix2 shared(array);
    const Matrix copy = shared;
    (*array)(0, 1) = 7;
    EXPECT_EQ(shared(0, 1), 7);
    EXPECT_EQ(copy(0, 1), 0);
}

TEST(Matrix, HasTheKnownDeterminantsInversesAndEigenvalues) {
    // Inverse gives an optional result, which is empty for a singular matrix, as checked below.
    // Here the determinant is 4 * 6 - 7 * 2 = 10.
    ExpectNear(*Matrix2{{4, 7}, {2, 6}}.Inverse(), {{0.6f, -0.7f}, {-0.2f, 0.4f}});
    ExpectNear(*Matrix{{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}.Inverse(), {{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}});
    // The extra parentheses are needed: the preprocessor would split the macro's argument at the
    // commas inside the braces.
    EXPECT_EQ((Matrix3{{6, 1, 1}, {4, -2, 5}, {2, 8, 7}}.Determinant()), -306);
    EXPECT_FALSE((Matrix3{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}.Inverse()));
    EXPECT_FALSE(Matrix(Matrix2::zero()).Inverse());
    EXPECT_THAT((Matrix{{2, 1}, {1, 2}}.EigenValues()), ElementsAre(1, 3));
    // A quarter turn has no real eigenvalues, since x^2 + 1 = 0 has no real root; the list is then
    // empty.
    EXPECT_THAT((Matrix2{{0, -1}, {1, 0}}.EigenValues()), IsEmpty());
    EXPECT_EQ((Matrix2{{1, 2}, {3, 4}} * Vec2(5, 6)), Vec2(17, 39));
}

TEST(Matrix, RotatesLikeGlmAndGivesItsAnglesBack) {
    const Vec3 angles(0.4f, 2.1f, -0.9f);
    const Matrix3 m = Matrix3::CreateFromEulerAnglesRad(angles.x, angles.y, angles.z);
    // Read from right to left: first y about RIGHT, then x about UP, then z about FORWARD. The
    // matrix must combine its angles in the same order.
    const engine::Quat rotation = glm::angleAxis(angles.z, engine::FORWARD) * glm::angleAxis(angles.x, engine::UP) *
                                  glm::angleAxis(angles.y, engine::RIGHT);
    EXPECT_TRUE(NearPoint(m * Vec3(1, 2, 3), rotation * Vec3(1, 2, 3)));
    EXPECT_TRUE(NearPoint(m.GetEulerAnglesRad()[0], angles));

    const Vec3 other = m.GetEulerAnglesDegMaxPitch();
    // The y angle of 2.1 radians is about 120 degrees, so this form has to find other angles for
    // the same rotation. That is why the matrices are compared and not the angles.
    EXPECT_LE(std::abs(other.y), 90);
    EXPECT_TRUE(NearPoint(glm::radians(other), m.GetEulerAnglesRadMaxPitch()));
    ExpectNear(Matrix3::CreateFromEulerAnglesDeg(other.x, other.y, other.z), m);

    const Matrix3 shift{{1, 0, 10}, {0, 1, 20}, {0, 0, 1}};
    // Two shifts add up to (20, 40), which takes (1, 2) to (21, 42).
    EXPECT_THAT((shift * shift).TransformPoints(std::array{Vec2(1, 2)}), ElementsAre(Vec2(21, 42)));
    EXPECT_EQ(Matrix3::identity().TransformPoint({4, 6}, 2), Vec2(2, 3));
}

TEST(Matrix, HasThreeTextForms) {
    EXPECT_EQ(Matrix2::identity().ToString(), "Matrix(2,2)\n(1,0,)\n(0,1,)\n");
    const Matrix3 m{{0.125f, 10, -0.001f}, {0, 1.5f, 0}, {0, 0, 100}};
    // This form rounds to two decimals, and -0.001 becomes 0 without a minus sign. The
    // instantiation string below keeps the full values.
    EXPECT_EQ(m.ToString(), "0.13,10,0\n0,1.5,0\n0,0,100");
    EXPECT_EQ(m.GetInstanciationString(),
              "new Matrix3(new float[,] { { 0.125f, 10f, -0.001f }, { 0f, 1.5f, 0f }, { 0f, 0f, 100f } })");
}

TEST(EquationSolver, SolvesLinearSystems) {
    // The last column of each system holds the right-hand sides. The second system needs a row
    // exchange, as its first pivot is 0. The third contradicts itself and yields zeros. The fourth
    // has one equation for three unknowns, where the free ones are set to 0: 2y = 6 gives y = 3.
    const struct {
        Matrix system;
        bool hasSolution;
        std::vector<float> solution;
    } cases[] = {
        {{{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}, true, {2, 3, -1}},
        {{{0, 1, 4}, {1, 0, 5}}, true, {5, 4}},
        {{{1, 1, 1}, {1, 1, 2}}, false, {0, 0}},
        {{{0, 2, 1, 6}}, true, {0, 3, 0}},
    };
    for (const auto& [system, hasSolution, solution] : cases) {
        Matrix m = system;
        // With true the solver leaves the matrix as it was; without it, as further down, the
        // matrix ends up in reduced form.
        const auto result = EquationSolver::SolveLinearSystem(m, true);
        EXPECT_EQ(result.hasSolution, hasSolution);
        EXPECT_THAT(result.solution, Pointwise(FloatNear(1e-4f), solution));
        ExpectNear(m, system);
    }

    Matrix reduced{{2, 1, 5}, {1, -1, 1}};
    EquationSolver::SolveLinearSystem(reduced);
    ExpectNear(reduced, {{1, 0, 2}, {0, 1, 1}});
    // Adding the first row to the second turns 3 into 5, the second pivot.
    EXPECT_THAT((Matrix{{1, 2}, {-1, 3}}.ApplyGaussianElimination().pivotValues), ElementsAre(1, 5));
}

TEST(EquationSolver, SolvesQuadratics) {
    // Roots come in ascending order, and a double root is listed once.
    EXPECT_THAT(EquationSolver::SolveSecondDegree(2, -6, 4), ElementsAre(1, 2));
    EXPECT_THAT(EquationSolver::SolveSecondDegree(1, 2, 1), ElementsAre(-1));
    EXPECT_THAT(EquationSolver::SolveSecondDegree(1, 0, 1), IsEmpty());
}

TEST(ExpressionEvaluator, HeedsPrecedenceAssociativityAndArguments) {
    // Powers group from the right, so 2^3^2 is 2^9, while minus and division group from the left.
    // Spaces vanish even inside a number, and quoted text is skipped. Division by zero gives
    // infinity, not an error.
    const std::pair<const char*, float> cases[] = {
        {"1+2*3", 7},          {"(1+2)*3", 9},        {"8-3-2", 3},  {"8/4/2", 1},         {"2^3^2", 512},
        {"({0}+2)*{1}^2", 80}, {" 1 0 + .5 ", 10.5f}, {"(1)(2)", 2}, {"1+\"a note\"2", 3}, {"1/0", INFINITY},
    };
    for (const auto& [formula, value] : cases) EXPECT_EQ(Evaluate(formula, std::array{3.0f, 4.0f}), value) << formula;
}

TEST(ExpressionEvaluator, RejectsWhatIsMalformed) {
    for (const char* formula : {"2*(3", "2*3)"}) {
        EXPECT_EQ(support::MessageThrownBy([&] { Evaluate(formula); }), "Mismatched parentheses");
    }
    // Text that cannot be split into numbers, operators and arguments: a tab is not skipped as a
    // space is, and an argument's index must be whole.
    for (const char* formula : {"2*x+3", "1\t+2", "1.2.3", ".", "{0.5}", "1+\"2"}) {
        EXPECT_THROW(Evaluate(formula), engine::FormatError) << formula;
    }
    // Operators that lack an operand. Minus takes two, so "-1" is rejected as well.
    for (const char* formula : {"", "-1", "2*", "()"}) EXPECT_THROW(Evaluate(formula), std::underflow_error) << formula;
    EXPECT_THROW(Evaluate("{1}", std::array{1.0f}), std::out_of_range);
}

TEST(ExpressionEvaluator, AnswersAnyTextWithAValueOrAnError) {
    constexpr std::string_view LETTERS = "0019..(){}+-*/^ \"x";
    // The fixed seed makes every run test the same 5000 formulas, of 0 to 11 letters each.
    std::mt19937 random(1);
    int values = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string formula(random() % 12, ' ');
        for (char& letter : formula) letter = LETTERS[random() % LETTERS.size()];
        values += support::MessageThrownBy([&] { Evaluate(formula, std::array{1.0f}); }) == "nothing thrown";
    }
    // Both outcomes must occur, or the letters would be testing just one side of the evaluator.
    EXPECT_THAT(values, testing::AllOf(testing::Gt(0), testing::Lt(5000)));
}

}  // namespace
}  // namespace Tarnwell::Math
