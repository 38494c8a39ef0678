#pragma once
// Extended-precision arithmetic under the program's floating-point rules:
// every operation is checked, so no infinity or NaN is ever formed, and the
// first operation that fails decides which error the user sees.

#include "numbers/error.h"

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace esintar {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the program's arithmetic needs the x87 64-bit mantissa");

inline constexpr const char *kInvalidOperationText = "Invalid floating point operation";
inline constexpr const char *kDivisionByZeroText = "Floating point division by zero";
inline constexpr const char *kOverflowText = "Floating point overflow";

[[noreturn]] void ThrowInvalidOperation();
[[noreturn]] void ThrowDivisionByZero();
[[noreturn]] void ThrowOverflow();

/// A real value with a 64-bit mantissa whose operations raise the program's
/// floating-point errors instead of producing an infinity or a NaN.
class Extended {
public:
  constexpr Extended() = default;
  constexpr Extended(long double v) : m_v(v) {}
  constexpr Extended(double v) : m_v(v) {}
  constexpr Extended(int v) : m_v(v) {}
  constexpr Extended(std::int64_t v) : m_v(static_cast<long double>(v)) {}

  constexpr long double Value() const { return m_v; }

  /// Rounds to double where a value is stored; too large a value overflows.
  double ToDouble() const {
    const double d = static_cast<double>(m_v);
    if (__builtin_expect(std::fabs(d) > DBL_MAX, 0))
      ThrowOverflow();
    return d;
  }

  friend Extended operator+(Extended a, Extended b) { return Checked(a.m_v + b.m_v); }
  friend Extended operator-(Extended a, Extended b) { return Checked(a.m_v - b.m_v); }
  friend Extended operator*(Extended a, Extended b) { return Checked(a.m_v * b.m_v); }
  friend Extended operator/(Extended a, Extended b) {
    if (__builtin_expect(b.m_v == 0.0L, 0)) {
      if (a.m_v == 0.0L)
        ThrowInvalidOperation();
      ThrowDivisionByZero();
    }
    return Checked(a.m_v / b.m_v);
  }
  friend Extended operator-(Extended a) { return Extended(-a.m_v); }

  Extended &operator+=(Extended b) { return *this = *this + b; }
  Extended &operator-=(Extended b) { return *this = *this - b; }
  Extended &operator*=(Extended b) { return *this = *this * b; }
  Extended &operator/=(Extended b) { return *this = *this / b; }

  friend bool operator==(Extended a, Extended b) { return a.m_v == b.m_v; }
  friend bool operator<(Extended a, Extended b) { return a.m_v < b.m_v; }
  friend bool operator>(Extended a, Extended b) { return a.m_v > b.m_v; }
  friend bool operator<=(Extended a, Extended b) { return a.m_v <= b.m_v; }
  friend bool operator>=(Extended a, Extended b) { return a.m_v >= b.m_v; }

private:
  static Extended Checked(long double r) {
    // Operands are always finite, so only an overflow can make r infinite.
    if (__builtin_expect(std::fabs(r) > LDBL_MAX, 0))
      ThrowOverflow();
    return Extended(r);
  }

  long double m_v = 0.0L;
};

/// Rounds to double where the program stores a value.
inline double Store(Extended x) { return x.ToDouble(); }

/// Arc tangent in radians, in (-pi/2, pi/2).
inline Extended ArcTan(Extended x) { return Extended(atanl(x.Value())); }
/// Sine of an angle in radians.
inline Extended Sin(Extended x) { return Extended(sinl(x.Value())); }
/// Cosine of an angle in radians.
inline Extended Cos(Extended x) { return Extended(cosl(x.Value())); }
/// Square root; a negative argument is an invalid operation.
inline Extended Sqrt(Extended x) {
  if (__builtin_expect(x.Value() < 0.0L, 0))
    ThrowInvalidOperation();
  return Extended(sqrtl(x.Value()));
}

/// pi and the constants built from it, as the program writes them.
inline constexpr long double kPi = 3.1415926535897932385L;

/// Nearest whole number, halves to the even neighbour, as a 64-bit integer;
/// a result outside the 64-bit range is an invalid operation.
inline std::int64_t RoundHalfEven(Extended x) {
  // The default rounding mode is to nearest with ties to even.
  const long double r = __builtin_rintl(x.Value());
  if (__builtin_expect(!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L), 0))
    ThrowInvalidOperation();
  return static_cast<std::int64_t>(r);
}

/// Extended's arithmetic without its checks, for a loop whose inputs have
/// been shown beforehand to keep every check of Extended silent. The same
/// operations in the same order give the same values bit for bit: only the
/// tests for an overflow, a zero divisor or a rounding beyond 64 bits are left
/// out. A loop written once as a template over the number type runs with
/// either, and so cannot drift from its checked form.
class ProvenExtended {
public:
  constexpr ProvenExtended() = default;
  constexpr ProvenExtended(long double v) : m_v(v) {}
  constexpr ProvenExtended(double v) : m_v(v) {}
  constexpr ProvenExtended(int v) : m_v(v) {}

  constexpr long double Value() const { return m_v; }

  friend ProvenExtended operator+(ProvenExtended a, ProvenExtended b) { return a.m_v + b.m_v; }
  friend ProvenExtended operator-(ProvenExtended a, ProvenExtended b) { return a.m_v - b.m_v; }
  friend ProvenExtended operator*(ProvenExtended a, ProvenExtended b) { return a.m_v * b.m_v; }
  friend ProvenExtended operator/(ProvenExtended a, ProvenExtended b) { return a.m_v / b.m_v; }

private:
  long double m_v = 0.0L;
};

// Templates, so that a plain long double still picks Extended's checked forms.
template <std::same_as<ProvenExtended> T> double Store(T x) {
  return static_cast<double>(x.Value());
}
template <std::same_as<ProvenExtended> T> T ArcTan(T x) { return atanl(x.Value()); }
/// For a value shown to lie inside the 64-bit range. The x87 store rounds by
/// the mode in force, to nearest with ties to even as rintl does, without the
/// change of the control word that a cast of rintl's result needs.
template <std::same_as<ProvenExtended> T> std::int64_t RoundHalfEven(T x) {
  std::int64_t r;
  const long double v = x.Value();
  __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
  return r;
}

/// The low 32 bits of a rounded value, as used for pixels, indexes and the blade count.
inline std::int32_t Low32(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

/// A pixel coordinate from a real value: RoundHalfEven, low 32 bits.
inline std::int32_t Pixel(Extended x) { return Low32(RoundHalfEven(x)); }

} // namespace esintar
