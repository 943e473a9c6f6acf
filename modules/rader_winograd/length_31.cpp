// RaderWinograd_31_H: the real-output Rader module of length 31 with its
// two transforms of length 30, run by the real inverse kernels of 31 and 62.
#include "modules/rader_winograd/modules.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "gen/constants.h"
#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {

namespace {

constexpr int kP = 31;

struct Printed {
  const char* name;
  const char* value;
  int ulps;  // units from the double nearest to the rule's value
};

const Printed kConstants[] = {
    {"half", "0.5", 0},
    {"h", "0.8660254037844386", 0},
    {"c1", "0.8090169943749475", 0},   // cos(pi/5)
    {"c2", "0.30901699437494745", 0},  // cos(2*pi/5)
    {"s1", "0.5877852522924731", 0},   // sin(pi/5)
    {"s2", "0.9510565162951535", 0},   // sin(2*pi/5)
    {"M0", "0.03333333333333333", 0},
    {"im1", "0.03988273291964531", 0},
    {"re1", "0.3690354256607867", 0},
    {"re2", "0.3711833750943932", 0},
    {"im2", "0.0008245188371257438", 0},
    {"re3", "0.3113406289275034", -1},
    {"im3", "0.20210094150400285", 0},
    {"re4", "0.057732967694591485", 0},
    {"im4", "0.36666699090448956", 0},
    {"re5", "0.26685240283098827", 0},
    {"im5", "0.2580069240952765", 0},
    {"re6", "0.30349444463155195", 0},
    {"im6", "0.21370283071490567", 0},
    {"im7", "0.36985241937462743", 0},
    {"re7", "0.031416009621091305", 0},
    {"re8", "0.2243441278127178", -1},
    {"im8", "0.2957152178933792", 0},
    {"im9", "0.35029620511956006", 0},
    {"re9", "0.12276133942171241", 0},
    {"re10", "0.3417205692768941", 0},
    {"im10", "0.1449304326594425", 0},
    {"im11", "0.05080100546858957", 0},
    {"re11", "0.3676914951710987", 0},
    {"re12", "0.3484386235098738", 0},
    {"im12", "0.127938670558679", 0},
    {"re13", "0.05921312239730459", -1},
    {"im13", "0.36643087194413576", 0},
    {"re14", "0.18536257780875892", 1},
    {"im14", "0.3215874570406464", 0},
    {"Mh", "0.1855921454276674", 0},
};

// The cosets 2^j * {1, 5, 25} of the squares: the member 2^j, then the pair
// 5*2^j, 25*2^j (modulo 31).
const int kCosets[5][3] = {{1, 5, 25}, {2, 10, 19}, {4, 20, 7}, {8, 9, 14}, {16, 18, 28}};

double rule(const std::string& name) {
  if (name == "half") return 0.5;
  if (name == "h") return sin2pi_f64(1, 3);
  if (name == "c1") return -cos2pi_f64(2, 5);
  if (name == "c2") return cos2pi_f64(1, 5);
  if (name == "s1") return sin2pi_f64(2, 5);
  if (name == "s2") return sin2pi_f64(1, 5);
  return rader_hermitian_constant(kP, name);
}

HeldValue take(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("length 31: no value " + name);
  return it->second;
}

// 2 Re X[n] and 2 Im X[n] for 1 <= n <= 30 (n above 15 as the conjugate of
// its mirror).
HeldValue cosine_entry(const HeldNames& v, int n) { return take(v, "R" + std::to_string(n <= 15 ? n : kP - n)); }
HeldValue sine_entry(const HeldNames& v, int n) {
  return n <= 15 ? take(v, "I" + std::to_string(n)) : negated(take(v, "I" + std::to_string(kP - n)));
}

// The real 15-point transform V[k] = sum over t of c[t] * exp(-2*pi*i*t*k/15)
// of c[t] = value(9^t mod 31), k = 0 .. 14: a 3-point module per coset (its
// output 1 is e0 - 0.5*(e1 + e2) + i*h*(e1 - e2)), then a 5-point module over
// the cosets with the root exp(+2*pi*i/5): V[k] is output k mod 5 of the
// module of the class k mod 3 (class 2 the conjugate of class 1).
// `presums`: the module forms the complex output 0 of its 5-point stage (and,
// with `real_sum` too, the real sum) inside the products that take them; the
// terms go into `sums` by name and V[0] (V[10], V[5]) stay unformed.
std::vector<HeldComplex> forward_15(RealKernel& K, const HeldNames& v, HeldValue (*value)(const HeldNames&, int),
                                    const std::string& name, HeldNames* presums = nullptr, bool real_sum = false) {
  std::vector<HeldValue> sums;
  std::vector<HeldComplex> bins;
  for (int j = 0; j < 5; ++j) {
    const DirectRows t =
        direct_symmetric_rows_r(K, {value(v, kCosets[j][0]), value(v, kCosets[j][1]), value(v, kCosets[j][2])},
                                name + "g" + std::to_string(j));
    sums.push_back(t.sum);
    bins.push_back({t.cos_rows[0], t.sin_rows[0]});
  }
  const DirectRows real = direct_symmetric_rows_r(K, sums, name + "r", !(presums && real_sum));
  std::vector<HeldComplex> pairs;
  const std::vector<HeldComplex> cplx = direct_symmetric_rows_inverse(K, bins, name + "c", !presums, &pairs);
  if (presums) {
    HeldNames& t = *presums;
    t[name + "c_z0r"] = bins[0].re;
    t[name + "c_z0i"] = bins[0].im;
    for (int f = 1; f <= 2; ++f) {
      t[name + "c_p" + std::to_string(f) + "r"] = pairs[f - 1].re;
      t[name + "c_p" + std::to_string(f) + "i"] = pairs[f - 1].im;
    }
    if (real_sum) {
      t[name + "r_v0"] = sums[0];
      for (int u = 1; u <= 2; ++u) t[name + "r_s" + std::to_string(u)] = real.pair_sums[u - 1];
    }
  }
  std::vector<HeldComplex> W0(5);
  W0[0] = {real.sum, HeldValue{}};
  for (int m = 1; m <= 2; ++m) {
    W0[m] = {real.cos_rows[m - 1], real.sin_rows[m - 1]};
    W0[5 - m] = conj(W0[m]);
  }
  std::vector<HeldComplex> V(15);
  for (int k = 0; k < 15; ++k)
    if (k % 3 == 0) V[k] = W0[k % 5];
    else if (k % 3 == 1) V[k] = cplx[k % 5];
  for (int k = 0; k < 15; ++k)
    if (k % 3 == 2) V[k] = conj(V[15 - k]);
  return V;
}

// One half of the inverse transform: e(r) for r = 0 .. 14 (e(0) real), the
// real 15-point transform y[u] = e(0) + sum over r = 1 .. 7 of
// Re(e(r) * exp(+2*pi*i*r*u/15)), u = 0 .. 14. With r = 10a + 6b mod 15
// the root factors as exp(+2*pi*i*2au/3) * exp(+2*pi*i*2bu/5).
std::vector<HeldValue> inverse_15(RealKernel& K, const std::vector<HeldComplex>& e, const std::string& name) {
  // Group {0, 5, 10}: DirectSymmetric_3_H on e(0) and e(10).
  const HeldValue c = e[0].re;
  const HeldComplex b = e[10];
  std::vector<HeldValue> T0(3);
  T0[0] = held_sum(K, {term(c), term(b.re)});
  const HeldValue centre = held_sum(K, {term(c), term("half", b.re, -1)});
  const HeldValue odd = held_sum(K, {term("h", b.im)});
  T0[1] = held_sum(K, {term(centre), term(odd)});
  T0[2] = held_sum(K, {term(centre), term(odd, -1)});
  K.label(centre.node, name + "k");
  K.label(odd.node, name + "j");
  // Groups {6, 11, 1} and {12, 2, 7}: complex 3-point modules with the
  // root exp(+2*pi*i/3), output c for the class u = c mod 3.
  const std::vector<HeldComplex> z1 = {e[6], e[11], e[1]}, z2 = {e[12], e[2], e[7]};
  const std::vector<HeldComplex> T1 = direct_symmetric_rows_inverse(K, z1, name + "a");
  const std::vector<HeldComplex> T2 = direct_symmetric_rows_inverse(K, z2, name + "b");
  // The imaginary parts of output 0 as the sums of their terms.
  auto im0_terms = [&K](const std::vector<HeldComplex>& z) {
    const HeldValue ps = held_sum(K, {term(z[1].im), term(z[2].im)});
    return std::vector<SumTerm>{term(z[0].im), term(ps)};
  };

  std::vector<HeldValue> y(15);
  for (int cls = 0; cls < 3; ++cls) {
    std::vector<HeldValue> w;
    if (cls != 0) {
      w = direct_symmetric_rows_h(K, T0[cls], {T1[cls], T2[cls]}, name + "o" + std::to_string(cls));
    } else {
      // DirectSymmetric_5_H with J1, J2 formed inside the sine rows.
      const std::string n5 = name + "o0";
      HeldNames names{{"w0", T0[0]}, {"R1", T1[0].re}, {"R2", T2[0].re}, {"J1", T1[0].im}, {"J2", T2[0].im}};
      const InStepSums in_step{{"J1", im0_terms(z1)}, {"J2", im0_terms(z2)}};
      w.assign(5, HeldValue{});
      w[0] = held_sum(K, {term(T0[0]), term(T1[0].re), term(T2[0].re)});
      K.label(w[0].node, n5 + "0");
      for (int m = 1; m <= 2; ++m) {
        const TableTrig c1 = table_cos(K, m, 5), c2 = table_cos(K, 2 * m, 5);
        const TableTrig s1 = table_sin(K, m, 5), s2 = table_sin(K, 2 * m, 5);
        const HeldValue cm = held_sum(K, {term(T0[0]), term(c1.entry, T1[0].re, c1.sign), term(c2.entry, T2[0].re, c2.sign)});
        if (s1.sign < 0) throw std::runtime_error("length 31: a sine row opens with a negative term");
        const std::string sm_text =
            s1.entry + "*J1 " + (s2.sign < 0 ? "- " : "+ ") + s2.entry + "*J2";
        const HeldValue sm = held_formula(K, sm_text, names, in_step);
        K.label(cm.node, n5 + "c" + std::to_string(m));
        K.label(sm.node, n5 + "n" + std::to_string(m));
        w[m] = held_sum(K, {term(cm), term(sm, -1)});
        w[5 - m] = held_sum(K, {term(cm), term(sm)});
      }
    }
    // Output m of the 5-point module is u with u = cls mod 3, 2u = m mod 5.
    for (int m = 0; m < 5; ++m)
      for (int u = 0; u < 15; ++u)
        if (u % 3 == cls && (2 * u) % 5 == m) y[u] = w[m];
  }
  return y;
}

void forward_with(RealKernel& K, HeldNames& v, bool presums) {
  HeldNames terms;
  const std::vector<HeldComplex> C = forward_15(K, v, cosine_entry, "C", presums ? &terms : nullptr);
  const std::vector<HeldComplex> S = forward_15(K, v, sine_entry, "S", presums ? &terms : nullptr, true);
  for (const auto& t : terms) v[t.first] = t.second;
  auto put = [&v, presums](const std::string& name, HeldValue h) {
    // A[5], A[10] and A[15] are formed inside their products.
    if (presums && (name == "A5r" || name == "A5i" || name == "A10r" || name == "A10i" || name == "A15i")) return;
    if (absent(h)) throw std::runtime_error("length 31: " + name + " is not formed");
    v[name] = h;
  };
  // Even bins from the cosine sequence, odd bins i times the sine one.
  for (int k = 0; k < 15; k += 2) {
    put("A" + std::to_string(k) + "r", C[k].re);
    if (k > 0) put("A" + std::to_string(k) + "i", C[k].im);
  }
  for (int k = 1; k <= 15; k += 2) {
    const HeldComplex s = S[k % 15];
    if (k < 15) put("A" + std::to_string(k) + "r", negated(s.im));
    put("A" + std::to_string(k) + "i", s.re);
  }
}

void forward(RealKernel& K, HeldNames& v) { forward_with(K, v, false); }

void inverse(RealKernel& K, HeldNames& v) {
  // The full spectrum of the products: 2Y[k] = al_k + i*be_k, k = 1 .. 14,
  // a bin above 15 the conjugate of its mirror.
  auto bin = [&v](int k) -> HeldComplex {
    const int j = k <= 15 ? k : 30 - k;
    const HeldComplex z{take(v, "al" + std::to_string(j)), take(v, "be" + std::to_string(j))};
    return k <= 15 ? z : conj(z);
  };
  std::vector<HeldComplex> E(15), O(15);
  const HeldValue z0 = take(v, "Z0"), yh = take(v, "Yh");
  E[0] = {held_sum(K, {term(z0), term(yh)}), HeldValue{}};
  O[0] = {held_sum(K, {term(z0), term(yh, -1)}), HeldValue{}};
  K.label(E[0].re.node, "E0");
  K.label(O[0].re.node, "O0");
  for (int r = 2; r < 15; r += 2) {
    const HeldComplex even = bin(r), odd = bin(r + 15);
    E[r] = {held_sum(K, {term(even.re), term(odd.re)}), held_sum(K, {term(even.im), term(odd.im)})};
    O[r] = {held_sum(K, {term(even.re), term(odd.re, -1)}), held_sum(K, {term(even.im), term(odd.im, -1)})};
    K.label(E[r].re.node, "E" + std::to_string(r) + "r");
    K.label(E[r].im.node, "E" + std::to_string(r) + "i");
    K.label(O[r].re.node, "O" + std::to_string(r) + "r");
    K.label(O[r].im.node, "O" + std::to_string(r) + "i");
  }
  for (int r = 1; r < 15; r += 2) {
    E[r] = conj(E[15 - r]);
    O[r] = conj(O[15 - r]);
  }
  const std::vector<HeldValue> yE = inverse_15(K, E, "e"), yO = inverse_15(K, O, "d");
  // y[2u] is x[7^u] and y[2u + 15] is x[31 - 7^u].
  for (int u = 0; u < 15; ++u) {
    v["y" + std::to_string(2 * u)] = yE[u];
    v["y" + std::to_string((2 * u + 15) % 30)] = yO[u];
  }
}

}  // namespace

RaderHermitianPrime rader_winograd_31_h_program(int r, bool presums) {
  RaderHermitianPrime m{kP, r, forward, inverse};
  if (!presums) return m;
  m.forward = [](RealKernel& k, HeldNames& v) { forward_with(k, v, true); };
  // A[10] = V_C[10] and A[5] = i*conj V_S[10]: the complex output 0 of the
  // 5-point stage; A[15] = i*V_S[0]: the real sum.
  m.parts_in_steps = {{"A10r", "Cc_z0r + Cc_p1r + Cc_p2r"}, {"A10i", "Cc_z0i + Cc_p1i + Cc_p2i"},
                      {"A5r", "Sc_z0i + Sc_p1i + Sc_p2i"},  {"A5i", "Sc_z0r + Sc_p1r + Sc_p2r"},
                      {"A15i", "Sr_v0 + Sr_s1 + Sr_s2"}};
  return m;
}

HermitianModule rader_winograd_31_h_module(bool presums) {
  return [presums](RealKernel& K, const HermitianSpectrum& Y, int r) {
    return rader_hermitian_prime(K, Y, rader_winograd_31_h_program(r, presums));
  };
}

std::vector<InverseConstant> rader_winograd_31_h_constants() {
  std::vector<InverseConstant> table;
  for (const Printed& c : kConstants) table.push_back({c.name, rule(c.name), c.value, c.ulps});
  return table;
}

}  // namespace qfxgen
