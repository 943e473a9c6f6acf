/*
 * Ends Hartley kernels from cosine and sine sums, and forms those sums in one of two ways. Either
 * a real DFT module runs and cos_sine_of reads its half spectrum, or hartley_pair_classes builds
 * the sums directly for N = 2P. Both give CosSineSums for bins 0 .. N/2, the form
 * hartley_last_step turns into outputs. A sine sum may be held negative, and that sign decides
 * which pair letter the kernel must state. Mismatches throw while the kernel is being built.
 */
#include "hartley_from_dft.h"

#include <stdexcept>

namespace qfxgen {

CosSineSums cos_sine_of(const RealSpectrum& z, int root) {
  if (root != 1 && root != -1) throw std::runtime_error("HartleyFromDFT: the root is w or its conjugate");
  CosSineSums cs;
  // The forward root gives X[k] = C[k] - i*S[k], hence the negation for root 1. An absent part is
  // passed on untouched, because hartley_last_step tells the bins without a sine by it.
  for (const HeldComplex& b : z) cs.push_back({b.re, absent(b.im) ? b.im : (root == 1 ? negated(b.im) : b.im)});
  return cs;
}

void hartley_last_step(RealKernel& K, const CosSineSums& cs, const std::string& formed) {
  // For n = 9 this gives h = 4 and 4 pairs; for n = 10, h = 5 and again 4 pairs, since bin 5 is
  // its own mirror.
  const int n = K.length(), h = n / 2, pairs = (n + 1) / 2 - 1;
  const std::string& name = K.kernel().name;
  if (static_cast<int>(cs.size()) != h + 1) throw std::runtime_error(name + ": cosine and sine sums of bins 0 .. N/2");
  if (static_cast<int>(formed.size()) != pairs) throw std::runtime_error(name + ": the form of every pair");
  auto put = [&](int k, const HeldValue& v) {
    // Only the node is written out, so the sign of a value held negative would be lost.
    if (v.neg || v.open) throw std::runtime_error(name + ": H[" + std::to_string(k) + "] is not a plain value");
    K.out(Slot::at(k), v.node);
  };
  auto real_bin = [&](int k) {
    if (!absent(cs[k].s)) throw std::runtime_error(name + ": a sine sum at bin " + std::to_string(k));
    put(k, cs[k].c);
  };
  real_bin(0);
  if (n % 2 == 0) real_bin(h);
  for (int k = 1; k <= pairs; ++k) {
    const HeldValue c = cs[k].c, s = cs[k].s;
    if (absent(s)) throw std::runtime_error(name + ": no sine sum at bin " + std::to_string(k));
    const char want = formed[k - 1];
    if (want != 'S' && want != 'I') throw std::runtime_error(name + ": pair forms are S or I");
    if ((want == 'I') != s.neg)
      throw std::runtime_error(name + ": bin " + std::to_string(k) + " forms " + (s.neg ? "I" : "S") + "[" +
                               std::to_string(k) + "], documented " + want);
    // From S: C + S and C - S; from I (held negative): C - I and C + I.
    put(k, held_sum(K, {term(c), term(s)}));
    put(n - k, held_sum(K, {term(c), term(s, -1)}));
  }
}

void run_hartley_from_dft(RealKernel& K, const RealModule& module, int root, const std::string& formed) {
  // The module and cos_sine_of must get the same root, or the sine sums come out with the wrong
  // sign.
  hartley_last_step(K, cos_sine_of(module(K, real_inputs(K), root, false), root), formed);
}

// ------------------------------------------------------------ length 2P

std::vector<int> pair_class_representatives(int n) {
  const int P = n / 2;
  if (n % 2 != 0 || P < 3 || P % 2 == 0) throw std::runtime_error("pair classes: N = 2P with P odd");
  std::vector<int> even;
  for (int k = 2; k < P; k += 2) {
    // Of {k, N-k}, the one with sin(2*pi*2k/N) > 0: 2k mod N below N/2.
    even.push_back((2 * k) % n < P ? k : n - k);
  }
  std::vector<int> reps = even;
  // Adding the odd P switches parity but keeps 2k modulo N, and with it the sign of the first
  // sine. For n = 10 the even list is 2, 6 and the whole list 2, 6, 7, 1.
  for (int k : even) reps.push_back((k + P) % n);
  return reps;
}

CosSineSums hartley_pair_classes(RealKernel& K, const std::vector<HeldValue>& x, Bindings* names) {
  const int n = K.length(), P = n / 2, m = (P - 1) / 2;
  if (static_cast<int>(x.size()) != n) throw std::runtime_error(K.kernel().name + ": wrong number of inputs");
  // The node lambda below drops sign and open state, so anything but a plain input would enter the
  // sums wrongly.
  for (const HeldValue& v : x)
    if (v.neg || v.open) throw std::runtime_error(K.kernel().name + ": pair classes take plain inputs");
  auto node = [&](int i) { return x[i].node; };

  // 1. Whole-length pairs.
  const int wp = K.label(K.add(node(0), node(P)), "wp"), wm = K.label(K.sub(node(0), node(P)), "wm");
  std::vector<int> p(P), q(P);
  for (int j = 1; j < P; ++j) {
    p[j] = K.label(K.add(node(j), node(n - j)), "p" + std::to_string(j));
    q[j] = K.label(K.sub(node(j), node(n - j)), "q" + std::to_string(j));
  }
  // 2. The 2-point step on the pairs of each class (e, o) = (2i, P - 2i).
  std::vector<HeldValue> a, b, d, u;
  for (int i = 1; i <= m; ++i) {
    // The classes cover 1 .. P-1 once: P = 5 gives (2, 3) and (4, 1). Since o = P - e, the cosine
    // at o is (-1)^k times that at e, and the sine is -(-1)^k times it. Even k therefore needs a
    // and b, odd k needs d and u.
    const int e = 2 * i, o = P - 2 * i;
    const std::string s = std::to_string(i);
    a.push_back({K.label(K.add(p[e], p[o]), "a" + s)});
    b.push_back({K.label(K.sub(q[e], q[o]), "b" + s)});
    d.push_back({K.label(K.sub(p[e], p[o]), "d" + s)});
    u.push_back({K.label(K.add(q[e], q[o]), "u" + s)});
    if (names) {
      (*names)["a" + s] = a.back().node, (*names)["b" + s] = b.back().node;
      (*names)["d" + s] = d.back().node, (*names)["u" + s] = u.back().node;
    }
  }
  if (names) (*names)["wp"] = wp, (*names)["wm"] = wm;

  CosSineSums cs(P + 1);
  // 3. C[0] and C[P]: the class values added to w+ and w- left to right.
  std::vector<SumTerm> c0{term(HeldValue{wp})}, cP{term(HeldValue{wm})};
  // No products are needed: at k = 0 and k = P the cosine at the even index e is 1, and the sign
  // at o is already in a and d. The sine sums of these bins stay absent, as the last step
  // requires.
  for (int i = 0; i < m; ++i) c0.push_back(term(a[i])), cP.push_back(term(d[i]));
  cs[0].c = held_sum(K, c0);
  cs[P].c = held_sum(K, cP);

  // 4. The cosine and sine sums of each representative, held at bin
  // min(k, N-k) (the sine sum negated for k above N/2).
  for (int k : pair_class_representatives(n)) {
    const bool even = k % 2 == 0;
    const std::vector<HeldValue>& cv = even ? a : d;
    const std::vector<HeldValue>& sv = even ? b : u;
    std::vector<SumTerm> ct{term(HeldValue{even ? wp : wm})}, st;
    for (int i = 0; i < m; ++i) {
      const long angle = static_cast<long>(k) * 2 * (i + 1);
      const TableTrig c = table_cos(K, angle, n), s = table_sin(K, angle, n);
      ct.push_back(term(c.entry, cv[i], c.sign));
      st.push_back(term(s.entry, sv[i], s.sign));
    }
    if (st[0].sign < 0) throw std::runtime_error(K.kernel().name + ": representative with a negative first sine");
    const HeldValue C = held_sum(K, ct), S = held_sum(K, st);
    const int at = k < P ? k : n - k;
    K.label(C.node, "C" + std::to_string(k));
    K.label(S.node, "S" + std::to_string(k));
    cs[at] = {C, k < P ? S : negated(S)};
  }
  return cs;
}

// ------------------------------------------------------------ constants and counts

void add_printed_constants(RealKernel& K, const std::vector<PrintedConstant>& constants) {
  for (const PrintedConstant& c : constants)
    K.constant(c.name, printed_f64(c.name + " of length " + std::to_string(K.length()), c.value, c.printed));
}

KernelSpec expect_hartley_counts(KernelSpec k, int products, int adds, int widenings, int roundings) {
  const int n = k.length;
  // The scale step adds one multiplication per output, hence products + n.
  k = expect_counts(expect_steps(std::move(k), products, roundings, 0), adds, products + n);
  const Graph& g = k.graph;
  if (g.io != Prec::F32) return k;
  const std::vector<char> live = g.live();
  int widened = 0;
  // Only live nodes count, and a Widen of an Op::Scale node is left out, as it does not bring a
  // value into a step.
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && g.nodes[i].op == Op::Widen && g.nodes[g.nodes[i].a].op != Op::Scale) ++widened;
  if (widened != widenings)
    throw std::runtime_error(k.name + ": " + std::to_string(widened) + " values widened into steps, documented " +
                             std::to_string(widenings));
  return k;
}

}  // namespace qfxgen
