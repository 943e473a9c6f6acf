// The DCT-IV transform: the direct kernels of the lengths 2 to 32 and the two
// stages of a kind-6 plan (column spectra into the work buffer, then the
// combine into the destination), with the split stage for columns of more
// than 64 samples.
#include <stddef.h>
#include <stdint.h>

#include "dct4_api.h"
#include "dct4_kernels.h"
#include "dct4_plan.h"

namespace qfx::dct4 {
namespace {

template <class T> using Vec = typename Simd<T>::V;

template <class T>
struct CVec {
  Vec<T> re, im;
};

// ------------------------------------------------------------------ sums
// One sum of size N for v neighbouring columns: the forward values
// a[k] = src[F + s*k + l] (k < N/2) and the mirrored values
// b[k] = src[G - s*(N - k) - l] (1 <= k <= N/2) of lane l; the cosine sums go
// to dst[o + g*2q + l], the sine sums to dst[o + g*(2q + 1) + l].
template <class T, int N>
QFX_INLINE void SumGroup(const T* src, ptrdiff_t F, ptrdiff_t G, ptrdiff_t s, T* dst, ptrdiff_t o, ptrdiff_t g) {
  using S = Simd<T>;
  const T* fwd = src + F;
  const T* bwd = src + G - s * N;
  T* out = dst + o;
  CosSin<T, N / 2, 0, 1, 0, 1>(
      [&](int k) QFX_INLINE_LAMBDA { return S::loadu(fwd + s * k); },
      [&](int k) QFX_INLINE_LAMBDA { return S::loadu_desc(bwd + s * k); },
      [&](int q, Vec<T> x) QFX_INLINE_LAMBDA { S::store(out + g * (2 * q), x); },
      [&](int q, Vec<T> x) QFX_INLINE_LAMBDA { S::store(out + g * (2 * q + 1), x); });
}

// Copies C consecutive elements (whole vectors) from src to the aligned dst.
template <class T, int C>
QFX_INLINE void CopyRow(const T* src, T* dst) {
  using S = Simd<T>;
#pragma GCC unroll 8
  for (int i = 0; i < C; i += Simd<T>::lanes) S::store(dst + i, S::loadu(src + i));
}

// Sum of size 2^variant (variants 1 to 6).
template <class T>
void SumGroupBySize(i32 variant, const T* src, ptrdiff_t F, ptrdiff_t G, ptrdiff_t s, T* dst, ptrdiff_t o,
                    ptrdiff_t g) {
  switch (variant) {
    case 1: SumGroup<T, 2>(src, F, G, s, dst, o, g); break;
    case 2: SumGroup<T, 4>(src, F, G, s, dst, o, g); break;
    case 3: SumGroup<T, 8>(src, F, G, s, dst, o, g); break;
    case 4: SumGroup<T, 16>(src, F, G, s, dst, o, g); break;
    case 5: SumGroup<T, 32>(src, F, G, s, dst, o, g); break;
    case 6: SumGroup<T, 64>(src, F, G, s, dst, o, g); break;
    default: break;
  }
}

// ------------------------------------------------------------------ split combine
template <class T>
QFX_INLINE CVec<T> RotateBy(CVec<T> z, const T* entry) {
  using S = Simd<T>;
  const Vec<T> c = S::load(entry), s = S::load(entry + Simd<T>::lanes);
  return {S::sub(S::mul(c, z.re), S::mul(s, z.im)), S::add(S::mul(s, z.re), S::mul(c, z.im))};
}

// Four-point DFT with the positive exponent. With Conj set, the imaginary
// parts of outputs 2 and 3 are given negated, formed by exchanging the
// operands of their final subtraction. With TimesI2 set, input 2 is taken as
// i times z[2]: its real part -Im z[2] is the exact negation, folded into the
// sum and difference with z[0] (z0.re - Im z2 and z0.re + Im z2).
template <class T, bool Conj, bool TimesI2 = false>
QFX_INLINE void Dft4(const CVec<T>* z, CVec<T>* Y) {
  using S = Simd<T>;
  CVec<T> A, C;
  if constexpr (TimesI2) {
    A = {S::sub(z[0].re, z[2].im), S::add(z[0].im, z[2].re)};
    C = {S::add(z[0].re, z[2].im), S::sub(z[0].im, z[2].re)};
  } else {
    A = {S::add(z[0].re, z[2].re), S::add(z[0].im, z[2].im)};
    C = {S::sub(z[0].re, z[2].re), S::sub(z[0].im, z[2].im)};
  }
  const CVec<T> B{S::add(z[1].re, z[3].re), S::add(z[1].im, z[3].im)};
  const CVec<T> D{S::sub(z[1].re, z[3].re), S::sub(z[1].im, z[3].im)};
  Y[0] = {S::add(A.re, B.re), S::add(A.im, B.im)};
  Y[1] = {S::sub(C.re, D.im), S::add(C.im, D.re)};
  if constexpr (Conj) {
    Y[2] = {S::sub(A.re, B.re), S::sub(B.im, A.im)};
    Y[3] = {S::add(C.re, D.im), S::sub(D.re, C.im)};
  } else {
    Y[2] = {S::sub(A.re, B.re), S::sub(A.im, B.im)};
    Y[3] = {S::add(C.re, D.im), S::sub(C.im, D.re)};
  }
}

// Eight-point DFT with the positive exponent: one radix-2 step of decimation
// in frequency, then two four-point DFTs. The factor i of the third
// difference costs no arithmetic: its negated imaginary part enters the sums
// of the four-point DFT that follows.
template <class T, bool Conj>
QFX_INLINE void Dft8(const CVec<T>* z, CVec<T>* Y) {
  using S = Simd<T>;
  const Vec<T> h = S::splat(sqrt_half<T>()), mh = S::splat(-sqrt_half<T>());
  CVec<T> E[4], G[4], D[4];
#pragma GCC unroll 32
  for (int k = 0; k < 4; ++k) {
    E[k] = {S::add(z[k].re, z[k + 4].re), S::add(z[k].im, z[k + 4].im)};
    D[k] = {S::sub(z[k].re, z[k + 4].re), S::sub(z[k].im, z[k + 4].im)};
  }
  G[0] = D[0];
  {
    const Vec<T> hr = S::mul(h, D[1].re), hi = S::mul(h, D[1].im);
    G[1] = {S::sub(hr, hi), S::add(hr, hi)};
  }
  G[2] = D[2];  // taken as i*D2 by the four-point DFT
  {
    const Vec<T> mhr = S::mul(mh, D[3].re), hi = S::mul(h, D[3].im), hr = S::mul(h, D[3].re);
    G[3] = {S::sub(mhr, hi), S::sub(hr, hi)};
  }
  CVec<T> YE[4], YG[4];
  Dft4<T, Conj>(E, YE);
  Dft4<T, Conj, true>(G, YG);
#pragma GCC unroll 32
  for (int b = 0; b < 4; ++b) {
    Y[2 * b] = YE[b];
    Y[2 * b + 1] = YG[b];
  }
}

// One group of the combine: the r sub-sums z_j of the group, taken from
// zl(j) where they are first needed, to out(b, Y_b) as each output is
// formed, the imaginary parts of b >= r/2 given negated. For the radices 16
// and 32 the 2r results of the first four-point or eight-point DFTs do not
// fit the registers: they are kept in W, memory that the compiler has to
// write once and read back once, instead of the values it would otherwise
// spill all along the way.
template <class T, int R, class Load, class Out>
QFX_INLINE void CombineGroup(Load&& zl, Out&& out, const T* tab, i32 q0, i32 Q, bool innerFirst) {
  using S = Simd<T>;
  constexpr int per = 32 / sizeof(T);
  auto entry = [&](i32 e) { return tab + static_cast<ptrdiff_t>(e) * per; };
  if constexpr (R == 2) {
    const CVec<T> x = RotateBy<T>(zl(1), entry(q0));
    const CVec<T> z0 = zl(0);
    out(0, CVec<T>{S::add(z0.re, x.re), S::add(z0.im, x.im)});
    out(1, CVec<T>{S::sub(z0.re, x.re), S::sub(x.im, z0.im)});
  } else if constexpr (R == 4 || R == 8) {
    CVec<T> z[R], Y[R];
    z[0] = zl(0);
#pragma GCC unroll 32
    for (int j = 1; j < R; ++j) z[j] = RotateBy<T>(zl(j), entry((R - 1) * q0 + j - 1));
    if constexpr (R == 4)
      Dft4<T, true>(z, Y);
    else
      Dft8<T, true>(z, Y);
#pragma GCC unroll 32
    for (int b = 0; b < R; ++b) out(b, Y[b]);
  } else {
    constexpr int R2 = R / 4;
    constexpr int outerPer = 3 * R2, innerPer = R2 - 1;
    const i32 outerBase = innerFirst ? innerPer * Q : 0;
    const i32 innerBase = innerFirst ? 0 : outerPer * Q;
    CVec<T> W[4][R2];
#pragma GCC unroll 32
    for (int j1 = 0; j1 < 4; ++j1) {
      CVec<T> in[R2];
      in[0] = zl(j1);
#pragma GCC unroll 32
      for (int j2 = 1; j2 < R2; ++j2)
        in[j2] = RotateBy<T>(zl(j1 + 4 * j2), entry(innerBase + innerPer * q0 + j2 - 1));
      if constexpr (R2 == 4)
        Dft4<T, false>(in, W[j1]);
      else
        Dft8<T, false>(in, W[j1]);
    }
    __asm__("" : : "r"(&W[0][0]) : "memory");
#pragma GCC unroll 32
    for (int b1 = 0; b1 < R2; ++b1) {
      CVec<T> in[4], o[4];
      in[0] = W[0][b1];
#pragma GCC unroll 32
      for (int j1 = 1; j1 < 4; ++j1)
        in[j1] = RotateBy<T>(W[j1][b1], entry(outerBase + outerPer * q0 + 3 * b1 + j1 - 1));
      Dft4<T, true>(in, o);
#pragma GCC unroll 32
      for (int b2 = 0; b2 < 4; ++b2) out(b1 + R2 * b2, o[b2]);
    }
  }
}

// The split stage runs one split level for a batch of B neighbouring columns
// (B a multiple of v) at a time, with the sub-sums of the batch held in the
// level's work buffer packed to rows of B elements: sub-sum j's P[q'] of
// column i at (2r q' + j) B + i and its Q[q'] at (2r q' + r + j) B + i, the
// split work layout with the row width B. A level so touches n*B elements of
// its buffer (n its size) instead of n rows of the full width, and the
// buffers of the levels below a batch stay in the caches while the batch is
// computed. Every value is computed by the same operations as in a sweep
// over the full rows; only where the intermediate sums are kept differs.

// The combine of one batch of NG column groups: from the packed work buffer
// to the destination rows of width og, columns dcol .. dcol + NG*v - 1. The
// results of one twiddle group are gathered for all column groups first, so
// that each destination row receives its NG*v elements by consecutive stores
// (the r rows of a twiddle group lie far apart and would otherwise leave the
// first-level cache between the column groups).
template <class T, int R, int NG>
void SplitCombineRunR(const SplitCombine* c, const T* table, T* dst, ptrdiff_t og, ptrdiff_t dcol, const T* work,
                      ptrdiff_t wg, bool stream) {
  using S = Simd<T>;
  constexpr i32 v = Simd<T>::lanes;
  constexpr ptrdiff_t g = NG * v;
  const bool innerFirst = sizeof(T) == 8 && R == 32;
  alignas(64) T stage[2 * R][g];
  for (i32 q0 = 0; q0 < c->groups; ++q0) {
    const T* block = work + static_cast<ptrdiff_t>(q0) * 2 * wg;
    for (i32 gi = 0; gi < NG; ++gi) {
      // The group's P and Q halves through opaque pointers: the compiler
      // would otherwise keep one address per sub-sum across the loop.
      const T* blkP = block + v * gi;
      const T* blkQ = blkP + wg;
      __asm__("" : "+r"(blkP), "+r"(blkQ));
      auto zl = [&](int j) QFX_INLINE_LAMBDA { return CVec<T>{S::load(blkP + j * g), S::load(blkQ + j * g)}; };
      if constexpr (NG == 1) {
        auto out = [&](int b, CVec<T> y) QFX_INLINE_LAMBDA {
          const ptrdiff_t row = b < R / 2 ? static_cast<ptrdiff_t>(c->subLength) * b + q0
                                          : static_cast<ptrdiff_t>(c->lastIndex) - static_cast<ptrdiff_t>(c->subLength) * b - q0;
          T* o = dst + 2 * og * row + dcol;
          S::store(o, y.re);
          S::store(o + og, y.im);
        };
        CombineGroup<T, R>(zl, out, table, q0, c->groups, innerFirst);
      } else {
        auto out = [&](int b, CVec<T> y) QFX_INLINE_LAMBDA {
          S::store(stage[2 * b] + v * gi, y.re);
          S::store(stage[2 * b + 1] + v * gi, y.im);
        };
        CombineGroup<T, R>(zl, out, table, q0, c->groups, innerFirst);
      }
    }
    if constexpr (NG > 1) {
      auto rowOf = [&](int b) {
        return b < R / 2 ? static_cast<ptrdiff_t>(c->subLength) * b + q0
                         : static_cast<ptrdiff_t>(c->lastIndex) - static_cast<ptrdiff_t>(c->subLength) * b - q0;
      };
      if (stream) {
#pragma GCC unroll 32
        for (int b = 0; b < R; ++b) {
          T* out = dst + 2 * og * rowOf(b) + dcol;
#pragma GCC unroll 4
          for (int gi = 0; gi < NG; ++gi) {
            S::stream(out + v * gi, S::load(stage[2 * b] + v * gi));
            S::stream(out + og + v * gi, S::load(stage[2 * b + 1] + v * gi));
          }
        }
      } else {
#pragma GCC unroll 32
        for (int b = 0; b < R; ++b) {
          T* out = dst + 2 * og * rowOf(b) + dcol;
#pragma GCC unroll 4
          for (int gi = 0; gi < NG; ++gi) {
            S::store(out + v * gi, S::load(stage[2 * b] + v * gi));
            S::store(out + og + v * gi, S::load(stage[2 * b + 1] + v * gi));
          }
        }
      }
    }
  }
}

template <class T, int R>
void SplitCombineRunB(const SplitCombine* c, const T* table, T* dst, ptrdiff_t og, ptrdiff_t dcol, const T* work,
                      ptrdiff_t wg, i32 B, bool stream) {
  if (B == 4 * Simd<T>::lanes)
    SplitCombineRunR<T, R, 4>(c, table, dst, og, dcol, work, wg, stream);
  else
    SplitCombineRunR<T, R, 1>(c, table, dst, og, dcol, work, wg, false);
}

// B: 4v or v columns; wg: the distance between the P and the Q half of a
// group in the work buffer (r*B, or more where the rows are padded).
template <class T>
void SplitCombineRun(const Block& bk, const SplitCombine* c, T* dst, ptrdiff_t og, ptrdiff_t dcol, const T* work,
                     ptrdiff_t wg, i32 B, bool stream) {
  const T* table = bk.at<T>(c->table);
  switch (c->variant) {
    case 1: SplitCombineRunB<T, 2>(c, table, dst, og, dcol, work, wg, B, stream); break;
    case 2: SplitCombineRunB<T, 4>(c, table, dst, og, dcol, work, wg, B, stream); break;
    case 3: SplitCombineRunB<T, 8>(c, table, dst, og, dcol, work, wg, B, stream); break;
    case 4: SplitCombineRunB<T, 16>(c, table, dst, og, dcol, work, wg, B, stream); break;
    case 5: SplitCombineRunB<T, 32>(c, table, dst, og, dcol, work, wg, B, stream); break;
    default: break;
  }
}

// Sizes in bytes from which the stages write with streaming stores (whole
// lines, no read for ownership): a split level's part of its enclosing work
// buffer, the destination of stage 2 and the plan's work buffer written by
// stage 1. The split loop prefetches its source values once the span they
// are read from (2L elements) outgrows the second-level cache.
constexpr size_t kStreamBytes = size_t{2} << 20;
constexpr size_t kStage2StreamBytes = size_t{512} << 10;
constexpr size_t kStage1StreamBytes = size_t{2} << 20;
constexpr size_t kPrefetchBytes = size_t{2} << 20;

// The distance between the P and the Q half of a group in a split level's
// work buffer for a batch of B columns and radix r: the r*B elements of the
// sub-sums, plus one cache line where r*B spans a multiple of 1 KiB. Without
// the padding a codelet's n' stores (one per half row) would fall into a few
// sets of the first-level cache, and the column groups of the batch, which
// fill the same lines one after another, would find them evicted.
template <class T>
constexpr ptrdiff_t PaddedRow(i32 r, i32 B) {
  const ptrdiff_t w = static_cast<ptrdiff_t>(r) * B;
  return (w * static_cast<ptrdiff_t>(sizeof(T))) % 1024 == 0 ? w + 64 / static_cast<ptrdiff_t>(sizeof(T)) : w;
}

// One split level for the batch of B columns whose lane-0 forward value a[0]
// is src[F] and whose mirror origin is src[F + span] (column i of the batch:
// F + i and span - 2i). Its sums land in dst, rows of og elements, columns
// dcol .. dcol + B - 1: P[q] in row 2q, Q[q] in row 2q + 1. The split loop
// fills the level's work buffer (sub-sum j as a sum delivered with row width
// r*B at column B*j), by codelets or by the level below; then the combine,
// with streaming stores into dst when `stream` is set (batches of 4v only).
template <class T>
void SplitRun(const Block& bk, const SubSplit* ss, T* dst, ptrdiff_t og, ptrdiff_t dcol, const T* src, ptrdiff_t F,
              ptrdiff_t span, i32 B, bool stream) {
  constexpr i32 v = Simd<T>::lanes;
  if (ss->planned != 1) return;
  T* work = bk.at<T>(ss->work);
  const SplitLoop* l = bk.at<SplitLoop>(ListAt(bk, ss->loopSlot, 0));
  const ptrdiff_t s = l->inputStride, G = F + span, wg = PaddedRow<T>(l->radix, B);
  if (l->variant >= 1 && l->variant <= 6) {
    const ptrdiff_t rs = l->subInputStride;
    const i32 n = 1 << l->variant, m = n / 2;
    if (rs * static_cast<ptrdiff_t>(sizeof(T)) < 4096 || B != 4 * v) {
      for (i32 j = 0; j < l->radix; ++j)
        for (i32 gi = 0; gi < B / v; ++gi)
          SumGroupBySize<T>(l->variant, src, F + v * gi + s * j, G - v * gi - s * j, rs, work,
                            static_cast<ptrdiff_t>(B) * j + v * gi, wg);
    } else {
      // The source values of one sub-sum lie rs elements apart: 4 KiB or
      // more, so that they share the sets of the first-level cache and, for
      // the long lengths, each lies on its own page beyond the reach of the
      // hardware prefetcher. The B columns of each value (one cache line)
      // are copied once into a local buffer, forward values row k at B*k,
      // mirrored values (in ascending source order) row k at B*(m + k - 1),
      // from which the B/v column groups read as from the source; the
      // values of sub-sum j + 1 are prefetched meanwhile.
      constexpr i32 BB = 4 * v;
      alignas(64) T buf[64 * BB];
      const ptrdiff_t Gb = static_cast<ptrdiff_t>(BB) * (n + m) - 1;
      const bool prefetch = static_cast<size_t>(rs) * n * sizeof(T) > kPrefetchBytes;
      for (i32 j = 0; j < l->radix; ++j) {
        const T* fwd = src + F + s * j;
        const T* bwd = src + G - s * j - rs * n - (BB - 1);  // + rs*k: mirrored row k, lowest element
        if (prefetch && j + 1 < l->radix) {
          for (i32 k = 0; k < m; ++k) {
            _mm_prefetch(reinterpret_cast<const char*>(fwd + s + rs * k), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(fwd + s + rs * k + BB - 1), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(bwd - s + rs * (k + 1)), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(bwd - s + rs * (k + 1) + BB - 1), _MM_HINT_T0);
          }
        }
        for (i32 k = 0; k < m; ++k) {
          CopyRow<T, BB>(fwd + rs * k, buf + BB * k);
          CopyRow<T, BB>(bwd + rs * (k + 1), buf + BB * (m + k));
        }
        for (i32 gi = 0; gi < BB / v; ++gi)
          SumGroupBySize<T>(l->variant, buf, v * gi, Gb - v * gi, BB, work, static_cast<ptrdiff_t>(B) * j + v * gi,
                            wg);
      }
    }
  } else if (l->variant == 7) {
    const SubSplit* nested = bk.at<SubSplit>(ListAt(bk, l->splitSlot, 0));
    // This level's part of its work buffer (n*B elements) written by the
    // nested combines: once it outgrows the caches it is written with
    // streaming stores, as the top level writes the plan's work buffer.
    const bool streamNested =
        B == 4 * v && static_cast<size_t>(ss->subLength) * static_cast<size_t>(B) * sizeof(T) >= kStreamBytes;
    for (i32 j = 0; j < l->radix; ++j)
      SplitRun<T>(bk, nested, work, wg, static_cast<ptrdiff_t>(B) * j, src, F + s * j, span - 2 * s * j, B,
                  streamNested);
    if (streamNested) _mm_sfence();
  }
  SplitCombineRun<T>(bk, bk.at<SplitCombine>(ListAt(bk, ss->combineSlot, 0)), dst, og, dcol, work, wg, B, stream);
}

// ------------------------------------------------------------------ stage 1
// Batches of 64 bytes of columns (four column groups) where the column count
// allows: one cache line of each row of the plan's work buffer.
template <class T>
void Stage1Run(const Block& bk, const SubLoop* l, T* W, const T* src) {
  constexpr i32 v = Simd<T>::lanes;
  if (l->variant >= 1 && l->variant <= 6) {
    for (i32 g = 0; g < l->passes; ++g)
      SumGroupBySize<T>(l->variant, src, v * g, static_cast<ptrdiff_t>(l->mirrorSpan) - v * g, l->inputStride, W,
                        v * g, l->outputStride);
  } else if (l->variant == 7) {
    const SubSplit* ss = bk.at<SubSplit>(ListAt(bk, l->splitSlot, 0));
    const i32 together = l->passes % 4 == 0 ? 4 : 1;
    const i32 B = v * together;
    // A work buffer of 2 MiB or more does not stay in a core's caches until
    // stage 2 reads it: its rows are written with streaming stores (whole
    // lines, no read for ownership), fenced before stage 2.
    const bool stream = together == 4 && static_cast<size_t>(l->outputLength) * sizeof(T) >= kStage1StreamBytes;
    for (i32 g = 0; g < l->passes; g += together)
      SplitRun<T>(bk, ss, W, l->outputStride, v * g, src, v * g, static_cast<ptrdiff_t>(l->mirrorSpan) - 2 * v * g, B,
                  stream);
    if (stream) _mm_sfence();
  }
}

// ------------------------------------------------------------------ stage 2
// Rotation by k*pi/256 with constants of the element precision.
template <class T>
QFX_INLINE CVec<T> RotK(CVec<T> z, int k) {
  using S = Simd<T>;
  const Vec<T> c = S::splat(cos_pi256<T>(k)), s = S::splat(sin_pi256<T>(k));
  return {S::sub(S::mul(c, z.re), S::mul(s, z.im)), S::add(S::mul(s, z.re), S::mul(c, z.im))};
}

// Folds of a combine problem of size Sz whose output j is the top problem's
// output Prefix + Stride*j, each leaf j0 handed to out(j0, value) as it is
// formed. The network of 32 columns folds by 4 at the sizes 32 and 8, every
// other fold is by 2.
template <class T, int F, int Sz, int Prefix, int Stride, class Out>
QFX_INLINE void FoldTo(const CVec<T>* X, Out&& out) {
  using S = Simd<T>;
  if constexpr (Sz == 1) {
    out(Prefix, X[0]);
  } else if constexpr (F == 32 && (Sz == 32 || Sz == 8)) {
    CVec<T> S0[Sz / 4], S1[Sz / 4], S2[Sz / 4], S3[Sz / 4];
#pragma GCC unroll 8
    for (int c = 0; c < Sz / 4; ++c) {
      const CVec<T> &x0 = X[c], &x1 = X[Sz - 1 - c], &x2 = X[Sz / 2 + c], &x3 = X[Sz / 2 - 1 - c];
      const CVec<T> A{S::add(x0.re, x1.re), S::sub(x0.im, x1.im)};
      const CVec<T> B{S::add(x3.re, x2.re), S::sub(x3.im, x2.im)};
      const CVec<T> D{S::sub(x0.re, x1.re), S::add(x0.im, x1.im)};
      const CVec<T> E{S::sub(x3.re, x2.re), S::add(x3.im, x2.im)};
      S0[c] = {S::add(A.re, B.re), S::sub(A.im, B.im)};
      S2[c] = RotK<T>({S::sub(A.re, B.re), S::add(A.im, B.im)}, (2 * c + 1) * 256 / Sz);
      S1[c] = RotK<T>({S::sub(D.re, E.im), S::sub(D.im, E.re)}, (2 * c + 1) * 128 / Sz);
      S3[c] = RotK<T>({S::add(D.re, E.im), S::add(D.im, E.re)}, 3 * (2 * c + 1) * 128 / Sz);
    }
    FoldTo<T, F, Sz / 4, Prefix, 4 * Stride>(S0, out);
    FoldTo<T, F, Sz / 4, Prefix + Stride, 4 * Stride>(S1, out);
    FoldTo<T, F, Sz / 4, Prefix + 2 * Stride, 4 * Stride>(S2, out);
    FoldTo<T, F, Sz / 4, Prefix + 3 * Stride, 4 * Stride>(S3, out);
  } else {
    CVec<T> U[Sz / 2], Vv[Sz / 2];
#pragma GCC unroll 16
    for (int c = 0; c < Sz / 2; ++c) {
      const CVec<T> &x0 = X[c], &x1 = X[Sz - 1 - c];
      U[c] = {S::add(x0.re, x1.re), S::sub(x0.im, x1.im)};
      const CVec<T> d{S::sub(x0.re, x1.re), S::add(x0.im, x1.im)};
      if constexpr (Sz == 2) {
        const Vec<T> r = S::splat(sqrt_half<T>());
        const Vec<T> ra = S::mul(r, d.re), rb = S::mul(r, d.im);
        Vv[c] = {S::sub(ra, rb), S::add(ra, rb)};
      } else {
        Vv[c] = RotK<T>(d, (2 * c + 1) * 128 / Sz);
      }
    }
    FoldTo<T, F, Sz / 2, Prefix, 2 * Stride>(U, out);
    FoldTo<T, F, Sz / 2, Prefix + Stride, 2 * Stride>(Vv, out);
  }
}

// The same folds with the leaves stored in leaves[j0].
template <class T, int F, int Sz, int Prefix, int Stride>
QFX_INLINE void Fold(const CVec<T>* X, CVec<T>* leaves) {
  FoldTo<T, F, Sz, Prefix, Stride>(X, [leaves](int j, const CVec<T>& v) QFX_INLINE_LAMBDA { leaves[j] = v; });
}

// The fold by 4 at the top of the 32-column network with its inputs taken
// from col(c) as they are needed (each column of the network is used by one
// fold group only), its 32 results kept in `mid`, then the four folds of 8
// below, one after the other from there, each leaf handed to out(j, value).
// The same operations as Fold<T, 32, 32, 0, 1> on the array of all columns,
// in an order that keeps fewer values alive at once: the 64 vectors between
// the two folds do not fit the registers, so they go to memory that the
// compiler writes once and reads back once.
template <class T, class Col, class Out>
QFX_INLINE void Fold32Staged(Col&& col, Out&& out) {
  using S = Simd<T>;
  constexpr int Sz = 32;
  CVec<T> mid[4][Sz / 4];
#pragma GCC unroll 8
  for (int c = 0; c < Sz / 4; ++c) {
    const CVec<T> x0 = col(c), x1 = col(Sz - 1 - c), x2 = col(Sz / 2 + c), x3 = col(Sz / 2 - 1 - c);
    const CVec<T> A{S::add(x0.re, x1.re), S::sub(x0.im, x1.im)};
    const CVec<T> B{S::add(x3.re, x2.re), S::sub(x3.im, x2.im)};
    const CVec<T> D{S::sub(x0.re, x1.re), S::add(x0.im, x1.im)};
    const CVec<T> E{S::sub(x3.re, x2.re), S::add(x3.im, x2.im)};
    mid[0][c] = {S::add(A.re, B.re), S::sub(A.im, B.im)};
    mid[2][c] = RotK<T>({S::sub(A.re, B.re), S::add(A.im, B.im)}, (2 * c + 1) * 256 / Sz);
    mid[1][c] = RotK<T>({S::sub(D.re, E.im), S::sub(D.im, E.re)}, (2 * c + 1) * 128 / Sz);
    mid[3][c] = RotK<T>({S::add(D.re, E.im), S::add(D.im, E.re)}, 3 * (2 * c + 1) * 128 / Sz);
  }
  __asm__("" : : "r"(&mid[0][0]) : "memory");
  FoldTo<T, 32, Sz / 4, 0, 4>(mid[0], out);
  FoldTo<T, 32, Sz / 4, 1, 4>(mid[1], out);
  FoldTo<T, 32, Sz / 4, 2, 4>(mid[2], out);
  FoldTo<T, 32, Sz / 4, 3, 4>(mid[3], out);
}

// Column at position pos of the table's column order.
constexpr int ColumnAtPos(int f, int pos) {
  const int p = pos / 2;
  if (f == 32) {
    const int c = 16 * (p % 2) + 4 * ((p / 2) % 4) + p / 8;
    return pos % 2 ? 31 - c : c;
  }
  return pos % 2 ? f - 1 - p : p;
}

// Position of each column in the table's column order.
template <int F>
struct ColumnPositions {
  int of[F];
  constexpr ColumnPositions() : of() {
    for (int pos = 0; pos < F; ++pos) of[ColumnAtPos(F, pos)] = pos;
  }
};
template <int F>
constexpr ColumnPositions<F> kColumnPositions{};

// Columns c0 .. c0 + v - 1 of v rows that lie `stride` elements apart, as one
// vector per column with the rows in the lanes.
template <class T>
QFX_INLINE void LoadColumns(const T* row0, ptrdiff_t stride, Vec<T>* out);
template <>
QFX_INLINE void LoadColumns<float>(const float* row0, ptrdiff_t stride, __m128* out) {
  __m128 r0 = _mm_load_ps(row0), r1 = _mm_load_ps(row0 + stride), r2 = _mm_load_ps(row0 + 2 * stride),
         r3 = _mm_load_ps(row0 + 3 * stride);
  _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
  QFX_COUNT(loads, 4), QFX_COUNT(shuffles, 8);
  out[0] = r0;
  out[1] = r1;
  out[2] = r2;
  out[3] = r3;
}
template <>
QFX_INLINE void LoadColumns<double>(const double* row0, ptrdiff_t stride, __m128d* out) {
  const __m128d r0 = _mm_load_pd(row0), r1 = _mm_load_pd(row0 + stride);
  QFX_COUNT(loads, 2), QFX_COUNT(shuffles, 2);
  out[0] = _mm_unpacklo_pd(r0, r1);
  out[1] = _mm_unpackhi_pd(r0, r1);
}

// NP passes at a time (NP*v rows of W): the outputs of the NP passes are
// gathered per output run first, so that each of the 2F runs of y, which lie
// L/F elements apart, receives NP*v consecutive elements by consecutive
// stores.
template <class T, int F, int NP, bool Stream = false, bool Prefetch = false>
void Stage2RunF(const CombineKernel* k, const T* table, T* y, const T* W) {
  using S = Simd<T>;
  constexpr int v = Simd<T>::lanes;
  constexpr int run = NP * v;
  const ptrdiff_t rowStride = k->inputStride;          // 2f
  const ptrdiff_t twoM = k->subLength;                 // 2m
  const ptrdiff_t last = static_cast<ptrdiff_t>(k->mirrorSpan) - static_cast<ptrdiff_t>(k->subLength) * F;  // L - 1
  alignas(64) T fwd[F][run], bwd[F][run];
  for (i32 p0 = 0; p0 < k->passes; p0 += NP) {
    if constexpr (Prefetch) {
      // The rows of W and the table entries of the next NP passes.
      if (p0 + NP < k->passes) {
        const char* wn = reinterpret_cast<const char*>(W + static_cast<ptrdiff_t>(p0 + NP) * v * rowStride);
        const char* tn = reinterpret_cast<const char*>(table + static_cast<ptrdiff_t>(p0 + NP) * k->tableStride);
        const ptrdiff_t wbytes = static_cast<ptrdiff_t>(NP) * v * rowStride * static_cast<ptrdiff_t>(sizeof(T));
        const ptrdiff_t tbytes = static_cast<ptrdiff_t>(NP) * k->tableStride * static_cast<ptrdiff_t>(sizeof(T));
        for (ptrdiff_t o = 0; o < wbytes; o += 64) _mm_prefetch(wn + o, _MM_HINT_T0);
        for (ptrdiff_t o = 0; o < tbytes; o += 64) _mm_prefetch(tn + o, _MM_HINT_T0);
      }
    }
    for (int pp = 0; pp < NP; ++pp) {
      const i32 p = p0 + pp;
      const T* rows = W + static_cast<ptrdiff_t>(p) * v * rowStride;
      const T* tb = table + static_cast<ptrdiff_t>(p) * k->tableStride;
      if constexpr (sizeof(T) == 8 && F == 32) {
        // Output j of the pass: to its runs of y, or gathered for the NP
        // passes, as it is formed.
        auto put = [&](int j, CVec<T> x) QFX_INLINE_LAMBDA {
          if constexpr (NP == 1) {
            const ptrdiff_t q = static_cast<ptrdiff_t>(p) * v;
            S::storeu(y + twoM * j + q, x.re);
            S::storeu_desc(y + last - twoM * j - q, x.im);
          } else {
            S::store(fwd[j] + v * pp, x.re);
            S::store(bwd[j] + run - v - v * pp, S::reverse(x.im));
          }
        };
        // Two rows: each column is loaded (one element of each row) and
        // rotated where the network first needs it. The second row's address
        // is opaque to the optimiser: otherwise it keeps one pointer per
        // column across the loop, in stack slots reloaded for every load.
        const T* row1 = rows + rowStride;
        __asm__("" : "+r"(row1));
        auto col = [&](int c) QFX_INLINE_LAMBDA {
          QFX_COUNT(loads, 4);
          const __m128d p = _mm_loadh_pd(_mm_load_sd(rows + c), row1 + c);
          const __m128d q = _mm_loadh_pd(_mm_load_sd(rows + F + c), row1 + F + c);
          return RotateBy<T>({p, q}, tb + kColumnPositions<F>.of[c] * 2 * v);
        };
        Fold32Staged<T>(col, put);
      } else {
        Vec<T> P[F], Q[F];
#pragma GCC unroll 32
        for (int c0 = 0; c0 < F; c0 += v) {
          LoadColumns<T>(rows + c0, rowStride, P + c0);
          LoadColumns<T>(rows + F + c0, rowStride, Q + c0);
        }
        CVec<T> Z[F], X[F];
#pragma GCC unroll 32
        for (int pos = 0; pos < F; ++pos) {
          const int c = ColumnAtPos(F, pos);
          Z[c] = RotateBy<T>({P[c], Q[c]}, tb + pos * 2 * v);
        }
        Fold<T, F, F, 0, 1>(Z, X);
        if constexpr (NP == 1) {
          const ptrdiff_t q = static_cast<ptrdiff_t>(p) * v;
#pragma GCC unroll 32
          for (int j = 0; j < F; ++j) {
            S::storeu(y + twoM * j + q, X[j].re);
            S::storeu_desc(y + last - twoM * j - q, X[j].im);
          }
        } else {
#pragma GCC unroll 32
          for (int j = 0; j < F; ++j) {
            S::store(fwd[j] + v * pp, X[j].re);
            S::store(bwd[j] + run - v - v * pp, S::reverse(X[j].im));
          }
        }
      }
    }
    if constexpr (NP > 1) {
      const ptrdiff_t q = static_cast<ptrdiff_t>(p0) * v;
      for (int j = 0; j < F; ++j) {
        T* f = y + twoM * j + q;
        T* b = y + last - twoM * j - q - (run - 1);
        if constexpr (Stream) {
#pragma GCC unroll 4
          for (int i = 0; i < run; i += v) {
            S::stream(f + i, S::load(fwd[j] + i));
            S::stream(b + i, S::load(bwd[j] + i));
          }
        } else {
#pragma GCC unroll 4
          for (int i = 0; i < run; i += v) {
            S::storeu(f + i, S::load(fwd[j] + i));
            S::storeu(b + i, S::load(bwd[j] + i));
          }
        }
      }
    }
  }
}

template <class T>
void Stage2Run(const Block& bk, const CombineKernel* k, T* y, const T* W) {
  const T* table = bk.at<T>(k->table);
  switch (k->variant) {
    case 4: Stage2RunF<T, 8, 1>(k, table, y, W); break;
    case 5: Stage2RunF<T, 16, 1>(k, table, y, W); break;
    case 6:
      // Four passes at a time once the output runs lie 4 KiB or more apart
      // (they then share first-level cache sets).
      if (k->passes % 4 == 0 && static_cast<size_t>(k->subLength) * sizeof(T) >= 4096) {
        // A destination of 512 KiB or more is written with streaming stores
        // (16-byte aligned vectors, whole runs of 64 bytes). A work buffer
        // that stage 1 wrote with streaming stores is read from memory: its
        // rows and the table entries are prefetched one group of passes
        // ahead.
        if (reinterpret_cast<uintptr_t>(y) % 16 == 0 &&
            static_cast<size_t>(k->subLength) * 32 * sizeof(T) >= kStage2StreamBytes) {
          if (static_cast<size_t>(k->outputLength) * sizeof(T) >= kStage1StreamBytes)
            Stage2RunF<T, 32, 4, true, true>(k, table, y, W);
          else
            Stage2RunF<T, 32, 4, true>(k, table, y, W);
          _mm_sfence();
        } else {
          Stage2RunF<T, 32, 4>(k, table, y, W);
        }
      } else
        Stage2RunF<T, 32, 1>(k, table, y, W);
      break;
    default: break;
  }
}

// ------------------------------------------------------------------ entry
template <class T>
i32 Transform(const T* src, T* dst, const void* plan) {
  if (!plan || !src || !dst) return StatusNullPointer;
  const DCT4Plan* p = LivePlan<T>(plan);
  if (!p) return StatusBadPlan;
  switch (p->kind) {
    case 1: Direct2<T>(src, dst); return StatusOk;
    case 2: Direct4<T>(src, dst); return StatusOk;
    case 3: Direct8<T>(src, dst); return StatusOk;
    case 4: Direct16<T>(src, dst); return StatusOk;
    case 5: Direct32<T>(src, dst); return StatusOk;
    case 6: break;
    default: return StatusBadPlan;
  }
  // LivePlan has found both stages planned and their nodes in place.
  const Block bk = block_of(p);
  T* W = bk.at<T>(p->work);
  const SubStage* s1 = bk.at<SubStage>(ListAt(bk, p->stage1Slot, 0));
  const CombineStage* s2 = bk.at<CombineStage>(ListAt(bk, p->stage2Slot, 0));
  Stage1Run<T>(bk, bk.at<SubLoop>(ListAt(bk, s1->loopSlot, 0)), W, src);
  Stage2Run<T>(bk, bk.at<CombineKernel>(ListAt(bk, s2->kernelSlot, 0)), dst, W);
  return StatusOk;
}

}  // namespace
}  // namespace qfx::dct4

QFX_EXPORT int32_t QFX_CALL qfxsDCT4_32f(const float* src, float* dst, QfxDCT4Spec_32f* plan) {
  return qfx::dct4::Transform<float>(src, dst, plan);
}
QFX_EXPORT int32_t QFX_CALL qfxsDCT4_64f(const double* src, double* dst, QfxDCT4Spec_64f* plan) {
  return qfx::dct4::Transform<double>(src, dst, plan);
}
