/*
 * Builds Hartley transforms as graphs of rounded steps, where H[k] = C[k] + S[k] joins the cosine
 * and sine sums of real input. One route takes a real DFT or the sums themselves and closes with a
 * last step on the bins k and N-k; the other factors the length and yields H values from smaller
 * modules. Values travel as HeldValue, a graph node with a sign flag, so a negation costs no
 * operation but must be resolved before K.out. Modules are closures over a form, called with the
 * kernel, values and a root power, so one scheme can be a stage of another.
 */
#include "hartley.h"

#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

#include "algebra/network.h"
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

std::string str(int v) { return std::to_string(v); }

}  // namespace

// ============================================================ common

std::string table_entry_holding(RealKernel& K, double mag, const std::string& what) {
  // The comparison is exact, so `mag` has to come from the same double operations that made the
  // entry; a difference in the last bit ends in the throw below. Of several equal entries the
  // first is returned.
  for (const TableEntry& e : K.graph().table)
    if (e.kind == EntryKind::F64x1 && e.value.size() == 1 && e.value[0] == mag) return e.name;
  throw std::runtime_error(K.kernel().name + ": no table entry holds " + what);
}

// Reads back the stored double, so that a constant derived from it starts from the value in the
// table and not from a fresh evaluation. An unknown name or an entry of another kind throws.
double table_entry_value(RealKernel& K, const std::string& name) {
  for (const TableEntry& e : K.graph().table)
    if (e.name == name && e.kind == EntryKind::F64x1 && e.value.size() == 1) return e.value[0];
  throw std::runtime_error(K.kernel().name + ": no table entry " + name);
}

// The table holds magnitudes. The sign of the cosine or sine is dropped here and enters a step
// through the sign that goes with the entry name in a TableTrig.
void trig_constant(RealKernel& K, const std::string& name, bool sine, long m, long n, const std::string& printed) {
  const double v = std::fabs(sine ? sin2pi_f64(m, n) : cos2pi_f64(m, n));
  K.constant(name, printed_f64(name, v, printed));
}

// Both factors must be in the table already. The product is formed from their stored doubles,
// which is what lets folded_trig find the entry later by an exact match on h times the magnitude.
void folded_constant(RealKernel& K, const std::string& name, const std::string& a, const std::string& b,
                     const std::string& printed, int ulps) {
  const double v = table_entry_value(K, a) * table_entry_value(K, b);
  K.constant(name, printed_f64(name, v, printed, ulps));
}

// The plain pair is looked up by angle, the pair scaled by h by its value. `h` must therefore be
// the very double that went into the scaled entries.
FoldedTrig folded_trig(RealKernel& K, long m, long n, double h) {
  const std::string angle = "(2*pi*" + std::to_string(m) + "/" + std::to_string(n) + ")|";
  FoldedTrig t{table_cos(K, m, n), table_sin(K, m, n), "", ""};
  t.hc = table_entry_holding(K, h * std::fabs(cos2pi_f64(m, n)), "h*|cos" + angle);
  t.hs = table_entry_holding(K, h * std::fabs(sin2pi_f64(m, n)), "h*|sin" + angle);
  return t;
}

// Computes (c*re + s*im, h*(c*im - s*re)), which is z times the conjugate root with the factor h
// folded into the imaginary part. The twiddle and the later multiplication by h so share one
// rounded step.
HeldComplex folded_twiddle(RealKernel& K, const HeldComplex& z, long m, long n, double h) {
  const FoldedTrig t = folded_trig(K, m, n, h);
  return {held_sum(K, {term(t.c.entry, z.re, t.c.sign), term(t.s.entry, z.im, t.s.sign)}),
          held_sum(K, {term(t.hc, z.im, t.c.sign), term(t.hs, z.re, -t.s.sign)})};
}

// Returns a + p, then a - half*p + sigma*q and a - half*p - sigma*q. The value t is rounded once
// and shared by the last two. No constant is applied to q here, so the caller has to bring it with
// its sine factor included; sigma = -1 exchanges the last two results.
std::array<HeldValue, 3> folded_combination_3(RealKernel& K, HeldValue a, HeldValue p, HeldValue q,
                                              const std::string& half, int sigma) {
  const HeldValue sum = held_sum2(K, a, p, +1);
  const HeldValue t = held_sum(K, {term(a), term(half, p, -1)});
  return {sum, held_sum2(K, t, q, sigma), held_sum2(K, t, q, -sigma)};
}

KernelSpec expect_hartley_counts(KernelSpec k, int products, int adds, int widenings, int roundings) {
  // The length is read first because k is moved from in the next statement. The multiplications
  // expected are the documented products plus one for each of the n outputs.
  const int n = k.length;
  k = expect_counts(expect_steps(std::move(k), products, roundings, 0), adds, products + n);
  const Graph& g = k.graph;
  // The widening count applies to kernels with single-precision input and output; others return
  // after the checks above.
  if (g.io != Prec::F32) return k;
  const std::vector<char> live = g.live();
  int widened = 0;
  // Dead nodes are left out, and so is the widening of a Scale result, which is not a value
  // entering a step.
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && g.nodes[i].op == Op::Widen && g.nodes[g.nodes[i].a].op != Op::Scale) ++widened;
  if (widened != widenings)
    throw std::runtime_error(k.name + ": " + std::to_string(widened) + " values widened into steps, documented " +
                             std::to_string(widenings));
  return k;
}

// Counts live additions and subtractions done in double. The check is meaningful where the
// kernel's own precision is single, so kernels with other input and output precision pass through
// unchanged.
KernelSpec expect_double_additions(KernelSpec k, int adds) {
  const Graph& g = k.graph;
  if (g.io != Prec::F32) return k;
  const std::vector<char> live = g.live();
  int n = 0;
  for (size_t i = 0; i < g.nodes.size(); ++i)
    if (live[i] && g.nodes[i].prec == Prec::F64 && (g.nodes[i].op == Op::Add || g.nodes[i].op == Op::Sub)) ++n;
  if (n != adds)
    throw std::runtime_error(k.name + ": " + std::to_string(n) + " additions in double, documented " +
                             std::to_string(adds));
  return k;
}

// K.out receives the bare node, so a set sign flag would be lost and the output would come out
// negated. Open values and gaps are refused for the same reason: the vector must give one finished
// value for each k.
void write_hartley(RealKernel& K, const std::vector<HeldValue>& h) {
  if (static_cast<int>(h.size()) != K.length()) throw std::runtime_error(K.kernel().name + ": wrong number of outputs");
  for (int k = 0; k < K.length(); ++k) {
    if (absent(h[k]) || h[k].v.open || h[k].neg)
      throw std::runtime_error(K.kernel().name + ": H[" + std::to_string(k) + "] is not a rounded value held positive");
    K.out(Slot::at(k), h[k].v.node);
  }
}

// ============================================================ HartleyFromDFT

CosSineSums cos_sine_of(const RealSpectrum& z, int root) {
  // With the root w a bin is X[k] = C[k] - i*S[k], so S is the negated imaginary part; with the
  // conjugate root it is the imaginary part itself. Any other power is refused, since it would
  // permute the bins as well.
  if (root != 1 && root != -1) throw std::runtime_error("HartleyFromDFT: the root is w or its conjugate");
  CosSineSums cs;
  // An absent imaginary part stays absent, and hartley_last_step relies on that to recognize the
  // real bins. The others at most change their sign flag, so no graph node is added.
  for (const HeldComplex& b : z) cs.push_back({b.re, absent(b.im) ? b.im : (root == 1 ? negated(b.im) : b.im)});
  return cs;
}

void hartley_last_step(RealKernel& K, const CosSineSums& cs, const std::string& formed) {
  // `pairs` counts the k with 0 < k < n/2: n = 8 gives 9/2 - 1 = 3 and n = 7 gives 8/2 - 1 = 3.
  // Bin 0, and bin h for even n, have no partner and are written directly.
  const int n = K.length(), h = n / 2, pairs = (n + 1) / 2 - 1;
  const std::string& name = K.kernel().name;
  if (static_cast<int>(cs.size()) != h + 1) throw std::runtime_error(name + ": cosine and sine sums of bins 0 .. N/2");
  if (static_cast<int>(formed.size()) != pairs) throw std::runtime_error(name + ": the form of every pair");
  auto put = [&](int k, const HeldValue& v) {
    if (v.neg || v.v.open) throw std::runtime_error(name + ": H[" + std::to_string(k) + "] is not a plain value");
    K.out(Slot::at(k), v.v.node);
  };
  // At these bins the sines are zero, so H[k] is C[k] alone and a sine sum would point to a
  // wrongly built spectrum.
  auto real_bin = [&](int k) {
    if (!absent(cs[k].s)) throw std::runtime_error(name + ": a sine sum at bin " + std::to_string(k));
    put(k, cs[k].c);
  };
  const int last_step = K.graph().open_region("HartleyFromDFT");
  real_bin(0);
  if (n % 2 == 0) real_bin(h);
  for (int k = 1; k <= pairs; ++k) {
    const HeldValue c = cs[k].c, s = cs[k].s;
    if (absent(s)) throw std::runtime_error(name + ": no sine sum at bin " + std::to_string(k));
    const char want = formed[k - 1];
    if (want != 'S' && want != 'I') throw std::runtime_error(name + ": pair forms are S or I");
    // The flag decides which of H[k] and H[n-k] is formed by an addition and which by a
    // subtraction. A mismatch would leave the results equal but the steps different from the
    // documented ones, so it is an error.
    if ((want == 'I') != s.neg)
      throw std::runtime_error(name + ": bin " + std::to_string(k) + " forms " + (s.neg ? "I" : "S") + "[" +
                               std::to_string(k) + "], documented " + want);
    // From S: C + S and C - S; from I (held negative): C - I and C + I.
    put(k, held_sum(K, {term(c), term(s)}));
    put(n - k, held_sum(K, {term(c), term(s, -1)}));
  }
  K.graph().close_region(last_step);
}

// Uses the kernel's length. A module that runs as one stage of a longer kernel has to call the
// overload with an explicit N.
std::vector<HeldValue> hartley_last_step_values(RealKernel& K, const std::map<int, HeldComplex>& bins) {
  return hartley_last_step_values(K, bins, K.length());
}

// Accepts any choice of one bin from each pair {j, N-j}, not just the lower half. For N = 5 the
// bins 0, 1 and 3 suffice: 0 gives H[0], 1 gives H[1] and H[4], 3 gives H[3] and H[2]. Supplying
// both bins of a pair is caught by `set`, omitting both by the final loop.
std::vector<HeldValue> hartley_last_step_values(RealKernel& K, const std::map<int, HeldComplex>& bins, int N) {
  std::vector<HeldValue> h(N);
  auto set = [&](int k, HeldValue v) {
    if (!absent(h[k])) throw std::runtime_error(K.kernel().name + ": H[" + std::to_string(k) + "] formed twice");
    h[k] = v;
  };
  for (const auto& [j, X] : bins) {
    if (j < 0 || j >= N) throw std::runtime_error(K.kernel().name + ": no bin " + std::to_string(j));
    if (X.re.v.open || X.im.v.open) throw std::runtime_error(K.kernel().name + ": an open value in the last step");
    // A bin that is its own partner gives a single value; going on would set the same H twice. Its
    // imaginary part is not read.
    if (j == 0 || 2 * j == N) {
      set(j, X.re);
      continue;
    }
    // The imaginary part of a bin is -S, so S is obtained by flipping the flag. This holds for
    // whatever root power the module ran with, as long as the H values are meant for that same
    // power.
    const HeldValue S = negated(X.im);
    set(j, held_sum(K, {term(X.re), term(S)}));
    set(N - j, held_sum(K, {term(X.re), term(S, -1)}));
  }
  for (int k = 0; k < N; ++k)
    if (absent(h[k])) throw std::runtime_error(K.kernel().name + ": no bin gives H[" + std::to_string(k) + "]");
  return h;
}

std::map<int, HeldComplex> half_spectrum_bins(const RealSpectrum& X) {
  std::map<int, HeldComplex> b;
  for (int k = 0; k < static_cast<int>(X.size()); ++k) b[k] = X[k];
  return b;
}

void run_hartley_from_dft(RealKernel& K, const Module<RealInputForm>& module, int root, const std::string& formed) {
  // `root` goes both to the module and to cos_sine_of. The two have to agree, because the sign of
  // the imaginary part that means S depends on it.
  hartley_last_step(K, cos_sine_of(module(K, real_inputs(K), ModuleCall{root}), root), formed);
}

void run_hartley_from_dft(RealKernel& K, const RaderWinogradRForm& f, const std::string& formed) {
  // Outputs written 0 - s*v of a negated value are the value itself here.
  std::set<Slot> flipped;
  const RealSpectrum z = rader_winograd_r(K, f, real_inputs(K), false, &flipped);
  hartley_last_step(K, cos_sine_of(z, 1), formed);
}

// The pair classes of length 2P.

std::vector<int> pair_class_representatives(int n) {
  // Lists one k of each pair {k, N-k}, first the even ones, then the same shifted by P. For n =
  // 10, P = 5: k = 2 stays because 4 < 5, k = 4 becomes 6 because 8 is not below 5, and adding 5
  // mod 10 gives 7 and 1. The list {2, 6, 7, 1} covers the pairs of 1 to 4. The shift leaves 2k
  // mod N unchanged, so the sine condition holds for the odd ones too.
  const int P = n / 2;
  if (n % 2 != 0 || P < 3 || P % 2 == 0) throw std::runtime_error("pair classes: N = 2P with P odd");
  std::vector<int> even;
  for (int k = 2; k < P; k += 2) {
    // Of {k, N-k}, the one with sin(2*pi*2k/N) > 0: 2k mod N below N/2.
    even.push_back((2 * k) % n < P ? k : n - k);
  }
  std::vector<int> reps = even;
  for (int k : even) reps.push_back((k + P) % n);
  return reps;
}

// Splits length 2P into even bins, which see sums over positions P apart, and odd bins, which see
// the differences. Each half then needs m products for a cosine or sine sum instead of P - 1. The
// result is indexed by bins 0 to P, as hartley_last_step expects.
CosSineSums hartley_pair_classes(RealKernel& K, const std::vector<HeldValue>& x, Bindings* names) {
  const int n = K.length(), P = n / 2, m = (P - 1) / 2;
  if (static_cast<int>(x.size()) != n) throw std::runtime_error(K.kernel().name + ": wrong number of inputs");
  for (const HeldValue& v : x)
    if (v.neg || v.v.open) throw std::runtime_error(K.kernel().name + ": pair classes take plain inputs");
  // Drops the sign flag, which the loop above has shown to be unset for each input.
  auto node = [&](int i) { return x[i].v.node; };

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
    // For n = 10 the classes are (2, 3) and (4, 1). N - o equals e + P, so p[o] and q[o] contain
    // the input P places after x[e]. In q[o] that input has a minus sign, which is why the even
    // bins use q[e] - q[o] and the odd bins the sum.
    const int e = 2 * i, o = P - 2 * i;
    const std::string s = std::to_string(i);
    a.push_back({K.label(K.add(p[e], p[o]), "a" + s)});
    b.push_back({K.label(K.sub(q[e], q[o]), "b" + s)});
    d.push_back({K.label(K.sub(p[e], p[o]), "d" + s)});
    u.push_back({K.label(K.add(q[e], q[o]), "u" + s)});
    if (names) {
      (*names)["a" + s] = a.back().v.node, (*names)["b" + s] = b.back().v.node;
      (*names)["d" + s] = d.back().v.node, (*names)["u" + s] = u.back().v.node;
    }
  }
  // The bindings let a caller compare the finished sums with written formulas, as
  // run_hartley_pair_classes does.
  if (names) (*names)["wp"] = wp, (*names)["wm"] = wm;

  CosSineSums cs(P + 1);
  // 3. C[0] and C[P]: the class values added to w+ and w- left to right.
  std::vector<SumTerm> c0{term(HeldValue{wp})}, cP{term(HeldValue{wm})};
  // At bin P the cosine is +1 at even positions and -1 at odd ones. Since P is odd, x[P] enters
  // with a minus sign through wm, and each d value holds the even pair minus the odd pair.
  for (int i = 0; i < m; ++i) c0.push_back(term(a[i])), cP.push_back(term(d[i]));
  cs[0].c = held_sum(K, c0);
  cs[P].c = held_sum(K, cP);

  // 4. The cosine and sine sums of each representative, held at bin
  // min(k, N-k) (the sine sum negated for k above N/2).
  for (int k : pair_class_representatives(n)) {
    // The parity of k picks the class values: sums with period P for even k, differences that
    // change sign after P positions for odd k. Mixing them up would give values of no bin.
    const bool even = k % 2 == 0;
    const std::vector<HeldValue>& cv = even ? a : d;
    const std::vector<HeldValue>& sv = even ? b : u;
    std::vector<SumTerm> ct{term(HeldValue{even ? wp : wm})}, st;
    for (int i = 0; i < m; ++i) {
      // The class value i stands at the even position 2(i+1), so the angle is k times that. For n
      // = 10, k = 6 and i = 1 it is 24/10 of a turn; the product is formed in long.
      const long angle = static_cast<long>(k) * 2 * (i + 1);
      const TableTrig c = table_cos(K, angle, n), s = table_sin(K, angle, n);
      ct.push_back(term(c.entry, cv[i], c.sign));
      st.push_back(term(s.entry, sv[i], s.sign));
    }
    // The choice of representatives makes the first angle, 2k mod N, fall in the first half turn.
    // A sum can thus start with a positive product and needs no negation of its first term.
    if (st[0].sign < 0) throw std::runtime_error(K.kernel().name + ": representative with a negative first sine");
    const HeldValue C = held_sum(K, ct), S = held_sum(K, st);
    const int at = k < P ? k : n - k;
    K.label(C.v.node, "C" + std::to_string(k));
    K.label(S.v.node, "S" + std::to_string(k));
    // C is even in k and S is odd, so a representative above P moves to bin n - k with its sine
    // sum flagged negative. For n = 10, k = 7 is kept at bin 3 with -S[7].
    cs[at] = {C, k < P ? S : negated(S)};
  }
  return cs;
}

// Builds the whole kernel and then holds it against the counts in the form: products, steps, sums,
// and additions in double. The multiplication count again includes one for each output.
KernelSpec hartley_from_dft_kernel(const HartleyFromDftForm& h, Prec prec, const std::string& recipe,
                                   const std::string& scheme) {
  if (!h.arrangement) throw std::runtime_error(scheme + ": no arrangement for the cosine and sine sums");
  RealKernel K(Family::Hartley, Format::CCS, h.n, prec, recipe, scheme);
  add_table_constants(K, h.constants);
  // The arrangement with the plain root: Re X[k] = C[k], Im X[k] = -S[k].
  run_hartley_from_dft(K, h.arrangement, 1, h.formed);
  return expect_double_additions(
      expect_counts(expect_steps(K.finish(), h.products, h.steps, 0), h.sums, h.products + h.n), h.double_sums);
}

namespace {

// "u3 = a3 + a11": the pair value of the Rader position q, or false.
bool pair_line(const std::string& line, int half, std::string* name, int* q, bool* difference) {
  const size_t eq = line.find(" = ");
  if (eq == std::string::npos) return false;
  // Works on the text after " = ". With half = 8, "u3 = a3 + a11" gives left "a3", right "a11" and
  // sign '+', hence q = 3 and no difference. A line of another shape returns false and leaves the
  // output arguments alone.
  const std::string f = line.substr(eq + 3);
  const size_t op = f.find(' ');
  if (op == std::string::npos || f.size() < op + 3 || f[0] != 'a') return false;
  const std::string left = f.substr(0, op), right = f.substr(op + 3);
  const char sign = f[op + 1];
  if ((sign != '+' && sign != '-') || right.empty() || right[0] != 'a') return false;
  // A non-digit after the first character gives -1. This also rejects longer sums: in "a3 + a11 +
  // a5" the right part is "a11 + a5", which is not an index.
  auto index = [](const std::string& t) {
    for (size_t i = 1; i < t.size(); ++i)
      if (t[i] < '0' || t[i] > '9') return -1;
    return t.size() > 1 ? std::stoi(t.substr(1)) : -1;
  };
  const int l = index(left), r = index(right);
  // Positions half apart in Rader order hold indices that add up to p, because g^half is -1 mod p.
  // Just such a line can be replaced by a pair value formed earlier.
  if (l < 0 || l >= half || r != l + half) return false;
  *name = line.substr(0, eq);
  *q = l;
  *difference = sign == '-';
  return true;
}

}  // namespace

// Runs a rotated Rader-Winograd form on sums and differences that the caller already has. Lines
// that would form those pairs are bound to the given values, all others are built as steps, and
// the spectrum then goes through the Hartley last step.
Module<PairInputForm> hartley_from_dft_pairs(const RaderWinogradRForm& rotated, int r) {
  return {"", rotated.prime.p, [rotated, r](RealKernel& K, const PairInput& in, const ModuleCall& call) {
    const RaderIndexMaps& P = rotated.prime;
    const int p = P.p, half = P.L / 2;
    const std::string what = K.kernel().name + " (Hartley module of " + std::to_string(p) + "): ";
    // The rotation is built into the form's constants and formulas, so the module works for one
    // root power and refuses others.
    if (reduce(call.power, p) != r) throw std::runtime_error(what + "made for the root power " + std::to_string(r));
    if (static_cast<int>(in.pairs.size()) != half || !absent(in.half))
      throw std::runtime_error(what + "takes u0 and (p-1)/2 pairs");
    HeldFormulas v(K, what);
    v.bind("x0", in.u0);
    int bound = 0;
    for (const std::string& line : rotated.values) {
      std::string name;
      int q = 0;
      bool difference = false;
      if (!pair_line(line, half, &name, &q, &difference)) {
        v.define(line);
        continue;
      }
      // `c` is the input index at Rader position q, while the pairs are stored by the smaller
      // index of each. For p = 7 and c = 5 this reads pairs[1], the pair of u[2] and u[5].
      const int c = P.order[q];
      const auto& pair = in.pairs[(c <= half ? c : p - c) - 1];
      // The form wants u[c] - u[p-c], but the stored difference is smaller index minus larger, so
      // it is negated for c above half. The sum needs no such care.
      v.bind(name, !difference ? pair.first : c <= half ? pair.second : negated(pair.second));
      ++bound;
    }
    // There have to be `half` sums and `half` differences. Fewer would mean that the form makes
    // some pair in a way pair_line does not recognize, and the step counts would be off.
    if (bound != 2 * half) throw std::runtime_error(what + "the form does not begin with the pair values");
    std::vector<HeldValue> re(half + 1), im(half + 1);
    for (const RaderWinogradROutput& o : rotated.outputs) {
      const OutputText t = parse_output(o.text);
      HeldValue h = held_formula(K, t.sum, v.names());
      if (t.negated) h = negated(h);
      // at() throws on a bin above half, so a slot outside the half spectrum cannot write past the
      // vectors. An imaginary part for bin 0 is refused by the k > 0 test.
      if (o.slot.kind == Slot::Re) re.at(o.slot.k) = h;
      else if (o.slot.kind == Slot::Im && o.slot.k > 0) im.at(o.slot.k) = h;
      else throw std::runtime_error(what + o.slot.text() + " is no output");
    }
    std::map<int, HeldComplex> bins{{0, {re[0], HeldValue{}}}};
    for (int k = 1; k <= half; ++k) {
      // Both parts are required for these bins; an absent imaginary part would otherwise enter the
      // last step as a term without a node.
      if (absent(re[k]) || absent(im[k])) throw std::runtime_error(what + "X[" + std::to_string(k) + "] not given");
      bins[k] = {re[k], im[k]};
    }
    return hartley_last_step_values(K, bins, p);
  }};
}

// Adapter for plain values: forms the pair sums and differences and hands over to the pair module,
// so both entrances share one construction and the same check of the root power.
Module<HartleyRealInputForm> hartley_from_dft_values(const RaderWinogradRForm& rotated, int r) {
  const Module<PairInputForm> pairs = hartley_from_dft_pairs(rotated, r);
  return {"", rotated.prime.p, [pairs](RealKernel& K, const std::vector<HeldValue>& y, const ModuleCall& call) {
    const int p = static_cast<int>(y.size());
    PairInput in;
    in.u0 = y[0];
    for (int j = 1; 2 * j < p; ++j)
      in.pairs.push_back({held_sum(K, {term(y[j]), term(y[p - j])}), held_sum(K, {term(y[j]), term(y[p - j], -1)})});
    return pairs(K, in, call);
  }};
}

std::vector<TableConstant> in_table_order(const std::vector<TableConstant>& c,
                                          const std::vector<std::string>& names) {
  // Equal sizes, no name twice and every name found together make the result a reordering of `c`,
  // without a loss or a repeat.
  if (names.size() != c.size()) throw std::runtime_error("table order: every constant once");
  std::vector<TableConstant> r;
  std::set<std::string> seen;
  for (const std::string& n : names) {
    if (!seen.insert(n).second) throw std::runtime_error("table order: " + n + " twice");
    bool found = false;
    for (const TableConstant& e : c)
      if (e.name == n) r.push_back(e), found = true;
    if (!found) throw std::runtime_error("table order: no constant " + n);
  }
  return r;
}

void replace_value(RaderWinogradRForm& f, const std::string& line) {
  // The name runs up to the first space. The comparison includes " = ", so that "t1" does not
  // match the line of "t10". The first matching line is replaced and keeps its place, which
  // matters because later lines may use the value.
  const std::string name = line.substr(0, line.find(' '));
  for (std::string& v : f.values)
    if (v.compare(0, name.size() + 3, name + " = ") == 0) {
      v = line;
      return;
    }
  throw std::runtime_error("the form has no value " + name);
}

// Rewrites a sum with its terms in another order, numbered from 1. "s = a - b + c" with the order
// {3, 1, 2} becomes "s = c + a - b". The exact value is the same, but the order of the additions,
// and with it the rounding, changes.
void regroup_value(RaderWinogradRForm& f, const std::string& name, const std::vector<int>& order) {
  for (std::string& v : f.values) {
    if (v.compare(0, name.size() + 3, name + " = ") != 0) continue;
    const std::string sum = v.substr(name.size() + 3);
    // A parenthesis would make the split at signs below wrong, because a sign inside it belongs to
    // a part and not to the whole sum.
    if (sum.find('(') != std::string::npos) throw std::runtime_error(name + ": not a flat sum");
    // The signed terms: (sign, text).
    std::vector<std::pair<char, std::string>> t;
    std::string cur;
    char sign = '+';
    size_t i = 0;
    if (!sum.empty() && sum[0] == '-') sign = '-', i = 1;
    for (; i < sum.size(); ++i) {
      // A sign separates two terms when a space stands before it. Each term is stored with its own
      // sign, so it carries that sign to its new place.
      if ((sum[i] == '+' || sum[i] == '-') && i > 0 && sum[i - 1] == ' ') {
        t.push_back({sign, cur});
        sign = sum[i], cur.clear();
        continue;
      }
      if (sum[i] != ' ') cur += sum[i];
    }
    t.push_back({sign, cur});
    if (order.size() != t.size()) throw std::runtime_error(name + ": " + std::to_string(t.size()) + " terms");
    std::set<int> seen;
    std::string r;
    for (int j : order) {
      // Together with the size test above, this proves `order` to be a permutation: every index is
      // in range and none comes twice.
      if (j < 1 || j > static_cast<int>(t.size()) || !seen.insert(j).second)
        throw std::runtime_error(name + ": not an order of its terms");
      const auto& [sg, text] = t[j - 1];
      // A plus sign is left out in front of the first term, while a minus is written directly
      // before its text, the same shape that the parser above accepts.
      if (r.empty()) r = (sg == '-' ? "-" : "") + text;
      else r += std::string(" ") + sg + " " + text;
    }
    v = name + " = " + r;
    return;
  }
  throw std::runtime_error("the form has no value " + name);
}

// ============================================================ CooleyTukeyHartley

namespace {

// h*(a + b), the sum of two single values formed in double inside the step
// (in double precision the same operations).
HeldValue h_times_sum_in_double(RealKernel& K, HeldValue a, HeldValue b, const std::string& h) {
  Graph& g = K.graph();
  // Resolves the sign flags before the addition. Two negative values are added and the result is
  // flagged negative; with one negative value the operands are arranged so that it is subtracted.
  // No separate negation node is needed.
  bool neg = false, subtract = false;
  if (a.neg && b.neg) neg = true;
  else if (a.neg) std::swap(a, b), subtract = true;
  else if (b.neg) subtract = true;
  // Both values are widened first, so the sum is not rounded to single. The single rounding comes
  // after the multiplication by h.
  const int wa = K.widen(a.v.node).node, wb = K.widen(b.v.node).node;
  const int sum = subtract ? g.sub(wa, wb) : g.add(wa, wb);
  HeldValue r{K.round(Wide{g.mul(sum, g.constant(h))})};
  r.neg = neg;
  return r;
}

}  // namespace

// Computes length N = R*M by decimation in time. Class 0, the samples at multiples of R, goes
// through a Hartley module; class r is joined with class R - r into one complex transform of
// length M. The last loop combines the results for each j into R outputs.
std::vector<HeldValue> cooley_tukey_hartley(RealKernel& K, const CooleyTukeyHartley& ct,
                                            const std::vector<HeldValue>& x) {
  // G is the number of class pairs. For odd R, class 0 and the pairs (r, R-r) with r up to G cover
  // all residues: R = 5 gives G = 2 with (1, 4) and (2, 3).
  const int R = ct.R, M = ct.M, N = R * M, G = (R - 1) / 2;
  if (static_cast<int>(x.size()) != N) throw std::runtime_error(K.kernel().name + ": CooleyTukeyHartley input size");
  // For R = 3 one sine, that of a third of a turn, multiplies the single class pair, so it can be
  // folded into the twiddles. A larger R has several sines for each value, which no single factor
  // can replace.
  if (ct.folded && R != 3) throw std::runtime_error(K.kernel().name + ": only R = 3 folds the sine");
  const std::string scheme = "CooleyTukeyHartley_" + str(R) + "x" + str(M);
  // Class 0.
  std::vector<HeldValue> y0(M);
  for (int m = 0; m < M; ++m) y0[m] = x[R * m];
  const int class0 = K.graph().open_region(scheme + " class 0");
  const std::vector<HeldValue> A0 = ct.class0(K, y0, ModuleCall{1});
  K.graph().close_region(class0);
  // Pair sums and differences, formed once.
  HartleyPairs pairs(x);
  // Class pairs, their DFTs and twiddles: P[r][j], Q[r][j].
  std::vector<std::vector<HeldComplex>> Y(G + 1);
  for (int r = 1; r <= G; ++r) {
    std::vector<HeldComplex> z(M);
    // For R = 3, M = 4 and r = 1 the indices are 1, 4, 7 and 10. The pairs of 7 and 10 are those
    // of 5 and 2 with the difference negated, so the samples of class 2 are used here too.
    for (int m = 0; m < M; ++m) z[m] = pairs.pair(K, R * m + r);
    const bool parts = ct.folded && ct.q0_in_double;
    ModuleCall call;
    // Asks the module to leave Im Z[0] as two summands. Their sum is then formed in double
    // together with the factor h, which saves one rounding to single.
    call.im0_open = parts;
    const int class_pair = K.graph().open_region(scheme + " class pair " + str(r));
    const ComplexOpenZero out = ct.pairs(K, z, call);
    K.graph().close_region(class_pair);
    const std::vector<HeldComplex>& Z = out.values;
    const std::pair<HeldValue, HeldValue>& im0 = out.im0;
    Y[r].resize(M);
    if (ct.folded) {
      // Bin 0 has no twiddle that could absorb the folded sine, so h is applied to its imaginary
      // part on its own. Without this, j = 0 would lack the factor that the other j receive from
      // folded_twiddle.
      const std::string h = table_sin(K, 1, 3).entry;
      Y[r][0].re = Z[0].re;
      Y[r][0].im = parts ? h_times_sum_in_double(K, im0.first, im0.second, h) : held_sum(K, {term(h, Z[0].im)});
      for (int j = 1; j < M; ++j) Y[r][j] = folded_twiddle(K, Z[j], static_cast<long>(r) * j, N, sin2pi_f64(1, 3));
    } else {
      Y[r][0] = Z[0];
      for (int j = 1; j < M; ++j) Y[r][j] = twiddle(K, Z[j], static_cast<long>(r) * j, N);
    }
    for (int j = 0; j < M; ++j) {
      K.graph().name(Y[r][j].re.v.node, "P" + str(r) + "_" + str(j));
      K.graph().name(Y[r][j].im.v.node, "Q" + str(r) + "_" + str(j));
    }
  }
  // Combination.
  std::vector<HeldValue> H(N);
  for (int j = 0; j < M; ++j) {
    std::vector<SumTerm> sum{term(A0[j])};
    for (int r = 1; r <= G; ++r) sum.push_back(term(Y[r][j].re));
    H[j] = held_sum(K, sum);
    // Each g yields two outputs from one E and one F. For R = 3, M = 4 and j = 1, H[1] comes from
    // the plain sum above and H[5] and H[9] from E + F and E - F.
    for (int g = 1; g <= G; ++g) {
      std::vector<SumTerm> e{term(A0[j])}, f;
      for (int r = 1; r <= G; ++r) {
        const TableTrig c = table_cos(K, static_cast<long>(r) * g, R);
        e.push_back(term(c.entry, Y[r][j].re, c.sign));
        if (!ct.folded) {
          const TableTrig s = table_sin(K, static_cast<long>(r) * g, R);
          f.push_back(term(s.entry, Y[r][j].im, s.sign));
        }
      }
      const HeldValue E = held_sum(K, e);
      // In the folded case G is 1 and the sine is already contained in Y[1][j].im, so F is that
      // value and costs no further product.
      const HeldValue F = ct.folded ? Y[1][j].im : held_sum(K, f);
      K.graph().name(E.v.node, "E" + str(j) + "_" + str(g));
      K.graph().name(F.v.node, "F" + str(j) + "_" + str(g));
      H[j + M * g] = held_sum(K, {term(E), term(F)});
      H[j + M * (R - g)] = held_sum(K, {term(E), term(F, -1)});
    }
  }
  return H;
}

Module<HartleyRealInputForm> cooley_tukey_hartley_module(const CooleyTukeyHartley& ct) {
  return {"CooleyTukeyHartley", ct.R * ct.M, [ct](RealKernel& K, const std::vector<HeldValue>& x,
                                                  const ModuleCall& call) {
    // The twiddles are written for w_N itself, and the sub-modules are called with power 1, so
    // another root power cannot be served.
    if (call.power != 1) throw std::runtime_error(K.kernel().name + ": CooleyTukeyHartley runs with the plain root");
    return cooley_tukey_hartley(K, ct, x);
  }};
}

Module<HartleyRealInputForm> direct_symmetric_hartley(int p, const DirectSymmetricRForm& form) {
  const Module<RealInputForm> ds = direct_symmetric_r(p, form, ConjugateForm::Negated);
  return {ds.name, p, [ds, p](RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
    // The root power goes to the real-input module alone. The last step is the same for each
    // power, since it just splits the bins into C + S and C - S.
    return hartley_last_step_values(K, half_spectrum_bins(ds(K, x, ModuleCall{call.power})), p);
  }};
}

Module<ComplexOpenZeroForm> plain_parts(Module<ComplexForm> m) {
  return {m.name, m.length, [m](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
            // The wrapped module returns finished values, so a request for open summands cannot be
            // met. Otherwise im0 stays empty and the caller reads Im Z[0] from the values.
            if (call.im0_open) throw std::runtime_error(K.kernel().name + ": this complex module forms Im Z[0] itself");
            return ComplexOpenZero{m(K, z, ModuleCall{1, false, 0}), {}};
          }};
}

// ============================================================ SplitRadixHartley

HeldComplex HartleyPairs::pair(RealKernel& K, int m) {
  const int N = n();
  // Indices 0 and N/2 are their own partners and have no pair; callers read those samples through
  // x().
  if (m <= 0 || m >= N || 2 * m == N) throw std::runtime_error(K.kernel().name + ": no pair " + std::to_string(m));
  const bool upper = 2 * m > N;
  const int l = upper ? N - m : m;
  // The sum and difference are formed on first request and kept under the smaller index, so each
  // pair costs two additions however often it is used. The stored difference is x[l] - x[N-l].
  if (absent(p_[l])) {
    p_[l] = held_sum(K, {term(x_[l]), term(x_[N - l])});
    q_[l] = held_sum(K, {term(x_[l]), term(x_[N - l], -1)});
  }
  // For N = 16 and m = 13 the stored pair is that of l = 3, and the result is (x[3] + x[13],
  // -(x[3] - x[13])). The difference is thus relative to the m that was asked for.
  return {p_[l], upper ? negated(q_[l]) : q_[l]};
}

// Returns the L-point Hartley transform of the samples at multiples of N/L. The even half is a
// recursive call of length L/2, and the odd samples go through one complex transform of length
// L/4. `P` is shared by all levels, so a pair formed once is kept.
std::vector<HeldValue> split_radix_hartley(RealKernel& K, HartleyPairs& P, int L, const SplitRadixHartleyForm& form) {
  const int N = P.n();
  // L & (L-1) is zero for powers of two. Dividing N as well makes the stride t an integer.
  if (L < 2 || N % L != 0 || (L & (L - 1)) != 0)
    throw std::runtime_error(K.kernel().name + ": no split-radix Hartley level of length " + std::to_string(L));
  const int t = N / L;
  // The recursion ends here, before L/4 would become zero.
  if (L == 2) {
    const HeldValue a = P.x(0), b = P.x(t);
    return {held_sum(K, {term(a), term(b)}), held_sum(K, {term(a), term(b, -1)})};
  }
  const std::vector<HeldValue> E = split_radix_hartley(K, P, L / 2, form);
  const int q = L / 4;
  const int odd_part = K.graph().open_region("SplitRadixHartley_" + std::to_string(N) +
                                             ", odd part of the level of length " + std::to_string(L));
  std::vector<HeldComplex> z(q);
  // The indices t*(4j+1) and their partners N - t*(4j+1) together give all odd multiples of t. For
  // N = L = 8 they are 1 and 5 with partners 7 and 3, so L/4 complex values hold L/2 real samples.
  for (int j = 0; j < q; ++j) z[j] = P.pair(K, t * (4 * j + 1));

  std::vector<HeldComplex> Y(q);
  // Both branches yield the same Y[k], with total exponent (4m+1)*k over L on z[m]. The shifted
  // one moves part of the twiddle into the first butterfly stage; for L = 4 there is no such
  // stage, hence the test on q.
  if (form.shifted.count(L)) {
    if (q < 2) throw std::runtime_error(K.kernel().name + ": a shifted level needs L >= 8");
    const int h = q / 2;
    std::vector<HeldComplex> S, D;
    // For odd k = 2k'+1 the exponent splits into 4m+1, applied to the differences here, and
    // 2k'*(4m+1), which the shorter transform and the twiddle k' over L/2 supply. For even k the
    // first part is zero.
    radix2_dif_stage(K, z, L, [](int m) { return 4L * m + 1; }, S, D);
    const std::vector<HeldComplex> ZS = cooley_tukey_radix2_dif(K, S), ZD = cooley_tukey_radix2_dif(K, D);
    for (int k = 0; k < h; ++k) {
      Y[2 * k] = radix2_twiddle(K, ZS[k], k, L / 2);
      Y[2 * k + 1] = radix2_twiddle(K, ZD[k], k, L / 2);
    }
  } else {
    const std::vector<HeldComplex> Z = cooley_tukey_radix2_dif(K, z);
    for (int k = 0; k < q; ++k) Y[k] = radix2_twiddle(K, Z[k], k, L);
  }
  K.graph().close_region(odd_part);

  std::vector<HeldValue> O(L / 2), T(L);
  // The real parts serve the outputs k and the imaginary parts the outputs k + L/4. For L = 4 with
  // samples u0 to u3, O is {u1 + u3, u1 - u3}.
  for (int k = 0; k < q; ++k) O[k] = Y[k].re, O[k + q] = Y[k].im;
  for (int k = 0; k < L / 2; ++k) {
    // The odd part changes sign after L/2 bins while the even part repeats. In the L = 4 case,
    // T[1] = (u0 - u2) + (u1 - u3) and T[3] = (u0 - u2) - (u1 - u3).
    T[k] = held_sum(K, {term(E[k]), term(O[k])});
    T[k + L / 2] = held_sum(K, {term(E[k]), term(O[k], -1)});
  }
  return T;
}

// ============================================================ GoodThomasHartley

Module<HartleyRealInputForm> hartley_of(Module<RealInputForm> real) {
  return {real.name, real.length, [real](RealKernel& K, const std::vector<HeldValue>& u, const ModuleCall& call) {
    // The length is that of the input vector and not of the kernel, because the module may be one
    // stage of a longer transform.
    return hartley_last_step_values(K, half_spectrum_bins(real(K, u, ModuleCall{call.power})),
                                    static_cast<int>(u.size()));
  }};
}

Module<PairInputForm> hartley_pairs_direct(int f, const HartleyOrder& order) {
  if (f != 2 && f != 3 && f != 5 && f != 7) throw std::runtime_error("no direct Hartley module of this length");
  const int half = (f - 1) / 2;
  // A list that is not empty must hold each term from `first` to `half` once. Cosine lists begin
  // at 0, the place of u0, sine lists at 1. For f = 7 that makes four and three entries. An empty
  // list means natural order and is accepted.
  auto check = [half](const std::vector<std::vector<int>>& lists, int first) {
    if (lists.empty()) return;
    if (static_cast<int>(lists.size()) != half) throw std::runtime_error("Hartley order: a list for every k");
    for (const std::vector<int>& l : lists) {
      if (l.empty()) continue;
      std::vector<int> seen(half + 1, 0);
      for (int j : l) {
        if (j < first || j > half || seen[j]++) throw std::runtime_error("Hartley order: a term twice or unknown");
      }
      if (static_cast<int>(l.size()) != half + 1 - first) throw std::runtime_error("Hartley order: a term missing");
    }
  };
  check(order.c, 0);
  check(order.s, 1);
  return {"", f, [f, order](RealKernel& K, const PairInput& in, const ModuleCall& call) {
    const int r = reduce(call.power, f);
    // A power that shares a factor with the length would map several k to the same sums. Power 0
    // is refused here as well, since gcd(0, f) is f.
    if (std::gcd(r, f) != 1) throw std::runtime_error("Hartley module: root power not prime to the length");
    std::vector<HeldValue> h(f);
    if (f == 2) {
      if (absent(in.half)) throw std::runtime_error("Hartley 2 needs u[1]");
      // Length 2 has no pairs, just the two self-paired positions, so it is done before the pair
      // loops.
      h[0] = held_sum2(K, in.u0, in.half, +1);
      h[1] = held_sum2(K, in.u0, in.half, -1);
      return h;
    }
    const int m = (f - 1) / 2;
    if (static_cast<int>(in.pairs.size()) != m) throw std::runtime_error("Hartley module: wrong number of pairs");
    std::vector<SumTerm> t0{term(in.u0)};
    for (const auto& p : in.pairs) t0.push_back(term(p.first));
    h[0] = held_sum(K, t0);
    std::vector<int> plain_c{0}, plain_s;
    for (int j = 1; j <= m; ++j) plain_c.push_back(j), plain_s.push_back(j);
    for (int k = 1; k <= m; ++k) {
      // The order decides in which sequence the terms are added, and so the rounding, not which
      // terms take part. A missing list for this k falls back to natural order.
      const std::vector<int>& oc = order.c.empty() || order.c[k - 1].empty() ? plain_c : order.c[k - 1];
      const std::vector<int>& os = order.s.empty() || order.s[k - 1].empty() ? plain_s : order.s[k - 1];
      std::vector<SumTerm> c, s;
      for (int j : oc) {
        if (j == 0) {
          c.push_back(term(in.u0));
          continue;
        }
        // The root power multiplies the angle: for f = 5, r = 2, j = 2 and k = 1 it is 4/5 of a
        // turn. The sign of the cosine goes into the term because the table entry is a magnitude.
        const TableTrig tc = table_cos(K, static_cast<long>(r) * j * k, f);
        c.push_back(term(tc.entry, in.pairs[j - 1].first, tc.sign));
      }
      for (int j : os) {
        const TableTrig ts = table_sin(K, static_cast<long>(r) * j * k, f);
        s.push_back(term(ts.entry, in.pairs[j - 1].second, ts.sign));
      }
      const HeldValue C = held_sum(K, c), S = held_sum(K, s);
      // The cosine sum is even in k and the sine sum odd, so one rounded C and one rounded S serve
      // both k and f - k.
      h[k] = held_sum2(K, C, S, +1);
      h[f - k] = held_sum2(K, C, S, -1);
    }
    return h;
  }};
}

Module<PairInputForm> hartley_pairs_4() {
  return {"", 4, [](RealKernel& K, const PairInput& in, const ModuleCall& call) {
    const int r = reduce(call.power, 4);
    // After the reduction just 1 and 3 are coprime to 4; 0 and 2 would not give a transform of
    // length 4.
    if (r != 1 && r != 3) throw std::runtime_error("Hartley 4: root power not prime to 4");
    if (absent(in.half) || in.pairs.size() != 1) throw std::runtime_error("Hartley 4 takes u0, u2 and one pair");
    const HeldValue A = in.pairs[0].first, B = in.pairs[0].second;
    const HeldValue a = held_sum2(K, in.u0, in.half, +1), b = held_sum2(K, in.u0, in.half, -1);
    std::vector<HeldValue> h(4);
    h[0] = held_sum2(K, a, A, +1);
    h[2] = held_sum2(K, a, A, -1);
    const HeldValue plus = held_sum2(K, b, B, +1), minus = held_sum2(K, b, B, -1);
    // Power 3 turns the quarter-turn sine from +1 to -1, which exchanges H[1] and H[3] and leaves
    // H[0] and H[2] alone. The same steps are built for either power.
    h[1] = r == 1 ? plus : minus;
    h[3] = r == 1 ? minus : plus;
    return h;
  }};
}

namespace {

// A value between the stages of GoodThomasHartley. `complex` tells which member is valid: r for a
// class equal to its own negation, z for a class kept for itself and its negation together. In z,
// the real part comes from the pair sums and the imaginary part from the differences.
struct ClassValue {
  bool complex = false;
  HeldValue r;
  HeldComplex z;
};

using Key = std::vector<int>;

}  // namespace

// The empty function selects form.first_real for every self-symmetric class of the first stage.
void run_good_thomas_hartley(RealKernel& K, const GoodThomasHartley& form) { run_good_thomas_hartley(K, form, {}); }

// Runs one stage per factor over index tuples. Stage i replaces the input position ji in the key
// by the output position ki, and classes over the factors still to come are stored once for d and
// -d. By the last stage no such factors are left, so the results are real and go straight to the
// outputs.
void run_good_thomas_hartley(
    RealKernel& K, const GoodThomasHartley& form,
    const std::function<Module<HartleyRealInputForm>(const std::vector<int>&)>& first_real_of_class) {
  const std::vector<int>& F = form.factors;
  const int S = static_cast<int>(F.size());
  if (S < 2 || static_cast<int>(form.later_real.size()) != S - 1)
    throw std::runtime_error(K.kernel().name + ": a Hartley module for every later stage");
  const int N = K.length();
  int prod = 1;
  for (int f : F) prod *= f;
  if (prod != N) throw std::runtime_error(K.kernel().name + ": the factors do not multiply to the length");
  std::vector<int> M(S), rho(S);
  for (int i = 0; i < S; ++i) {
    for (int j = i + 1; j < S; ++j)
      if (std::gcd(F[i], F[j]) != 1) throw std::runtime_error(K.kernel().name + ": factors not coprime");
    M[i] = N / F[i];
    // Input and output use the same index map, so factor i sees the root raised to M[i]. For 3 x
    // 4, M is {4, 3} and rho is {4 mod 3, 3 mod 4} = {1, 3}.
    rho[i] = M[i] % F[i];
  }
  // All tuples over the factors from .. to-1, in lexicographic order.
  auto tuples = [&](int from, int to) {
    // The list starts with one empty tuple, so an empty range yields that tuple and not an empty
    // list. The last stage depends on it: its loop over the classes after it then runs once.
    std::vector<Key> out{{}};
    for (int i = from; i < to; ++i) {
      std::vector<Key> next;
      for (const Key& t : out)
        for (int j = 0; j < F[i]; ++j) {
          Key u = t;
          u.push_back(j);
          next.push_back(u);
        }
      out = next;
    }
    return out;
  };
  // Negation of a tuple of positions of the factors from, from+1, ...
  auto neg = [&](const Key& d, int from) {
    Key e(d.size());
    // The position in the tuple is offset by `from` to find its factor. Zero stays zero, and for
    // an even factor half of it stays too.
    for (size_t i = 0; i < d.size(); ++i) e[i] = reduce(-d[i], F[from + i]);
    return e;
  };
  auto element = [&](const Key& j) {
    // For 3 x 4 the tuple (2, 1) gives 2*4 + 1*3 = 11. With coprime factors, different tuples give
    // different indices.
    long n = 0;
    for (int i = 0; i < S; ++i) n += static_cast<long>(M[i]) * j[i];
    return reduce(n, N);
  };
  // The module instances of the stages, by the positions they run at (the
  // outputs of the stages before, then the class over the factors after):
  // "GoodThomasHartley_3x4 stage 2, row 1", "... stage 2, row (1, 0)".
  std::string scheme = "GoodThomasHartley_";
  for (int i = 0; i < S; ++i) scheme += (i ? "x" : "") + str(F[i]);
  auto stage = [&](int i, const char* what, const Key& at) {
    std::string t;
    for (size_t j = 0; j < at.size(); ++j) t += (j ? ", " : "") + str(at[j]);
    if (at.size() > 1) t = "(" + t + ")";
    return scheme + " stage " + str(i + 1) + ", " + what + " " + t;
  };

  // Stage 1. values: (k1, class over positions 2..S) -> value.
  std::map<Key, ClassValue> values;
  for (const Key& d : tuples(1, S)) {
    const Key nd = neg(d, 1);
    const bool self = d == nd;
    // One class of {d, -d} is processed, the lexicographically smaller. For 3 x 4, classes 0 and 2
    // are their own negations, 1 is processed and 3 is skipped; lookup recovers 3 from 1.
    if (!self && !(d < nd)) continue;
    auto pos = [&](int j) {
      Key t{j};
      t.insert(t.end(), d.begin(), d.end());
      return element(t);
    };
    if (self) {
      std::vector<HeldValue> u;
      for (int j = 0; j < F[0]; ++j) u.push_back(HeldValue{K.x(pos(j))});
      // A function given by the caller may choose a different module for each class; without one,
      // they share form.first_real.
      const Module<HartleyRealInputForm> module = first_real_of_class ? first_real_of_class(d) : form.first_real;
      const int own_class = K.graph().open_region(stage(0, "class", d));
      const std::vector<HeldValue> h = module(K, u, ModuleCall{rho[0]});
      K.graph().close_region(own_class);
      for (int k = 0; k < F[0]; ++k) {
        Key key{k};
        key.insert(key.end(), d.begin(), d.end());
        values[key] = {false, h[k], {}};
      }
    } else {
      if (!form.first_complex) throw std::runtime_error(K.kernel().name + ": the first stage needs a complex module");
      std::vector<HeldComplex> z;
      for (int j = 0; j < F[0]; ++j) {
        // The partner m lies in the negated class, so it differs from n and both classes are
        // consumed at once. For 3 x 4, class 1 and j = 0, n is 3 and m is 9, giving x[3] + x[9]
        // and x[3] - x[9].
        const int n = pos(j), m = reduce(-n, N);
        z.push_back({HeldValue{K.add(K.x(n), K.x(m))}, HeldValue{K.sub(K.x(n), K.x(m))}});
      }
      const int class_pair = K.graph().open_region(stage(0, "class pair", d));
      const std::vector<HeldComplex> Z = form.first_complex(K, z, ModuleCall{rho[0], false, 0});
      K.graph().close_region(class_pair);
      for (int k = 0; k < F[0]; ++k) {
        Key key{k};
        key.insert(key.end(), d.begin(), d.end());
        values[key] = {true, {}, Z[k]};
      }
    }
  }

  // Later stages. A key is (k1 .. k(i-1), ji, j(i+1) .. jS).
  for (int i = 1; i < S; ++i) {
    std::map<Key, ClassValue> next;
    // The value of class (j, d) at the output positions kp, read from (j, d).
    auto lookup = [&](const Key& kp, int j, const Key& d) {
      Key cls{j};
      cls.insert(cls.end(), d.begin(), d.end());
      const Key ncls = neg(cls, i);
      // Equality counts as stored, because a self-symmetric class has no other representative.
      // Otherwise the smaller of the two tuples is the one in the map.
      const bool own = cls == ncls || cls < ncls;
      Key key = kp;
      key.insert(key.end(), (own ? cls : ncls).begin(), (own ? cls : ncls).end());
      auto it = values.find(key);
      if (it == values.end()) throw std::runtime_error(K.kernel().name + ": a class value is missing");
      ClassValue v = it->second;
      // Negating the positions leaves the pair sum unchanged and reverses the difference, and the
      // conjugate carries this through the earlier stages. A value reached this way is complex,
      // since real ones belong to self-symmetric classes.
      if (!own) v.z = conj(v.z);
      return v;
    };
    for (const Key& kp : tuples(0, i)) {
      for (const Key& d : tuples(i + 1, S)) {
        const Key nd = neg(d, i + 1);
        const bool self = d == nd;
        // The same selection as in the first stage, now over the factors after i.
        if (!self && !(d < nd)) continue;
        auto store = [&](int k, const ClassValue& v) {
          Key key = kp;
          key.push_back(k);
          key.insert(key.end(), d.begin(), d.end());
          next[key] = v;
        };
        if (self) {
          PairInput in;
          const ClassValue v0 = lookup(kp, 0, d);
          // Position 0 joined to a self-symmetric class is again self-symmetric, so its value has
          // to be real.
          if (v0.complex) throw std::runtime_error(K.kernel().name + ": position 0 of a self-symmetric class");
          in.u0 = v0.r;
          // For an even factor the middle position is its own negation too and is handed over as a
          // real value beside u0.
          if (F[i] % 2 == 0) in.half = lookup(kp, F[i] / 2, d).r;
          // The positions j and F[i] - j are one complex value already. Its parts are the sum and
          // difference that the module expects, so no addition is needed: a factor 5 reads j = 1
          // and 2.
          for (int j = 1; 2 * j < F[i]; ++j) {
            const ClassValue v = lookup(kp, j, d);
            if (!v.complex) throw std::runtime_error(K.kernel().name + ": a position pair without a pair value");
            in.pairs.push_back({v.z.re, v.z.im});
          }
          Key at = kp;
          at.insert(at.end(), d.begin(), d.end());
          const int own_row = K.graph().open_region(stage(i, "row", at));
          const std::vector<HeldValue> h = form.later_real[i - 1](K, in, ModuleCall{rho[i]});
          K.graph().close_region(own_row);
          for (int k = 0; k < F[i]; ++k) store(k, {false, h[k], {}});
        } else {
          // This branch is reached in middle stages of three or more factors. In the last stage d
          // is empty and equal to its negation, so later_complex may stay empty for two factors.
          if (static_cast<int>(form.later_complex.size()) < i || !form.later_complex[i - 1])
            throw std::runtime_error(K.kernel().name + ": a middle stage with class pairs needs a complex module");
          std::vector<HeldComplex> z;
          for (int j = 0; j < F[i]; ++j) z.push_back(lookup(kp, j, d).z);
          Key at = kp;
          at.insert(at.end(), d.begin(), d.end());
          const int row_pair = K.graph().open_region(stage(i, "row pair", at));
          const std::vector<HeldComplex> Z = form.later_complex[i - 1](K, z, ModuleCall{rho[i], false, 0});
          K.graph().close_region(row_pair);
          for (int k = 0; k < F[i]; ++k) store(k, {true, {}, Z[k]});
        }
      }
    }
    // The next stage reads keys with one more output position, so the old map is replaced as a
    // whole and not updated in place.
    values = next;
  }

  // Outputs: positions (k1, .., kS) -> H[sum Mi*ki mod N], scaled.
  for (const auto& kv : values) {
    if (kv.second.complex) throw std::runtime_error(K.kernel().name + ": a complex value reached the outputs");
    const HeldValue v = kv.second.r;
    // The node is written without its flag, so a negative value would reach the output with the
    // wrong sign.
    if (v.neg || v.v.open) throw std::runtime_error(K.kernel().name + ": an output held negative");
    K.out(Slot::at(element(kv.first)), v.v.node);
  }
}

// ============================================================ RaderCosSin

namespace {

// The sign of Re B[b] or Im B[b] of the kernel spectrum of p for the root
// w_p^r.
int spectrum_sign(int p, int r, int b, bool imag) {
  // The scale is left at 1 because it does not affect the sign. A zero part is refused: it has no
  // sign, and a product with it would have no place in the form.
  const double v = rader_spectrum_root_f64(p, r, b, imag, 1, 1);
  if (v == 0) throw std::runtime_error("RaderCosSin: a zero part of the kernel spectrum");
  return v < 0 ? -1 : +1;
}

HeldValue part(HeldFormulas& v, const std::string& name) {
  // "-t3" means the value t3 with its flag flipped, so a form can name a negated value without
  // defining it.
  if (!name.empty() && name[0] == '-') return negated(v.at(name.substr(1)));
  return v.at(name);
}

}  // namespace

// Derives a constant from its name. "kr3" is the real and "ki3" the imaginary part of bin 3, as
// magnitudes. For a root power other than 1, pair bins are scaled by 2/L and the bins 0 and n by
// 1/L, since the latter have no conjugate partner in the inverse transform.
double rader_cos_sin_constant(int p, const std::string& name, int r) {
  const int n = (p - 1) / 2, L = p - 1;
  auto magnitude = [&](int b, bool imag, long num) {
    return r == 1 ? rader_real_spectrum(p, b, imag) : std::fabs(rader_spectrum_root_f64(p, r, b, imag, num, L));
  };
  if (name == "k0") return magnitude(0, false, 1);
  // B[n] is real for even n and imaginary for odd n.
  if (name == "kn") return magnitude(n, n % 2 != 0, 1);
  if (name.size() > 2 && (name.compare(0, 2, "kr") == 0 || name.compare(0, 2, "ki") == 0)) {
    const int b = std::stoi(name.substr(2));
    if (b < 1 || b >= n) throw std::runtime_error("RaderCosSin: no pair of bin " + str(b));
    return magnitude(b, name[1] == 'i', 2);
  }
  throw std::runtime_error("RaderCosSin: no spectrum constant " + name);
}

// Computes the cosine and sine sums of a prime length as two real convolutions of length n =
// (p-1)/2: cyclic for the sums, and with a sign change on wrapping for the differences. The form
// supplies the transforms as text lines or module callbacks, and every value passes through the
// name table `v`.
CosSineSums rader_cos_sin(RealKernel& K, const RaderCosSinForm& f, const std::vector<HeldValue>& y) {
  const int p = f.p, n = (p - 1) / 2, L = p - 1;
  const std::string what = K.kernel().name + " (RaderCosSin_" + str(p) + "): ";
  if (static_cast<int>(y.size()) != p) throw std::runtime_error(what + "takes p values");
  if (smallest_primitive_root(p) != f.g) throw std::runtime_error(what + str(f.g) + " is not the smallest primitive root");
  for (const HeldValue& v : y)
    if (v.neg || v.v.open) throw std::runtime_error(what + "takes rounded values held positive");
  HeldFormulas v(K, what);
  for (int j = 0; j < p; ++j) v.bind("x" + str(j), y[j]);

  // 1. Pairs.
  for (int j = 1; j <= n; ++j) {
    v.define("u" + str(j) + " = x" + str(j) + " + x" + str(p - j));
    v.define("d" + str(j) + " = x" + str(j) + " - x" + str(p - j));
  }
  // 2. Rader order.
  for (int q = 0; q < n; ++q) {
    // n powers suffice, because g^(q+n) is -g^q mod p. For p = 11 and g = 2 the powers are 1, 2,
    // 4, 8, 5; the 8 exceeds n = 5, so a3 is u3 and e3 is -d3.
    const int t = static_cast<int>(power_mod(f.g, q, p)), r = t <= n ? t : p - t;
    v.bind("a" + str(q), v.at("u" + str(r)));
    const HeldValue d = v.at("d" + str(r));
    v.bind("e" + str(q), t <= n ? d : negated(d));
  }
  // 3. and 4. The forward form.
  if (f.forward_modules) f.forward_modules(K, v);
  for (const std::string& line : f.forward) v.define(line);

  // 5. The zero bin and x[0].
  CosSineSums cs(n + 1);
  cs[0].c = held_formula(K, "x0 + " + f.a0, v.names());
  // The roots w^j for j = 1 to p-1 add up to -1, which is where the minus sign before k0 comes
  // from.
  v.define("z = x0 - k0*" + f.a0);

  // 6. Products with the kernel spectrum.
  auto magnitudes = [&](int b) { return str(b <= n ? b : L - b); };
  for (const RaderCosSinBin& bin : f.cosine) {
    const int k = bin.k;
    // The middle bin of a real sequence of length n is real, so one product replaces the two
    // complex ones.
    if (2 * k == n) {
      if (!bin.im.empty()) throw std::runtime_error(what + "A[n/2] is real");
      if (spectrum_sign(p, f.r, n, false) < 0) throw std::runtime_error(what + "B[n] is not +sqrt(p)");
      const HeldValue P = held_sum(K, {term("kn", part(v, bin.re))});
      K.label(P.v.node, "P" + str(k));
      v.bind("P" + str(k), P);
      continue;
    }
    if (k < 1 || 2 * k > n || bin.im.empty()) throw std::runtime_error(what + "no cosine bin " + str(k));
    // The sums have period n within the L = 2n positions, so their bin k is bin 2k of the kernel
    // spectrum.
    const int b = 2 * k;
    const int sr = spectrum_sign(p, f.r, b, false), si = spectrum_sign(p, f.r, b, true);
    const HeldValue re = part(v, bin.re), im = part(v, bin.im);
    const std::string m = magnitudes(b);
    // Re(B*A) = ReB*ReA - ImB*ImA, Im(B*A) = ReB*ImA + ImB*ReA.
    const HeldValue RP = held_sum(K, {term("kr" + m, re, sr), term("ki" + m, im, -si)});
    K.label(RP.v.node, "RP" + str(k));
    v.bind("RP" + str(k), RP);
    // A premultiplied bin uses the "q" entries for its imaginary part and gets another name, so
    // the inverse form can tell that a factor is already included. The real part keeps the plain
    // entries.
    const bool pre = f.premultiplied.count(k) != 0;
    const std::string q = pre ? "q" : "", name = (pre ? "sIP" : "IP") + str(k);
    const HeldValue IP = held_sum(K, {term(q + "kr" + m, im, sr), term(q + "ki" + m, re, si)});
    K.label(IP.v.node, name);
    v.bind(name, IP);
  }
  for (const RaderCosSinBin& bin : f.sine) {
    const int k = bin.k;
    if (k == n) {
      // Bin n is real for a real sequence of length L. It occurs here for odd n; for even n the k
      // % 2 test below refuses it only if it reaches that point, so the form must not list it.
      if (!bin.im.empty()) throw std::runtime_error(what + "E[n] is real");
      // i*B[n] = +sqrt(p) for odd n.
      if (spectrum_sign(p, f.r, n, true) > 0) throw std::runtime_error(what + "i*B[n] is not +sqrt(p)");
      const HeldValue Q = held_sum(K, {term("kn", part(v, bin.re))});
      K.label(Q.v.node, "Q" + str(k));
      v.bind("Q" + str(k), Q);
      continue;
    }
    // The differences change sign after n positions, so just odd bins of the L-point spectrum can
    // be nonzero.
    if (k < 1 || k >= L || k % 2 == 0 || bin.im.empty()) throw std::runtime_error(what + "no sine bin " + str(k));
    // Signs are taken at bin k itself, while the table name uses the smaller of k and L - k. For p
    // = 11 and k = 7 the entries are kr3 and ki3 with the signs of B[7].
    const int sr = spectrum_sign(p, f.r, k, false), si = spectrum_sign(p, f.r, k, true);
    const HeldValue re = part(v, bin.re), im = part(v, bin.im);
    const std::string m = magnitudes(k);
    // i*B*E: Re = -(ReB*ImE + ImB*ReE), Im = ReB*ReE - ImB*ImE.
    const HeldValue RQ = held_sum(K, {term("kr" + m, im, -sr), term("ki" + m, re, -si)});
    K.label(RQ.v.node, "RQ" + str(k));
    v.bind("RQ" + str(k), RQ);
    const HeldValue IQ = held_sum(K, {term("kr" + m, re, sr), term("ki" + m, im, -si)});
    K.label(IQ.v.node, "IQ" + str(k));
    v.bind("IQ" + str(k), IQ);
  }

  // 7. The inverse form.
  if (f.inverse_modules) f.inverse_modules(K, v);
  // These lines can name the products bound in step 6 and whatever the inverse modules have added,
  // so they come after both.
  for (const std::string& line : f.inverse) v.define(line);

  // 8. The pairing: the value delivered at exponent M is S[g^-M mod p].
  const int ginv = static_cast<int>(power_mod(f.g, p - 2, p));
  std::vector<bool> seen(n + 1, false);
  for (const RaderCosSinOutput& o : f.outputs) {
    // For p = 7 and g = 3 the inverse of g is 5, so exponent 1 delivers k = 5. That is above n = 3
    // and belongs to bin 2, with the sine sum negated.
    const int k = static_cast<int>(power_mod(ginv, o.m, p));
    if (o.m < 0 || o.m >= L || k != o.k)
      throw std::runtime_error(what + "exponent " + str(o.m) + " gives k = " + str(k) + ", not " + str(o.k));
    const int bin = k <= n ? k : p - k;
    // Each bin from 1 to n has to be delivered once. Without this test, a second delivery would
    // overwrite the first unnoticed, and the loop at the end would still pass.
    if (seen[bin]) throw std::runtime_error(what + "bin " + str(bin) + " delivered twice");
    seen[bin] = true;
    const HeldValue s = part(v, o.s);
    cs[bin] = {part(v, o.c), k <= n ? s : negated(s)};
  }
  for (int k = 1; k <= n; ++k)
    if (!seen[k]) throw std::runtime_error(what + "bin " + str(k) + " not delivered");
  return cs;
}

void run_rader_cos_sin(RealKernel& K, const RaderCosSinForm& f) {
  const CosSineSums cs = rader_cos_sin(K, f, real_inputs(K));
  std::string formed;
  // The letters are read off the flags of the sums themselves, so here the form check in
  // hartley_last_step agrees by construction. The loop starts at 1, as bin 0 has no letter.
  for (size_t k = 1; k < cs.size(); ++k) formed += cs[k].s.neg ? 'I' : 'S';
  hartley_last_step(K, cs, formed);
}

// ============================================================ RaderHartley

namespace {

// num/den times a part of B[k], the spectrum of the kernel sequence of the
// root w_p^r.
double spectrum(int p, int r, int k, bool imag, long num, long den) {
  return r == 1 ? rader_spectrum_f64(p, k, imag, num, den) : rader_spectrum_root_f64(p, r, k, imag, num, den);
}

// C[k] = (2/M)*K[k]: for even k the parts of B[k], for odd k those of
// i*B[k] (Re = -Im B, Im = Re B). Returns the signed double of the part.
double cas_part(int p, int r, int k, bool imag) {
  const int M = p - 1;
  // C is scaled by 2/M. For odd k, multiplying B by i moves its imaginary part into the real place
  // with a minus sign, which the second return applies.
  if (k % 2 == 0) return spectrum(p, r, k, imag, 2, M);
  return imag ? spectrum(p, r, k, false, 2, M) : -spectrum(p, r, k, true, 2, M);
}

int sign_of(double v) {
  if (v == 0) throw std::runtime_error("RaderHartley: a zero part of the cas spectrum");
  return v < 0 ? -1 : +1;
}

}  // namespace

// Gives the magnitudes that go with the signs from cas_part. As there, the roles of the real and
// imaginary part depend on the parity of k.
double rader_hartley_constant(int p, const std::string& name, int r) {
  const int n = (p - 1) / 2, M = p - 1;
  // |B[k]| parts times num/M.
  auto magnitude = [&](int k, bool imag, long num) {
    if (r == 1) return rader_real_spectrum(p, k, imag);
    const double v = std::fabs(rader_spectrum_root_f64(p, r, k, imag, num, M));
    if (!(v > 0)) throw std::runtime_error("RaderHartley: a zero part of the cas spectrum");
    return v;
  };
  if (name == "k0") return magnitude(0, false, 1);
  if (name == "kn") return magnitude(n, n % 2 != 0, 1);
  if (name.size() > 2 && (name.compare(0, 2, "cr") == 0 || name.compare(0, 2, "ci") == 0)) {
    const int k = std::stoi(name.substr(2));
    if (k < 1 || k >= n) throw std::runtime_error("RaderHartley: no pair of bin " + str(k));
    // 2|Re B| / M and 2|Im B| / M, exchanged for odd k.
    const bool imag = name[1] == 'i';
    // "cr4" is taken from |Re B[4]| but "cr3" from |Im B[3]|. Using the letter alone would
    // exchange the two factors in each odd bin.
    return magnitude(k, k % 2 == 0 ? imag : !imag, 2);
  }
  throw std::runtime_error("RaderHartley: no constant " + name);
}

namespace {

// Steps 3 to 6 on the forward transform's bins A[0 .. n]; `y0` is x[0].
std::vector<HeldValue> from_spectrum(RealKernel& K, const RaderHartleyForm& f, HeldValue y0, const RaderForward& F,
                                     const std::string& what) {
  // The common second half of both Rader entrances: multiplies the forward bins by the kernel
  // spectrum, runs the inverse transform and restores the output order.
  const int p = f.p, M = p - 1, n = M / 2;
  const RealSpectrum& A = F.A;
  if (static_cast<int>(A.size()) != n + 1) throw std::runtime_error(what + "the forward form gives bins 0 .. n");
  // Returns a pointer to the bin's unrounded parts, or null when the bin has rounded values. The
  // pointer stays valid because F is not changed here.
  auto unrounded = [&](int k) { return F.unrounded.find(k) == F.unrounded.end() ? nullptr : &F.unrounded.at(k); };
  if (unrounded(0)) throw std::runtime_error(what + "A[0] is a rounded value");
  // 3. The zero bin and x[0].
  const HeldValue H0 = held_sum(K, {term(A[0].re), term(y0)});
  // The input y0 is merged into the zero bin before the inverse transform, which spreads it over
  // the outputs H[1] to H[p-1]. H[0] needs its own sum above.
  const HeldValue z = held_sum(K, {term(y0), term("k0", A[0].re, -1)});
  K.label(z.v.node, "z");
  // 4. Products with the cas spectrum.
  if (sign_of(spectrum(p, f.r, n, n % 2 != 0, 1, 1)) * (n % 2 != 0 ? -1 : 1) < 0)
    throw std::runtime_error(what + "K[n] is not +sqrt(p)");
  std::vector<HeldComplex> bins(n + 1);
  bins[0] = {z, HeldValue{}};
  bins[n] = {unrounded(n) ? rader_winograd_step(K, {step_term("kn", unrounded(n)->re)})
                          : held_sum(K, {term("kn", A[n].re)}),
             HeldValue{}};
  K.label(bins[n].re.v.node, "P" + str(n));
  HermitianSpectrum Y;
  for (int k = 1; k < n; ++k) {
    // The table entries are magnitudes, so the signs of the two spectrum parts are worked out here
    // and put into the terms of the complex product.
    const int sr = sign_of(cas_part(p, f.r, k, false)), si = sign_of(cas_part(p, f.r, k, true));
    const HeldValue re = A[k].re, im = A[k].im;
    const std::string K_ = str(k);
    // A folded bin takes its imaginary part from the "q" entries. The same set is entered in
    // im_folded below; the two must agree, or the inverse transform would apply the factor twice
    // or not at all.
    const std::string q = f.folded.count(k) ? "q" : "";
    HeldValue RP, IP;
    // Unrounded parts go straight into the product step, so the bin is not rounded between the
    // forward transform and the multiplication. The formula is the same in both branches.
    if (const UnroundedBin* w = unrounded(k)) {
      RP = rader_winograd_step(K, {step_term("cr" + K_, w->re, sr), step_term("ci" + K_, w->im, -si)});
      IP = rader_winograd_step(K, {step_term(q + "cr" + K_, w->im, sr), step_term(q + "ci" + K_, w->re, si)});
    } else {
      RP = held_sum(K, {term("cr" + K_, re, sr), term("ci" + K_, im, -si)});
      IP = held_sum(K, {term(q + "cr" + K_, im, sr), term(q + "ci" + K_, re, si)});
    }
    K.label(RP.v.node, "RP" + K_);
    K.label(IP.v.node, (q.empty() ? "IP" : "hIP") + K_);
    bins[k] = {RP, IP};
  }
  Y = hermitian_spectrum(M, bins);
  // The marks are set after hermitian_spectrum, since that assignment replaces Y as a whole.
  for (int k : f.folded) Y.im_folded[k] = 1;
  // 5. The inverse transform.
  const std::vector<HeldValue> y = f.inverse(K, Y, ModuleCall{1});
  if (static_cast<int>(y.size()) != M) throw std::runtime_error(what + "the inverse form gives M values");
  // 6. Output order.
  std::vector<HeldValue> H(p);
  H[0] = H0;
  const int ginv = static_cast<int>(power_mod(f.g, p - 2, p));
  // The powers of the inverse generator pass through 1 to p-1 once each, so with H[0] set above no
  // place stays empty. For p = 7 and g = 3, y[0], y[1] and y[2] go to H[1], H[5] and H[4].
  for (int m = 0; m < M; ++m) H[power_mod(ginv, m, p)] = y[m];
  return H;
}

std::string module_name(RealKernel& K, const RaderHartleyForm& f) {
  return K.kernel().name + " (RaderHartley_" + str(f.p) + "): ";
}

}  // namespace

// Entrance for plain values. F.unrounded stays empty here, so from_spectrum takes the rounded
// branch for every bin.
std::vector<HeldValue> rader_hartley(RealKernel& K, const RaderHartleyForm& f, const std::vector<HeldValue>& x) {
  const int p = f.p, M = p - 1;
  const std::string what = module_name(K, f);
  if (static_cast<int>(x.size()) != p) throw std::runtime_error(what + "takes p values");
  if (smallest_primitive_root(p) != f.g) throw std::runtime_error(what + str(f.g) + " is not the smallest primitive root");
  // 1. Rader order.
  std::vector<HeldValue> a(M);
  // All p - 1 nonzero indices are placed in the order of the powers of g; x[0] has no such power
  // and is passed on separately.
  for (int q = 0; q < M; ++q) a[q] = x[power_mod(f.g, q, p)];
  // 2. The forward transform.
  RaderForward F;
  F.A = f.forward(K, a, ModuleCall{1});
  return from_spectrum(K, f, x[0], F, what);
}

// Entrance for ready pair sums and differences. They are the first, 2-point stage of a 2 x n
// prime-factor transform of the Rader sequence, so two rows of length n remain.
std::vector<HeldValue> rader_hartley_pairs(RealKernel& K, const RaderHartleyForm& f, const PairInput& in) {
  const int p = f.p, M = p - 1, n = M / 2;
  const std::string what = module_name(K, f);
  if (smallest_primitive_root(p) != f.g) throw std::runtime_error(what + str(f.g) + " is not the smallest primitive root");
  // The 2 x n split needs coprime factors, hence an odd n.
  if (n % 2 == 0 || !f.half) throw std::runtime_error(what + "pair inputs need an odd n and a row form");
  if (static_cast<int>(in.pairs.size()) != n || absent(in.u0)) throw std::runtime_error(what + "takes u[0] and n pairs");
  // 1. Rader order: group i of Good's map 2 x n holds a[2i] and a[2i+n],
  // that is u[m] and u[p-m] for m = g^(2i) mod p.
  std::vector<HeldValue> U(n), V(n);
  for (int i = 0; i < n; ++i) {
    // For p = 7 and i = 2, m is 3^4 mod 7 = 4. It exceeds n = 3, so the pair of 3 is used and its
    // difference negated, because V needs u[m] - u[p-m].
    const int m = static_cast<int>(power_mod(f.g, 2 * i, p));
    const auto& pair = in.pairs[(m <= n ? m : p - m) - 1];
    U[i] = pair.first;
    V[i] = m <= n ? pair.second : negated(pair.second);
  }
  // 2. The rows' transforms and Good's output map: bin k2 of U is bin 2*k2
  // of A, bin k2 of V bin n + 2*k2 (mod M), conjugated above n.
  RaderForward F;
  F.A.resize(n + 1);
  std::vector<int> set(n + 1, 0);
  for (int row = 0; row < 2; ++row) {
    ModuleCall call;
    // A row of length n inside a transform of length 2n sees the root squared. The column number
    // tells the row form which of the two rows it is building.
    call.power = 2;
    call.column = row;
    const RaderForward R = f.half(K, row == 0 ? U : V, call);
    if (static_cast<int>(R.A.size()) != (n + 1) / 2) throw std::runtime_error(what + "a row form gives bins 0 .. n/2");
    for (int k2 = 0; k2 < static_cast<int>(R.A.size()); ++k2) {
      // For n = 3 and M = 6, row 0 gives the bins 0 and 2, row 1 gives 3 and 5, and 5 folds to bin
      // 1 as a conjugate. Together they fill bins 0 to 3.
      const int k = (row * n + 2 * k2) % M, at = k <= n ? k : M - k;
      ++set[at];
      F.A[at] = k <= n ? R.A[k2] : conj(R.A[k2]);
      auto w = R.unrounded.find(k2);
      if (w == R.unrounded.end()) continue;
      UnroundedBin b = w->second;
      // The unrounded copy has to follow the conjugation of the rounded bin, or its product would
      // be formed with the wrong sign.
      if (k > n) b.im.neg = !b.im.neg;
      F.unrounded[at] = b;
    }
  }
  for (int k = 0; k <= n; ++k)
    if (set[k] != 1) throw std::runtime_error(what + "bin " + str(k) + " not formed once");
  return from_spectrum(K, f, in.u0, F, what);
}

void run_rader_hartley(RealKernel& K, const RaderHartleyForm& f) {
  const std::vector<HeldValue> H = rader_hartley(K, f, real_inputs(K));
  for (int k = 0; k < f.p; ++k) {
    if (H[k].neg || H[k].v.open) throw std::runtime_error(K.kernel().name + ": H[" + str(k) + "] is not a plain value");
    K.out(Slot::at(k), H[k].v.node);
  }
}

// Length 2p as a p-point stage on two classes followed by a 2-point stage. The pairs of the whole
// input are formed first and handed to the Rader modules, so those form no pairs of their own. Two
// forms are passed, one for each class, with the same p and root power.
void run_rader_hartley_x2(RealKernel& K, const RaderHartleyForm& even, const RaderHartleyForm& odd) {
  const int p = even.p, N = 2 * p;
  if (odd.p != p || K.length() != N) throw std::runtime_error(K.kernel().name + ": two modules of p for the length 2p");
  // In Good's map for 2p the p-point stage runs with the root raised to N/p = 2. Both modules must
  // have been made for that power.
  if (reduce(2, p) != even.r || odd.r != even.r)
    throw std::runtime_error(K.kernel().name + ": the modules of GoodThomasHartley_px2 take the root power 2");
  // 1. The pair stage.
  const std::vector<HeldValue> x = real_inputs(K);
  std::vector<HeldValue> ps(p), ds(p);
  // Indices 0 and p are left out: each is its own partner and enters unpaired as the u0 of its
  // class.
  for (int n = 1; n < p; ++n) {
    ps[n] = held_sum(K, {term(x[n]), term(x[N - n])});
    ds[n] = held_sum(K, {term(x[n]), term(x[N - n], -1)});
    K.label(ps[n].v.node, "p" + str(n));
    K.label(ds[n].v.node, "d" + str(n));
  }
  // 2. The p-point stage on the two classes.
  PairInput in0, in1;
  in0.u0 = x[0];
  in1.u0 = x[p];
  for (int j = 1; 2 * j < p; ++j) {
    in0.pairs.push_back({ps[2 * j], ds[2 * j]});
    // The odd class is u[j] = x[p + 2j]. For p = 7 and j = 1 its pair is x[9] and x[5]; the stored
    // difference is x[5] - x[9], so it is negated, while the sum is used as it is.
    in1.pairs.push_back({ps[p - 2 * j], negated(ds[p - 2 * j])});
  }
  const std::string rader = "RaderHartley_" + str(p) + " with the root w" + str(p) + "^2";
  const std::vector<HeldValue> T0 =
      instance(K.graph(), rader + " on the even samples", [&] { return rader_hartley_pairs(K, even, in0); });
  const std::vector<HeldValue> T1 =
      instance(K.graph(), rader + " on the odd samples", [&] { return rader_hartley_pairs(K, odd, in1); });
  // 3. The 2-point stage and ScaleStep.
  const int last = K.graph().open_region("Butterflies_2_R");
  for (int k1 = 0; k1 < p; ++k1) {
    const HeldValue e = held_sum(K, {term(T0[k1]), term(T1[k1])});
    const HeldValue o = held_sum(K, {term(T0[k1]), term(T1[k1], -1)});
    // Good's output map sends k1 to the bins 2*k1 and 2*k1 + p mod N. For p = 7 and k1 = 4 these
    // are 8 and 15 mod 14 = 1, so even and odd bins are both filled.
    for (const auto& [k, v] : {std::make_pair(2 * k1 % N, e), std::make_pair((2 * k1 + p) % N, o)}) {
      if (v.neg || v.v.open) throw std::runtime_error(K.kernel().name + ": H[" + str(k) + "] is not a plain value");
      K.out(Slot::at(k), v.v.node);
    }
  }
  K.graph().close_region(last);
}

// ------------------------------------------------ a kernel over the pair classes

void run_hartley_pair_classes(RealKernel& K, const std::vector<PairClassSums>& sums, const std::string& c0,
                              const std::string& cP, const std::string& formed) {
  const int n = K.length(), P = n / 2;
  Bindings b;
  // The bindings in `b` name the class values, which lets the expected formulas below refer to a1,
  // b1, wp and so on.
  const CosSineSums cs = hartley_pair_classes(K, real_inputs(K), &b);
  std::vector<int> written;
  for (const PairClassSums& r : sums) written.push_back(r.k);
  // The table has to list the same representatives in the same order, so a missing or additional
  // row is found before any formula is compared.
  if (pair_class_representatives(n) != written) throw std::runtime_error(K.kernel().name + ": representatives");
  for (const PairClassSums& r : sums) {
    const int at = r.k < P ? r.k : n - r.k;
    expect_value(K, "C[" + std::to_string(r.k) + "]", cs[at].c, r.c, false, b);
    // A representative above P is stored with its sine sum negated. The flip is undone here,
    // because the written formula is for S at k itself.
    expect_value(K, "S[" + std::to_string(r.k) + "]", r.k < P ? cs[at].s : negated(cs[at].s), r.s, false, b);
  }
  expect_value(K, "H[0]", cs[0].c, c0, false, b);
  expect_value(K, "H[" + std::to_string(P) + "]", cs[P].c, cP, false, b);
  hartley_last_step(K, cs, formed);
}

// ------------------------------------ HartleyFromDFT over a GoodThomas_R form

HartleyFromDftForm hartley_from_dft_form(const GoodThomasRaderR& arrangement, const std::vector<std::string>& order) {
  // Sets the length, the arrangement and the ordered constants. The pair letters and the
  // documented counts are not set here, yet hartley_from_dft_kernel reads them, so they have to be
  // filled in before the form is used there.
  HartleyFromDftForm h;
  h.n = arrangement.p * arrangement.q;
  h.arrangement = good_thomas_rader_r_module(arrangement);
  h.constants = in_table_order(arrangement.constants, order);
  return h;
}

void run_hartley_of_spectrum(RealKernel& K, const Module<RealInputForm>& module) {
  // write_hartley refuses negative and open values, so the last step must leave each output in
  // plain form.
  write_hartley(K, hartley_last_step_values(K, half_spectrum_bins(module(K, real_inputs(K), ModuleCall{1}))));
}

void trig_constants(RealKernel& K, long n, const std::vector<TrigRow>& table) {
  // The table rows say whether they are cosines, while trig_constant asks for the sine, so the
  // flag is inverted.
  for (const TrigRow& t : table) trig_constant(K, t.name, !t.cosine, t.m, n, t.printed);
}

// Appends the real and imaginary constants of bins 1 to `last`. For a bin in im_first the
// imaginary one comes first; this affects the order in the table and not the values.
void add_spectrum_pairs(std::vector<TableConstant>& c, int last, const std::string& re, const std::string& im,
                        const std::set<int>& im_first, const std::function<double(const std::string&)>& rule,
                        const std::vector<PrintedEntry>& printed) {
  // The value comes from `rule` in both cases. A printed entry of the same name adds its text and
  // tolerance; without one the text stays empty.
  auto entry = [&](const std::string& name) {
    for (const PrintedEntry& e : printed)
      if (name == e.name) return TableConstant{name, rule(name), e.value, e.ulps};
    return TableConstant{name, rule(name), ""};
  };
  for (int k = 1; k <= last; ++k) {
    const std::string r = re + std::to_string(k), i = im + std::to_string(k);
    const bool swap = im_first.count(k) > 0;
    c.push_back(entry(swap ? i : r));
    c.push_back(entry(swap ? r : i));
  }
}

}  // namespace qfxgen
