// Flips and moves along all eight rays at once, on processors with AVX-512.
#include "engine/bits.h"

// QUORB_PORTABLE builds what other architectures get, so that it is tested.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(QUORB_PORTABLE)

// GCC 12 warns about its own AVX-512 headers once their functions are inlined.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>

namespace quorb::bits {

// Read while static objects are made, so the processor is asked first.
const bool kAllRaysAtOnce = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512cd");
}();

// One ray in each 64-bit lane, in the order of the ray table: lanes 0, 1, 2
// and 4 run to higher bits, where the nearest cell is the lowest bit; the
// others run to lower bits, where it is the highest.
[[gnu::target("avx512f,avx512cd")]] U64 flipsAllRays(U64 own, U64 opp, int bit) {
    const __mmask8 towardHigh = 0x17;
    const __m512i rays = _mm512_loadu_si512(detail::kRays.ray[bit]);
    const __m512i one = _mm512_set1_epi64(1);
    const __m512i stop = _mm512_andnot_si512(_mm512_set1_epi64(static_cast<long long>(opp)), rays);
    const __m512i lowest = _mm512_and_si512(stop, _mm512_sub_epi64(_mm512_setzero_si512(), stop));
    // With no stop cell, bit 0 stands in and flips nothing.
    const __m512i highest =
        _mm512_sllv_epi64(one, _mm512_sub_epi64(_mm512_set1_epi64(63),
                                                _mm512_lzcnt_epi64(_mm512_or_si512(stop, one))));
    const __m512i first = _mm512_mask_blend_epi64(towardHigh, highest, lowest);
    const __m512i runHigh = _mm512_and_si512(_mm512_sub_epi64(lowest, one), rays);
    const __m512i runLow =
        _mm512_andnot_si512(_mm512_sub_epi64(_mm512_slli_epi64(highest, 1), one), rays);
    const __m512i run = _mm512_mask_blend_epi64(towardHigh, runLow, runHigh);
    // A run flips when its first other cell is an own disc.
    const __m512i ownStop = _mm512_and_si512(_mm512_set1_epi64(static_cast<long long>(own)), stop);
    const __mmask8 closed = _mm512_test_epi64_mask(first, ownStop);
    return static_cast<U64>(_mm512_reduce_or_epi64(_mm512_maskz_mov_epi64(closed, run)));
}

namespace {

// Each lane by its own count: up (to higher bits) or down.
[[gnu::target("avx512f"), gnu::always_inline]] inline __m512i step(__m512i x, __m512i up,
                                                                   __m512i down) {
    return _mm512_or_si512(_mm512_sllv_epi64(x, up), _mm512_srlv_epi64(x, down));
}

} // namespace

// The eight directions in eight lanes: four shift to higher bits, four to
// lower; a shift by 64 clears a lane, so each lane takes one of the two.
[[gnu::target("avx512f,avx512cd")]] U64 movesAllRays(U64 own, U64 opp) {
    const __m512i up = _mm512_setr_epi64(1, 8, 7, 9, 64, 64, 64, 64);
    const __m512i down = _mm512_setr_epi64(64, 64, 64, 64, 1, 8, 7, 9);
    const __m512i up2 = _mm512_setr_epi64(2, 16, 14, 18, 64, 64, 64, 64);
    const __m512i down2 = _mm512_setr_epi64(64, 64, 64, 64, 2, 16, 14, 18);
    // Runs across a row stop short of the first and last column.
    const long long inner = 0x7e7e7e7e7e7e7e7eLL;
    const __m512i lines = _mm512_setr_epi64(inner, -1, inner, inner, inner, -1, inner, inner);
    const __m512i o = _mm512_set1_epi64(static_cast<long long>(own));
    const __m512i p = _mm512_and_si512(_mm512_set1_epi64(static_cast<long long>(opp)), lines);
    __m512i run = _mm512_and_si512(p, step(o, up, down));
    run = _mm512_or_si512(run, _mm512_and_si512(p, step(run, up, down)));
    const __m512i pairs = _mm512_and_si512(p, step(p, up, down));
    run = _mm512_or_si512(run, _mm512_and_si512(pairs, step(run, up2, down2)));
    run = _mm512_or_si512(run, _mm512_and_si512(pairs, step(run, up2, down2)));
    const U64 reach = static_cast<U64>(_mm512_reduce_or_epi64(step(run, up, down)));
    return reach & ~(own | opp);
}

} // namespace quorb::bits

#else

namespace quorb::bits {

const bool kAllRaysAtOnce = false;

U64 flipsAllRays(U64 own, U64 opp, int bit) {
    return flipsByRay(own, opp, bit);
}

U64 movesAllRays(U64 own, U64 opp) {
    return movesByLine(own, opp);
}

} // namespace quorb::bits

#endif
