// Hartley transform of length 37: the kernel against its formulas (the cosine spectrum by
// 2x9, the sine spectrum by the residues modulo 6), bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "steps.h"
#include "prime_formulas.h"

namespace {

// Length 37: the cosine spectrum by 2x9 with CooleyTukey 3x3 inside, the
// sine spectrum split by the bin's residue modulo 6, products with
// (2/36)*B[k] (the Im parts of P3 and P6 by the pairs times s3), the cosine
// inverse as two real-output transforms of length 9 and the sine inverse by
// 3-point DFTs and rotations. Unscaled.
template <class E>
std::vector<E> formulas37(const std::vector<E>& x) {
  const double h = 0.5, s3 = 0.8660254037844386, k0 = 1.0 / 36, kn = 0.1689656258416172;
  const double c80 = 0.17364817766693036, s80 = 0.984807753012208, c20 = 0.9396926207859084,
               s20 = 0.3420201433256687, c40 = 0.766044443118978, s40 = 0.6427876096865394;
  // The q constants are s20, c20, c40 and s40 already multiplied by s3, as 0.866025 * 0.342020 =
  // 0.296198, so a sine part takes one product instead of two and is rounded less often.
  const double qs20 = 0.2961981327260238, qc20 = 0.8137976813493737, qc40 = 0.6634139481689384,
               qs40 = 0.5566703992264194;
  // (2/36)*B[k], k = 1..17, signed (Re B[1] stored one unit below the
  // nearest double); the pairs of bins 6 and 12 times s3 as stored.
  static const double B[18][2] = {{0, 0},
                                  {-0.2901947258762823, -0.1731604803001738},
                                  {0.19211188317920547, 0.27801178968802176},
                                  {0.3200973041246296, -0.10832934393017396},
                                  {0.3103516055691282, 0.13371391769319224},
                                  {0.24288635390370164, 0.2349547827807796},
                                  {-0.07684148255397624, 0.3290788923998385},
                                  {0.25364370716273305, 0.22329890434335598},
                                  {0.24397448521981976, 0.2338246809597342},
                                  {-0.21843027770589768, -0.2578482977363278},
                                  {-0.22496483527968195, 0.25216731301218065},
                                  {0.1782451073659696, -0.2870996561549517},
                                  {0.12424540759822993, -0.3142620078134601},
                                  {-0.3301590368394409, -0.07205928987611672},
                                  {0.17138312220807392, 0.2912479292396942},
                                  {-0.15947907926271018, 0.2979328013860101},
                                  {0.10416787634306994, 0.32147563578344845},
                                  {0.3368755881752301, -0.026690240834250763}};
  const double q6[2] = {-0.06654667595620217, 0.284990680667506}, q12[2] = {0.10759967928361922, -0.2721588822107601};
  E u[19], d[19];
  for (int j = 1; j <= 18; ++j) u[j] = x[j] + x[37 - j], d[j] = x[j] - x[37 - j];
  E a[18], e[18];
  // Successive powers of 2 modulo 37 visit one index of each pair {r, 37 - r}, so 18 steps cover
  // them all. A power above 18 is folded back, which leaves the sum alone but flips the
  // difference: q = 5 gives t = 32, hence a[5] = u[5] and e[5] = -d[5].
  long t = 1;
  for (int q = 0; q < 18; ++q, t = t * 2 % 37) {
    const int r = static_cast<int>(t <= 18 ? t : 37 - t);
    a[q] = u[r];
    e[q] = t <= 18 ? d[r] : -d[r];
  }
  // The real DFT of length 9 by 3x3: X0, X[1], X[3], X[4], X[7].
  struct Nine {
    E X0;
    Cx<E> X1, X3, X4, X7;
  };
  // The input is real, so the four bins left out are conjugates: X2 = conj X7, X5 = conj X4, X6 =
  // conj X3, X8 = conj X1.
  auto dft9 = [&](const E* v) {
    E T0[3];
    Cx<E> T1[3];
    for (int c = 0; c < 3; ++c) {
      const E p = v[c + 3] + v[c + 6], m = v[c + 3] - v[c + 6];
      T0[c] = v[c] + p;
      T1[c] = {st<E>(D(v[c]) - h * D(p)), st<E>(-(s3 * D(m)))};
    }
    // These are turns by +80 and +160 degrees, the twiddles of bin 7 (-280 and -560 degrees).
    // Starting there makes the 3-point outputs come out as bins 7, 10 = 1 and 13 = 4 modulo 9.
    const Cx<E> y1 = rotate(T1[1], c80, s80), y2 = rotate(T1[2], -c20, s20);
    Nine n;
    const E sp = T0[1] + T0[2], sm = T0[1] - T0[2];
    n.X0 = T0[0] + sp;
    n.X3 = {st<E>(D(T0[0]) - h * D(sp)), st<E>(-(s3 * D(sm)))};
    Cx<E> o[3];
    dft3(T1[0], y1, y2, false, o);
    n.X7 = o[0], n.X1 = o[1], n.X4 = o[2];
    return n;
  };
  // Indices 2j and 2j + 9 modulo 18 split the transform without twiddles: the sums give the even
  // bins, the differences the odd ones. For j = 7 the pair is a[14] and a[5].
  E Sg[9], Dg[9];
  for (int j = 0; j < 9; ++j) Sg[j] = a[2 * j % 18] + a[(2 * j + 9) % 18], Dg[j] = a[2 * j % 18] - a[(2 * j + 9) % 18];
  const Nine SS = dft9(Sg), DD = dft9(Dg);
  const Cx<E> A[9] = {{SS.X0, 0},      DD.X1, conj(SS.X7), DD.X3, SS.X4,
                      conj(DD.X4), conj(SS.X3), DD.X7, conj(SS.X1)};
  const E A9 = DD.X0;
  // Sine spectrum.
  E G3[6];
  Cx<E> G1[6], TW[6];
  for (int q = 0; q < 6; ++q) {
    const E dl = e[q + 6] - e[q + 12], sg = e[q + 6] + e[q + 12];
    G3[q] = e[q] - dl;
    G1[q] = {st<E>(D(e[q]) + h * D(dl)), st<E>(-(s3 * D(sg)))};
  }
  // W^q = cos(10q degrees) - i*sin(10q degrees).
  const double cw[6] = {1, s80, c20, s3, c40, s40}, sw[6] = {0, c80, s20, h, s40, c40};
  TW[0] = G1[0];
  for (int q = 1; q < 6; ++q) TW[q] = rotate(G1[q], cw[q], -sw[q]);
  Cx<E> ta[3], tb[3], e3[3];
  // A 6-point transform as 2x3: the second group starts at q = 3, so its contribution changes sign
  // with every step of 6 in the bin number.
  dft3(TW[0], TW[2], TW[4], false, ta);
  dft3(TW[3], TW[5], TW[1], false, tb);
  Cx<E> Ek[38];
  Ek[1] = ta[0] + tb[0], Ek[19] = ta[0] - tb[0], Ek[7] = ta[1] - tb[1];
  Ek[25] = ta[1] + tb[1], Ek[13] = ta[2] + tb[2], Ek[31] = ta[2] - tb[2];
  // Entries q and q + 3 merge into G3[q] - i*G3[q+3], turned by -30q degrees, which yields bins 3,
  // 15 and 27 from one 3-point transform.
  const Cx<E> c0 = {G3[0], -G3[3]};
  const Cx<E> c1 = {st<E>(s3 * D(G3[1]) - h * D(G3[4])), st<E>(-(h * D(G3[1]) + s3 * D(G3[4])))};
  const Cx<E> c2 = {st<E>(h * D(G3[2]) - s3 * D(G3[5])), st<E>(-(s3 * D(G3[2]) + h * D(G3[5])))};
  dft3(c0, c1, c2, false, e3);
  Ek[3] = e3[0], Ek[15] = e3[1], Ek[27] = e3[2];
  // e is real, so bin 36 - k is the conjugate of bin k; the product loop below needs these four to
  // have every odd bin up to 17.
  Ek[5] = conj(Ek[31]), Ek[9] = conj(Ek[27]), Ek[11] = conj(Ek[25]), Ek[17] = conj(Ek[19]);
  // H[0], z and the products.
  const E H0 = x[0] + SS.X0, z = st<E>(D(x[0]) - k0 * D(SS.X0));
  Cx<E> P[9];
  E sIP3 = 0, sIP6 = 0;
  for (int k = 1; k <= 8; ++k) {
    const double br = B[2 * k][0], bi = B[2 * k][1];
    P[k] = {st<E>(br * D(A[k].r) - bi * D(A[k].i)), st<E>(br * D(A[k].i) + bi * D(A[k].r))};
  }
  // half9 needs these imaginary parts only multiplied by s3, so the factor sits in the constants
  // and P[3].i and P[6].i are not read.
  sIP3 = st<E>(q6[0] * D(A[3].i) + q6[1] * D(A[3].r));
  sIP6 = st<E>(q12[0] * D(A[6].i) + q12[1] * D(A[6].r));
  const E P9 = st<E>(kn * D(A9));
  Cx<E> Q[18];
  for (int k = 1; k <= 17; k += 2) {
    const double br = B[k][0], bi = B[k][1];
    const Cx<E> E_ = Ek[k];
    Q[k] = {st<E>(-(br * D(E_.i) + bi * D(E_.r))), st<E>(br * D(E_.r) - bi * D(E_.i))};
  }
  // Cosine inverse: one real-output transform of length 9.
  auto half9 = [&](E base, E mr, E smi, bool conj_mid, Cx<E> f0, Cx<E> f1, Cx<E> f2, E* Y) {
    const E eh = st<E>(D(base) - h * D(mr));
    const E ec[3] = {base + mr, conj_mid ? eh + smi : eh - smi, conj_mid ? eh - smi : eh + smi};
    Cx<E> F[3];
    dft3(f0, f1, f2, true, F);
    const E Fpi = f1.i + f2.i;
    const E G[3] = {F[0].r, st<E>(c40 * D(F[1].r) - s40 * D(F[1].i)), st<E>(s20 * D(F[2].i) - c20 * D(F[2].r))};
    // f0.i joins the sum inside the product expression; taking F[0].i instead could round
    // differently and break the bitwise match.
    const E sG[3] = {st<E>(s3 * (D(f0.i) + D(Fpi))), st<E>(qs40 * D(F[1].r) + qc40 * D(F[1].i)),
                     st<E>(-(qs20 * D(F[2].r) + qc20 * D(F[2].i)))};
    // The starts 0, 1, 5 have residues 0, 1, 2 modulo 3, so steps of 3 modulo 9 fill all nine
    // outputs; 5 gives 5, 8, 2.
    const int b[3] = {0, 1, 5};
    for (int c = 0; c < 3; ++c) {
      const E k = st<E>(D(ec[c]) - h * D(G[c]));
      Y[b[c]] = ec[c] + G[c], Y[(b[c] + 3) % 9] = k - sG[c], Y[(b[c] + 6) % 9] = k + sG[c];
    }
  };
  E Ce[9], O[9], C[18];
  half9(z, P[6].r, sIP6, false, P[2], P[8], conj(P[4]), Ce);
  // Odd bins are taken relative to bin 9, which leaves a factor (-1)^m for the loop below. Hence
  // the conjugated inputs and the flipped middle sign: bin 7 becomes -2, passed as conj(P[7]).
  half9(P9, P[3].r, sIP3, true, conj(P[7]), conj(P[1]), P[5], O);
  for (int m = 0; m < 9; ++m) {
    C[m] = m % 2 ? Ce[m] - O[m] : Ce[m] + O[m];
    C[m + 9] = m % 2 ? Ce[m] + O[m] : Ce[m] - O[m];
  }
  // Sine inverse.
  Cx<E> T[3], Ac[3], Bc[3];
  dft3(conj(Q[9]), Q[3], Q[15], true, T);
  E R[12];
  // Bins 3, 9 and 15 repeat every 12 outputs. Each complex result carries two real ones, and only
  // residues 0 and 1 modulo 4 are filled, the ones the loop over Yb reads.
  R[0] = T[0].r, R[9] = T[0].i, R[4] = T[1].r, R[1] = T[1].i, R[8] = T[2].r, R[5] = T[2].i;
  dft3(Q[1], Q[13], conj(Q[11]), true, Ac);
  dft3(conj(Q[17]), conj(Q[5]), Q[7], true, Bc);
  const Cx<E> r1 = rotate(Ac[1], s80, c80), q1 = rotate(Bc[1], s80, c80);
  const Cx<E> r2 = rotate(Ac[2], s40, c40), q2 = rotate(Bc[2], s40, c40);
  const Cx<E> Y0 = Ac[0] + Bc[0], D0 = Ac[0] - Bc[0], s1 = r1 + q1, s2 = r2 + q2;
  // Each entry pairs an output index b with its complex sum; the swapped components are quarter
  // turns, i*D0 for b = 9 and -i*s1 for b = 28.
  const std::pair<int, Cx<E>> Yb[6] = {{0, Y0},           {9, {-D0.i, D0.r}}, {1, r1 - q1},
                                       {28, {s1.i, -s1.r}}, {5, r2 - q2},      {32, {s2.i, -s2.r}}};
  E S[36];
  for (const auto& [b, Y] : Yb) {
    // Moving b by 12 turns Y by 120 degrees and leaves Rb unchanged, so three outputs share one Y.
    // For b = 28 they are S[28], S[4] and S[16].
    const E Rb = R[b % 12], k = st<E>(D(Rb) - h * D(Y.r)), m = st<E>(s3 * D(Y.i));
    S[b] = Rb + Y.r, S[(b + 12) % 36] = k - m, S[(b + 24) % 36] = k + m;
  }
  std::vector<E> H(37);
  H[0] = H0;
  long k = 1;
  for (int m = 0; m < 36; ++m, k = k * 19 % 37) {  // 19 = 2^-1 mod 37
    // Steps m and m + 18 reach k and 37 - k, the same output pair, and their residues modulo 4
    // differ by 2. Keeping residues 0 and 1 writes each pair once and reads only the S entries set
    // above; m = 1 gives H[19] and H[18].
    if (m % 4 > 1) continue;
    H[k] = C[m % 18] + S[m], H[37 - k] = C[m % 18] - S[m];
  }
  return H;
}
QFX_STEPS(37, OutputsBitForBitAgainstTheFormulas) {
  check_formulas<float>(37, formulas37<float>);
  check_formulas<double>(37, formulas37<double>);
}

}  // namespace
