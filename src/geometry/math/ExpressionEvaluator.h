#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Formulas such as "({0}+2)*{1}^2", where {n} is the n-th argument. There are no functions and no unary minus.
namespace Tarnwell::Math {

enum class ExpressionTokenType { Variable, Operator, Numeral, OpenParentheses, CloseParentheses, String };
enum class ExpresionOperatorAssociativity { Left, Right };

using Operation = float (*)(float left, float right);

struct ExpressionOperator {
    std::string_view m_Op;
    int m_Precedence = 0;  ///< Higher binds tighter.
    ExpresionOperatorAssociativity m_Associativity = ExpresionOperatorAssociativity::Left;
    Operation m_Operation = nullptr;
};

struct ExpressionToken {
    explicit ExpressionToken(ExpressionTokenType type, std::string value = "0")
        : TokenType(type), RawValue(std::move(value)) {}
    ExpressionToken(ExpressionTokenType type, const ExpressionOperator& op) : ExpressionToken(type) { Operator = op; }

    ExpressionTokenType TokenType;
    std::string RawValue;  ///< The digits of a numeral or of a variable's index, or the text between quotes.
    std::optional<ExpressionOperator> Operator;
};

namespace ShuntingYardAlgorithm {

inline float Add(float left, float right) {
    return left + right;
}
inline float Substract(float left, float right) {
    return left - right;
}
inline float Multiply(float left, float right) {
    return left * right;
}
inline float Divide(float left, float right) {
    return left / right;
}
inline float Power(float left, float right) {
    return std::pow(left, right);
}

inline constexpr std::array<ExpressionOperator, 5> m_Tokens{{
    {"^", 4, ExpresionOperatorAssociativity::Right, &Power},
    {"*", 3, ExpresionOperatorAssociativity::Left, &Multiply},
    {"/", 3, ExpresionOperatorAssociativity::Left, &Divide},
    {"+", 2, ExpresionOperatorAssociativity::Left, &Add},
    {"-", 2, ExpresionOperatorAssociativity::Left, &Substract},
}};

/// Spaces count for nothing, even inside a number. Throws engine::FormatError for a character that means nothing.
std::vector<ExpressionToken> Tokenize(std::string_view formula);
/// Values and operators, without the quoted texts. Also throws engine::FormatError for mismatched parentheses.
std::vector<ExpressionToken> PostFix(std::string_view formula);

}  // namespace ShuntingYardAlgorithm

namespace ExpressionEvaluator {

/// Of several values that nothing combines, the last. Also throws for a bad number, std::out_of_range for a missing
/// argument, and std::underflow_error for a missing operand.
float Evaluate(std::string_view formula, std::span<const float> args = {});

}  // namespace ExpressionEvaluator
}  // namespace Tarnwell::Math
