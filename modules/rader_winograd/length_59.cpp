// RaderWinograd_59: the complex module in RealCoefficientForm on Rcf
// values, which the double-precision complex kernels of length 59 run, and
// the real-input form RaderWinograd_59_R with its table, which the real
// forward and Hartley kernels of length 59 run.
#include "modules/rader_winograd/modules.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "algebra/network.h"
#include "gen/constants.h"
#include "schemes/butterflies.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// ---- RaderWinograd_59
// RaderWinograd_59: Rader's DFT of length 59 (g = 2, a[q] = x[2^q mod 59]) in
// RealCoefficientForm (double precision). The cyclic convolution of length 58
// runs through the DFT of length 58, GoodThomas 29 x 2:
//   1. The rows of the squares u[j] = x[4^j mod 59] and of the non-squares
//      v[j] = x[59 - (4^j mod 59)] (the positions j, 29 - j of a row hold
//      x[n], x[1/n]) through RaderWinograd_29 with the root w29^2 up to its
//      output pairs: D and P(f) - i*Q(f) = sum over j of y[j]*w29^(2jf).
//   2. The 2-point stage: A0 = Du + Dv, A[29] = Du - Dv, C_2f = Pu + Pv,
//      S_2f = Qu + Qv, C_(29-2f) = Pu - Pv, S_(29-2f) = -(Qu - Qv).
//   3. The bin products with B/58: t0 = x[0] - A0/58, r0 = A[29]*Im B[29]/58,
//      and for k = 1..28 2U_k, 2V_k = 2(C_k Re B + S_k Im B)/58,
//      2(C_k Im B - S_k Re B)/58 (stored magnitudes, signs by the choice of
//      addition or subtraction).
//   4. RaderWinograd_29_HalfSpectrum on the even bins (a0 = t0, c_j = U_2j,
//      d_j = V_2j) and on the odd bins (a0 = r0, c_j = V_(29-2j),
//      d_j = U_(29-2j)): out(m) = a0 + 2*sum over j = 1..14 of
//      (c_j*cos(2pi*jm/29) - d_j*sin(2pi*jm/29)), the cosine part P and the
//      sine part R of the output pair of the square n = 29^m mod 59.
//   5. X[0] = x[0] + A0; X[n], X[59 - n] = P +- i*R.
// The half-spectrum module: bins j = 2^s (s = 0..13) of the doubled parts
// C(s), D(s); out(0) = a0 + Sc, a0' = a0 - Sc/28 (Sc the sum of the C(s));
// out(2^-t) a cyclic correlation of length 28 with exp(2pi*i*2^u/29) through
// the DFT of length 28 split 4 x 7 (s = 21*alpha + 8r): the even bins from
// DirectSymmetric_7 on C(8r) +- C(8r - 7), the bins 1 mod 4 from the
// rotations of z_r = D(8r) + i*D(8r - 7) by w7^(2r) and DirectSymmetric_7 on
// their two parts; the products with the spectrum over 28 (bin pairs
// doubled); the 4-point steps over the bins of one residue mod 7 (a0' joined
// in the residue 0) and four inverse DirectSymmetric_7, one per residue
// mod 4, giving out(2^-t) at t = 21*alpha + 8r.
// The direction enters only through the signs of B.

namespace {

// DirectSymmetric_7 with the root w7 on seven real-coefficient values:
// X(0) = dc, X(mu), X(7 - mu) = cs[mu] -+ i*ss[mu] (mu = 1..3), each sum from
// left to right (the cosine sums from x[0]).
struct Seven {
  SV dc;
  std::array<SV, 4> cs, ss;
};
Seven seven_point(Rcf& R, const std::array<SV, 7>& x) {
  std::array<SV, 4> p, q;
  for (int r = 1; r <= 3; ++r) {
    p[r] = R.add(x[r], x[7 - r]);
    q[r] = R.sub(x[r], x[7 - r]);
  }
  Seven s;
  s.dc = R.add(R.add(R.add(x[0], p[1]), p[2]), p[3]);
  for (int mu = 1; mu <= 3; ++mu) {
    SV c = x[0], t;
    for (int r = 1; r <= 3; ++r) {
      const TrigRef cr = R.cos_ref(r * mu, 7), sr = R.sin_ref(r * mu, 7);
      c = R.add(c, R.mul(p[r], cr.entry, cr.sign));
      const SV st = R.mul(q[r], sr.entry, sr.sign);
      t = r == 1 ? st : R.add(t, st);
    }
    s.cs[mu] = c;
    s.ss[mu] = t;
  }
  return s;
}

// The inverse form on a Hermitian sequence: y0 real and the parts re[l],
// im[l] (l = 1..3) of its bins 1..3, out(rho) = y0 + sum over l of
// (re[l]*cos(2pi*l*rho/7) - im[l]*sin(2pi*l*rho/7)), rho = 0..6.
std::array<SV, 7> seven_point_inverse(Rcf& R, SV y0, const std::array<SV, 4>& re, const std::array<SV, 4>& im) {
  std::array<SV, 7> out;
  out[0] = R.add(R.add(R.add(y0, re[1]), re[2]), re[3]);
  for (int rho = 1; rho <= 3; ++rho) {
    SV c = y0, t;
    for (int l = 1; l <= 3; ++l) {
      const TrigRef cr = R.cos_ref(l * rho, 7), sr = R.sin_ref(l * rho, 7);
      c = R.add(c, R.mul(re[l], cr.entry, cr.sign));
      const SV st = R.mul(im[l], sr.entry, sr.sign);
      t = l == 1 ? st : R.add(t, st);
    }
    out[rho] = R.sub(c, t);
    out[7 - rho] = R.add(c, t);
  }
  return out;
}

// RaderWinograd_29_HalfSpectrum: a0 and the doubled parts c[j], d[j]
// (j = 1..14) of the bins y(j) = c_j + i*d_j, y(29 - j) = c_j - i*d_j; returns
// out(m) = a0 + sum over j = 1..28 of y(j)*exp(2pi*i*j*m/29), m = 0..28.
std::array<SV, 29> half_spectrum_29(Rcf& R, SV a0, const std::array<SV, 15>& c, const std::array<SV, 15>& d,
                                    const Winograd59Consts& k) {
  // C(s), D(s) of the bin 2^s, extended by C(s + 14) = C(s), D(s + 14) = -D(s).
  std::array<SV, 28> C, D;
  for (int s = 0; s < 14; ++s) {
    const int j = static_cast<int>(power_mod(2, s, 29));
    const bool low = j <= 14;
    C[s] = c[low ? j : 29 - j];
    D[s] = low ? d[j] : R.neg(d[29 - j]);
    C[s + 14] = C[s];
    D[s + 14] = R.neg(D[s]);
  }
  auto at = [](int s) { return reduce(s, 28); };
  // The even bins: DirectSymmetric_7 over r on C(8r) + C(8r - 7) (bins 0 mod 4)
  // and on C(8r) - C(8r - 7) (bins 2 mod 4).
  std::array<SV, 7> es, ed;
  for (int r = 0; r < 7; ++r) {
    es[r] = R.add(C[at(8 * r)], C[at(8 * r - 7)]);
    ed[r] = R.sub(C[at(8 * r)], C[at(8 * r - 7)]);
  }
  const Seven gs = seven_point(R, es), gd = seven_point(R, ed);
  const SV Sc = gs.dc;
  std::array<SV, 29> out;
  out[0] = R.add(a0, Sc);
  const SV a0p = R.sub(a0, R.mul(Sc, k.inv28));
  // G(nu) = sum over r of e_r*w7^(r*nu) as (real part, imaginary part).
  auto G = [&](const Seven& g, int nu) {
    nu %= 7;
    if (nu == 0) return Pair{g.dc, SV{}};
    if (nu <= 3) return Pair{g.cs[nu], R.neg(g.ss[nu])};
    return Pair{g.cs[7 - nu], g.ss[7 - nu]};
  };
  // The bins 1 mod 4: z'_r = (D(8r) + i*D(8r - 7))*w7^(2r), DirectSymmetric_7
  // on the real and on the imaginary parts; F(2 + mu) from their sums.
  std::array<SV, 7> zr, zi;
  for (int r = 0; r < 7; ++r) {
    const Pair z = R.rotate(Pair{D[at(8 * r)], D[at(8 * r - 7)]}, 2 * r, 7);
    zr[r] = z.a;
    zi[r] = z.b;
  }
  const Seven fr = seven_point(R, zr), fi = seven_point(R, zi);
  std::array<Pair, 7> F;  // F[nu] = sum over r of z_r*w7^(r*nu)
  F[2] = Pair{fr.dc, fi.dc};
  for (int mu = 1; mu <= 3; ++mu) {
    F[(2 + mu) % 7] = Pair{R.add(fr.cs[mu], fi.ss[mu]), R.sub(fi.cs[mu], fr.ss[mu])};
    F[(2 - mu + 7) % 7] = Pair{R.sub(fr.cs[mu], fi.ss[mu]), R.add(fi.cs[mu], fr.ss[mu])};
  }
  // The DFT of length 28 at one member of each bin pair (k, 28 - k): the even
  // k = 2..12 and the odd k = 1 mod 4.
  std::array<Pair, 28> Y;
  std::array<bool, 28> held{};
  auto product = [&](int kk, const Pair& yh) {
    const TrigRef& mr = k.mre[kk];
    const TrigRef& mi = k.mim[kk];
    Y[kk] = Pair{R.sub(R.mul(yh.a, mr.entry, mr.sign), R.mul(yh.b, mi.entry, mi.sign)),
                 R.add(R.mul(yh.a, mi.entry, mi.sign), R.mul(yh.b, mr.entry, mr.sign))};
    held[kk] = true;
  };
  for (int kk = 1; kk < 28; ++kk) {
    const int nu = (2 * (kk % 7)) % 7;
    if (kk % 4 == 1) {
      const Pair f = F[nu];
      product(kk, Pair{R.neg(f.b), f.a});  // i*F(2*lambda)
    } else if (kk % 2 == 0 && kk < 14) {
      product(kk, G(kk % 4 == 0 ? gs : gd, nu));
    }
  }
  const SV y14 = R.mul(gd.dc, k.m14.entry, k.m14.sign);
  // Y(k) of every bin, the partner of a held bin its conjugate.
  auto bin = [&](int kk) {
    if (held[kk]) return Y[kk];
    if (!held[28 - kk]) throw std::runtime_error("59: no value of the bin " + std::to_string(kk));
    return R.conj(Y[28 - kk]);
  };
  // The 4-point steps over the bins k = lambda mod 7, then the inverse
  // DirectSymmetric_7 of each residue alpha mod 4.
  std::array<std::array<SV, 4>, 4> re, im;  // [alpha][lambda]
  for (int lambda = 1; lambda <= 3; ++lambda) {
    Pair y[4];
    for (int kk = 0; kk < 28; ++kk)
      if (kk % 7 == lambda) y[kk % 4] = bin(kk);
    RcfPairs pairs{R};
    const std::array<Pair, 4> t = butterflies_4(pairs, std::array<Pair, 4>{y[0], y[1], y[2], y[3]}, 1);
    for (int alpha = 0; alpha < 4; ++alpha) {
      re[alpha][lambda] = t[alpha].a;
      im[alpha][lambda] = t[alpha].b;
    }
  }
  // The residue 0: bins 7 and 21 (one held) and 14, with a0'.
  const Pair y21 = bin(21);
  const SV e = R.add(a0p, y14), f = R.sub(a0p, y14);
  const SV dc[4] = {R.add(e, y21.a), R.add(f, y21.b), R.sub(e, y21.a), R.sub(f, y21.b)};
  for (int alpha = 0; alpha < 4; ++alpha) {
    const std::array<SV, 7> o = seven_point_inverse(R, dc[alpha], re[alpha], im[alpha]);
    for (int r = 0; r < 7; ++r) {
      const int t = (21 * alpha + 8 * r) % 28;
      out[power_mod(15, t, 29)] = o[(2 * r) % 7];
    }
  }
  return out;
}

}  // namespace

void rader_winograd_59(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd59Consts& c) {
  if (x.size() != 59) throw std::runtime_error("RaderWinograd_59 needs 59 inputs");
  ComplexLayout& L = R.layout();
  // The forward modules on the squares and on the non-squares.
  RaderPairs f[2];
  for (int h = 0; h < 2; ++h) {
    std::vector<CVal> row(29);
    for (int j = 0; j < 29; ++j) {
      const int n = static_cast<int>(power_mod(4, j, 59));
      row[j] = CVal{-1, -1, x[h == 0 ? n : 59 - n].v.id};
    }
    f[h] = rader_winograd_29_pairs(L, row, c.forward, 2, Direction::Forward);
  }
  auto sv = [](const SignedCVal& s) { return SV{{s.v.pair}, s.neg}; };
  // The 2-point stage; F(f) = P(f) - i*Q(f) with P = re, Q = -im.
  const SV Du = SV{{f[0].y0.pair}, false}, Dv = SV{{f[1].y0.pair}, false};
  const SV A0 = R.add(Du, Dv), A29 = R.sub(Du, Dv);
  std::array<SV, 29> C, S;
  for (int k1 = 1; k1 <= 14; ++k1) {
    const SV Pu = sv(f[0].re[k1]), Pv = sv(f[1].re[k1]);
    const SV Qu = R.neg(sv(f[0].im[k1])), Qv = R.neg(sv(f[1].im[k1]));
    C[2 * k1] = R.add(Pu, Pv);
    S[2 * k1] = R.add(Qu, Qv);
    C[29 - 2 * k1] = R.sub(Pu, Pv);
    S[29 - 2 * k1] = R.neg(R.sub(Qu, Qv));
  }
  // The bin products, the factor 2 of the half spectra in the multipliers.
  const SV t0 = R.sub(x[0], R.mul(A0, c.inv58));
  const SV r0 = R.mul(A29, c.b29.entry, c.b29.sign);
  // U_k = C_k Re B + S_k Im B and V_k = C_k Im B - S_k Re B, the latter formed
  // negated.
  std::array<SV, 29> U, V;
  for (int k = 1; k <= 28; ++k) {
    const Pair uv = rader_bin_product(R, C[k], S[k], c.re[k - 1], c.im[k - 1]);
    U[k] = uv.a;
    V[k] = R.neg(uv.b);
  }
  std::array<SV, 15> ce, de, co, dod;
  for (int j = 1; j <= 14; ++j) {
    ce[j] = U[2 * j];
    de[j] = V[2 * j];
    co[j] = V[29 - 2 * j];
    dod[j] = U[29 - 2 * j];
  }
  const std::array<SV, 29> P = half_spectrum_29(R, t0, ce, de, c);
  const std::array<SV, 29> Rr = half_spectrum_29(R, r0, co, dod, c);
  out.real(0, R.add(x[0], A0));
  for (int m = 0; m < 29; ++m) out.pair(static_cast<int>(power_mod(29, m, 59)), Pair{P[m], Rr[m]});
}

// ---- RaderWinograd_59_R
// RaderWinograd_59_R: Rader's DFT of length 59 (g = 2, g^-1 = 30) on real
// input, in RealInputForm (X[0] to X[29]). The convolution of length 58 runs
// through the Good-Thomas map 58 = 2 x 29 of the Rader exponent
// (q = 29*q1 + 2*j, n = 2^q = (-1)^q1 * 4^j):
//   1. u0[j] = x[4^j mod 59] (the squares), u1[j] = x[59 - 4^j mod 59]
//      (the non-squares), j = 0 .. 28;
//   2. a forward transform of length 29 with the root w29^2 on each: four
//      input-side 7-point pieces in the DirectSymmetric form on the
//      positions 2^(7c + 4n) mod 29, a 4-point stage of additions giving the
//      spectrum V of length 28 of the Rader sequence, the bin-0 value
//      u[0] - V[0]/28, the bin-14 product V[14]*sqrt(29)/28 and 13 complex
//      products with the rotated kernel spectrum over 28, and four
//      output-side 7-point pieces (E1, E2 the real parts, O1, O2 the
//      imaginary parts, O2 after three rotations by 2*pi*j/7);
//   3. the 2-point stage A[2k] = U0[k] + U1[k], A[29 - 2k] =
//      conj(U0[k] - U1[k]), A[0] and A[29] from U0[0] and U1[0];
//   4. X[0] = A[0] + x[0];
//   5. the products with the kernel spectrum over 58: Q[k] = A[k]*2B[k]/58
//      (k = 1 .. 28), z0 = x[0] - A[0]/58 and zI = -(A[29]*sqrt(59)/58);
//   6. two backward transforms of length 29 (the core of RaderWinograd_29_H
//      on an undoubled half spectrum): a pair stage, input-side pieces P, M
//      on the s_j and D1, D2 on the d_j, the rotations of D2 and a 2-point
//      stage, the products with the kernel spectrum B29 over 28, output-side
//      pieces C1, C2 (cosine sums) and N1, N2 (sine sums), y[m] = C[m] -
//      S[m], y[29 - m] = C[m] + S[m]; yR from z0 and Q[2j], yI from zI and
//      (Im Q[29 - 2j], Re Q[29 - 2j]), the latter with eight sums taken in
//      another order;
//   7. X[29^m mod 59] = yR[m] + i*yI[m], a bin above 29 stored as the
//      conjugate of its mirror.
// Every sum of three or four terms is taken from the left as written; a
// value written with a leading minus is held negated and its sign goes into
// the sums that use it. In single precision each formula with a product is
// one DoubleProductRule step rounded once; in each backward transform the
// zero-frequency sums of the pieces M, D1 and D2 are formed in double and
// enter their products unrounded (the bin-7 step of both D sums has two
// results); every other sum is single.

const char* const kRaderWinograd59ReSigns = "-++--+++-+-----++++-++--++-+";
const char* const kRaderWinograd59ImSigns = "---+++-+-+++++--+--+++--++-+";

std::string rader_winograd_59_r_entry(int n) {
  static const char* const kTrig[6] = {"c3", "c1", "c2", "s3", "s1", "s2"};
  if (n < 0 || n > 115) throw std::runtime_error("RaderWinograd_59_R has no table entry " + std::to_string(n));
  return n < 6 ? kTrig[n] : "T" + std::to_string(n);
}

int rader_winograd_59_r_pair_entry(int k, bool imag) {
  if (k < 1 || k > 28) throw std::runtime_error("RaderWinograd_59_R: no bin " + std::to_string(k));
  const bool swapped = k == 5 || k == 11 || k == 12 || k == 13 || k == 20;
  return 33 + 2 * k + (imag != swapped ? 1 : 0);
}

namespace {

constexpr int kP = 59, kQ = 29;

// The signs of Re B29'[k] and Im B29'[k], k = 1 .. 13, of the rotated
// spectrum of length 28 of the forward transforms, and the table entries of
// their magnitudes.
const char* const kRaderWinograd29Rotated2ReSigns = "++++-+++--+++";
const char* const kRaderWinograd29Rotated2ImSigns = "-++---+++-+--";

int rader_winograd_29_r2_pair_entry(int k, bool imag) {
  if (k < 1 || k > 13) throw std::runtime_error("RaderWinograd_59_R: no inner bin " + std::to_string(k));
  const bool swapped = k == 5 || k == 9;
  return 5 + 2 * k + (imag != swapped ? 1 : 0);
}

// A program of "name = formula" lines over local names: every name that is
// not a table constant takes the prefix of its transform.
class Program {
 public:
  Program(RealKernel& K, HeldFormulas& F, std::string prefix) : K_(K), F_(F), pre_(std::move(prefix)) {}
  std::string local(const std::string& text) const {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
      if (!(std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) {
        out += text[i++];
        continue;
      }
      size_t j = i;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
      const std::string word = text.substr(i, j - i);
      out += K_.has_constant(word) || std::isdigit(static_cast<unsigned char>(word[0])) ? word : pre_ + word;
      i = j;
    }
    return out;
  }
  void bind(const std::string& name, HeldValue v) { F_.bind(pre_ + name, v); }
  HeldValue operator()(const std::string& line) { return F_.define(local(line)); }
  HeldValue at(const std::string& name) const { return F_.at(pre_ + name); }

 private:
  RealKernel& K_;
  HeldFormulas& F_;
  std::string pre_;
};

std::string S(int i) { return std::to_string(i); }

// One line of a 7-point piece's sums with the names of the piece's values
// (d, r1..r3, i1..i3 and the sums ta, k1..k3, l1..l3) suffixed by the
// piece's name P: "k1 = d + c1*r1" becomes "k1P = dP + c1*r1P".
std::string with_piece_suffix(std::string s, const std::string& P) {
  for (const char* v : {"d", "r1", "r2", "r3", "i1", "i2", "i3", "ta", "k1", "k2", "k3", "l1", "l2", "l3"}) {
    const std::string w = v;
    for (size_t pos = s.find(w); pos != std::string::npos; pos = s.find(w, pos + 1)) {
      const size_t end = pos + w.size();
      if ((pos == 0 || !std::isalnum(static_cast<unsigned char>(s[pos - 1]))) &&
          (end >= s.size() || !std::isalnum(static_cast<unsigned char>(s[end])))) {
        s.insert(end, P);
        pos = end + P.size() - 1;
      }
    }
  }
  return s;
}
int sign_of(const char* signs, int k) { return signs[k - 1] == '+' ? +1 : -1; }
std::string signed_term(int sign, const std::string& t, bool first) {
  return first ? (sign < 0 ? "-" : "") + t : (sign < 0 ? " - " : " + ") + t;
}

// The forward transform of length 29 with the root w29^2 on u[0 .. 28]:
// Re U[0 .. 14], Im U[1 .. 14].
RealSpectrum forward29(RealKernel& K, HeldFormulas& F, const std::string& prefix, const std::vector<HeldValue>& u) {
  Program d(K, F, prefix);
  for (int j = 0; j < kQ; ++j) d.bind("u" + S(j), u[j]);
  // Step 1, the pieces 2^(7c + 4n) mod 29: the unpaired position, then the
  // pairs n = (1, 6), (5, 2), (4, 3).
  const int kPieces[4][7] = {{1, 16, 20, 23, 24, 25, 7},
                             {12, 18, 8, 15, 27, 10, 26},
                             {28, 13, 9, 6, 5, 4, 22},
                             {17, 11, 21, 14, 2, 19, 3}};
  // Step 2, the input-side 7-point pieces.
  for (int c = 0; c < 4; ++c) {
    const std::string C = S(c);
    const int* at = kPieces[c];
    for (int n = 1; n <= 3; ++n) {
      const std::string a = "u" + S(at[2 * n - 1]), b = "u" + S(at[2 * n]);
      d("p" + S(n) + "_" + C + " = " + a + " + " + b);
      d("q" + S(n) + "_" + C + " = " + a + " - " + b);
    }
    auto L = [&](const std::string& text) {
      std::string t = text;
      for (const char* v : {"p1", "p2", "p3", "q1", "q2", "q3"}) {
        for (size_t pos = t.find(v); pos != std::string::npos; pos = t.find(v, pos + 1)) {
          const size_t end = pos + 2;
          if ((pos == 0 || !std::isalnum(static_cast<unsigned char>(t[pos - 1]))) &&
              (end >= t.size() || !std::isalnum(static_cast<unsigned char>(t[end])))) {
            t.insert(end, "_" + C);
          }
        }
      }
      return t;
    };
    const std::string e = "u" + S(at[0]);
    d(L("sg_" + C + " = p1 + p2 + p3 + " + e));
    d(L("al1_" + C + " = c1*p1 - c2*p2 - c3*p3 + " + e));
    d(L("al2_" + C + " = " + e + " - c2*p1 - c3*p2 + c1*p3"));
    d(L("al3_" + C + " = " + e + " - c3*p1 + c1*p2 - c2*p3"));
    d(L("be1_" + C + " = s2*q2 - s1*q1 + s3*q3"));
    d(L("be2_" + C + " = s2*q1 + s3*q2 + s1*q3"));
    d(L("be3_" + C + " = s3*q1 + s1*q2 - s2*q3"));
  }
  // Step 3, the 4-point stage: pieces 0 and 2, and 1 and 3, first.
  d("t0 = sg_0 + sg_2");
  d("t2 = sg_0 - sg_2");
  d("t1 = sg_1 + sg_3");
  d("t3 = sg_1 - sg_3");
  d("ReV0 = t0 + t1");
  d("ReV14 = t0 - t1");
  d("ReV7 = t2");
  d("ImV7 = t3");
  // For k = 1, 2, 3 the bins (a+ + b+, g+ + h+), (a+ - b+, -(g+ - h+)),
  // (a- + h-, g- - b-) and (a- - h-, -(g- + b-)); for k = 3 the last two
  // imaginary parts with the other sign.
  const int kBins[4][4] = {{}, {8, 6, 1, 13}, {12, 2, 5, 9}, {4, 10, 3, 11}};
  for (int k = 1; k <= 3; ++k) {
    const std::string K_ = S(k);
    d("ap" + K_ + " = al" + K_ + "_0 + al" + K_ + "_2");
    d("am" + K_ + " = al" + K_ + "_0 - al" + K_ + "_2");
    d("bp" + K_ + " = al" + K_ + "_1 + al" + K_ + "_3");
    d("bm" + K_ + " = al" + K_ + "_1 - al" + K_ + "_3");
    d("gp" + K_ + " = be" + K_ + "_0 + be" + K_ + "_2");
    d("gm" + K_ + " = be" + K_ + "_0 - be" + K_ + "_2");
    d("hp" + K_ + " = be" + K_ + "_1 + be" + K_ + "_3");
    d("hm" + K_ + " = be" + K_ + "_1 - be" + K_ + "_3");
    const int* b = kBins[k];
    const bool last = k == 3;
    d("ReV" + S(b[0]) + " = ap" + K_ + " + bp" + K_);
    d("ImV" + S(b[0]) + " = gp" + K_ + " + hp" + K_);
    d("ReV" + S(b[1]) + " = ap" + K_ + " - bp" + K_);
    d("ImV" + S(b[1]) + " = -(gp" + K_ + " - hp" + K_ + ")");
    d("ReV" + S(b[2]) + " = am" + K_ + " + hm" + K_);
    d("ImV" + S(b[2]) + (last ? " = -(gm" : " = (gm") + K_ + " - bm" + K_ + ")");
    d("ReV" + S(b[3]) + " = am" + K_ + " - hm" + K_);
    d("ImV" + S(b[3]) + (last ? " = (gm" : " = -(gm") + K_ + " + bm" + K_ + ")");
  }
  // Step 4, DC, bin 14 and the products with 2*B29'[K]/28.
  d("ReU0 = u0 + ReV0");
  d("w0 = u0 - T6*ReV0");
  d("e14 = T33*ReV14");
  for (int k = 1; k <= 13; ++k) {
    const std::string cr = rader_winograd_59_r_entry(rader_winograd_29_r2_pair_entry(k, false)),
                      ci = rader_winograd_59_r_entry(rader_winograd_29_r2_pair_entry(k, true));
    const int sr = sign_of(kRaderWinograd29Rotated2ReSigns, k), si = sign_of(kRaderWinograd29Rotated2ImSigns, k);
    const std::string re = "ReV" + S(k), im = "ImV" + S(k);
    d("ReZ" + S(k) + " = " + signed_term(sr, cr + "*" + re, true) + signed_term(-si, ci + "*" + im, false));
    d("ImZ" + S(k) + " = " + signed_term(si, ci + "*" + re, true) + signed_term(sr, cr + "*" + im, false));
  }
  // Step 5, the output-side pieces.
  d("dE1 = w0 - e14");
  d("dE2 = w0 + e14");
  for (const char* line :
       {"r1E1 = ReZ4 + ReZ10", "r2E1 = ReZ6 + ReZ8", "r3E1 = ReZ2 + ReZ12", "i1E1 = ImZ4 - ImZ10",
        "i2E1 = ImZ8 - ImZ6", "i3E1 = ImZ12 - ImZ2", "r1E2 = ReZ4 - ReZ10", "r2E2 = ReZ8 - ReZ6",
        "r3E2 = ReZ12 - ReZ2", "i1E2 = ImZ4 + ImZ10", "i2E2 = ImZ6 + ImZ8", "i3E2 = ImZ2 + ImZ12",
        "dO1 = ImZ7", "r1O1 = ImZ1 + ImZ13", "r2O1 = ImZ3 + ImZ11", "r3O1 = ImZ5 + ImZ9", "i1O1 = ReZ13 - ReZ1",
        "i2O1 = ReZ11 - ReZ3", "i3O1 = ReZ9 - ReZ5", "dO2 = ReZ7", "g1 = ImZ1 - ImZ13", "h1 = ReZ1 + ReZ13",
        "g2 = ImZ3 - ImZ11", "h2 = ReZ3 + ReZ11", "g3 = ImZ9 - ImZ5", "h3 = ReZ5 + ReZ9",
        "r1O2 = s2*g1 - c2*h1", "i1O2 = c2*g1 + s2*h1", "r2O2 = s1*g2 - c1*h2", "i2O2 = c1*g2 + s1*h2",
        "r3O2 = s3*g3 + c3*h3", "i3O2 = c3*g3 - s3*h3"})
    d(line);
  auto piece = [&](const std::string& P, const std::vector<std::string>& sums) {
    for (const std::string& s : sums) d(with_piece_suffix(s, P));
  };
  const std::vector<std::string> kEven = {"ta = d + r1 + r2 + r3",
                                          "k1 = d + c1*r1 - c2*r2 - c3*r3",
                                          "k2 = d - c2*r1 - c3*r2 + c1*r3",
                                          "k3 = d - c3*r1 + c1*r2 - c2*r3",
                                          "l1 = s1*i1 + s2*i2 + s3*i3",
                                          "l2 = s2*i1 - s3*i2 - s1*i3",
                                          "l3 = s3*i1 - s1*i2 + s2*i3"};
  piece("E1", kEven);
  piece("E2", kEven);
  piece("O1", {"ta = d + r1 + r2 + r3", "k1 = d - c3*r1 - c2*r2 + c1*r3", "k2 = d + c1*r1 - c3*r2 - c2*r3",
               "k3 = d - c2*r1 + c1*r2 - c3*r3", "l1 = s2*i3 - s1*i1 - s3*i2", "l2 = s3*i1 + s2*i2 + s1*i3",
               "l3 = s2*i1 - s1*i2 + s3*i3"});
  piece("O2", {"ta = r1 - d + r2 - r3", "k1 = c3*r1 + d + c2*r2 + c1*r3", "k2 = c2*r3 - d + c1*r1 - c3*r2",
               "k3 = c3*r3 - d - c2*r1 + c1*r2", "l1 = s3*i1 + s2*i2 - s1*i3", "l2 = s1*i1 + s3*i2 + s2*i3",
               "l3 = s3*i3 - s2*i1 + s1*i2"});
  // Step 6, the outputs; the values named n... are formed negated.
  for (const char* line :
       {"ReU1 = taE1", "ReU5 = k1E1 + l1E1", "ReU6 = k1E1 - l1E1", "ReU4 = k2E1 + l2E1", "ReU7 = k2E1 - l2E1",
        "ReU9 = k3E1 + l3E1", "ReU13 = k3E1 - l3E1", "ReU12 = taE2", "ReU2 = k1E2 + l1E2", "ReU14 = k1E2 - l1E2",
        "ReU10 = k2E2 + l2E2", "ReU3 = k2E2 - l2E2", "ReU8 = k3E2 + l3E2", "ReU11 = k3E2 - l3E2",
        "ImU1 = taO1", "ImU7 = k1O1 + l2O1", "nImU4 = k1O1 - l2O1", "nImU5 = k3O1 + l3O1",
        "nImU6 = k3O1 - l3O1", "nImU9 = k2O1 + l1O1", "nImU13 = k2O1 - l1O1", "ImU2 = taO2",
        "nImU8 = l1O2 - k1O2", "nImU14 = k1O2 + l1O2", "ImU11 = k2O2 + l2O2", "ImU3 = k2O2 - l2O2",
        "nImU10 = k3O2 + l3O2", "nImU12 = k3O2 - l3O2"})
    d(line);
  RealSpectrum U(15);
  U[0].re = d.at("ReU0");
  for (int k = 1; k <= 14; ++k) {
    U[k].re = d.at("ReU" + S(k));
    const bool formed_negated = F.has(prefix + "nImU" + S(k));
    U[k].im = formed_negated ? negated(d.at("nImU" + S(k))) : d.at("ImU" + S(k));
  }
  return U;
}

// The backward transform of length 29 (root w29, no doubling) from z and
// s_j, d_j (j = 1 .. 14): y[0 .. 28]. `imag`: the transform of the
// imaginary parts, with its eight sums in the other order.
std::vector<HeldValue> backward29(RealKernel& K, HeldFormulas& F, const std::string& prefix, HeldValue z,
                                  const std::vector<HeldComplex>& sd, bool imag) {
  Program d(K, F, prefix);
  d.bind("z", z);
  for (int j = 1; j <= 14; ++j) {
    d.bind("s" + S(j) + "_", sd[j].re);
    d.bind("d" + S(j) + "_", sd[j].im);
  }
  // Step 1, the pair stage.
  const int kPairs[8][2] = {{}, {1, 12}, {4, 10}, {3, 7}, {13, 11}, {9, 8}, {6, 14}, {5, 2}};
  for (int i = 1; i <= 7; ++i) {
    const std::string a = "s" + S(kPairs[i][0]) + "_", b = "s" + S(kPairs[i][1]) + "_";
    d("P" + S(i) + " = " + a + " + " + b);
    d("M" + S(i) + " = " + a + " - " + b);
  }
  // Steps 2 and 3, the input-side pieces.
  for (const char* line :
       {"pP1 = P2 + P3", "pP2 = P5 + P4", "pP3 = P6 + P7", "qP1 = P2 - P3", "qP2 = P5 - P4", "qP3 = P7 - P6",
        "pM1 = M2 - M3", "pM2 = M4 + M5", "pM3 = M6 + M7", "qM1 = M2 + M3", "qM2 = M5 - M4", "qM3 = M7 - M6",
        "pD11 = d7_ - d4_", "pD12 = d9_ + d13_", "pD13 = d5_ + d6_", "qD11 = d4_ + d7_", "qD12 = d13_ - d9_",
        "qD13 = d6_ - d5_", "pD21 = d14_ - d8_", "pD22 = d3_ + d11_", "pD23 = d10_ + d12_", "qD21 = d8_ + d14_",
        "qD22 = d11_ - d3_", "qD23 = d12_ - d10_"})
    d(line);
  for (const char* X : {"P", "M"}) {
    const std::string x = X, e = std::string(X) + "1";
    auto p = [&](int n) { return "p" + x + S(n); };
    auto q = [&](int n) { return "q" + x + S(n); };
    if (x == "P") d("sgP = " + e + " + " + p(1) + " + " + p(2) + " + " + p(3));
    d("a1" + x + " = " + e + " - c2*" + p(1) + " - c3*" + p(2) + " + c1*" + p(3));
    d("a2" + x + " = " + e + " - c3*" + p(1) + " + c1*" + p(2) + " - c2*" + p(3));
    d("a3" + x + " = " + e + " + c1*" + p(1) + " - c2*" + p(2) + " - c3*" + p(3));
    d("b1" + x + " = s2*" + q(1) + " + s3*" + q(2) + " + s1*" + q(3));
    if (x == "M" && imag) d("b2M = -s3*" + q(1) + " - s1*" + q(2) + " + s2*" + q(3));
    else d("b2" + x + " = s2*" + q(3) + " - s3*" + q(1) + " - s1*" + q(2));
    d("b3" + x + " = s2*" + q(2) + " - s1*" + q(1) + " + s3*" + q(3));
  }
  d(imag ? "a1D1 = d1_ + c2*pD12 + c1*pD11 + c3*pD13" : "a1D1 = d1_ + c1*pD11 + c2*pD12 + c3*pD13");
  for (const char* line :
       {"a2D1 = d1_ - c3*pD11 - c1*pD12 + c2*pD13", "a3D1 = d1_ - c2*pD11 + c3*pD12 - c1*pD13",
        "b1D1 = s1*qD11 + s2*qD12 + s3*qD13", "b2D1 = s3*qD12 - s2*qD11 + s1*qD13",
        "b3D1 = s1*qD12 - s3*qD11 - s2*qD13", "a1D2 = d2_ + c1*pD21 - c2*pD22 + c3*pD23",
        "a2D2 = d2_ - c3*pD21 + c1*pD22 + c2*pD23", "a3D2 = d2_ - c2*pD21 - c3*pD22 - c1*pD23",
        "b1D2 = s1*qD21 + s2*qD22 + s3*qD23", "b2D2 = s1*qD22 - s3*qD21 - s2*qD23",
        "b3D2 = s3*qD22 - s2*qD21 + s1*qD23",
        // Step 4, the rotations of D2.
        "rho1 = s3*a1D2 - c3*b1D2", "rho1p = c3*a1D2 + s3*b1D2", "rho2 = s2*a2D2 + c2*b2D2",
        "rho2p = c2*a2D2 - s2*b2D2", "rho3 = s1*a3D2 + c1*b3D2", "rho3p = c1*a3D2 - s1*b3D2",
        // Step 5, the 2-point stage.
        "X1 = a1D1 + rho1", "X1p = a1D1 - rho1", "Y1 = b1D1 + rho1p", "Y1p = b1D1 - rho1p",
        "X2 = a2D1 + rho2", "X2p = a2D1 - rho2", "Y2 = b3D1 + rho2p", "Y2p = rho2p - b3D1",
        "X3 = a3D1 + rho3", "X3p = a3D1 - rho3", "Y3 = b2D1 + rho3p", "Y3p = rho3p - b2D1",
        // Step 6, the bins.
        "y0 = z + sgP", "w0 = z - T6*sgP", "e14 = T33*(M1 + pM1 + pM2 + pM3)"})
    d(line);
  // Bin 7: the zero-frequency sums of D1 and D2 formed in double, each
  // entering both products of the one step.
  {
    auto at = [&](const std::string& n) { return d.at(n); };
    const Sg<Wide> sD1 =
        rader_winograd_sum_in_step(K, {term(at("d1_")), term(at("pD11")), term(at("pD12"), -1), term(at("pD13"), -1)});
    const Sg<Wide> sD2 =
        rader_winograd_sum_in_step(K, {term(at("d2_")), term(at("pD21")), term(at("pD22")), term(at("pD23"), -1)});
    const HeldValue G7 = rader_winograd_step(K, {step_term("T19", sD1), step_term("T20", sD2)});
    const HeldValue H7 = rader_winograd_step(K, {step_term("T20", sD1), step_term("T19", sD2, -1)});
    K.label(G7.v.node, prefix + "G7");
    K.label(H7.v.node, prefix + "H7");
    d.bind("G7", G7);
    d.bind("H7", H7);
  }
  for (const char* line :
       {"G1 = T92*X2 + T93*Y2p", "H1 = T92*Y2p - T93*X2", "G2 = T95*a3M + T94*b3M", "H2 = T94*a3M - T95*b3M",
        "G3 = T96*Y3p - T97*X3", "H3 = T96*X3 + T97*Y3p", "G4 = T98*a1P + T99*b1P", "H4 = T98*b1P - T99*a1P",
        "G5 = T100*X1 + T101*Y1", "H5 = T100*Y1 - T101*X1", "G6 = T103*a2M + T102*b2M",
        "H6 = T102*a2M - T103*b2M", "G8 = T104*b2P - T105*a2P", "H8 = T104*a2P + T105*b2P",
        "G9 = T107*X1p + T106*Y1p", "H9 = T106*X1p - T107*Y1p", "G10 = T109*a1M - T108*b1M",
        "H10 = T108*a1M + T109*b1M", "G11 = T111*X3p + T110*Y3", "H11 = T110*X3p - T111*Y3",
        "G12 = T112*b3P - T113*a3P", "H12 = T112*a3P + T113*b3P", "G13 = T114*X2p + T115*Y2",
        "H13 = T115*X2p - T114*Y2",
        // Step 7, the output-side pieces.
        "dC1 = w0", "r1C1 = G4", "r2C1 = G8", "r3C1 = H12", "i1C1 = H4", "i2C1 = H8", "i3C1 = G12",
        "dC2 = e14", "r1C2 = H2", "r2C2 = H6", "r3C2 = H10", "i1C2 = G2", "i2C2 = G6", "i3C2 = G10",
        "dN1 = G7", "r1N1 = G3 + H11", "r2N1 = G1 - G13", "r3N1 = G5 + H9", "i1N1 = H13 - H1",
        "i2N1 = G11 + H3", "i3N1 = H5 + G9", "dN2 = H7", "r1N2 = G11 - H3", "r2N2 = H1 + H13",
        "r3N2 = G9 - H5", "i1N2 = H11 - G3", "i2N2 = G1 + G13", "i3N2 = G5 - H9"})
    d(line);
  auto piece = [&](const std::string& P, const std::vector<std::string>& sums) {
    for (const std::string& s : sums) d(with_piece_suffix(s, P));
  };
  piece("C1", {"ta = d + r1 + r2 + r3",
               imag ? "k1 = d + c1*r2 - c3*r1 - c2*r3" : "k1 = d - c3*r1 + c1*r2 - c2*r3",
               "k2 = d + c1*r1 - c2*r2 - c3*r3",
               imag ? "k3 = d + c1*r3 - c2*r1 - c3*r2" : "k3 = d - c2*r1 - c3*r2 + c1*r3",
               "l1 = s3*i1 + s1*i2 + s2*i3", "l2 = s1*i1 - s2*i2 + s3*i3", "l3 = s1*i3 - s2*i1 - s3*i2"});
  piece("C2", {"ta = r1 + r2 + r3 + d", "k1 = d - c2*r1 + c1*r2 - c3*r3", "k2 = d - c3*r1 - c2*r2 + c1*r3",
               "k3 = c1*r1 - c3*r2 - c2*r3 + d", "l1 = s2*i1 - s1*i2 - s3*i3", "l2 = s3*i1 + s2*i2 - s1*i3",
               "l3 = s1*i1 + s3*i2 + s2*i3"});
  piece("N1", {"ta = r1 - d + r2 + r3",
               imag ? "k1 = -d - c3*r1 + c1*r2 - c2*r3" : "k1 = c1*r2 - d - c3*r1 - c2*r3",
               imag ? "k2 = -d - c2*r1 - c3*r2 + c1*r3" : "k2 = c1*r3 - d - c2*r1 - c3*r2",
               "k3 = c1*r1 - d - c2*r2 - c3*r3", "l1 = s2*i1 - s1*i2 - s3*i3", "l2 = s2*i2 + s3*i1 - s1*i3",
               "l3 = s3*i2 + s1*i1 + s2*i3"});
  piece("N2", {"ta = d + r1 - r2 + r3",
               imag ? "k1 = d - c2*r3 - c3*r1 - c1*r2" : "k1 = d - c3*r1 - c1*r2 - c2*r3",
               imag ? "k2 = d + c3*r2 - c2*r1 + c1*r3" : "k2 = d - c2*r1 + c3*r2 + c1*r3",
               "k3 = d + c1*r1 + c2*r2 - c3*r3", "l1 = s1*i1 - s2*i2 - s3*i3", "l2 = s2*i3 - s3*i1 - s1*i2",
               "l3 = s2*i1 + s3*i2 + s1*i3"});
  // Step 8, the cosine sums C[m] and the sine sums (nS: formed negated).
  for (const char* line :
       {"C1 = taC1 + taC2", "C12 = taC1 - taC2", "f1 = k1C1 + l1C1", "f1p = k1C1 - l1C1", "f2 = k2C1 + l2C1",
        "f2p = k2C1 - l2C1", "f3 = k3C1 + l3C1", "f3p = k3C1 - l3C1", "v1 = k1C2 + l1C2", "v1p = k1C2 - l1C2",
        "v2 = k2C2 + l2C2", "v2p = k2C2 - l2C2", "v3 = k3C2 + l3C2", "v3p = k3C2 - l3C2", "C13 = f1 + v1",
        "C11 = f1 - v1", "C9 = f1p + v1p", "C8 = f1p - v1p", "C6 = f2 + v2", "C14 = f2 - v2", "C5 = f2p + v2p",
        "C2 = f2p - v2p", "C4 = f3 + v3", "C10 = f3 - v3", "C7 = f3p + v3p", "C3 = f3p - v3p", "S1 = taN1",
        "S12 = taN2", "nS13 = k1N1 + l3N1", "nS9 = k1N1 - l3N1", "S7 = k2N1 + l2N1", "nS4 = k2N1 - l2N1",
        "nS5 = k3N1 + l1N1", "nS6 = k3N1 - l1N1", "nS11 = k1N2 + l2N2", "S8 = k1N2 - l2N2",
        "S10 = k2N2 + l3N2", "nS3 = k2N2 - l3N2", "nS2 = k3N2 + l1N2", "nS14 = k3N2 - l1N2"})
    d(line);
  std::vector<HeldValue> y(kQ);
  y[0] = d.at("y0");
  for (int m = 1; m <= 14; ++m) {
    const bool neg = F.has(prefix + "nS" + S(m));
    const HeldValue C = d.at("C" + S(m)), Sm = neg ? negated(d.at("nS" + S(m))) : d.at("S" + S(m));
    y[m] = held_sum(K, {term(C), term(Sm, -1)});
    y[kQ - m] = held_sum(K, {term(C), term(Sm)});
    K.label(y[m].v.node, prefix + "y" + S(m));
    K.label(y[kQ - m].v.node, prefix + "y" + S(kQ - m));
  }
  return y;
}

// The module; `sine_sums`: the sine branch carries S[q] rather than -S[q].
RealSpectrum module59(RealKernel& K, const std::vector<HeldValue>& x, bool sine_sums) {
  if (x.size() != kP) throw std::runtime_error("RaderWinograd_59_R takes 59 values");
  for (int n = 0; n < 116; ++n)
    if (!K.has_constant(rader_winograd_59_r_entry(n)))
      throw std::runtime_error("RaderWinograd_59_R: the kernel lacks the constant " + rader_winograd_59_r_entry(n));
  HeldFormulas F(K, K.kernel().name + " (RaderWinograd_59_R): ");
  RaderCosetsR f;
  f.p = kP, f.square = 4, f.output = kQ;
  f.forward = [&F](RealKernel& K, const std::vector<HeldValue>& u, int coset) {
    return forward29(K, F, coset == 0 ? "f0_" : "f1_", u);
  };
  f.zero = "T34", f.half = "T91";
  f.entry = [](int k, bool imag) { return rader_winograd_59_r_entry(rader_winograd_59_r_pair_entry(k, imag)); };
  f.re_signs = kRaderWinograd59ReSigns, f.im_signs = kRaderWinograd59ImSigns;
  f.backward = [&F](RealKernel& K, HeldValue z, const std::vector<HeldComplex>& bins, bool odd) {
    return backward29(K, F, odd ? "bI_" : "bR_", z, bins, odd);
  };
  f.sine_sums = sine_sums;
  return rader_cosets_r(K, f, x);
}

}  // namespace

RealSpectrum rader_winograd_59_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
  if (call.power != 1) throw std::runtime_error("RaderWinograd_59_R: only the plain root is built");
  return module59(K, x, false);
}

RealSpectrum rader_winograd_59_r_sine_sums(RealKernel& K, const std::vector<HeldValue>& x) {
  return module59(K, x, true);
}

// ---- RaderWinograd_59_R: the table
// The table of RaderWinograd_59_R as the real forward and Hartley kernels
// of length 59 hold it.

std::vector<TableConstant> rader_winograd_59_r_constants() {
  // Entries 0 .. 33: the table of RaderWinograd_29_R with the root w29^2
  // under this table's names. Then the spectrum of length 58 and the plain
  // spectrum of length 28 (g = 2 modulo 29): 2*|Re B[k]|/L and 2*|Im B[k]|/L,
  // |B[k]|/L in the bins 0 and L/2.
  std::vector<TableConstant> t = rader_winograd_29_r_constants(2);
  for (std::size_t n = 0; n < t.size(); ++n) t[n].name = rader_winograd_59_r_entry(static_cast<int>(n));
  auto B29 = [](int k, bool imag) { return rader_real_spectrum(29, k, imag); };
  auto B59 = [](int k, bool imag) { return rader_real_spectrum(59, k, imag); };
  t.insert(t.end(), {
      {"T34", B59(0, false), "0.017241379310344827"},
      {"T35", B59(1, false), "0.014845190038075226", -1},
      {"T36", B59(1, true), "0.2644507481861329", -1},
      {"T37", B59(2, false), "0.26114224835741606"},
      {"T38", B59(2, true), "0.04426402609688465", 1},
      {"T39", B59(3, false), "0.25083970924567417"},
      {"T40", B59(3, true), "0.08505303139228909"},
      {"T41", B59(4, false), "0.015691052751184386", 1},
      {"T42", B59(4, true), "0.2644019076085337"},
      {"T43", B59(5, true), "0.26386145948235246"},
      {"T44", B59(5, false), "0.02305879622432487"},
      {"T45", B59(6, false), "0.06754835352935287"},
      {"T46", B59(6, true), "0.2561089569283855"},
      {"T47", B59(7, false), "0.25249265337152266"},
      {"T48", B59(7, true), "0.08001273571676054"},
      {"T49", B59(8, false), "0.238593595389464"},
      {"T50", B59(8, true), "0.11501162603233116", -1},
      {"T51", B59(9, false), "0.06383237638193809", -1},
      {"T52", B59(9, true), "0.2570603151186636"},
      {"T53", B59(10, false), "0.11074515450157817"},
      {"T54", B59(10, true), "0.240603592321257"},
      {"T55", B59(11, true), "0.15288063964143453"},
      {"T56", B59(11, false), "0.21629167322460172", -1},
      {"T57", B59(12, true), "0.08920241088977601"},
      {"T58", B59(12, false), "0.24939428176067635"},
      {"T59", B59(13, true), "0.2374982361930323"},
      {"T60", B59(13, false), "0.11725683642615767"},
      {"T61", B59(14, false), "0.13329431386769738"},
      {"T62", B59(14, true), "0.22888251085220956"},
      {"T63", B59(15, false), "0.2637823463954313", -1},
      {"T64", B59(15, true), "0.02394684976343933"},
      {"T65", B59(16, false), "0.23880474209212857"},
      {"T66", B59(16, true), "0.11457256668934326", -1},
      {"T67", B59(17, false), "0.21011756140704396", -1},
      {"T68", B59(17, true), "0.1612612423114406"},
      {"T69", B59(18, false), "0.23429573625085476", -1},
      {"T70", B59(18, true), "0.12353172004850395"},
      {"T71", B59(19, false), "0.2377423799688404"},
      {"T72", B59(19, true), "0.11676103224202658"},
      {"T73", B59(20, true), "0.21542011720118803"},
      {"T74", B59(20, false), "0.15410629769252931"},
      {"T75", B59(21, false), "0.12971483875829226", -1},
      {"T76", B59(21, true), "0.2309299428168255"},
      {"T77", B59(22, false), "0.20555395406945343"},
      {"T78", B59(22, true), "0.1670393661682332"},
      {"T79", B59(23, false), "0.0487750221655463"},
      {"T80", B59(23, true), "0.26033742546207705"},
      {"T81", B59(24, false), "0.26473942475012313"},
      {"T82", B59(24, true), "0.008222825940389141"},
      {"T83", B59(25, false), "0.23533256479944387"},
      {"T84", B59(25, true), "0.12154489634858227"},
      {"T85", B59(26, false), "0.2214129800967289"},
      {"T86", B59(26, true), "0.14536461098959946"},
      {"T87", B59(27, false), "0.25925932295435405"},
      {"T88", B59(27, true), "0.05421421718259892"},
      {"T89", B59(28, false), "0.2507047860557157", -1},
      {"T90", B59(28, true), "0.0854499159287465"},
      {"T91", B59(29, true), "0.13243354737704496"},
      {"T92", B29(1, true), "0.26708213584302604", -1},
      {"T93", B29(1, false), "0.2768145884649087"},
      {"T94", B29(2, false), "0.21129297752958615", -1},
      {"T95", B29(2, true), "0.32142566997698113"},
      {"T96", B29(3, false), "0.29302504444220384"},
      {"T97", B29(3, true), "0.2491897008367598"},
      {"T98", B29(4, false), "0.32905927019721765", -1},
      {"T99", B29(4, true), "0.19919633623825483"},
      {"T100", B29(5, true), "0.27532091814028564"},
      {"T101", B29(5, false), "0.26862162181749166"},
      {"T102", B29(6, false), "0.13741940099767344"},
      {"T103", B29(6, true), "0.3592702212860259", 1},
      {"T104", B29(8, true), "0.21267702351981235"},
      {"T105", B29(8, false), "0.320511571304723", -1},
      {"T106", B29(9, true), "0.38303879792644835"},
      {"T107", B29(9, false), "0.035220206650882144"},
      {"T108", B29(10, false), "0.3756991728710603", -1},
      {"T109", B29(10, true), "0.0825185747421179"},
      {"T110", B29(11, true), "0.28787780453569184"},
      {"T111", B29(11, false), "0.25511870438911255"},
      {"T112", B29(12, false), "0.08704827659303982", 1},
      {"T113", B29(12, true), "0.3746755679459911", -1},
      {"T114", B29(13, true), "0.3714454456857386", -1},
      {"T115", B29(13, false), "0.0999373031094614"},
  });
  return t;
}

}  // namespace qfxgen
