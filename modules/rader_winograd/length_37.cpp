// RaderWinograd_37: the complex module in RealCoefficientForm on the
// two-lane double layout, which the complex kernels of length 37 run, and
// the real-input form RaderWinograd_37_R of the real forward kernel of
// length 37.
#include "modules/rader_winograd/modules.h"

#include <map>
#include <set>
#include <stdexcept>

#include "algebra/signed.h"
#include "gen/constants.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// ---- RaderWinograd_37
// RaderWinograd_37: Rader's algorithm for 37 (g = 2) in RealCoefficientForm,
// the cyclic convolution of length 36 diagonalised by real-coefficient DFTs
// of length 36 over Good's map 36 = 4*9.
// - Forward half: the DFT of length 36 of a[q] = x[2^q mod 37] in the form
//   GoodThomas_4x9 (the 4-point stage, then CooleyTukey_3x3 with the root
//   w9^4 on the four real-coefficient rows), every bin k = 0..18 as its
//   cosine sum Ca[k] and every bin k = 1..17 as its sine sum Sa[k], A[k] =
//   Ca[k] - i*Sa[k]; no product by i.
// - Products: P_k = 2Re C*Ca + 2Im C*Sa, Q_k = 2Im C*Ca - 2Re C*Sa with the
//   stored magnitudes and the signs in the additions (C = B/36); for k = 6 and
//   12 only sin(pi/3)*Q_k, from the merged magnitudes; E = x0 - Ca[0]/36 and
//   H = Ca[18]*sqrt(37)/36.
// - Second half, GoodThomas_9x4: for the bin classes k1 = 0 and 2 (k = 4*k2
//   and 18 + 4*k2) one CooleyTukey_3x3 on the conjugate-symmetric bins, which
//   forms the nine real-coefficient values W0[m2] and W2[m2]: the 3-point
//   modules centred on k2 = 0 (E or H, P and sin(pi/3)*Q of k2 = 3 as they
//   come), on k2 = 1 (outputs 0 and 1) and on k2 = 2 (output 2), the
//   twiddles w9^4 (20 degrees) on chain 1 and w9^16 (80 degrees) on chain 2,
//   each twiddle's imaginary part formed at once times sin(pi/3) with the
//   merged constants, and the 3-point stage across the modules. For the odd
//   classes one CooleyTukey_3x3 on the pairs (e, f) = (P_k, Q_k), k = 9 +
//   4*k2 (k > 17: (-P_(36-k), Q_(36-k))), forming U + i*V: its first 3-point
//   stage in real coefficients; its last stage takes every value exchanged
//   (i times it): the twiddle products by the signed pairs (-c, c), the
//   centres by the sign mask, so that it yields i*U and i*V.
// - Outputs: for m2 = 0..8, X[2^(4*m2)], X[2^(4*m2 + 18)] = (W0 + W2) +/- i*V
//   and X[2^(4*m2 + 9)], X[2^(4*m2 + 27)] = (W0 - W2) -/+ i*U; X[0] = x0 +
//   Ca[0].

namespace {

// A value held with a sign (algebra/signed.h): the value is v, or -v
// where neg. Additions and subtractions take the signs by choosing between
// add and sub; a product by a stored magnitude carries the sign of the
// constant.
using Held = Sg<CVal>;

class SignOps {
 public:
  SignOps(ComplexLayout& L, std::string mask) : L_(L), sums_(PairBase{L}), mask_(std::move(mask)) {
    if (!dynamic_cast<PairComplex*>(&L)) throw std::runtime_error("RaderWinograd_37 needs the two-lane double layout");
  }
  Held add(Held a, Held b) { return sums_.add(a, b); }
  Held sub(Held a, Held b) { return sums_.sub(a, b); }
  static Held neg(Held a) { return SignedSums<PairBase>::neg(a); }
  Held mul(Held a, const std::string& c, int sign = +1) { return sums_.mul(a, c, sign); }
  // The halves of a exchanged (not yet a product by i).
  Held swapped(Held a) {
    return Held{CVal{-1, -1, L_.graph().shuffle(a.v.pair, -1, {{1, 0, -1, -1}})}, a.neg};
  }
  // i*a from the exchanged a and the sign mask.
  Held masked(Held swapped_a) {
    return Held{CVal{-1, -1, L_.graph().xor_mask(swapped_a.v.pair, mask_)}, swapped_a.neg};
  }
  // a + sign*b as one addition or subtraction whose result is held
  // positive.
  CVal positive(Held a, Held b, int sign) {
    const int sb = b.neg ? -sign : sign;
    if (!a.neg) return sb > 0 ? L_.add(a.v, b.v) : L_.sub(a.v, b.v);
    if (sb > 0) return L_.sub(b.v, a.v);
    throw std::runtime_error("RaderWinograd_37: an output would be held negated");
  }

 private:
  ComplexLayout& L_;
  SignedSums<PairBase> sums_;
  std::string mask_;
};

// A value pair (e, f) of the odd classes: the real-coefficient values e
// and f of e + i*f.
struct OddPair {
  Held e, f;
};

// The 3-point DFT with the root w3 (w9^12) on (z0, z1, z2), real coefficients:
// Z0 = z0 + (z1 + z2), H = z0 - 0.5*(z1 + z2), Z1 = H - i*h*(z1 - z2),
// Z2 = H + i*h*(z1 - z2), on the pairs (e, f).
std::array<OddPair, 3> three_pairs(SignOps& O, const Winograd37Consts& c, const OddPair& z0, const OddPair& z1, const OddPair& z2) {
  const Held Ae = O.add(z1.e, z2.e), Af = O.add(z1.f, z2.f);
  const Held Be = O.sub(z1.e, z2.e), Bf = O.sub(z1.f, z2.f);
  const OddPair Z0{O.add(z0.e, Ae), O.add(z0.f, Af)};
  const Held He = O.sub(z0.e, O.mul(Ae, c.half)), Hf = O.sub(z0.f, O.mul(Af, c.half));
  const Held hBe = O.mul(Be, c.h), hBf = O.mul(Bf, c.h);
  return {Z0, OddPair{O.add(He, hBf), O.sub(Hf, hBe)}, OddPair{O.sub(He, hBf), O.add(Hf, hBe)}};
}

// The nine real-coefficient values W[m2] = Y0 + sum over k2 = 1..4 of
// (P[k2]*cos(phi) + Q[k2]*sin(phi)), phi = 2*pi*4*k2*m2/9, by
// CooleyTukey_3x3 with the root w9^4 on the conjugate-symmetric bins
// y[k2] = P + i*Q, y[9 - k2] = P - i*Q; Q[3] comes already times sin(pi/3).
std::array<Held, 9> nine_real(SignOps& O, const Winograd37Consts& c, Held Y0, const std::array<Held, 5>& P,
                              const std::array<Held, 5>& Q) {
  // Module centred on k2 = 0 over (y0, y3, y6): t0, H0 + G, H0 - G.
  const Held t0 = O.add(Y0, P[3]);
  const Held H0 = O.sub(Y0, O.mul(P[3], c.half));
  const Held Z01 = O.add(H0, Q[3]), Z02 = O.sub(H0, Q[3]);
  // Module centred on k2 = 1 over (y1, y4, conj y2): outputs 0 and 1.
  const Held Ap = O.add(P[4], P[2]), Aq = O.sub(Q[4], Q[2]);
  const Held Bp = O.sub(P[4], P[2]), Bq = O.add(Q[4], Q[2]);
  const Held Z10r = O.add(P[1], Ap), Z10i = O.add(Q[1], Aq);
  const Held Z11r = O.add(O.sub(P[1], O.mul(Ap, c.half)), O.mul(Bq, c.h));
  const Held Z11i = O.sub(O.sub(Q[1], O.mul(Aq, c.half)), O.mul(Bp, c.h));
  // Module centred on k2 = 2 over (y2, conj y4, conj y1): output 2.
  const Held Ap2 = O.add(P[4], P[1]), Aq2 = O.add(Q[4], Q[1]);
  const Held Bp2 = O.sub(P[4], P[1]), Bq2 = O.sub(Q[4], Q[1]);
  const Held Z22r = O.add(O.sub(P[2], O.mul(Ap2, c.half)), O.mul(Bq2, c.h));
  const Held Z22i = O.add(O.add(Q[2], O.mul(Aq2, c.half)), O.mul(Bp2, c.h));
  // Chain m1: with the twiddled value a + i*b of the module centred on 1
  // (its partner of the module centred on 2 is the conjugate), the outputs
  // m1, m1 + 3, m1 + 6 are T0 + a, T0 - 0.5*a + h*b, T0 - 0.5*a - h*b.
  // Chain 1: (Z11r + i*Z11i)*w9^4 = (-cos 20 - i*sin 20)(...); chain 2:
  // (Z22r + i*Z22i)*w9^16 = (cos 80 + i*sin 80)(...) is the conjugate of the
  // value of chain 2, so b is minus its imaginary part.
  std::array<Held, 9> W;
  auto chain = [&](int m1, Held T0, Held a, Held hb) {
    W[m1] = O.add(T0, a);
    const Held Hc = O.sub(T0, O.mul(a, c.half));
    W[m1 + 3] = O.add(Hc, hb);
    W[m1 + 6] = O.sub(Hc, hb);
  };
  chain(0, t0, Z10r, O.mul(Z10i, c.h));
  chain(1, Z01, O.sub(O.mul(Z11i, c.s20), O.mul(Z11r, c.c20)),
        O.neg(O.add(O.mul(Z11r, c.hs20), O.mul(Z11i, c.hc20))));
  chain(2, Z02, O.sub(O.mul(Z22r, c.c80), O.mul(Z22i, c.s80)),
        O.neg(O.add(O.mul(Z22r, c.hs80), O.mul(Z22i, c.hc80))));
  return W;
}

// U[m2] + i*V[m2] = sum over k2 of (e + i*f)[k2]*w9^(4*k2*m2) as i*U, i*V:
// CooleyTukey_3x3, first 3-point stage over k2 = c, c + 3, c + 6 in real
// coefficients, then every value of the last stage exchanged.
void nine_pairs(SignOps& O, const Winograd37Consts& c, const std::array<OddPair, 9>& z, std::array<Held, 9>& iU,
                std::array<Held, 9>& iV) {
  std::array<std::array<OddPair, 3>, 3> Z;  // [c][m1]
  for (int g = 0; g < 3; ++g) Z[g] = three_pairs(O, c, z[g], z[g + 3], z[g + 6]);
  auto put = [&](int m1, const OddPair& o0, const OddPair& o1, const OddPair& o2) {
    const OddPair o[3] = {o0, o1, o2};
    for (int j = 0; j < 3; ++j) {
      iU[m1 + 3 * j] = o[j].e;
      iV[m1 + 3 * j] = o[j].f;
    }
  };
  // Chain 0, no twiddles: A = Z10 + Z20 and B = Z10 - Z20 in real
  // coefficients, then i*(Z00 + A), i*Z00 - 0.5*i*A and i*h*B.
  {
    const OddPair& T0 = Z[0][0];
    const Held Ae = O.add(Z[1][0].e, Z[2][0].e), Af = O.add(Z[1][0].f, Z[2][0].f);
    const Held Be = O.sub(Z[1][0].e, Z[2][0].e), Bf = O.sub(Z[1][0].f, Z[2][0].f);
    const Held xT0e = O.swapped(T0.e), xT0f = O.swapped(T0.f), xAe = O.swapped(Ae), xAf = O.swapped(Af);
    const Held xBe = O.swapped(Be), xBf = O.swapped(Bf);
    const Held iT0e = O.masked(xT0e), iT0f = O.masked(xT0f);
    const Held iAe = O.masked(xAe), iAf = O.masked(xAf);
    const OddPair o0{O.add(iT0e, iAe), O.add(iT0f, iAf)};
    const Held iHe = O.sub(iT0e, O.mul(xAe, c.i_half)), iHf = O.sub(iT0f, O.mul(xAf, c.i_half));
    const Held ihBe = O.mul(xBe, c.i_h), ihBf = O.mul(xBf, c.i_h);
    put(0, o0, OddPair{O.add(iHe, ihBf), O.sub(iHf, ihBe)}, OddPair{O.sub(iHe, ihBf), O.add(iHf, ihBe)});
  }
  // Chains 1 and 2: i*T = i*Z*w with w = wr + i*wi from the exchanged Z and
  // the signed pairs of |wr| and |wi|; the centre by the sign mask.
  struct Tw {
    std::string re, im;
    int re_sign, im_sign;
  };
  // w9^(4*c*m1): (1, 1) w9^4 = -cos 20 - i*sin 20; (1, 2) and (2, 1)
  // w9^8 = cos 40 + i*sin 40; (2, 2) w9^16 = cos 80 + i*sin 80.
  const Tw w4{c.i_c20, c.i_s20, -1, -1}, w8{c.i_c40, c.i_s40, +1, +1}, w16{c.i_c80, c.i_s80, +1, +1};
  auto twiddled = [&](const OddPair& v, const Tw& w) {
    const Held xe = O.swapped(v.e), xf = O.swapped(v.f);
    const Held e = O.sub(O.mul(xe, w.re, w.re_sign), O.mul(xf, w.im, w.im_sign));
    const Held f = O.add(O.mul(xe, w.im, w.im_sign), O.mul(xf, w.re, w.re_sign));
    return OddPair{e, f};
  };
  for (int m1 = 1; m1 < 3; ++m1) {
    const OddPair iT0{O.masked(O.swapped(Z[0][m1].e)), O.masked(O.swapped(Z[0][m1].f))};
    const OddPair iT1 = twiddled(Z[1][m1], m1 == 1 ? w4 : w8);
    const OddPair iT2 = twiddled(Z[2][m1], m1 == 1 ? w8 : w16);
    const std::array<OddPair, 3> o = three_pairs(O, c, iT0, iT1, iT2);
    put(m1, o[0], o[1], o[2]);
  }
}

}  // namespace

std::vector<CVal> rader_winograd_37(ComplexLayout& L, const std::vector<CVal>& x, const Winograd37Consts& c,
                                    const GoodThomasForm& forward_half) {
  const int p = 37, n = 36;
  if (static_cast<int>(x.size()) != p) throw std::runtime_error("RaderWinograd_37: wrong number of inputs");
  SignOps O(L, c.mask);
  std::vector<CVal> a(n);
  for (int q = 0; q < n; ++q) a[q] = x[power_mod(2, q, p)];
  // Forward half: A[k] = Ca[k] - i*Sa[k]; the part of bin k is
  // cos + sign*i*sin, so Sa[k] = -sign*sin.
  const std::vector<OutPart<CVal>> A = good_thomas_parts64(L, a, forward_half, 1);
  if (A[0].has_sin || A[18].has_sin) throw std::runtime_error("RaderWinograd_37: bins 0 and 18 have sine parts");
  std::array<Held, 19> Ca, Sa;
  Ca[0] = Held{A[0].cos};
  Ca[18] = Held{A[18].cos};
  for (int k = 1; k < 18; ++k) {
    if (!A[k].has_sin || A[k].sin_is_i) throw std::runtime_error("RaderWinograd_37: bin without a real sine part");
    Ca[k] = Held{A[k].cos};
    Sa[k] = Held{A[k].sin, A[k].sign > 0};  // held as -sign*sin
  }
  // Products.
  std::array<Held, 18> P, Q;  // Q[6], Q[12]: times sin(pi/3)
  for (int k = 1; k < 18; ++k) {
    const int sr = c.re_sign[k - 1], si = c.im_sign[k - 1];
    const std::string& re = c.re[k - 1];
    const std::string& im = c.im[k - 1];
    P[k] = O.add(O.mul(Ca[k], re, sr), O.mul(Sa[k], im, si));
    if (k == 6 || k == 12) {
      const std::string& hre = k == 6 ? c.hre6 : c.hre12;
      const std::string& him = k == 6 ? c.him6 : c.him12;
      Q[k] = O.sub(O.mul(Ca[k], him, si), O.mul(Sa[k], hre, sr));
    } else {
      Q[k] = O.sub(O.mul(Ca[k], im, si), O.mul(Sa[k], re, sr));
    }
  }
  const Held E = O.sub(Held{x[0]}, O.mul(Ca[0], c.inv36));
  const Held H = O.mul(Ca[18], c.c18);
  // Second half. Class 0: the bins 4*k2 (k2 = 1..4: 4, 8, 12, 16); class 2:
  // the bins 18 + 4*k2 = 36 - 14, 36 - 10, 36 - 6, 36 - 2, conjugates.
  const std::array<Held, 9> W0 = nine_real(O, c, E, {Held{}, P[4], P[8], P[12], P[16]}, {Held{}, Q[4], Q[8], Q[12], Q[16]});
  const std::array<Held, 9> W2 = nine_real(O, c, H, {Held{}, P[14], P[10], P[6], P[2]},
                                           {Held{}, SignOps::neg(Q[14]), SignOps::neg(Q[10]), SignOps::neg(Q[6]),
                                            SignOps::neg(Q[2])});
  std::array<OddPair, 9> z;
  for (int k2 = 0; k2 < 9; ++k2) {
    const int k = (9 + 4 * k2) % n;
    z[k2] = k <= 17 ? OddPair{P[k], Q[k]} : OddPair{SignOps::neg(P[n - k]), Q[n - k]};
  }
  std::array<Held, 9> iU, iV;
  nine_pairs(O, c, z, iU, iV);
  std::vector<CVal> X(p);
  X[0] = L.add(x[0], Ca[0].v);
  for (int m2 = 0; m2 < 9; ++m2) {
    const Held Rs = O.add(W0[m2], W2[m2]), Rd = O.sub(W0[m2], W2[m2]);
    X[power_mod(2, 4 * m2, p)] = O.positive(Rs, iV[m2], +1);
    X[power_mod(2, 4 * m2 + 18, p)] = O.positive(Rs, iV[m2], -1);
    X[power_mod(2, 4 * m2 + 9, p)] = O.positive(Rd, iU[m2], -1);
    X[power_mod(2, 4 * m2 + 27, p)] = O.positive(Rd, iU[m2], +1);
  }
  return X;
}

// ---- RaderWinograd_37_R
// RaderWinograd_37_R: Rader's DFT of length 37 (g = 2, g^-1 = 19) on real
// input, in RealInputForm (X[0] to X[18]). The DFT of length 36 of the
// Rader sequence a[q] = x[2^q mod 37] is split GoodThomas 4 x 9 (input index
// q = 9*q1 + 4*j, output index k = 9*k1 + 4*k2, mod 36):
//   F1. a transform of length 4 on each coset (a[b], a[b+9], a[b+18],
//       a[b+27]) of the subgroup {1, 31, 36, 6}, b = 4j: U0[j] = s0 + s1,
//       U2[j] = s0 - s1, U1[j] = (d0, -d1) from the pair sums and
//       differences;
//   F2. three transforms of length 9 with the root exp(-2*pi*i*4/9), each
//       CooleyTukey 3 x 3: three-point steps over (y[c]; y[c+3], y[c+6]),
//       the twiddles by -160, +40, +40 and +80 degrees, three-point steps
//       over (T0[j]; T1[j], T2[j]); on the real U0 and U2 only the outputs
//       0, 1, 3, 4, 7 are formed;
//   products: t0 = x0 - K0*A[0], P18 = K18*A[18], and for k = 1 .. 17 the
//       two parts Pr_k, Pi_k of 2*A[k]*B[k]/36 by the magnitudes Kr<k> and
//       Ki<k> (A[k] or conj A[36-k], whichever bin is formed);
//   B1. the bins of four real-valued back transforms of length 9: R0, R1
//       (the real parts, from t0 +- P18 and the bins 4n +- (18 + 4n)) and
//       I0, I1 (the imaginary parts, from the odd bins 9 + 4n);
//   B2. each back transform: class 0 (bins 0, 3, 6) around its pivot,
//       class 1 (bins 1, 4, 7) by a three-point step, and the three pivot
//       outputs rotated by their angles, r by the stored products of
//       sqrt(3)/2 with the rotation's cosine and sine.
// Every sum is evaluated in the written association; a value written with a
// minus is held negative and its sign goes into the sums that use it. A few
// differences are taken the negative way round (held negative), so that the
// imaginary parts come out with the signs the kernels store: the real parts
// Pr_k of the odd bins, C[2] of I1 and r of the pivot j = 1 of I0; the last
// difference of each imaginary part gives it its stored sign. In
// single precision each value with a product is one DoubleProductRule step
// rounded once; Im F[0] of the class-1 step (and in I1 also Re F[0]) is a
// sum of two single values formed in double that enters its products
// unrounded; every other sum is single.

namespace {

constexpr int kP = 37;

std::string kr(int k) { return "Kr" + std::to_string(k); }
std::string ki(int k) { return "Ki" + std::to_string(k); }

// The bins whose pair stores the imaginary magnitude first.
bool im_first(int k) { return k == 1 || k == 10 || k == 13 || k == 15; }

// A rotation by an angle: cos = cos_sign*c, sin = sin_sign*s, and the
// stored products q*sin = sin_sign*qs, q*cos = cos_sign*qc.
struct Angle {
  int degrees;
  const char *c, *s, *qc, *qs;
  int cos_sign, sin_sign;
};
const Angle kAngles[] = {
    {-160, "c20", "s20", "qc20", "qs20", -1, -1}, {160, "c20", "s20", "qc20", "qs20", -1, +1},
    {40, "c40", "s40", "qc40", "qs40", +1, +1},   {-40, "c40", "s40", "qc40", "qs40", +1, -1},
    {80, "c80", "s80", "qc80", "qs80", +1, +1},   {-80, "c80", "s80", "qc80", "qs80", +1, -1},
    {240, "h", "q", "qh", "qq", -1, -1},
};
const Angle& angle(int degrees) {
  for (const Angle& a : kAngles)
    if (a.degrees == degrees) return a;
  throw std::runtime_error("RaderWinograd_37_R: no rotation by " + std::to_string(degrees));
}

// One back transform of length 9: its pivot j0 of class 0, whether class 1
// is centred on G[1] (else on G[7]), the pivot outputs m*_j with their
// angles, and whether Re F[0] is kept in double too.
struct BackForm {
  int j0;
  bool centre_g1;
  int pivot[3], degrees[3];
  bool wide_re0;
  // The C[j] and r_j (bit j) whose difference is taken the negative way
  // round.
  int negative_c = 0, negative_r = 0;
};

}  // namespace

const std::vector<std::string>& rader_winograd_37_r_constant_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"h", "q", "c20", "s20", "c40", "s40", "c80", "s80", "K0"};
    for (int k = 1; k <= 17; ++k) {
      n.push_back(im_first(k) ? ki(k) : kr(k));
      n.push_back(im_first(k) ? kr(k) : ki(k));
    }
    n.insert(n.end(), {"K18", "qc80", "qs80", "qs20", "qc20", "qh", "qq", "qc40", "qs40"});
    return n;
  }();
  return names;
}

double rader_winograd_37_r_constant(const std::string& name) {
  static const std::map<std::string, std::pair<long, long>> kCos = {
      {"c20", {1, 18}}, {"c40", {1, 9}}, {"c80", {2, 9}}};
  static const std::map<std::string, std::pair<long, long>> kSin = {
      {"s20", {1, 18}}, {"s40", {1, 9}}, {"s80", {2, 9}}};
  auto plain = [&](const std::string& n) {
    if (n == "h") return 0.5;
    if (n == "q") return sin2pi_f64(1, 6);
    if (kCos.count(n)) return cos2pi_f64(kCos.at(n).first, kCos.at(n).second);
    if (kSin.count(n)) return sin2pi_f64(kSin.at(n).first, kSin.at(n).second);
    if (n == "K0") return rader_real_spectrum(kP, 0, false);
    if (n == "K18") return rader_real_spectrum(kP, 18, false);
    if (n.size() > 2 && n[0] == 'K' && (n[1] == 'r' || n[1] == 'i'))
      return rader_real_spectrum(kP, std::stoi(n.substr(2)), n[1] == 'i');
    throw std::runtime_error("RaderWinograd_37_R has no constant " + n);
  };
  // The q-products: the stored q times the stored other factor.
  const double v = name.size() > 1 && name[0] == 'q' ? plain("q") * plain(name.substr(1)) : plain(name);
  return expect_positive_constant(kP, name, v);
}

RealSpectrum rader_winograd_37_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
  expect_real_module_inputs(K, kP, x, call.power, 1, rader_winograd_37_r_constant_names());

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  // The same sum with a difference taken the negative way round (held
  // negative): the nodes of the sum of the negated terms.
  auto msum = [&](std::vector<SumTerm> t) {
    for (SumTerm& x : t) x.v = negated(x.v);
    return negated(held_sum(K, t));
  };
  // A sum, taken the negative way round where `negative` (it must then be a
  // difference).
  auto oriented_sum = [&](const std::vector<SumTerm>& t, bool negative) {
    const HeldValue v = negative ? msum(t) : sum(t);
    if (negative && !v.neg) throw std::runtime_error("RaderWinograd_37_R: a sum of one sign taken the negative way");
    return v;
  };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.v.node, n);
    return v;
  };
  const RaderIndexMaps P = rader_index_maps(kP, 2, 19);
  auto a = [&](int q) { return x[P.order[q % 36]]; };

  // The three-point step on a centre c and a pair (e1, e2): V = c + S,
  // M = c - h*S, N = q*D with S = e1 + e2, D = e1 - e2.
  struct Step {
    HeldValue V, M, N;
  };
  auto three = [&](HeldValue c, HeldValue e1, HeldValue e2) {
    const HeldValue S = sum({term(e1), term(e2)}), D = sum({term(e1), term(e2, -1)});
    return Step{sum({term(c), term(S)}), sum({term(c), term("h", S, -1)}), sum({term("q", D)})};
  };
  // The same on complex values, part by part; M - i*N and M + i*N.
  struct ComplexStep {
    HeldComplex V, minus_i, plus_i;
  };
  auto complex_three = [&](HeldComplex c, HeldComplex e1, HeldComplex e2) {
    const Step r = three(c.re, e1.re, e2.re), i = three(c.im, e1.im, e2.im);
    return ComplexStep{{r.V, i.V},
                       {sum({term(r.M), term(i.N)}), sum({term(i.M), term(r.N, -1)})},
                       {sum({term(r.M), term(i.N, -1)}), sum({term(i.M), term(r.N)})}};
  };
  // z*exp(i*phi): (cos*z_r - sin*z_i, sin*z_r + cos*z_i).
  auto rotate = [&](HeldComplex z, int degrees) {
    const Angle& A = angle(degrees);
    return HeldComplex{sum({term(A.c, z.re, A.cos_sign), term(A.s, z.im, -A.sin_sign)}),
                       sum({term(A.s, z.re, A.sin_sign), term(A.c, z.im, A.cos_sign)})};
  };

  // F1. The transforms of length 4 over the cosets of {1, 31, 36, 6}.
  HeldValue U0[9], U2[9];
  HeldComplex U1[9];
  for (int j = 0; j < 9; ++j) {
    const int b = 4 * j;
    const HeldValue s0 = sum({term(a(b)), term(a(b + 18))}), d0 = sum({term(a(b)), term(a(b + 18), -1)});
    const HeldValue s1 = sum({term(a(b + 9)), term(a(b + 27))}), d1 = sum({term(a(b + 9)), term(a(b + 27), -1)});
    U0[j] = sum({term(s0), term(s1)});
    U2[j] = sum({term(s0), term(s1, -1)});
    U1[j] = {d0, negated(d1)};
  }

  // F2. The transforms of length 9, root exp(-2*pi*i*4/9): Y[k2] of the
  // column k1 is A[9*k1 + 4*k2 mod 36].
  std::vector<HeldComplex> A(36);
  std::vector<bool> formed(36, false);
  auto put = [&](int k1, int k2, HeldComplex z) {
    const int k = (9 * k1 + 4 * k2) % 36;
    A[k] = z;
    formed[k] = true;
  };
  for (int k1 : {0, 2}) {
    const HeldValue* y = k1 == 0 ? U0 : U2;
    Step f[3];
    for (int c = 0; c < 3; ++c) f[c] = three(y[c], y[c + 3], y[c + 6]);
    // Vc[1] = (M, -N); Vc[2] is its conjugate and is not formed.
    const HeldComplex T11 = rotate({f[1].M, negated(f[1].N)}, -160), T21 = rotate({f[2].M, negated(f[2].N)}, 40);
    const Step s0 = three(f[0].V, f[1].V, f[2].V);
    put(k1, 0, {s0.V, {}});
    put(k1, 3, {s0.M, negated(s0.N)});
    const ComplexStep s1 = complex_three({f[0].M, negated(f[0].N)}, T11, T21);
    put(k1, 1, s1.V);
    put(k1, 4, s1.minus_i);
    put(k1, 7, s1.plus_i);
  }
  {
    HeldComplex T[3][3];
    for (int c = 0; c < 3; ++c) {
      const ComplexStep f = complex_three(U1[c], U1[c + 3], U1[c + 6]);
      T[c][0] = f.V, T[c][1] = f.minus_i, T[c][2] = f.plus_i;
    }
    T[1][1] = rotate(T[1][1], -160);
    T[2][1] = rotate(T[2][1], 40);
    T[1][2] = rotate(T[1][2], 40);
    T[2][2] = rotate(T[2][2], 80);
    for (int j = 0; j < 3; ++j) {
      const ComplexStep s = complex_three(T[0][j], T[1][j], T[2][j]);
      put(1, j, s.V);
      put(1, j + 3, s.minus_i);
      put(1, j + 6, s.plus_i);
    }
  }
  for (int k = 0; k < 36; ++k) {
    if (!formed[k]) continue;
    name(A[k].re, "ReA" + std::to_string(k));
    if (!absent(A[k].im)) name(A[k].im, "ImA" + std::to_string(k));
  }

  // Products with the kernel spectrum.
  RealSpectrum X(19);
  X[0].re = sum({term(x[0]), term(A[0].re)});
  const HeldValue t0 = name(sum({term(x[0]), term("K0", A[0].re, -1)}), "t0");
  const HeldValue P18 = name(sum({term("K18", A[18].re)}), "P18");
  HeldValue Pr[18], Pi[18];
  for (int k = 1; k <= 17; ++k) {
    const HeldComplex Ak = formed[k] ? A[k] : conj(A[36 - k]);
    const int sr = rader_real_spectrum_sign(kP, k, false), si = rader_real_spectrum_sign(kP, k, true);
    Pr[k] = name(k % 2 ? msum({term(kr(k), Ak.re, sr), term(ki(k), Ak.im, -si)})
                       : sum({term(kr(k), Ak.re, sr), term(ki(k), Ak.im, -si)}),
                 "Pr" + std::to_string(k));
    Pi[k] = name(sum({term(ki(k), Ak.re, si), term(kr(k), Ak.im, sr)}), "Pi" + std::to_string(k));
  }

  // B1. The bins G[0] .. G[4] of the back transforms R0, R1, I0, I1.
  struct Bins {
    HeldValue G0;
    HeldComplex G[5];
  };
  const int kEven[5][2] = {{0, 0}, {4, 14}, {8, 10}, {12, 6}, {16, 2}};
  const int kOdd[5][2] = {{0, 0}, {13, 5}, {17, 1}, {3, 15}, {7, 11}};
  Bins R0, R1, I0, I1;
  R0.G0 = sum({term(t0), term(P18)});
  R1.G0 = sum({term(t0), term(P18, -1)});
  I0.G0 = Pi[9];
  I1.G0 = Pr[9];
  for (int n = 1; n <= 4; ++n) {
    const int k = kEven[n][0], kk = kEven[n][1];
    R0.G[n] = {sum({term(Pr[k]), term(Pr[kk])}), sum({term(Pi[k]), term(Pi[kk], -1)})};
    R1.G[n] = {sum({term(Pr[k]), term(Pr[kk], -1)}), sum({term(Pi[k]), term(Pi[kk])})};
    const int o = kOdd[n][0], oo = kOdd[n][1];
    I0.G[n] = {sum({term(Pi[o]), term(Pi[oo])}), sum({term(Pr[oo]), term(Pr[o], -1)})};
    I1.G[n] = n <= 2 ? HeldComplex{sum({term(Pr[o]), term(Pr[oo])}), sum({term(Pi[o]), term(Pi[oo], -1)})}
                     : HeldComplex{negated(sum({term(Pr[o]), term(Pr[oo])})), sum({term(Pi[oo]), term(Pi[o], -1)})};
  }

  // B2. y[m] = G[0] + sum over n = 1 .. 4 of Re(G[n]*exp(2*pi*i*4*n*m/9)),
  // each output held as its last operation a + sign_b*b.
  struct Last {
    HeldValue a, b;
    int sign_b;
  };
  auto back = [&](const Bins& B, const BackForm& form) {
    std::vector<Last> y(9);
    const HeldComplex& G3 = B.G[3];
    // Class 0, bins 0, 3, 6: C[j] = G[0] + Re(G[3]*exp(2*pi*i*j/3)).
    HeldValue e, r0;
    if (form.j0 == 0) {
      e = G3.re;
      r0 = sum({term("q", G3.im)});
    } else {
      e = sum({term("h", G3.re, -1), term("q", G3.im)});
      r0 = sum({term("qq", G3.re, -1), term("qh", G3.im, -1)});
    }
    HeldValue C[3];
    auto negative_c = [&](int j) { return (form.negative_c >> j & 1) != 0; };
    const int j1 = (form.j0 + 1) % 3, j2 = (form.j0 + 2) % 3;
    C[form.j0] = oriented_sum({term(B.G0), term(e)}, negative_c(form.j0));
    const HeldValue M0 = sum({term(B.G0), term("h", e, -1)});
    C[j1] = oriented_sum({term(M0), term(r0, -1)}, negative_c(j1));
    C[j2] = oriented_sum({term(M0), term(r0)}, negative_c(j2));
    // Class 1, bins 1, 4, 7 (G[7] = conj G[2]): F[0] = V, F[1] = M + i*N,
    // F[2] = M - i*N, Im F[0] (and where asked Re F[0]) kept in double.
    const HeldComplex G7 = conj(B.G[2]);
    const HeldComplex c = form.centre_g1 ? B.G[1] : G7, e1 = form.centre_g1 ? B.G[4] : B.G[1],
                      e2 = form.centre_g1 ? G7 : B.G[4];
    const HeldValue Sr = sum({term(e1.re), term(e2.re)}), Si = sum({term(e1.im), term(e2.im)});
    const HeldValue Dr = sum({term(e1.re), term(e2.re, -1)}), Di = sum({term(e1.im), term(e2.im, -1)});
    const Sg<Wide> F0i = rader_winograd_sum_in_step(K, {term(c.im), term(Si)});
    Sg<Wide> F0r_wide;
    HeldValue F0r;
    if (form.wide_re0) F0r_wide = rader_winograd_sum_in_step(K, {term(c.re), term(Sr)});
    else F0r = sum({term(c.re), term(Sr)});
    const HeldValue Mr = sum({term(c.re), term("h", Sr, -1)}), Mi = sum({term(c.im), term("h", Si, -1)});
    const HeldValue Nr = sum({term("q", Dr)}), Ni = sum({term("q", Di)});
    const HeldComplex F[3] = {{},
                              {sum({term(Mr), term(Ni, -1)}), sum({term(Mi), term(Nr)})},
                              {sum({term(Mr), term(Ni)}), sum({term(Mi), term(Nr, -1)})}};
    // The pivot outputs m*_j and the outputs 3 and 6 places further.
    for (int j = 0; j < 3; ++j) {
      HeldValue p, r;
      if (form.degrees[j] == 0) {
        if (j != 0 || form.wide_re0) throw std::runtime_error("RaderWinograd_37_R: an unrotated pivot other than F[0]");
        p = F0r;
        r = rader_winograd_step(K, {step_term("q", F0i)});
      } else {
        const Angle& A = angle(form.degrees[j]);
        if (j == 0) {
          if (!form.wide_re0) throw std::runtime_error("RaderWinograd_37_R: a rotated F[0] is kept in double");
          p = rader_winograd_step(K, {step_term(A.c, F0r_wide, A.cos_sign), step_term(A.s, F0i, -A.sin_sign)});
          r = rader_winograd_step(K, {step_term(A.qs, F0r_wide, A.sin_sign), step_term(A.qc, F0i, A.cos_sign)});
        } else {
          p = sum({term(A.c, F[j].re, A.cos_sign), term(A.s, F[j].im, -A.sin_sign)});
          r = oriented_sum({term(A.qs, F[j].re, A.sin_sign), term(A.qc, F[j].im, A.cos_sign)},
                           (form.negative_r >> j & 1) != 0);
        }
      }
      const int m = form.pivot[j];
      y[m] = {C[j], p, +1};
      const HeldValue M = sum({term(C[j]), term("h", p, -1)});
      y[(m + 3) % 9] = {M, r, -1};
      y[(m + 6) % 9] = {M, r, +1};
    }
    return y;
  };
  const BackForm kR{0, true, {0, 4, 8}, {0, -80, -160}, false};
  const BackForm kI0{0, false, {0, 4, 8}, {0, 160, -40}, false, 0, 1 << 1};
  const BackForm kI1{2, false, {6, 1, 2}, {240, 40, 80}, true, 1 << 2, 0};
  const std::vector<Last> yR[2] = {back(R0, kR), back(R1, kR)};
  const std::vector<Last> yI[2] = {back(I0, kI0), back(I1, kI1)};

  // An imaginary part a + sign_b*b held negative where `neg`: a difference
  // is taken the way round that gives that sign; a sum of two terms of one
  // sign has that sign.
  auto oriented = [&](const Last& l, bool neg, int k) {
    const int ea = l.a.neg ? -1 : 1, eb = l.sign_b * (l.b.neg ? -1 : 1);
    if (ea == eb) {
      if ((ea < 0) != neg) throw std::runtime_error("RaderWinograd_37_R: the sign of Im X[" + std::to_string(k) + "]");
      return sum({term(l.a), term(l.b, l.sign_b)});
    }
    const HeldValue &Pv = ea > 0 ? l.a : l.b, &Nv = ea > 0 ? l.b : l.a;
    HeldValue r;
    r.v.node = neg ? K.value("v0 - v1", {{"v0", Nv.v.node}, {"v1", Pv.v.node}})
                 : K.value("v0 - v1", {{"v0", Pv.v.node}, {"v1", Nv.v.node}});
    r.neg = neg;
    return r;
  };
  const std::set<int> kNegated = {3, 5, 6, 7, 11, 13, 14, 17};
  // The outputs: for m = -log_2(k) mod 36, m1 = m mod 4 and m2 = 7*m mod 9,
  // Re X[k] = y[m2] of R(m1 mod 2) and Im X[k] = y[m2] of I(m1 mod 2),
  // negated for m1 = 2, 3.
  for (int m = 0; m < 36; ++m) {
    const int k = P.out[m];
    if (k > 18) continue;
    const int m1 = m % 4, m2 = 7 * m % 9;
    const Last& re = yR[m1 % 2][m2];
    X[k].re = sum({term(re.a), term(re.b, re.sign_b)});
    const bool flip = m1 >= 2, neg = kNegated.count(k) > 0;
    const HeldValue y = oriented(yI[m1 % 2][m2], neg != flip, k);
    X[k].im = flip ? negated(y) : y;
  }
  return X;
}

}  // namespace qfxgen
