#pragma once

#include <bit>
#include <cstdint>

/**
    2 to the power x, from a sixth-order Taylor series of e^(f ln 2) for the fraction f of x, scaled by 2 to the
    integer part. Needs the integer part of x within -1022 to 1023. The relative error stays below 3e-5, largest
    for fractions near -1.
*/
inline double fastExp2 (double x) noexcept
{
    const auto whole = static_cast<std::int64_t> (x);
    const auto a = (x - static_cast<double> (whole)) * 0.6931471805599453;

    auto power = a;
    auto sum = 1.0 + power;
    power *= a;
    sum += power * 0.5;
    power *= a;
    sum += power * 0.16666666666666666;
    power *= a;
    sum += power * 0.041666666666666664;
    power *= a;
    sum += power * 0.008333333333333333;
    power *= a;
    sum += power * 0.001388888888888889;

    return sum * std::bit_cast<double> (static_cast<std::uint64_t> (whole + 1023) << 52);
}

/**
    Base-2 logarithm of a positive finite x, read off the bits: the exponent gives the integer part, and two
    rounds of ten squarings of the mantissa give the next twenty bits. The result is log2 (x) cut down to a
    multiple of 2^-20; powers of two are exact. 0 gives -1023.
*/
inline double fastLog2 (double x) noexcept
{
    constexpr auto exponentMask = std::uint64_t { 0x7ff } << 52;
    constexpr auto exponentOfOne = std::uint64_t { 1023 } << 52;

    const auto exponentOf = [] (double v) noexcept
    { return static_cast<int> (std::bit_cast<std::uint64_t> (v) >> 52) - 1023; };

    // The mantissa of v with the exponent of 1.0: a value in 1..2 (the sign bit of a positive value stays clear).
    const auto mantissaOf = [] (double v) noexcept
    { return std::bit_cast<double> ((std::bit_cast<std::uint64_t> (v) & ~exponentMask) | exponentOfOne); };

    const auto tenSquarings = [] (double m) noexcept
    {
        for (int i = 0; i < 10; ++i)
            m *= m;

        return m;
    };

    const auto wholePart = exponentOf (x);
    const auto first = tenSquarings (mantissaOf (x));
    const auto second = tenSquarings (mantissaOf (first));

    constexpr auto tenBits = 1.0 / 1024.0;
    return wholePart + exponentOf (first) * tenBits + exponentOf (second) * tenBits * tenBits;
}
