/*
 * Makes a RealModule that computes outputs 0 to 6 of a 13-point DFT with root w13^r on real input,
 * and supplies the names and values of its constants. The factory fixes the signs of the rotated
 * spectrum and rejects bad arguments; the function it returns checks the kernel and the inputs,
 * then forms the sums. Data run from folds over cosets of three through a 4-point stage and the
 * products to the output sums. The table holds magnitudes, so its values have to be made for the
 * same r as the module.
 */
#include "rader_winograd_13_real_rotated.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_factor_real.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// Handles negative powers too: -1 % 13 is -1 in C++, and the added 13 turns it into 12.
int reduce13(int r) { return ((r % 13) + 13) % 13; }

}  // namespace

const std::vector<std::string>& rader_winograd_13_rotated_names() {
  static const std::vector<std::string> names = {"half", "c3",  "k0",  "kr1", "ki1", "kr2", "ki2", "kr3",
                                                 "ki3",  "kr4", "ki4", "kr5", "ki5", "k6",  "h",   "t"};
  return names;
}

double rader_winograd_13_rotated_constant(int r, const std::string& name) {
  const double c3 = sin2pi_f64(1, 3);
  if (name == "half") return 0.5;
  if (name == "c3") return c3;
  if (name == "h") return 0.5 * c3;
  if (name == "t") return c3 * c3;
  if (name == "k0") return rader_rotated_multiplier(13, r, 0, false);
  if (name == "k6") return rader_rotated_multiplier(13, r, 6, false);
  // The letter picks the part and the digit the bin: ki3 gives k = 3 and the imaginary part.
  if (name.size() == 3 && (name[1] == 'r' || name[1] == 'i') && name[2] >= '1' && name[2] <= '5')
    return rader_rotated_multiplier(13, r, name[2] - '0', name[1] == 'i');
  throw std::runtime_error("RaderWinograd_13_R has no constant " + name);
}

RealModule rader_winograd_13_rotated(int root, const std::set<int>& reversed) {
  return rader_winograd_13_rotated(root, reversed, {});
}

// Bad arguments throw here, when the module is made; a wrong input, run root or table throws when
// the returned function runs. That function holds copies of the signs, the set and the options, so
// the arguments need not outlive this call.
RealModule rader_winograd_13_rotated(int root, const std::set<int>& reversed, const RaderWinograd13RealOptions& options) {
  const int r = reduce13(root);
  if (r == 0) throw std::runtime_error("RaderWinograd_13_R: a root power divisible by 13");
  // The signs of the rotated spectrum, part by part (B_r[0] = -1 for every r).
  int sre[7], sim[7];
  for (int k = 1; k <= 6; ++k) {
    sre[k] = rader_spectrum_root_f64(13, r, k, false, 1, 1) < 0 ? -1 : +1;
    sim[k] = rader_spectrum_root_f64(13, r, k, true, 1, 1) < 0 ? -1 : +1;
  }
  for (int m : reversed)
    if (m < 1 || m > 6) throw std::runtime_error("RaderWinograd_13_R has no imaginary output " + std::to_string(m));
  for (const auto& [name, entry] : options.entries) {
    const std::vector<std::string>& names = rader_winograd_13_rotated_names();
    if (std::find(names.begin(), names.end(), name) == names.end())
      throw std::runtime_error("RaderWinograd_13_R has no constant " + name);
  }
  return [r, sre, sim, reversed, options](RealKernel& K, const std::vector<HeldValue>& x, int run_root, bool) {
    // The table entry of a module constant.
    auto E = [&](const std::string& name) {
      const auto e = options.entries.find(name);
      return e == options.entries.end() ? name : e->second;
    };
    if (x.size() != 13) throw std::runtime_error("RaderWinograd_13_R takes 13 values");
    // The two powers need only agree mod 13: a module made for 4 also runs with 17 or -9. Another
    // residue would need other signs than the captured ones.
    if (reduce13(run_root) != r)
      throw std::runtime_error("RaderWinograd_13_R: made for the root power " + std::to_string(r));
    for (const HeldValue& v : x)
      if ((v.neg && !options.held_signs) || v.open)
        throw std::runtime_error("RaderWinograd_13_R takes rounded values held positive");
    for (const std::string& c : rader_winograd_13_rotated_names())
      if (!K.has_constant(E(c))) throw std::runtime_error("RaderWinograd_13_R: the kernel lacks the constant " + E(c));

    auto plus = [&](HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b)}); };
    auto minus = [&](HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b, -1)}); };
    auto name = [&](HeldValue v, const std::string& n) {
      K.label(v.node, n);
      return v;
    };
    // Signed spectrum parts: Re B_r[k] and Im B_r[k] as (table entry, sign).
    auto Re = [&](int k) { return std::make_pair(E("kr" + std::to_string(k)), sre[k]); };
    auto Im = [&](int k) { return std::make_pair(E("ki" + std::to_string(k)), sim[k]); };
    // c1*u + c2*v, each c a signed spectrum part times an extra sign.
    auto pair = [&](std::pair<std::string, int> c1, int e1, HeldValue u, std::pair<std::string, int> c2, int e2,
                    HeldValue v) {
      return held_sum(K, {term(c1.first, u, c1.second * e1), term(c2.first, v, c2.second * e2)});
    };

    // Fold: coset j = (u, v, w) = (a[c], a[3c], a[9c]), c = 1, 8, 12, 5.
    const int reps[4] = {1, 8, 12, 5};
    HeldValue S[4], R[4], I[4];
    for (int j = 0; j < 4; ++j) {
      const int c = reps[j];
      const std::string n = std::to_string(j);
      const HeldValue u = x[c], v = x[3 * c % 13], w = x[9 * c % 13];
      const HeldValue p = name(plus(v, w), "p" + n), m = name(minus(v, w), "m" + n);
      S[j] = name(plus(u, p), "S" + n);
      R[j] = name(held_sum(K, {term(u), term(E("half"), p, -1)}), "R" + n);
      I[j] = name(held_sum(K, {term(E("c3"), m)}), "I" + n);
    }

    // 4-point stage: shared partial sums, then the bins.
    const HeldValue S02 = plus(S[0], S[2]), S13 = plus(S[1], S[3]);
    const HeldValue R02 = plus(R[0], R[2]), R13 = plus(R[1], R[3]);
    const HeldValue I02 = plus(I[0], I[2]), I13 = plus(I[1], I[3]);
    const HeldValue R0m2 = minus(R[0], R[2]), I3m1 = minus(I[3], I[1]);
    const HeldValue I2m0 = minus(I[2], I[0]), R1m3 = minus(R[1], R[3]);
    const HeldValue T0 = name(plus(S02, S13), "T0"), T6 = name(minus(S02, S13), "T6");
    const HeldValue P = name(minus(S[0], S[2]), "P"), Q = name(minus(S[1], S[3]), "Q");
    const HeldValue U0 = name(plus(R02, R13), "U0"), V0 = name(plus(I02, I13), "V0");
    const HeldValue U2 = name(minus(R02, R13), "U2"), V2 = name(minus(I13, I02), "V2");
    const HeldValue E1 = name(plus(R0m2, I3m1), "E1"), F1 = name(minus(I2m0, R1m3), "F1");
    const HeldValue E7 = name(minus(R0m2, I3m1), "E7"), F7 = name(plus(I2m0, R1m3), "F7");

    // Product stage: the plain module's products with each plain spectrum
    // part replaced by the signed rotated one.
    const HeldValue x0 = x[0];
    // T0 is the sum of the twelve inputs other than x0. Its spectrum bin is -1 for any r, so the
    // minus is fixed here and not read from sre.
    const HeldValue Z0 = name(held_sum(K, {term(x0), term(E("k0"), T0, -1)}), "Z0");
    const HeldValue Z6 = name(held_sum(K, {term(E("k6"), T6, sre[6])}), "Z6");
    const HeldValue g1r = name(pair(Re(1), +1, E1, Im(1), -1, F1), "g1r");
    const HeldValue g1i = name(pair(Re(1), +1, F1, Im(1), +1, E1), "g1i");
    // The number in a g name is not always the table bin: g10 uses bin 2, g9 bin 3 and g7 bin 5,
    // that is 12 minus the number, while g1 and g4 use their own. Magnitude and sign are both
    // taken at the table bin.
    const HeldValue g10r = name(pair(Re(2), +1, U2, Im(2), +1, V2), "g10r");
    const HeldValue g10i = name(pair(Im(2), +1, U2, Re(2), -1, V2), "g10i");
    const HeldValue g9r = name(pair(Re(3), +1, P, Im(3), -1, Q), "g9r");
    const HeldValue g9i = name(pair(Re(3), +1, Q, Im(3), +1, P), "g9i");
    const HeldValue g4r = name(pair(Re(4), +1, U0, Im(4), +1, V0), "g4r");
    const HeldValue g4i = name(pair(Im(4), +1, U0, Re(4), -1, V0), "g4i");
    const HeldValue g7r = name(pair(Im(5), +1, F7, Re(5), +1, E7), "g7r");
    const HeldValue g7i = name(pair(Im(5), +1, E7, Re(5), -1, F7), "g7i");

    // Output stage; a product of a difference takes the difference as a
    // single value.
    const HeldValue Zp = name(plus(Z0, Z6), "Zp"), Zm = name(minus(Z0, Z6), "Zm");
    const HeldValue G = name(plus(g10r, g4r), "G"), H = name(minus(g4r, g10r), "H");
    const HeldValue L1 = name(held_sum(K, {term(Zp), term(E("half"), G, -1)}), "L1");
    const HeldValue M1 = name(held_sum(K, {term(E("c3"), minus(g4i, g10i))}), "M1");
    const HeldValue L2 = name(held_sum(K, {term(Zm), term(E("half"), H, -1)}), "L2");
    const HeldValue M2 = name(held_sum(K, {term(E("c3"), plus(g10i, g4i))}), "M2");
    const HeldValue J = name(plus(g1i, g7i), "J"), W = name(plus(g1r, g7r), "W");
    const HeldValue Dd = name(minus(g1i, g7i), "D");
    const HeldValue O = name(held_sum(K, {term(g9i), term(E("half"), J, -1)}), "O");
    const HeldValue Oc = name(held_sum(K, {term(E("c3"), minus(g7r, g1r))}), "Oc");
    const HeldValue Kv = name(held_sum(K, {term(E("c3"), Dd), term(E("half"), W, -1)}), "K");
    // With h = c3/2 and t = 3/4, Kq - Kr comes in exact arithmetic to W - g9r: the Dd terms
    // cancel, and t*W joins the quarter of W that Kr takes from Kv. Likewise -Kr - Kq is -c3*Dd -
    // W/2 - g9r. Both outputs rely on h and t matching c3 and half.
    const HeldValue Kq = name(held_sum(K, {term(E("h"), Dd), term(E("t"), W)}), "Kq");
    const HeldValue Kr = name(held_sum(K, {term(E("half"), Kv), term(g9r)}), "Kr");

    // An output a*sa + b*sb: a sum of two values of one sign has that sign;
    // a difference is taken the way round that delivers the part with its
    // own sign, or reversed where the kernel takes it so.
    auto deliver = [&](HeldValue a, int sa, HeldValue b, int sb, bool rev, const std::string& what) {
      const int ea = sa * (a.neg ? -1 : 1), eb = sb * (b.neg ? -1 : 1);
      if (ea == eb) {
        const HeldValue v = held_sum(K, {term(a, sa), term(b, sb)});
        if (options.held_signs) return v;
        if (v.neg != rev)
          throw std::runtime_error("RaderWinograd_13_R: " + what + " comes out " + (v.neg ? "reversed" : "unreversed"));
        return v;
      }
      if (!rev) return held_sum(K, {term(a, sa), term(b, sb)});
      return negated(held_sum(K, {term(a, -sa), term(b, -sb)}));
    };
    auto im = [&](int m, HeldValue a, int sa, HeldValue b, int sb) {
      return deliver(a, sa, b, sb, reversed.count(m) > 0, "Im A[" + std::to_string(m) + "]");
    };
    // Real parts are asked for unreversed, so one that is a sum of two negative terms throws
    // unless held_signs is set.
    auto re = [&](int m, HeldValue a, int sa, HeldValue b, int sb) {
      return deliver(a, sa, b, sb, false, "Re A[" + std::to_string(m) + "]");
    };
    // Output 0 has no imaginary part because it is a plain sum of real inputs. Im A[6] is -Kr -
    // Kq: when both are held positive its sign is forced negative, and 6 has to be in reversed
    // unless held_signs is set.
    return RealSpectrum{
        {re(0, T0, +1, x0, +1), {}},
        {re(1, Zp, +1, G, +1), im(1, g9i, +1, J, +1)},
        {re(2, L2, +1, M2, +1), im(2, Kv, +1, g9r, -1)},
        {re(3, L1, +1, M1, +1), im(3, O, +1, Oc, +1)},
        {re(4, L1, +1, M1, -1), im(4, O, -1, Oc, +1)},
        {re(5, Zm, +1, H, +1), im(5, Kq, +1, Kr, -1)},
        {re(6, L2, +1, M2, -1), im(6, Kr, -1, Kq, -1)},
    };
  };
}

}  // namespace qfxgen
