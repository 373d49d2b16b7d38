/*
 * Does arithmetic on integers of any size by passing each operation to GMP, on an mpz_t that lives
 * inside the object's own bytes. BigIntegerAccess casts between the two, and the Mpz helpers give
 * the rest of the code that view. Every constructor initialises the mpz_t before it is used and
 * the destructor clears it, so even a moved-from value is still a valid number. Divisors pass
 * through NonZero first, and conversions to narrower types saturate instead of wrapping.
 */
#include "engine/core/BigInteger.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "engine/core/Strings.h"

struct BigIntegerAccess {
    // The header sizes the storage by hand as two ints and a pointer, so a GMP with another layout
    // has to fail here and not write past it.
    static_assert(sizeof(mpz_t) == sizeof(BigInteger) && alignof(mpz_t) <= alignof(BigInteger));
    static_assert(sizeof(long) == sizeof(int64_t), "GMP's conversions take a long");

    static mpz_ptr Of(BigInteger& value) { return reinterpret_cast<mpz_ptr>(value.m_Storage); }
    static mpz_srcptr Of(const BigInteger& value) { return reinterpret_cast<mpz_srcptr>(value.m_Storage); }
};

namespace {

mpz_ptr Mpz(BigInteger& value) { return BigIntegerAccess::Of(value); }
mpz_srcptr Mpz(const BigInteger& value) { return BigIntegerAccess::Of(value); }

// Writes into a fresh value, so neither operand changes. GMP's add, subtract, multiply and both
// division functions share this signature.
BigInteger Apply(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInteger& left, const BigInteger& right) {
    BigInteger result;
    operation(Mpz(result), Mpz(left), Mpz(right));
    return result;
}

/// GMP would end the process with a signal.
const BigInteger& NonZero(const BigInteger& divisor) {
    if (divisor.IsZero()) throw std::domain_error("a big integer was divided by zero");
    return divisor;
}

// Compares in From, which therefore has to hold both limits of To. For int, 3,000,000,000 becomes
// 2,147,483,647. It uses lowest() because min() of a floating type is its smallest positive value.
template <class To, class From>
To Saturate(From value) {
    return static_cast<To>(std::clamp<From>(value, std::numeric_limits<To>::lowest(), std::numeric_limits<To>::max()));
}

}  // namespace

BigInteger::BigInteger() { mpz_init(Mpz(*this)); }
BigInteger::BigInteger(const BigInteger& other) { mpz_init_set(Mpz(*this), Mpz(other)); }
// Starts as zero and swaps, which leaves `other` a valid zero for its destructor to clear.
BigInteger::BigInteger(BigInteger&& other) noexcept : BigInteger() { mpz_swap(Mpz(*this), Mpz(other)); }
BigInteger::~BigInteger() { mpz_clear(Mpz(*this)); }

BigInteger& BigInteger::operator=(const BigInteger& other) {
    mpz_set(Mpz(*this), Mpz(other));
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    // The old value goes to `other`, which frees it later; moving a value onto itself changes
    // nothing.
    mpz_swap(Mpz(*this), Mpz(other));
    return *this;
}

void BigInteger::Assign(int64_t value) { mpz_set_si(Mpz(*this), value); }
void BigInteger::Assign(uint64_t value) { mpz_set_ui(Mpz(*this), value); }

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    std::string digits = Strings::Trim(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.erase(0, 1);
    // Only one sign was removed, so "-" and "--5" fail here. GMP would skip white space between
    // digits, so "1 000" has to be refused here too. What passes cannot make mpz_set_str fail.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;

    BigInteger value;
    mpz_set_str(Mpz(value), digits.c_str(), 10);
    if (negative) mpz_neg(Mpz(value), Mpz(value));
    return value;
}

BigInteger BigInteger::FromDouble(double value) {
    BigInteger result;
    // mpz_set_d cannot take NaN or an infinity: NaN leaves the result at zero, and Saturate makes
    // an infinity finite.
    if (!std::isnan(value)) mpz_set_d(Mpz(result), Saturate<double>(value));
    return result;
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    // The cast below would turn a negative exponent into an enormous one.
    if (exponent < 0) throw std::domain_error("a big integer was raised to a negative power");
    BigInteger result;
    mpz_pow_ui(Mpz(result), Mpz(base), static_cast<unsigned long>(exponent));
    return result;
}

BigInteger BigInteger::Abs(const BigInteger& value) { return value.Sign() < 0 ? -value : value; }

int BigInteger::Sign() const { return mpz_sgn(Mpz(*this)); }

int BigInteger::DigitCount() const {
    const int estimate = static_cast<int>(mpz_sizeinbase(Mpz(*this), 10));  // exact, or one too many
    // The estimate is too high when the magnitude is below the smallest number of that length: 999
    // estimated at 4 digits is less than 10^3, so it has 3. An estimate of 1 stands, which covers
    // zero.
    const bool tooMany = estimate > 1 && mpz_cmpabs(Mpz(*this), Mpz(Pow(10, estimate - 1))) < 0;
    return tooMany ? estimate - 1 : estimate;
}

std::string BigInteger::ToString() const {
    std::string text(mpz_sizeinbase(Mpz(*this), 10) + 2, '\0');  // with room for the sign and the terminator
    mpz_get_str(text.data(), 10, Mpz(*this));
    // GMP's terminator may come before the end of the buffer: 7 gets three bytes and keeps one.
    text.resize(text.find('\0'));
    return text;
}

double BigInteger::ToDouble() const {
    using Limits = std::numeric_limits<double>;
    // More than 1024 bits means at least 2^1024, beyond any double. Below that mpz_get_d
    // truncates, so it cannot round up to infinity.
    if (mpz_sizeinbase(Mpz(*this), 2) > Limits::max_exponent) return Sign() * Limits::max();
    return mpz_get_d(Mpz(*this));
}

float BigInteger::ToFloat() const { return Saturate<float>(ToDouble()); }

int64_t BigInteger::ToInt64() const {
    // Without this test mpz_get_si would return just the low bits of a larger value.
    if (mpz_fits_slong_p(Mpz(*this))) return mpz_get_si(Mpz(*this));
    return Sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int BigInteger::ToInt() const { return Saturate<int>(ToInt64()); }

// GMP lets the target be an operand too, so the compound operators need no temporary and `x += x`
// works.
BigInteger& BigInteger::operator+=(const BigInteger& other) {
    mpz_add(Mpz(*this), Mpz(*this), Mpz(other));
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(Mpz(*this), Mpz(*this), Mpz(other));
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(Mpz(*this), Mpz(*this), Mpz(other));
    return *this;
}

// NonZero throws before GMP runs, so a failed division leaves this value as it was. -7 / 2 gives
// -3, and -7 % 2 gives -1.
BigInteger& BigInteger::operator/=(const BigInteger& other) {
    mpz_tdiv_q(Mpz(*this), Mpz(*this), Mpz(NonZero(other)));
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    mpz_tdiv_r(Mpz(*this), Mpz(*this), Mpz(NonZero(other)));
    return *this;
}

BigInteger BigInteger::operator-() const { return BigInteger() - *this; }

BigInteger operator+(const BigInteger& left, const BigInteger& right) { return Apply(mpz_add, left, right); }
BigInteger operator-(const BigInteger& left, const BigInteger& right) { return Apply(mpz_sub, left, right); }
BigInteger operator*(const BigInteger& left, const BigInteger& right) { return Apply(mpz_mul, left, right); }
BigInteger operator/(const BigInteger& left, const BigInteger& right) {
    return Apply(mpz_tdiv_q, left, NonZero(right));
}
BigInteger operator%(const BigInteger& left, const BigInteger& right) {
    return Apply(mpz_tdiv_r, left, NonZero(right));
}

bool operator==(const BigInteger& left, const BigInteger& right) { return mpz_cmp(Mpz(left), Mpz(right)) == 0; }

std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) {
    // mpz_cmp promises only the sign of its result, so it is compared with 0 to get an ordering.
    return mpz_cmp(Mpz(left), Mpz(right)) <=> 0;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) { return stream << value.ToString(); }
