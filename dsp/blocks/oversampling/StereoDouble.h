#pragma once

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define SONDREL_STEREO_SSE2 1
#else
#define SONDREL_STEREO_SSE2 0
#endif

#include <cstddef>
#include <type_traits>

/** A left and a right double in one register where the processor has one (SSE2 on every x86-64), so that
    both channels of a filter run in the same instructions. */
struct StereoDouble
{
#if SONDREL_STEREO_SSE2
    __m128d v;

    static StereoDouble load (const double* leftThenRight) noexcept
    {
        return { _mm_loadu_pd (leftThenRight) };
    }
    static StereoDouble of (double left, double right) noexcept
    {
        return { _mm_set_pd (right, left) };
    }
    static StereoDouble both (double x) noexcept
    {
        return { _mm_set1_pd (x) };
    }
    static StereoDouble zero() noexcept
    {
        return { _mm_setzero_pd() };
    }

    void store (double* leftThenRight) const noexcept
    {
        _mm_storeu_pd (leftThenRight, v);
    }
    double left() const noexcept
    {
        return _mm_cvtsd_f64 (v);
    }
    double right() const noexcept
    {
        return _mm_cvtsd_f64 (_mm_unpackhi_pd (v, v));
    }

    friend StereoDouble operator+ (StereoDouble a, StereoDouble b) noexcept
    {
        return { _mm_add_pd (a.v, b.v) };
    }
    friend StereoDouble operator- (StereoDouble a, StereoDouble b) noexcept
    {
        return { _mm_sub_pd (a.v, b.v) };
    }
    friend StereoDouble operator* (StereoDouble a, StereoDouble b) noexcept
    {
        return { _mm_mul_pd (a.v, b.v) };
    }
    friend StereoDouble operator/ (StereoDouble a, StereoDouble b) noexcept
    {
        return { _mm_div_pd (a.v, b.v) };
    }

    /** -left, -right: the sign flipped, as a scalar negation does. */
    friend StereoDouble operator- (StereoDouble a) noexcept
    {
        return { _mm_xor_pd (a.v, _mm_set1_pd (-0.0)) };
    }
    /** Per lane, as std::clamp (x, low, high): low if x < low, else high if high < x, else x. */
    static StereoDouble clamp (StereoDouble x, StereoDouble low, StereoDouble high) noexcept
    {
        return { _mm_min_pd (high.v, _mm_max_pd (low.v, x.v)) };
    }
    /** The left lane of a and the right lane of b. */
    static StereoDouble leftOfAndRightOf (StereoDouble a, StereoDouble b) noexcept
    {
        return { _mm_shuffle_pd (a.v, b.v, 2) };
    }

    /** |left|, |right|. */
    StereoDouble magnitude() const noexcept
    {
        return { _mm_andnot_pd (_mm_set1_pd (-0.0), v) };
    }
    /** True if |left| or |right| is above x. */
    bool anyMagnitudeAbove (double x) const noexcept
    {
        return _mm_movemask_pd (_mm_cmpgt_pd (magnitude().v, _mm_set1_pd (x))) != 0;
    }
    /** True unless both |left| and |right| are at most x (so true where either is NaN). */
    bool anyMagnitudeNotAtMost (double x) const noexcept
    {
        return _mm_movemask_pd (_mm_cmpnle_pd (magnitude().v, _mm_set1_pd (x))) != 0;
    }
    /** Per lane, a if a > b, else b (so b where either is NaN). */
    static StereoDouble greater (StereoDouble a, StereoDouble b) noexcept
    {
        return { _mm_max_pd (a.v, b.v) };
    }
    /** (left, left). */
    StereoDouble leftInBoth() const noexcept
    {
        return { _mm_unpacklo_pd (v, v) };
    }
    /** (right, -right). */
    StereoDouble rightAndNegated() const noexcept
    {
        return { _mm_xor_pd (_mm_unpackhi_pd (v, v), _mm_set_pd (-0.0, 0.0)) };
    }

    /** max (|left|, |right|) as one double. */
    double largestMagnitude() const noexcept
    {
        const auto magnitude = _mm_andnot_pd (_mm_set1_pd (-0.0), v);
        return _mm_cvtsd_f64 (_mm_max_sd (magnitude, _mm_unpackhi_pd (magnitude, magnitude)));
    }
#else
    double l, r;

    static StereoDouble load (const double* leftThenRight) noexcept
    {
        return { leftThenRight[0], leftThenRight[1] };
    }
    static StereoDouble of (double left, double right) noexcept
    {
        return { left, right };
    }
    static StereoDouble both (double x) noexcept
    {
        return { x, x };
    }
    static StereoDouble zero() noexcept
    {
        return { 0.0, 0.0 };
    }

    void store (double* leftThenRight) const noexcept
    {
        leftThenRight[0] = l;
        leftThenRight[1] = r;
    }
    double left() const noexcept
    {
        return l;
    }
    double right() const noexcept
    {
        return r;
    }

    friend StereoDouble operator+ (StereoDouble a, StereoDouble b) noexcept
    {
        return { a.l + b.l, a.r + b.r };
    }
    friend StereoDouble operator- (StereoDouble a, StereoDouble b) noexcept
    {
        return { a.l - b.l, a.r - b.r };
    }
    friend StereoDouble operator* (StereoDouble a, StereoDouble b) noexcept
    {
        return { a.l * b.l, a.r * b.r };
    }
    friend StereoDouble operator/ (StereoDouble a, StereoDouble b) noexcept
    {
        return { a.l / b.l, a.r / b.r };
    }

    friend StereoDouble operator- (StereoDouble a) noexcept
    {
        return { -a.l, -a.r };
    }
    static StereoDouble clamp (StereoDouble x, StereoDouble low, StereoDouble high) noexcept
    {
        const auto one = [] (double v, double lo, double hi) { return v < lo ? lo : (hi < v ? hi : v); };
        return { one (x.l, low.l, high.l), one (x.r, low.r, high.r) };
    }
    static StereoDouble leftOfAndRightOf (StereoDouble a, StereoDouble b) noexcept
    {
        return { a.l, b.r };
    }

    StereoDouble magnitude() const noexcept
    {
        return { l < 0.0 ? -l : (l == 0.0 ? 0.0 : l), r < 0.0 ? -r : (r == 0.0 ? 0.0 : r) };
    }
    bool anyMagnitudeAbove (double x) const noexcept
    {
        const auto m = magnitude();
        return m.l > x || m.r > x;
    }
    bool anyMagnitudeNotAtMost (double x) const noexcept
    {
        const auto m = magnitude();
        return ! (m.l <= x && m.r <= x);
    }
    static StereoDouble greater (StereoDouble a, StereoDouble b) noexcept
    {
        return { a.l > b.l ? a.l : b.l, a.r > b.r ? a.r : b.r };
    }
    StereoDouble leftInBoth() const noexcept
    {
        return { l, l };
    }
    StereoDouble rightAndNegated() const noexcept
    {
        return { r, -r };
    }

    double largestMagnitude() const noexcept
    {
        const auto a = l < 0.0 ? -l : l;
        const auto b = r < 0.0 ? -r : r;
        return a > b ? a : b;
    }
#endif
};

/** Helpers for formulas written once for one channel (double) and for both, one lane each (StereoDouble). */
namespace lanes
{
template <typename V>
V constant (double x) noexcept
{
    if constexpr (std::is_same_v<V, double>)
        return x;
    else
        return V::both (x);
}

/** As std::clamp (x, low, high). */
inline double clamp (double x, double low, double high) noexcept
{
    return x < low ? low : (high < x ? high : x);
}

inline StereoDouble clamp (StereoDouble x, StereoDouble low, StereoDouble high) noexcept
{
    return StereoDouble::clamp (x, low, high);
}

/** A scalar function in each lane. */
template <typename Function>
double perLane (double x, Function&& f) noexcept
{
    return f (x);
}

template <typename Function>
StereoDouble perLane (StereoDouble x, Function&& f) noexcept
{
    return StereoDouble::of (f (x.left()), f (x.right()));
}

/** A blend of two neighbouring values: (1 - fraction) values[index] + fraction values[index + 1]. */
struct Pick
{
    int index = 0;
    double fraction = 0.0;

    double operator() (const double* values) const noexcept
    {
        return (1.0 - fraction) * values[(size_t) index] + fraction * values[(size_t) index + 1];
    }
};

/** Both channels' blends, each lane at its own index. */
struct PickLanes
{
    int left = 0, right = 0;
    StereoDouble fraction = StereoDouble::zero();

    StereoDouble operator() (const StereoDouble* values) const noexcept
    {
        const auto lower = StereoDouble::leftOfAndRightOf (values[(size_t) left], values[(size_t) right]);
        const auto upper = StereoDouble::leftOfAndRightOf (values[(size_t) left + 1], values[(size_t) right + 1]);
        return (StereoDouble::both (1.0) - fraction) * lower + fraction * upper;
    }
};
} // namespace lanes
