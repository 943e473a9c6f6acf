/*
 * Builds the 19-point DFT for any root w19^power with power coprime to 19, as a module on
 * four-lane values. Inputs 1 to 18, in the order of the powers of 2, pass through two nine-point
 * transforms and a two-point stage. The bins are then multiplied by the spectrum, and two
 * nine-point inverse transforms give the even and the odd places of the result. Spectrum constants
 * are magnitudes whose signs follow the root, while some fixed constants are stored negative and
 * go through the signed multiply.
 */
#include "rader_winograd_19_rotated.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"
#include "algebra/signed.h"

namespace qfxgen {

namespace {

// sin(pi/3) times cos or sin of 2*pi*n/d, nearest float to the exact value
// (MPFR through the spectrum helper is not needed: the product of two
// correctly rounded doubles rounded to float differs from the nearest float
// only in halfway cases, which the printed values would show).
float s_times(bool sine, long n, long d) {
  const double s = sin2pi_f64(1, 6);
  return static_cast<float>(s * (sine ? sin2pi_f64(n, d) : cos2pi_f64(n, d)));
}

}  // namespace

// Names in the map do not depend on r and are tried first. In c<k> and d<k> the second character
// is the bin: d4 is the magnitude of the imaginary part of bin 4, scaled by 2/18. An unknown name
// throws.
TableEntry w19_entry_f32(const std::string& name, int r, const std::string& printed) {
  // Angles are fractions of a turn: 2/9 is 80 degrees, 1/18 is 20 degrees. A leading minus in a
  // name means that the stored value is negated, and cos160 is negative as it stands.
  static const std::map<std::string, float (*)()> fixed = {
      {"half", [] { return 0.5f; }},
      {"s", [] { return sin2pi_f32(1, 6); }},
      {"cos80", [] { return cos2pi_f32(2, 9); }},
      {"-sin80", [] { return -sin2pi_f32(2, 9); }},
      {"sin80", [] { return sin2pi_f32(2, 9); }},
      {"cos160", [] { return cos2pi_f32(4, 9); }},
      {"-sin160", [] { return -sin2pi_f32(4, 9); }},
      {"sin160", [] { return sin2pi_f32(4, 9); }},
      {"inv18", [] { return recip_f32(18); }},
      {"-3/4", [] { return -0.75f; }},
      {"sqrt3/4", [] { return static_cast<float>(sin2pi_f64(1, 6) / 2); }},
      {"cos40", [] { return cos2pi_f32(1, 9); }},
      {"sin40", [] { return sin2pi_f32(1, 9); }},
      {"-cos80", [] { return -cos2pi_f32(2, 9); }},
      {"cos20", [] { return cos2pi_f32(1, 18); }},
      {"-s*sin20", [] { return -s_times(true, 1, 18); }},
      {"s*cos20", [] { return s_times(false, 1, 18); }},
      {"-s*sin40", [] { return -s_times(true, 1, 9); }},
      {"s*cos40", [] { return s_times(false, 1, 9); }},
      {"-s*sin80", [] { return -s_times(true, 2, 9); }},
      {"s*cos80", [] { return s_times(false, 2, 9); }},
      {"-s*cos80", [] { return -s_times(false, 2, 9); }}};
  float v;
  auto it = fixed.find(name);
  if (it != fixed.end()) v = it->second();
  else if (name == "sqrt19/18") v = std::fabs(rader_spectrum_root_f32(19, r, 9, true, 1, 18));
  else if (name.size() == 2 && (name[0] == 'c' || name[0] == 'd'))
    v = std::fabs(rader_spectrum_root_f32(19, r, name[1] - '0', name[0] == 'd', 2, 18));
  else throw std::runtime_error("no 19-point constant " + name);
  return lanes4(name, printed_f32(name + " of the 19-point module with the root w19^" + std::to_string(r), v, printed));
}

namespace {

template <class Base>
std::vector<OutPart<typename Base::V>> rader_winograd_19_body(Base& base, const std::vector<typename Base::V>& y,
                                                              int power) {
  using V = typename Base::V;
  using S = Sg<V>;
  // The unit j belongs to the length-18 transform and is kept apart from the i of the complex
  // data. Conjugation flips q alone, so bins can be mirrored as for real input even though the
  // values are complex.
  struct Pr {  // P + j*Q
    S p, q;
  };
  if (y.size() != 19) throw std::runtime_error("RaderWinograd_19 needs 19 inputs");
  power = ((power % 19) + 19) % 19;
  if (power == 0) throw std::runtime_error("RaderWinograd_19: the root power must be coprime to 19");
  SignedSums<Base> o(base);
  auto sign = [&](int k, bool imag) { return rader_spectrum_root_f64(19, power, k, imag, 1, 1) < 0 ? -1 : +1; };
  auto mul = [&](S a, const std::string& e) { return o.mul(a, e); };     // by a magnitude
  auto mulv = [&](S a, const std::string& e) { return o.mul_value(a, e); };  // by a signed value
  auto pneg = [&](Pr a) { return Pr{SignedSums<Base>::neg(a.p), SignedSums<Base>::neg(a.q)}; };
  auto conj = [&](Pr a) { return Pr{a.p, SignedSums<Base>::neg(a.q)}; };
  auto padd = [&](Pr a, Pr b) { return Pr{o.add(a.p, b.p), o.add(a.q, b.q)}; };
  auto psub = [&](Pr a, Pr b) { return Pr{o.sub(a.p, b.p), o.sub(a.q, b.q)}; };
  auto pmul = [&](Pr a, const std::string& e) { return Pr{mul(a.p, e), mul(a.q, e)}; };
  (void)pneg;

  std::array<S, 18> a;
  for (int q = 0; q < 18; ++q) a[q] = S{y[power_mod(2, q, 19)], false};

  // ---- forward transform of length 18: two nine-point transforms.
  std::array<std::array<Pr, 9>, 2> E;  // nine-point bins 0..8 as pairs (bin 0 with q = 0)
  for (int h = 0; h < 2; ++h) {
    std::array<S, 9> e;
    // The map q = 2t + 9h mod 18 uses the coprime factors 2 and 9, so no twiddles are needed
    // between the two stages. For h = 1, t = 5 it reads a[1].
    for (int t = 0; t < 9; ++t) e[t] = a[(2 * t + 9 * h) % 18];
    std::array<S, 3> T;
    std::array<Pr, 3> R;
    for (int v = 0; v < 3; ++v) {
      const S u = o.add(e[v + 3], e[v + 6]);
      T[v] = o.add(e[v], u);
      // The plus sign on q selects the three-point bin that leads to nine-point bins 2, 5 and 8.
      R[v] = Pr{o.sub(e[v], mul(u, "half")), mul(o.sub(e[v + 3], e[v + 6]), "s")};
    }
    // R[1] and R[2] are turned by -80 and -160 degrees, the twiddles of bin 2. The sine is stored
    // negative for the q part, so both parts are formed by additions.
    R[1] = Pr{o.add(mulv(R[1].p, "cos80"), mulv(R[1].q, "sin80")), o.add(mulv(R[1].q, "cos80"), mulv(R[1].p, "-sin80"))};
    R[2] = Pr{o.add(mulv(R[2].p, "cos160"), mulv(R[2].q, "sin160")),
              o.add(mulv(R[2].q, "cos160"), mulv(R[2].p, "-sin160"))};
    const S tt = o.add(T[1], T[2]);
    const S u = o.sub(T[0], mul(tt, "half")), w = mul(o.sub(T[1], T[2]), "s");
    E[h][0] = Pr{o.add(T[0], tt), S{}};
    E[h][3] = Pr{u, SignedSums<Base>::neg(w)};
    const Pr rt = padd(R[1], R[2]);
    E[h][2] = padd(R[0], rt);
    const Pr M = psub(R[0], pmul(rt, "half")), D = pmul(psub(R[1], R[2]), "s");
    E[h][5] = Pr{o.add(M.p, D.q), o.sub(M.q, D.p)};  // M - j*D
    E[h][8] = Pr{o.sub(M.p, D.q), o.add(M.q, D.p)};  // M + j*D
    // Bins 1 and 4 are the mirrors of 8 and 5, so they cost only a change of sign.
    E[h][1] = conj(E[h][8]);
    E[h][4] = conj(E[h][5]);
  }
  // The 2-point stage across h.
  const S A0 = o.add(E[0][0].p, E[1][0].p), A9 = o.sub(E[0][0].p, E[1][0].p);
  std::array<S, 9> C, Sn;
  for (int j = 1; j <= 4; ++j) {
    const bool odd = j % 2 == 1;
    // bin j = E0 + (-1)^j E1 = (C_j, -S_j); bin j + 9 = E0 - (-1)^j E1 =
    // (C_(9-j), S_(9-j)).
    const Pr plus = odd ? psub(E[0][j], E[1][j]) : padd(E[0][j], E[1][j]);
    const Pr minus = odd ? padd(E[0][j], E[1][j]) : psub(E[0][j], E[1][j]);
    C[j] = plus.p;
    Sn[j] = SignedSums<Base>::neg(plus.q);
    // Bin j + 9 is the mirror of bin 9 - j, which is why q is stored here without the negation
    // used for bin j: j = 1 gives bin 10, the conjugate of bin 8.
    C[9 - j] = minus.p;
    Sn[9 - j] = minus.q;
  }

  // ---- products.
  std::array<S, 9> U, Vv;
  for (int k = 1; k <= 8; ++k) {
    const std::string c = "c" + std::to_string(k), d = "d" + std::to_string(k);
    U[k] = o.add(o.mul(C[k], c, sign(k, false)), o.mul(Sn[k], d, sign(k, true)));
    Vv[k] = o.sub(o.mul(C[k], d, sign(k, true)), o.mul(Sn[k], c, sign(k, false)));
  }
  const S y0{y[0], false};
  const S Y0 = o.add(y0, A0);
  // Bin 0 of the spectrum is -1 for each allowed root, hence the fixed minus.
  const S Z = o.sub(y0, mul(A0, "inv18"));
  // This bin is purely imaginary because 19 = 3 mod 4. Its factor i is left out here and enters
  // through add_i when ye and yo are formed.
  const S W = o.mul(A9, "sqrt19/18", sign(9, true));  // B[9]/(18i) = Im B[9]/18

  // ---- inverse transform: the couples (k even, k' = 9 - k), kappa = k/2.
  std::array<Pr, 5> Xe, Xo;
  // The couples are (2, 7), (4, 5), (6, 3) and (8, 1), so bins 1 to 8 are each used once. Adding
  // or subtracting the partner separates the even places of the result from the odd ones.
  for (int k = 2; k <= 8; k += 2) {
    const int kp = 9 - k, ka = k / 2;
    Xe[ka] = Pr{o.add_i(U[k], Vv[kp], +1), o.add_i(Vv[k], U[kp], +1)};
    Xo[ka] = Pr{SignedSums<Base>::neg(o.add_i(U[k], Vv[kp], -1)), o.add_i(Vv[k], U[kp], -1)};
  }
  const S ye = o.add_i(Z, W, +1), yo = o.add_i(Z, W, -1);

  // First 3-point steps over the group of the bins 1, 4, 7.
  auto group1 = [&](const std::array<Pr, 5>& X) {
    // Bin 7 is not stored; it is the conjugate of bin 2. The returned triple is the sum, then M +
    // j*D, then M - j*D.
    const Pr x2 = conj(X[2]);
    const Pr t = padd(X[4], x2);
    const Pr G0 = padd(X[1], t);
    const Pr M = psub(X[1], pmul(t, "half")), D = pmul(psub(X[4], x2), "s");
    return std::array<Pr, 3>{G0, Pr{o.sub(M.p, D.q), o.add(M.q, D.p)}, Pr{o.add(M.p, D.q), o.sub(M.q, D.p)}};
  };
  // The direction of 60 degrees: x - 0.5*A + B, x + A, x - 0.5*A - B.
  auto sixty = [&](S x, Pr v) {
    // A is the real part of v turned by -60 degrees and B is s times the imaginary part, with s
    // folded into the constants. For x = 0 and v = (4, 0), A = 2, B = -3 and h = -1, so the
    // results are -4, 2, 2.
    const S A = o.add(mul(v.p, "half"), mul(v.q, "s"));
    const S B = o.add(mul(v.q, "sqrt3/4"), mulv(v.p, "-3/4"));
    const S h = o.sub(x, mul(A, "half"));
    return std::array<S, 3>{o.add(h, B), o.add(x, A), o.sub(h, B)};
  };
  std::vector<S> out(19);
  // 10 is the inverse of 2 mod 19, so place m of the convolution is output 2^(-m): m = 1 goes to
  // output 10. No power of 10 is 0 mod 19, so out[0] is left for Y0.
  auto put = [&](int m, S v) { out[power_mod(10, m, 19)] = v; };

  // Even outputs.
  {
    const std::array<Pr, 3> G = group1(Xe);
    const Pr& x3 = Xe[3];
    const S hx = o.sub(ye, mul(x3.p, "half")), sx = mul(x3.q, "s");
    const std::array<S, 3> g0 = {o.add(ye, x3.p), o.sub(hx, sx), o.add(hx, sx)};
    for (int m1 = 0; m1 < 3; ++m1) {
      S A, sB;
      if (m1 == 0) {
        A = G[0].p;
        sB = mul(G[0].q, "s");
      } else {
        const char* cs = m1 == 1 ? "cos40" : "cos80";
        const char* sn = m1 == 1 ? "sin40" : "sin80";
        const char* ssn = m1 == 1 ? "-s*sin40" : "-s*sin80";
        const char* scs = m1 == 1 ? "s*cos40" : "s*cos80";
        A = o.sub(mul(G[m1].p, cs), mul(G[m1].q, sn));
        // The table holds -s*sin, so subtracting that product adds s*sin times p.
        sB = o.sub(mul(G[m1].q, scs), mulv(G[m1].p, ssn));
      }
      const S h = o.sub(g0[m1], mul(A, "half"));
      const std::array<S, 3> f = {o.add(g0[m1], A), o.sub(h, sB), o.add(h, sB)};
      for (int m2 = 0; m2 < 3; ++m2) {
        const int mu = m1 + 3 * m2;
        // Picks the even m in 0..17 that equals mu mod 9: mu = 4 stays 4, mu = 1 becomes 10.
        put(mu % 2 == 0 ? mu : mu + 9, f[m2]);
      }
    }
  }
  // Odd outputs.
  {
    const std::array<Pr, 3> G = group1(Xo);
    const std::array<S, 3> g0 = sixty(yo, Xo[3]);
    for (int j1 = 0; j1 < 3; ++j1) {
      std::array<S, 3> f;
      if (j1 == 0) {
        f = sixty(g0[0], G[0]);
      } else {
        S A, sB;
        if (j1 == 1) {
          A = o.add(mul(G[1].p, "cos80"), mul(G[1].q, "sin80"));
          sB = o.add(mul(G[1].q, "s*cos80"), mulv(G[1].p, "-s*sin80"));
        } else {
          A = o.add(mulv(G[2].p, "cos160"), mul(G[2].q, "sin160"));
          // Since cos160 = -cos20 and sin160 = sin20, the 20 degree constants serve here, with the
          // cosine's minus passed as the sign argument.
          sB = o.add(o.mul(G[2].q, "s*cos20", -1), mulv(G[2].p, "-s*sin20"));
        }
        // A was formed for an angle half a turn away, so it enters with signs opposite to those of
        // the even outputs: plus half here, minus in the first result.
        const S h = o.add(g0[j1], mul(A, "half"));
        f = {o.sub(g0[j1], A), o.add(h, sB), o.sub(h, sB)};
      }
      // The index is odd for each pair (j1, j2), so these nine places complete the nine even ones:
      // j1 = 1, j2 = 2 gives 23 mod 18 = 5.
      for (int j2 = 0; j2 < 3; ++j2) put((2 * (j1 + 3 * j2) + 9) % 18, f[j2]);
    }
  }

  std::vector<OutPart<V>> parts(19);
  out[0] = Y0;
  for (int k = 0; k < 19; ++k) {
    // Only the value is copied into the output, without its sign flag, so a pending negation would
    // be lost; it stops the generator instead.
    if (out[k].neg) throw std::runtime_error("RaderWinograd_19: output " + std::to_string(k) + " negated");
    parts[k].cos = out[k].v;
  }
  return parts;
}

}  // namespace

std::vector<OutPart<V4>> rader_winograd_19_parts32(FourLane& F, const std::vector<V4>& y, int power) {
  FourLaneBase b{F};
  return rader_winograd_19_body(b, y, power);
}

GtModule rader_winograd_19_module32() {
  GtModule m;
  m.kind = GtModule::Kind::Custom;
  m.p = 19;
  m.name = "RaderWinograd_19";
  // The power arrives with each call, so the same module can be used for different rotations of
  // the root.
  m.parts32 = [](FourLane& F, const std::vector<V4>& y, int power) { return rader_winograd_19_parts32(F, y, power); };
  return m;
}

}  // namespace qfxgen
