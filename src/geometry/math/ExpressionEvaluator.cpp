/*
 * Evaluates a text formula in three stages: it is split into tokens, put into postfix order by the
 * shunting-yard method, and run on a stack of values. Operators are looked up in a table that
 * supplies their precedence, associativity and operation. Postfix order already expresses the
 * grouping, so the evaluator needs no parentheses and can work from left to right.
 */
#include "geometry/math/ExpressionEvaluator.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/text/StringExtensions.h"
#include "engine/text/Strings.h"

namespace Tarnwell::Math {
namespace {

using Type = ExpressionTokenType;

const ExpressionOperator& OperatorOf(std::string_view text) {
    using ShuntingYardAlgorithm::m_Tokens;
    const auto found = std::ranges::find(m_Tokens, text, &ExpressionOperator::m_Op);
    if (found == m_Tokens.end()) throw engine::FormatError(fmt::format("Unexpected character '{}' in a formula", text));
    return *found;
}

// Tells whether the operator waiting on the stack must be output before the next one is pushed.
// The higher precedence wins, and a tie goes to the waiting one if the next is left-associative.
// With such a minus, 8-3-2 becomes 8 3 - 2 -, which is (8-3)-2.
bool GoesFirst(const ExpressionOperator& waiting, const ExpressionOperator& next) {
    if (waiting.m_Precedence != next.m_Precedence) return waiting.m_Precedence > next.m_Precedence;
    return next.m_Associativity == ExpresionOperatorAssociativity::Left;
}

[[noreturn]] void ThrowMismatch() {
    throw engine::FormatError("Mismatched parentheses");
}

template <class T>
T Pop(std::vector<T>& stack) {
    // Tested first, since back() on an empty vector is undefined. This is where a formula with too
    // few values ends.
    if (stack.empty()) throw std::underflow_error("The formula lacks a value");
    T top = std::move(stack.back());
    stack.pop_back();
    return top;
}

}  // namespace

std::vector<ExpressionToken> ShuntingYardAlgorithm::Tokenize(std::string_view formula) {
    std::string packed(formula);
    // Only spaces are dropped, and before the scan, so "1 2" reads as 12. A tab stays and is
    // looked up as an operator.
    std::erase(packed, ' ');

    std::vector<ExpressionToken> tokens;
    bool isInBraces = false;
    for (std::string_view rest = packed; !rest.empty();) {
        // Takes the longest run of digits and dots. At the end of the text the search returns
        // npos, and substr then takes all that is left.
        const std::string_view number = rest.substr(0, rest.find_first_not_of("0123456789."));
        std::size_t length = 1;
        if (!number.empty()) {
            tokens.emplace_back(isInBraces ? Type::Variable : Type::Numeral, std::string(number));
            length = number.size();
        } else if (rest[0] == '(' || rest[0] == ')') {
            tokens.emplace_back(rest[0] == '(' ? Type::OpenParentheses : Type::CloseParentheses);
        } else if (rest[0] == '{' || rest[0] == '}') {
            // Braces leave no token, just a flag that makes the digits after them an argument
            // number: {1} is an argument, 1 a value.
            isInBraces = rest[0] == '{';
        } else if (rest[0] == '"') {
            // Starts at 1 to pass the opening quote. For "ab" the closing one is at 3, so the text
            // is two characters and four are consumed.
            const std::size_t close = rest.find('"', 1);
            if (close == std::string_view::npos) throw engine::FormatError("Mismatched quotes");
            tokens.emplace_back(Type::String, std::string(rest.substr(1, close - 1)));
            length = close + 1;
        } else {
            // One character is looked up at a time, and one that is not in the table throws.
            tokens.emplace_back(Type::Operator, OperatorOf(rest.substr(0, 1)));
        }
        rest.remove_prefix(length);
    }
    return tokens;
}

std::vector<ExpressionToken> ShuntingYardAlgorithm::PostFix(std::string_view formula) {
    std::vector<ExpressionToken> output;
    std::vector<ExpressionToken> stack;  // Operators and open parentheses.
    // A parenthesis token carries no operator, so popping stops at the nearest open one and stays
    // within its group.
    const auto isOperatorOnTop = [&] { return !stack.empty() && stack.back().Operator; };

    for (const ExpressionToken& token : Tokenize(formula)) {
        switch (token.TokenType) {
            case Type::Variable:
            case Type::Numeral:
                output.push_back(token);
                break;
            case Type::Operator:
                while (isOperatorOnTop() && GoesFirst(*stack.back().Operator, *token.Operator)) {
                    output.push_back(Pop(stack));
                }
                stack.push_back(token);
                break;
            case Type::OpenParentheses:
                stack.push_back(token);
                break;
            case Type::CloseParentheses:
                while (isOperatorOnTop()) output.push_back(Pop(stack));
                // After the popping, the top can only be an open parenthesis. An empty stack means
                // that this one was never opened.
                if (stack.empty()) ThrowMismatch();
                stack.pop_back();
                break;
            case Type::String:
                break;
        }
    }
    while (isOperatorOnTop()) output.push_back(Pop(stack));
    // What is left here is an open parenthesis that was never closed.
    if (!stack.empty()) ThrowMismatch();
    return output;
}

float ExpressionEvaluator::Evaluate(std::string_view formula, std::span<const float> args) {
    std::vector<float> values;
    for (const ExpressionToken& token : ShuntingYardAlgorithm::PostFix(formula)) {
        if (token.Operator) {
            // The right operand was pushed last, so it comes off first. With the two pops
            // exchanged, 8 - 3 would be worked out as 3 - 8.
            const float right = Pop(values);
            const float left = Pop(values);
            values.push_back(token.Operator->m_Operation(left, right));
        } else if (token.TokenType == Type::Variable) {
            const std::size_t index = StringExtensions::ToInt(token.RawValue);
            // Arguments count from 0, so with two of them {2} throws.
            if (index >= args.size()) throw std::out_of_range(fmt::format("The formula has no argument {}", index));
            values.push_back(args[index]);
        } else {
            values.push_back(StringExtensions::ToFloat(token.RawValue));
        }
    }
    // An empty formula leaves no value, so Pop throws std::underflow_error.
    return Pop(values);
}

}  // namespace Tarnwell::Math
