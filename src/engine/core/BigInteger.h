#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// A signed integer of any size. Division truncates toward zero; dividing by zero throws std::domain_error.
class BigInteger {
public:
    BigInteger();
    template <std::integral T>
    BigInteger(T value) : BigInteger() {
        Assign(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value));
    }
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    /// Decimal digits with an optional sign and surrounding white space; anything else gives nothing.
    static std::optional<BigInteger> Parse(std::string_view text);
    /// Drops the fraction. NaN gives 0, and an infinity counts as the largest double.
    static BigInteger FromDouble(double value);
    /// A negative exponent throws std::domain_error.
    static BigInteger Pow(const BigInteger& base, int exponent);
    static BigInteger Abs(const BigInteger& value);

    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }
    /// The number of decimal digits, without the sign; 1 for zero.
    int DigitCount() const;
    std::string ToString() const;
    /// These four give the type's largest or lowest finite value when this does not fit.
    double ToDouble() const;
    float ToFloat() const;
    int64_t ToInt64() const;
    int ToInt() const;

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }
    BigInteger operator-() const;

    friend BigInteger operator+(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator/(const BigInteger& left, const BigInteger& right);
    /// The remainder has the sign of `left`.
    friend BigInteger operator%(const BigInteger& left, const BigInteger& right);
    friend bool operator==(const BigInteger& left, const BigInteger& right);
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right);
    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

private:
    friend struct BigIntegerAccess;
    void Assign(int64_t value);
    void Assign(uint64_t value);

    /// Room for GMP's mpz_t, so that its header stays out of the game's.
    alignas(void*) unsigned char m_Storage[2 * sizeof(int) + sizeof(void*)];
};
