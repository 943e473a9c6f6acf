/*
 * Builds Hartley transforms of composite length as operations added to a RealKernel. The module
 * factories return closures that emit rounded sums and products when run and hand back their
 * outputs in index order. run_good_thomas_hartley chains such modules over pairwise coprime
 * factors; between stages the values sit in a map keyed by the output positions already computed,
 * followed by the input positions still to be transformed. Some modules search the kernel's table
 * for their constants, so those must be added before the module runs.
 */
#include "hartley_good_thomas.h"

#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {
namespace {

// The remainder in C++ takes the sign of r, so n is added and the remainder taken again to land in
// 0..n-1: reduce(-3, 8) goes -3, 5, 5. n must be positive.
int reduce(long r, int n) { return static_cast<int>(((r % n) + n) % n); }

// Emits a + sign*b as one step of two terms, a first. Swapping a and b at a call changes the
// written order of the terms, even where the value stays the same.
HeldValue sum2(RealKernel& K, HeldValue a, HeldValue b, int sign) {
  return held_sum(K, {term(a), term(b, sign)});
}

}  // namespace

// ------------------------------------------------------------ modules

std::string table_entry_holding(RealKernel& K, double mag, const std::string& what) {
  // The comparison is exact, without a tolerance, so the caller must compute mag by the same
  // double operations that made the stored value. Entries of another kind or with several values
  // are passed over, and the first match wins.
  for (const TableEntry& e : K.graph().table)
    if (e.kind == EntryKind::F64x1 && e.value.size() == 1 && e.value[0] == mag) return e.name;
  throw std::runtime_error(K.kernel().name + ": no table entry holds " + what);
}

double table_entry_value(RealKernel& K, const std::string& name) {
  for (const TableEntry& e : K.graph().table)
    if (e.name == name && e.kind == EntryKind::F64x1 && e.value.size() == 1) return e.value[0];
  throw std::runtime_error(K.kernel().name + ": no table entry " + name);
}

HartleyRealModule hartley_of(RealModule real) {
  return [real](RealKernel& K, const std::vector<HeldValue>& u, int r) {
    const int f = static_cast<int>(u.size());
    const RealSpectrum z = real(K, u, r, false);
    std::vector<HeldValue> h(f);
    h[0] = z[0].re;
    for (int k = 1; 2 * k < f; ++k) {
      // The imaginary part of a forward transform is minus the sine sum, so subtracting it gives C
      // + S for output k and adding it gives C - S for output f-k.
      h[k] = sum2(K, z[k].re, z[k].im, -1);
      h[f - k] = sum2(K, z[k].re, z[k].im, +1);
    }
    // For even f the loop stops short of f/2, where k and f-k coincide; the sine sum is zero there
    // and the real part is the output.
    if (f % 2 == 0) h[f / 2] = z[f / 2].re;
    return h;
  };
}

HartleyPairModule hartley_pairs_direct(int f, const HartleyOrder& order) {
  if (f != 2 && f != 3 && f != 5 && f != 7) throw std::runtime_error("no direct Hartley module of this length");
  const int half = (f - 1) / 2;
  // Validates the accumulation orders once, when the module is built. A nonempty list must be a
  // permutation of first..half: for f = 7 a cosine list holds 0, 1, 2, 3 once each, and a sine
  // list 1, 2, 3. The range test comes before seen[j]++, which therefore never indexes outside the
  // vector.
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
  return [f, order](RealKernel& K, const PairInput& in, int root) {
    const int r = reduce(root, f);
    if (std::gcd(r, f) != 1) throw std::runtime_error("Hartley module: root power not prime to the length");
    std::vector<HeldValue> h(f);
    if (f == 2) {
      if (absent(in.half)) throw std::runtime_error("Hartley 2 needs u[1]");
      h[0] = sum2(K, in.u0, in.half, +1);
      h[1] = sum2(K, in.u0, in.half, -1);
      return h;
    }
    const int m = (f - 1) / 2;
    if (static_cast<int>(in.pairs.size()) != m) throw std::runtime_error("Hartley module: wrong number of pairs");
    std::vector<SumTerm> t0{term(in.u0)};
    for (const auto& p : in.pairs) t0.push_back(term(p.first));
    h[0] = held_sum(K, t0);
    // Default orders, used when the whole table or the list of this k is empty: the cosine sum
    // starts with u0 (index 0), while the sine sum has no u0 term because sin(0) = 0.
    std::vector<int> plain_c{0}, plain_s;
    for (int j = 1; j <= m; ++j) plain_c.push_back(j), plain_s.push_back(j);
    for (int k = 1; k <= m; ++k) {
      const std::vector<int>& oc = order.c.empty() || order.c[k - 1].empty() ? plain_c : order.c[k - 1];
      const std::vector<int>& os = order.s.empty() || order.s[k - 1].empty() ? plain_s : order.s[k - 1];
      std::vector<SumTerm> c, s;
      for (int j : oc) {
        if (j == 0) {
          c.push_back(term(in.u0));
          continue;
        }
        // The angle is r*j*k/f of a turn, and the entry comes with the sign its term needs. For f
        // = 5, r = 2, j = 2, k = 1 the angle is 4/5 of a turn: the cosine equals cos(2*pi/5), the
        // sine is -sin(2*pi/5).
        const TableTrig tc = table_cos(K, static_cast<long>(r) * j * k, f);
        c.push_back(term(tc.entry, in.pairs[j - 1].first, tc.sign));
      }
      for (int j : os) {
        const TableTrig ts = table_sin(K, static_cast<long>(r) * j * k, f);
        s.push_back(term(ts.entry, in.pairs[j - 1].second, ts.sign));
      }
      const HeldValue C = held_sum(K, c), S = held_sum(K, s);
      h[k] = sum2(K, C, S, +1);
      h[f - k] = sum2(K, C, S, -1);
    }
    return h;
  };
}

HartleyPairModule hartley_pairs_4() {
  return [](RealKernel& K, const PairInput& in, int root) {
    const int r = reduce(root, 4);
    if (r != 1 && r != 3) throw std::runtime_error("Hartley 4: root power not prime to 4");
    if (absent(in.half) || in.pairs.size() != 1) throw std::runtime_error("Hartley 4 takes u0, u2 and one pair");
    const HeldValue A = in.pairs[0].first, B = in.pairs[0].second;
    const HeldValue a = sum2(K, in.u0, in.half, +1), b = sum2(K, in.u0, in.half, -1);
    std::vector<HeldValue> h(4);
    h[0] = sum2(K, a, A, +1);
    h[2] = sum2(K, a, A, -1);
    // Root power 3 is the inverse of 1 modulo 4, which negates only the sine part. Outputs 0 and 2
    // have no sine part, so the exchange touches outputs 1 and 3 alone.
    const HeldValue plus = sum2(K, b, B, +1), minus = sum2(K, b, B, -1);
    h[1] = r == 1 ? plus : minus;
    h[3] = r == 1 ? minus : plus;
    return h;
  };
}

HartleyPairModule split_radix_hartley_8(const std::string& c8) {
  return [c8](RealKernel& K, const PairInput& in, int root) {
    const int r = reduce(root, 8);
    if (r % 2 == 0) throw std::runtime_error("SplitRadixHartley_8: even root power");
    if (absent(in.half) || in.pairs.size() != 3) throw std::runtime_error("SplitRadixHartley_8 takes u0, u4, 3 pairs");
    HeldValue A[4], B[4];
    for (int j = 1; j <= 3; ++j) {
      // Files each position pair under its index pair. With r = 3, j = 1 goes to slot 3, j = 2
      // gives t = 6 and goes to slot 2 with B negated, and j = 3 gives t = 1. As r is odd, t is
      // never 0 or 4, and slots 1..3 are filled once each; slot 0 stays unused.
      const int t = reduce(static_cast<long>(r) * j, 8);
      const bool low = t < 4;
      A[low ? t : 8 - t] = in.pairs[j - 1].first;
      B[low ? t : 8 - t] = low ? in.pairs[j - 1].second : negated(in.pairs[j - 1].second);
    }
    const HeldValue e0 = sum2(K, in.u0, in.half, +1), e1 = sum2(K, in.u0, in.half, -1);
    const HeldValue E0 = sum2(K, e0, A[2], +1), E2 = sum2(K, e0, A[2], -1);
    const HeldValue E1 = sum2(K, e1, B[2], +1), E3 = sum2(K, e1, B[2], -1);
    const HeldValue O0 = sum2(K, A[1], A[3], +1), O2 = sum2(K, B[1], B[3], -1);
    // Each product by c8 is a step of its own, so g and g2 below are built from values already
    // rounded. Merging a product into the following sum would change the rounding and the
    // operation counts.
    const HeldValue m1 = held_sum(K, {term(c8, sum2(K, A[1], A[3], -1))});
    const HeldValue m2 = held_sum(K, {term(c8, sum2(K, B[1], B[3], +1))});
    const HeldValue g = sum2(K, m1, m2, +1), g2 = sum2(K, m1, m2, -1);
    std::vector<HeldValue> h(8);
    h[0] = sum2(K, E0, O0, +1), h[4] = sum2(K, E0, O0, -1);
    h[2] = sum2(K, E2, O2, +1), h[6] = sum2(K, E2, O2, -1);
    h[1] = sum2(K, E1, g, +1), h[5] = sum2(K, E1, g, -1);
    h[7] = sum2(K, E3, g2, +1), h[3] = sum2(K, E3, g2, -1);
    return h;
  };
}

namespace {

// Values by position -> values by index t = r*j mod L.
template <class V>
std::vector<V> by_index(const std::vector<V>& u, int root) {
  const int L = static_cast<int>(u.size());
  const int r = reduce(root, L);
  // A root power prime to L makes j -> r*j mod L a permutation, so every slot of v is filled. With
  // L = 16 and r = 3, position 6 has index 18 mod 16 = 2. Callers then run the plain transform
  // with root power 1.
  if (std::gcd(r, L) != 1) throw std::runtime_error("module over the index: root power not prime to the length");
  std::vector<V> v(L);
  for (int j = 0; j < L; ++j) v[reduce(static_cast<long>(r) * j, L)] = u[j];
  return v;
}

HeldComplex add_c(RealKernel& K, const HeldComplex& a, const HeldComplex& b, int sign) {
  return {sum2(K, a.re, b.re, sign), sum2(K, a.im, b.im, sign)};
}

// u times w_8^1 (pi/4) or w_8^3 (3*pi/4): d = c8*Re u, e = c8*Im u, each
// rounded; then w_8: (e + d, e - d); w_8^3: (e - d, -(d + e)).
HeldComplex eighth(RealKernel& K, const HeldComplex& u, int t, const std::string& c8) {
  const HeldValue d = held_sum(K, {term(c8, u.re)}), e = held_sum(K, {term(c8, u.im)});
  if (t == 1) return {sum2(K, e, d, +1), sum2(K, e, d, -1)};
  return {sum2(K, e, d, -1), negated(sum2(K, d, e, +1))};
}

// u times w_16^t for t = 0..7 in the forms of the 16-point module.
HeldComplex rotate16(RealKernel& K, const HeldComplex& u, int t, const std::string& c8) {
  if (t == 0) return u;
  // w_16^4 is -i, and -i*(a + i*b) = b - i*a, so the parts are exchanged and one is negated
  // without any rounded operation.
  if (t == 4) return {u.im, negated(u.re)};
  if (t == 2 || t == 6) return eighth(K, u, t / 2, c8);
  return twiddle(K, u, t, 16);
}

}  // namespace

HartleyRealModule split_radix_hartley_16(const std::string& c8) {
  return [c8](RealKernel& K, const std::vector<HeldValue>& u, int root) {
    if (u.size() != 16) throw std::runtime_error("SplitRadixHartley_16 takes 16 values");
    const std::vector<HeldValue> v = by_index(u, root);
    HeldValue P[8], Q[8];
    for (int t = 1; t <= 7; ++t) {
      P[t] = sum2(K, v[t], v[16 - t], +1);
      // True for t = 3 and t = 7, whose Q is stored with the opposite sign. The complex 4 below
      // can then take Q[7] and Q[3] directly as the imaginary parts of indices 9 and 13, without a
      // negation.
      const bool mirror = t % 4 == 3;  // held as v[16-t] - v[t]
      Q[t] = mirror ? sum2(K, v[16 - t], v[t], -1) : sum2(K, v[t], v[16 - t], -1);
    }
    PairInput even;
    even.u0 = v[0];
    even.half = v[8];
    even.pairs = {{P[2], Q[2]}, {P[4], Q[4]}, {P[6], Q[6]}};
    // The even indices 2t of the 16 values are the indices t of a length 8 transform. The root
    // power is 1 because by_index has already applied the rotation; passing root again would
    // permute twice.
    const std::vector<HeldValue> He = split_radix_hartley_8(c8)(K, even, 1);
    // w_m joins the index 4m+1 and its mirror 15-4m: the imaginary parts of
    // w_2 and w_3 are the differences v9 - v7 and v13 - v3 (-Q_7 and -Q_3).
    const std::vector<HeldComplex> Z = complex_of(butterflies_4_r())(
        K, {{P[1], Q[1]}, {P[5], Q[5]}, {P[7], Q[7]}, {P[3], Q[3]}}, 1, 0);
    std::vector<HeldValue> h(16);
    for (int k = 0; k < 4; ++k) {
      // One rotated value serves four outputs: advancing k by 4 multiplies Y by -i, whose real
      // part is Im Y, advancing by 8 negates Y, and advancing by 12 gives -Im Y. The loop
      // therefore needs only k = 0..3.
      const HeldComplex Y = rotate16(K, Z[k], k, c8);
      h[k] = sum2(K, He[k], Y.re, +1);
      h[k + 8] = sum2(K, He[k], Y.re, -1);
      h[k + 4] = sum2(K, He[k + 4], Y.im, +1);
      h[k + 12] = sum2(K, He[k + 4], Y.im, -1);
    }
    return h;
  };
}

ComplexModule cooley_tukey_complex_16(const std::string& c8) {
  return [c8](RealKernel& K, const std::vector<HeldComplex>& z, int root, int) {
    if (z.size() != 16) throw std::runtime_error("CooleyTukey_2x2x2x2 takes 16 values");
    std::vector<HeldComplex> y = by_index(z, root);
    // Radix-2 stages of spans 8, 4, 2: w_16^(t*16/(2*span)) on each difference.
    for (int span = 8; span >= 2; span /= 2) {
      // A stage writes to a fresh vector because both lines of the butterfly read y[b + t] and y[b
      // + t + span]; overwriting y in place would feed the second line a changed value.
      std::vector<HeldComplex> n(16);
      for (int b = 0; b < 16; b += 2 * span)
        for (int t = 0; t < span; ++t) {
          n[b + t] = add_c(K, y[b + t], y[b + t + span], +1);
          // The factor 8/span turns the twiddle of a shorter span into a power of w_16: for span =
          // 4 and t = 3 the exponent is 6, which is w_8^3. It stays within 0..7, the range
          // rotate16 handles.
          n[b + t + span] = rotate16(K, add_c(K, y[b + t], y[b + t + span], -1), t * (8 / span), c8);
        }
      y = n;
    }
    std::vector<HeldComplex> Z(16);
    for (int b = 0; b < 16; b += 2) {
      // Decimation in frequency leaves the results in bit-reversed order, and rev reverses the
      // four index bits. For b = 2 the sum goes to Z[4] and the difference, rev(3) = 12, to Z[12].
      // This last butterfly has span 1 and needs no twiddle.
      auto rev = [](int s) { return ((s & 1) << 3) | ((s & 2) << 1) | ((s & 4) >> 1) | ((s & 8) >> 3); };
      Z[rev(b)] = add_c(K, y[b], y[b + 1], +1);
      Z[rev(b + 1)] = add_c(K, y[b], y[b + 1], -1);
    }
    return Z;
  };
}

HartleyRealModule split_radix_hartley_8_real(const std::string& c8) {
  return [c8](RealKernel& K, const std::vector<HeldValue>& u, int root) {
    if (u.size() != 8) throw std::runtime_error("SplitRadixHartley_8 takes 8 values");
    const std::vector<HeldValue> v = by_index(u, root);
    PairInput in;
    in.u0 = v[0];
    in.half = v[4];
    // Pairs are formed after the reordering, so they are already index pairs. That is why the
    // shared module is called with root power 1, which leaves their slots and signs unchanged.
    for (int t = 1; t <= 3; ++t) in.pairs.push_back({sum2(K, v[t], v[8 - t], +1), sum2(K, v[t], v[8 - t], -1)});
    return split_radix_hartley_8(c8)(K, in, 1);
  };
}

ComplexModule complex_8_conjugate_root(const std::string& rc) {
  return [rc](RealKernel& K, const std::vector<HeldComplex>& z, int root, int) {
    if (z.size() != 8) throw std::runtime_error("complex 8 takes 8 values");
    // The signs below are fixed for this one root, so another root power is rejected instead of
    // being handled by reordering the inputs.
    if (reduce(root, 8) != 7) throw std::runtime_error("complex 8: written for the root w_8^7");
    auto u = [&](int j) { return z[j].re; };
    auto d = [&](int j) { return z[j].im; };
    const HeldValue A0 = sum2(K, u(0), u(4), +1), B0 = sum2(K, u(0), u(4), -1);
    const HeldValue A0p = sum2(K, d(0), d(4), +1), B0p = sum2(K, d(0), d(4), -1);
    const HeldValue A2 = sum2(K, u(2), u(6), +1), B2 = sum2(K, u(2), u(6), -1);
    const HeldValue A2p = sum2(K, d(2), d(6), +1), B2p = sum2(K, d(2), d(6), -1);
    const HeldValue A1 = sum2(K, u(1), u(5), +1), B1 = sum2(K, u(1), u(5), -1);
    const HeldValue A1p = sum2(K, d(1), d(5), +1), B1p = sum2(K, d(1), d(5), -1);
    const HeldValue A3 = sum2(K, u(3), u(7), +1), B3 = sum2(K, u(3), u(7), -1);
    // B3p is taken as d(7) - d(3), the reverse of the other differences. The signs of t3 and t4
    // depend on this, so turning it round means changing them as well.
    const HeldValue A3p = sum2(K, d(3), d(7), +1), B3p = sum2(K, d(7), d(3), -1);
    const HeldValue p1 = held_sum(K, {term(rc, B1)}), p1p = held_sum(K, {term(rc, B1p)});
    const HeldValue p3 = held_sum(K, {term(rc, B3)}), p3p = held_sum(K, {term(rc, B3p)});
    const HeldValue eu = sum2(K, A0, A2, +1), du = sum2(K, A0, A2, -1);
    const HeldValue ed = sum2(K, A0p, A2p, +1), dd = sum2(K, A0p, A2p, -1);
    const HeldValue ou = sum2(K, A1, A3, +1), dup = sum2(K, A1, A3, -1);
    const HeldValue od = sum2(K, A1p, A3p, +1), ddp = sum2(K, A1p, A3p, -1);
    std::vector<HeldComplex> Z(8);
    Z[0] = {sum2(K, eu, ou, +1), sum2(K, ed, od, +1)};
    Z[4] = {sum2(K, eu, ou, -1), sum2(K, ed, od, -1)};
    Z[2] = {sum2(K, du, ddp, -1), sum2(K, dd, dup, +1)};
    Z[6] = {sum2(K, du, ddp, +1), sum2(K, dd, dup, -1)};
    // Odd outputs: w1..w4 combine the unscaled differences of positions 0 and 2, o1..o4 the scaled
    // ones of positions 1 and 3. Outputs k and k+4 use the same values with the o part added or
    // subtracted, because the root raised to 4 is -1.
    const HeldValue w1 = sum2(K, B0, B2p, +1), w2 = sum2(K, B0, B2p, -1);
    const HeldValue w3 = sum2(K, B0p, B2, +1), w4 = sum2(K, B0p, B2, -1);
    const HeldValue t1 = sum2(K, p1, p1p, -1), t2 = sum2(K, p1, p1p, +1);
    const HeldValue t3 = sum2(K, p3p, p3, +1), t4 = sum2(K, p3p, p3, -1);
    const HeldValue o1 = sum2(K, t1, t4, +1), o2 = sum2(K, t1, t4, -1);
    const HeldValue o3 = sum2(K, t2, t3, -1), o4 = sum2(K, t2, t3, +1);
    Z[1] = {sum2(K, w2, o1, +1), sum2(K, w3, o4, +1)};
    Z[5] = {sum2(K, w2, o1, -1), sum2(K, w3, o4, -1)};
    Z[3] = {sum2(K, w1, o3, -1), sum2(K, w4, o2, +1)};
    Z[7] = {sum2(K, w1, o3, +1), sum2(K, w4, o2, -1)};
    return Z;
  };
}

void trig_constant(RealKernel& K, const std::string& name, bool sine, long m, long n, const std::string& printed) {
  // Stores the magnitude only; the sign is supplied where the constant is used, so one entry
  // serves angles whose values differ in sign.
  const double v = std::fabs(sine ? sin2pi_f64(m, n) : cos2pi_f64(m, n));
  K.constant(name, printed_f64(name, v, printed));
}

void folded_constant(RealKernel& K, const std::string& name, const std::string& a, const std::string& b,
                     const std::string& printed, int ulps) {
  // Both factors are read back from the table, so a and b must have been added before; otherwise
  // table_entry_value throws.
  const double v = table_entry_value(K, a) * table_entry_value(K, b);
  K.constant(name, printed_f64(name, v, printed, ulps));
}

HartleyPairModule cooley_tukey_hartley_9(ComplexModule z3, const std::string& half, const std::string& s3) {
  return [z3, half, s3](RealKernel& K, const PairInput& in, int root) {
    const int r = reduce(root, 9);
    if (std::gcd(r, 9) != 1) throw std::runtime_error("CooleyTukeyHartley_9: root power not prime to 9");
    if (in.pairs.size() != 4) throw std::runtime_error("CooleyTukeyHartley_9 takes u0 and four pairs");
    const int r3 = r % 3;
    // Sign of sin(2*pi*r/3), since the sine terms use the positive constant s3: r = 7 leaves 1
    // modulo 3 and gives +1, r = 2 gives -1.
    const int sigma = r3 == 1 ? +1 : -1;
    const auto& A = in.pairs;  // A[j-1] = (A_j, B_j)
    // G: the Hartley 3 of the positions 0, 3, 6 (the pair 3/6).
    HeldValue G[3];
    G[0] = sum2(K, in.u0, A[2].first, +1);
    const HeldValue Cg = held_sum(K, {term(in.u0), term(half, A[2].first, -1)});
    const HeldValue Sg = held_sum(K, {term(s3, A[2].second)});
    G[1] = sum2(K, Cg, Sg, sigma);
    G[2] = sum2(K, Cg, Sg, -sigma);
    // Z: the complex 3 of the positions 1, 4, 7 (7 read from its partner 2).
    const std::vector<HeldComplex> Z =
        z3(K, {{A[0].first, A[0].second}, {A[3].first, A[3].second}, {A[1].first, negated(A[1].second)}}, r3, 0);
    // The stored s3 is multiplied by each freshly computed magnitude in double, and the folded
    // entry is looked up by that product. The match is exact, so the table must hold the same
    // doubles, as folded constants or otherwise.
    const double s3v = table_entry_value(K, s3);
    std::vector<HeldValue> h(9);
    for (int m = 0; m < 3; ++m) {
      HeldValue reT, R;
      if (m == 0) {
        reT = Z[0].re;
        R = held_sum(K, {term(s3, Z[0].im)});
      } else {
        const long a = static_cast<long>(r) * m;
        const TableTrig c = table_cos(K, a, 9), s = table_sin(K, a, 9);
        const double cv = std::fabs(cos2pi_f64(a, 9)), sv = std::fabs(sin2pi_f64(a, 9));
        const std::string sc = table_entry_holding(K, s3v * cv, "s3*|cos(2*pi*" + std::to_string(a) + "/9)|");
        const std::string ss = table_entry_holding(K, s3v * sv, "s3*|sin(2*pi*" + std::to_string(a) + "/9)|");
        reT = held_sum(K, {term(c.entry, Z[m].re, c.sign), term(s.entry, Z[m].im, s.sign)});
        // R is s3 times the imaginary part of the twiddled value, c*Im Z - s*Re Z, hence the minus
        // on the sine's sign. Folding s3 into both constants makes it one step with two products.
        R = held_sum(K, {term(sc, Z[m].im, c.sign), term(ss, Z[m].re, -s.sign)});
      }
      h[m] = sum2(K, G[m], reT, +1);
      const HeldValue V = held_sum(K, {term(G[m]), term(half, reT, -1)});
      h[m + 3] = sum2(K, V, R, sigma);
      h[m + 6] = sum2(K, V, R, -sigma);
    }
    return h;
  };
}

// ------------------------------------------------------------ the scheme

namespace {

// The value of one class at one output position. When complex is false, r holds the real value of
// a self-symmetric class; when true, z holds A + iB of a class pair. The other member stays
// default.
struct ClassValue {
  bool complex = false;
  HeldValue r;
  HeldComplex z;
};

using Key = std::vector<int>;

}  // namespace

// The empty ClassModules tests false, so every self-symmetric class of the first stage uses
// form.first_real.
void run_good_thomas_hartley(RealKernel& K, const GoodThomasHartley& form) { run_good_thomas_hartley(K, form, {}); }

void run_good_thomas_hartley(RealKernel& K, const GoodThomasHartley& form, const ClassModules& first_real_of_class) {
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
    // For factors 8 and 7, N = 56 gives cofactors 7 and 8 and root powers 7 mod 8 = 7 and 8 mod 7
    // = 1. Because the factors are pairwise coprime, each root power is prime to its factor and
    // every element has exactly one tuple of positions.
    M[i] = N / F[i];
    rho[i] = M[i] % F[i];
  }
  // All tuples over the factors from..S-1.
  auto tuples = [&](int from) {
    // Starts from one empty tuple, so from = S yields a single empty class instead of none. The
    // last stage relies on this: it has no later positions but must still run once per prefix.
    std::vector<Key> out{{}};
    for (int i = from; i < S; ++i) {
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
    // Position 0 stays 0 and any other d becomes F - d; for a factor 7, position 3 becomes 4.
    Key e(d.size());
    for (size_t i = 0; i < d.size(); ++i) e[i] = reduce(-d[i], F[from + i]);
    return e;
  };
  auto element = [&](const Key& j) {
    long n = 0;
    for (int i = 0; i < S; ++i) n += static_cast<long>(M[i]) * j[i];
    return reduce(n, N);
  };

  // Stage 1. values: (k1, class over positions 2..S) -> value.
  std::map<Key, ClassValue> values;
  for (const Key& d : tuples(1)) {
    const Key nd = neg(d, 1);
    const bool self = d == nd;
    // Handles each class pair once, from its lexicographically smaller member. With one later
    // factor 7 the classes run are 0, 1, 2 and 3; classes 4, 5 and 6 are read as conjugates by
    // lookup.
    if (!self && !(d < nd)) continue;
    auto pos = [&](int j) {
      Key t{j};
      t.insert(t.end(), d.begin(), d.end());
      return element(t);
    };
    if (self) {
      std::vector<HeldValue> u;
      for (int j = 0; j < F[0]; ++j) u.push_back(HeldValue{K.x(pos(j))});
      const HartleyRealModule module = first_real_of_class ? first_real_of_class(d) : form.first_real;
      const std::vector<HeldValue> h = module(K, u, rho[0]);
      for (int k = 0; k < F[0]; ++k) {
        Key key{k};
        key.insert(key.end(), d.begin(), d.end());
        values[key] = {false, h[k], {}};
      }
    } else {
      if (!form.first_complex) throw std::runtime_error(K.kernel().name + ": the first stage needs a complex module");
      std::vector<HeldComplex> z;
      for (int j = 0; j < F[0]; ++j) {
        // n and m are an element and its negation; they differ because the class is not its own
        // negation. With factors 8 and 7, j = 1 and d = 1 give n = 7 + 8 = 15 and m = 41. The add
        // supplies the real part and the subtraction the imaginary part.
        const int n = pos(j), m = reduce(-n, N);
        z.push_back({HeldValue{K.add(K.x(n), K.x(m))}, HeldValue{K.sub(K.x(n), K.x(m))}});
      }
      const std::vector<HeldComplex> Z = form.first_complex(K, z, rho[0], 0);
      for (int k = 0; k < F[0]; ++k) {
        Key key{k};
        key.insert(key.end(), d.begin(), d.end());
        values[key] = {true, {}, Z[k]};
      }
    }
  }

  // Later stages. A key is (k1 .. k(i-1), ji, j(i+1) .. jS).
  for (int i = 1; i < S; ++i) {
    // Results go to a second map because the stage still reads values, where keys of the same
    // length would collide with the new ones. The maps are exchanged only once the stage is
    // complete.
    std::map<Key, ClassValue> next;
    // The value of class (j, d) at the output positions kp, read from (j, d).
    auto lookup = [&](const Key& kp, int j, const Key& d) {
      Key cls{j};
      cls.insert(cls.end(), d.begin(), d.end());
      // Only representatives are stored, so a class is looked up under the smaller of itself and
      // its negation and conjugated if that was the negation. In a last stage of length 7, j = 5
      // would be read from j = 2.
      const Key ncls = neg(cls, i);
      const bool own = cls == ncls || cls < ncls;
      Key key = kp;
      key.insert(key.end(), (own ? cls : ncls).begin(), (own ? cls : ncls).end());
      auto it = values.find(key);
      if (it == values.end()) throw std::runtime_error(K.kernel().name + ": a class value is missing");
      ClassValue v = it->second;
      if (!own) v.z = conj(v.z);
      return v;
    };
    std::vector<Key> prefixes;
    {
      std::vector<Key> out{{}};
      for (int a = 0; a < i; ++a) {
        std::vector<Key> nx;
        for (const Key& t : out)
          for (int k = 0; k < F[a]; ++k) {
            Key u = t;
            u.push_back(k);
            nx.push_back(u);
          }
        out = nx;
      }
      prefixes = out;
    }
    for (const Key& kp : prefixes) {
      for (const Key& d : tuples(i + 1)) {
        const Key nd = neg(d, i + 1);
        const bool self = d == nd;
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
          if (v0.complex) throw std::runtime_error(K.kernel().name + ": position 0 of a self-symmetric class");
          in.u0 = v0.r;
          // With d self-symmetric, F/2 is its own negation just as 0 is, so the value is real. For
          // odd F, half keeps its default state, which the modules for even lengths test with
          // absent().
          if (F[i] % 2 == 0) in.half = lookup(kp, F[i] / 2, d).r;
          for (int j = 1; 2 * j < F[i]; ++j) {
            const ClassValue v = lookup(kp, j, d);
            // Here j < F - j, so (j, d) is the representative of its pair and the value comes
            // unconjugated: its parts are directly the A and B of PairInput.
            if (!v.complex) throw std::runtime_error(K.kernel().name + ": a position pair without a pair value");
            in.pairs.push_back({v.z.re, v.z.im});
          }
          const std::vector<HeldValue> h = form.later_real[i - 1](K, in, rho[i]);
          for (int k = 0; k < F[i]; ++k) store(k, {false, h[k], {}});
        } else {
          // later_complex may be shorter than the list of later stages or hold empty entries; this
          // is an error only when a class pair actually arises. The last stage has only the empty
          // class, so it never gets here.
          if (static_cast<int>(form.later_complex.size()) < i || !form.later_complex[i - 1])
            throw std::runtime_error(K.kernel().name + ": a middle stage with class pairs needs a complex module");
          std::vector<HeldComplex> z;
          // All F positions are read, those past the middle through conjugation. Since d differs
          // from its negation, (j, d) does too, so each value is complex.
          for (int j = 0; j < F[i]; ++j) z.push_back(lookup(kp, j, d).z);
          const std::vector<HeldComplex> Z = form.later_complex[i - 1](K, z, rho[i], 0);
          for (int k = 0; k < F[i]; ++k) store(k, {true, {}, Z[k]});
        }
      }
    }
    values = next;
  }

  // Outputs: positions (k1, .., kS) -> H[sum Mi*ki mod N], scaled.
  for (const auto& kv : values) {
    if (kv.second.complex) throw std::runtime_error(K.kernel().name + ": a complex value reached the outputs");
    const HeldValue v = kv.second.r;
    // K.out receives only the node, so a pending negation or an open step recorded beside it would
    // be lost; such a value is refused. Keys now hold output positions alone: with factors 8 and
    // 7, key (2, 3) goes to H[14 + 24] = H[38].
    if (v.neg || v.open) throw std::runtime_error(K.kernel().name + ": an output held negative");
    K.out(Slot::at(element(kv.first)), v.node);
  }
}

}  // namespace qfxgen
