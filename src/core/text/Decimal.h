#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnwell {

/// An exact decimal number for amounts of money: a 96-bit magnitude with 0 to 28 of its digits after the point.
/// A result with more digits is rounded, halves to even; one that is too large throws std::overflow_error.
class Decimal {
public:
    /// The stored form, in stored order. `flags` has the scale in bits 16 to 23 and the sign in bit 31.
    struct Words {
        std::uint32_t flags = 0;
        std::uint32_t hi = 0;
        std::uint32_t lo = 0;
        std::uint32_t mid = 0;
    };

    Decimal() = default;
    Decimal(int value);
    /// Throws engine::FormatError when `flags` is not of that form.
    explicit Decimal(const Words& words);

    /// Digits with at most one point and a sign before or after them. Throws engine::FormatError otherwise.
    static Decimal Parse(std::string_view text);

    const Words& ToWords() const { return m_Words; }
    /// Keeps trailing zeros: 1.50 + 1 is "2.50".
    std::string ToString() const;

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    /// Throws std::domain_error for a zero divisor.
    Decimal operator/(const Decimal& other) const;
    /// By value: 1.50 equals 1.5.
    bool operator==(const Decimal& other) const;

private:
    Words m_Words;
};

}  // namespace Tarnwell
