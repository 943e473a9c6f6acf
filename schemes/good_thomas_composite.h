// GoodThomas over composite lengths, written once for every pair of modules:
// N = F1*F2 with coprime factors, no twiddle factors. Column j2 of the first
// stage takes x[(F2*j1 + F1*j2) mod N] as its input j1 and runs a module of
// length F1 with the root w_F1^r1; its output k1 is u[k1][j2]. The module k1
// of the second stage takes u[k1][j2] as its input j2, runs a module of length
// F2 with the root w_F2^r2 and writes its output k2 to X[(F2*k1 + F1*k2) mod
// N]. The roots are Good's cofactors (r1 = F2 mod F1, r2 = F1 mod F2) unless a
// form rotates them, and are conjugated in the inverse direction.
//
// A module is a value (GtModule): its length and how it forms its outputs.
// Every module delivers its outputs as parts, output k = cos + sign*i*sin
// (or cos alone), so that one description serves both layouts:
// - FourLaneSplit (single precision): the modules of a stage run one per
//   lane in lane groups that the form lists; every output is formed whole
//   (the parts joined) before the next stage; 4x4 transposes regroup the
//   lanes between the stages; idle lanes hold +0.0. The result is LaneBins
//   (each lane's output index), which the complex frame scales and stores
//   (two outputs to a vector, each as one 8-byte pair), or which a Rader
//   kernel takes as its inner transform.
// - RealCoefficientForm (double precision): the first stage keeps its
//   outputs as parts: whole values (u[0][j2], u[F1/2][j2] for even F1, both
//   outputs of a 2-point module) and, for each output pair (k1, F1 - k1), a
//   cosine part C and a sine part S with u[k1] = C + sigma1*i*S. The second
//   stage runs its module on the whole values as on any complex input (with
//   the module's own form for whole values, e.g. i*sin(pi/3) by a signed
//   pair) and on C and on S separately; with the second module's parts
//   (cos, sin, sigma2) on C and on S,
//     P = C.cos - sigma1*sigma2*S.sin,  Q = S.cos + sigma1*sigma2*C.sin,
//   X[k] = P + sigma1*i*Q and X[N-k] = P - sigma1*i*Q, one addition and one
//   subtraction after the one product by i (exchange and sign mask); for the
//   forward signs (sigma1 = sigma2 = -1 on the first pair) P = CC - SS,
//   Q = CS + SC and X[k] = P - i*Q. The sums do not depend on the direction:
//   the inverse kernel (every root conjugated, both sigmas flipped) forms the
//   same P and Q and stores at k what the forward kernel stores at N - k.
//
// The module forms (the order of every sum) are parameters: a recipe gives a
// SymmetricForm for each DirectSymmetric stage, as its kernel's Part writes
// it.
#ifndef QFX_SCHEMES_GOOD_THOMAS_COMPOSITE_H
#define QFX_SCHEMES_GOOD_THOMAS_COMPOSITE_H

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "schemes/butterflies.h"
#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "schemes/direct_symmetric.h"
#include "schemes/good_thomas.h"  // good_index, lanes4

namespace qfxgen {

// One output of a module as parts: cos + sign*i*sin, or cos alone. Where
// sin_is_i, sin already holds i*sin (a signed-pair product) and the output is
// cos + sign*sin.
template <class V>
struct OutPart {
  V cos;
  V sin;
  bool has_sin = false;
  int sign = 0;
  bool sin_is_i = false;
};

// Extension point for modules other than the ones below (RaderWinograd,
// CooleyTukey, GoodThomas_3x2 as modules): the parts of its outputs in each
// layout for the root power `power` (of the forward root w_p).
using PartsFn32 = std::function<std::vector<OutPart<V4>>(FourLane&, const std::vector<V4>&, int power)>;
using PartsFn64 =
    std::function<std::vector<OutPart<CVal>>(ComplexLayout&, const std::vector<CVal>&, int power, bool whole)>;

struct GtModule {
  enum class Kind { Butterflies2, Butterflies4, DirectSymmetric, Custom };
  Kind kind = Kind::Butterflies2;
  int p = 2;
  std::string name;  // e.g. "DirectSymmetric_7", for comments and errors
  // DirectSymmetric: the form and its constant names (four-lane entries in
  // single precision, (c, c) pairs in double precision).
  SymmetricForm form;
  SymmetricConsts consts;
  // Double precision, second stage on whole values: its own form (e.g. the
  // 3-point module with i*sin(pi/3) from the exchanged difference and the
  // signed pair) where it differs from `form`.
  bool has_whole_form = false;
  SymmetricForm whole_form;
  SymmetricConsts whole_consts;
  // Kind::Custom.
  PartsFn32 parts32;
  PartsFn64 parts64;
};

GtModule butterflies_2_module();
GtModule butterflies_4_module();
GtModule direct_symmetric_module(const SymmetricForm& form, const SymmetricConsts& consts);
// The same module with a form of its own for whole values (double precision).
GtModule with_whole_form(GtModule m, const SymmetricForm& form, const SymmetricConsts& consts);

// A two-factor form F1 x F2.
struct GoodThomasForm {
  int f1 = 0, f2 = 0;
  GtModule first, second;
  // Forward root powers of the two modules; 0: Good's cofactor.
  int root1 = 0, root2 = 0;
  // FourLaneSplit: the lane groups of the first stage (columns j2, one per
  // lane, at most four to a group) and of the second stage (modules k1).
  std::vector<std::vector<int>> columns;
  std::vector<std::vector<int>> rows;
};

// Root power (of the forward root) of stage 1 or 2 when the whole form runs
// with the root w_N^power (power 1: forward DFT; N - 1: inverse).
int gt_stage_power(const GoodThomasForm& f, int stage, int power);

// The form as a module of length F1*F2 (a nested GoodThomas: three-factor
// forms are a two-factor form whose first or second module is one). With
// the root w^r its stages run with the roots of the form raised to r, and
// output k is the form's output k. In four lanes both stages run lane by lane
// on the vectors given (one outer instance per lane, no regrouping); in
// double precision it delivers the parts of good_thomas_parts64.
GtModule good_thomas_module(const GoodThomasForm& inner);

// The form in four lanes, inputs from `in` (input i of the form is element
// i of the transform's input; `loads(F, {0, 1, ...})` for memory). Bins are
// the output indices of the direction's DFT.
LaneBins good_thomas_f32(FourLane& F, const LaneSource& in, const GoodThomasForm& f, Direction dir);

// The form in RealCoefficientForm with the root w_N^power, every output as
// its parts (P, Q and the sign of i*Q; whole outputs alone), natural order.
std::vector<OutPart<CVal>> good_thomas_parts64(ComplexLayout& L, const std::vector<CVal>& x, const GoodThomasForm& f,
                                               int power);

// The form in RealCoefficientForm; outputs in natural order.
std::vector<CVal> good_thomas_f64(ComplexLayout& L, const std::vector<CVal>& x, const GoodThomasForm& f, Direction dir);

// A module constant in a kernel's table: the magnitude |cos(2*pi*m/p)| or
// sin(2*pi*m/p) nearest in the precision, four equal lanes in single and the
// pair (c, c) in double precision, checked against the value its
// documentation prints (none when `printed` is empty).
TableEntry module_magnitude(Prec prec, const std::string& name, bool sine, int m, int p, const std::string& printed);

// A complex kernel's transform by the form: the four-lane form from the
// kernel's own loads in single precision, RealCoefficientForm in double.
void set_good_thomas(ComplexKernelDecl& d, const GoodThomasForm& f);

// ------------------------------------------------------------ module parts

template <class L, class V>
std::vector<OutPart<V>> symmetric_out_parts(L& ops, const SymmetricForm& form, const SymmetricConsts& consts,
                                            const std::vector<V>& y, int power) {
  const SymmetricParts<V> P = symmetric_parts(ops, y, form, form_constants(consts));
  const int p = P.p, half = (p - 1) / 2;
  std::vector<OutPart<V>> out(p);
  out[0].cos = P.y0;
  for (int k = 1; k < p; ++k) {
    const int j = static_cast<int>((static_cast<long>(power) * k) % p);
    if (j == 0) throw std::runtime_error("root power not coprime to the module length");
    const int jj = j <= half ? j : p - j;
    const int s = (j <= half ? -1 : +1) * P.sigma[jj - 1];
    if (s == 0) throw std::runtime_error("the form forms no B" + std::to_string(jj));
    out[k] = OutPart<V>{P.a[jj - 1], P.b[jj - 1], true, s, P.b_has_i};
  }
  return out;
}

template <class L, class V>
std::vector<OutPart<V>> module_parts(L& ops, const GtModule& m, const std::vector<V>& y, int power, bool whole) {
  if (static_cast<int>(y.size()) != m.p) throw std::runtime_error(m.name + ": wrong number of inputs");
  switch (m.kind) {
    case GtModule::Kind::Butterflies2: {
      std::vector<OutPart<V>> out(2);
      out[0].cos = ops.add(y[0], y[1]);
      out[1].cos = ops.sub(y[0], y[1]);
      return out;
    }
    case GtModule::Kind::Butterflies4: {
      // As butterflies_4: a = y0 + y2, b = y0 - y2, c = y1 + y3, d = y1 - y3.
      if (power != 1 && power != 3) throw std::runtime_error("Butterflies_4 needs the root power 1 or 3");
      V a = ops.add(y[0], y[2]), b = ops.sub(y[0], y[2]), c = ops.add(y[1], y[3]), d = ops.sub(y[1], y[3]);
      const int s1 = power == 1 ? -1 : +1;
      std::vector<OutPart<V>> out(4);
      out[0].cos = ops.add(a, c);
      out[1] = OutPart<V>{b, d, true, s1, false};
      out[2].cos = ops.sub(a, c);
      out[3] = OutPart<V>{b, d, true, -s1, false};
      return out;
    }
    case GtModule::Kind::DirectSymmetric:
      if (whole && m.has_whole_form) return symmetric_out_parts(ops, m.whole_form, m.whole_consts, y, power);
      return symmetric_out_parts(ops, m.form, m.consts, y, power);
    case GtModule::Kind::Custom:
      if constexpr (std::is_same_v<V, V4>) {
        if (!m.parts32) throw std::runtime_error(m.name + ": no four-lane form");
        return m.parts32(ops, y, power);
      } else {
        if (!m.parts64) throw std::runtime_error(m.name + ": no two-lane form");
        return m.parts64(ops, y, power, whole);
      }
  }
  throw std::runtime_error("unknown module kind");
}

// An output from its parts.
template <class L, class V>
V join_part(L& ops, const OutPart<V>& o) {
  if (!o.has_sin) return o.cos;
  if (o.sin_is_i) return o.sign > 0 ? ops.add(o.cos, o.sin) : ops.sub(o.cos, o.sin);
  return ops.add_i(o.cos, o.sin, o.sign);
}

}  // namespace qfxgen

#endif
