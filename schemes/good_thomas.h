// GoodThomas: prime-factor decomposition N = N1*N2 (coprime) without
// twiddle factors. Input n = (N2*n1 + N1*n2) mod N; stage 1 runs, for each
// n2, a module of length N1 with the root w_N1^N2 on n1 = 0..N1-1; stage 2
// runs, for each output k1 of stage 1, a module of length N2 with the root
// w_N2^N1 over n2; output k2 of the stage-2 module k1 is
// X[(N2*k1 + N1*k2) mod N].
//
// The drivers, one per form:
// - complex: good_thomas_f32 (FourLaneSplit), good_thomas_parts64 and
//   good_thomas_f64 (RealCoefficientForm) over StageModule values, and
//   rcf_good_thomas_px3 (a p-point module and a 3-point stage on its parts);
// - _R (real input): good_thomas_r over real-input modules, and the kernels
//   of a Rader prime times 2, 3 or 4 (good_thomas_rader_r_kernel);
// - _H (real output): good_thomas_h over real-output modules, and the
//   kernels of a Rader prime times 2, 3 or 4 (good_thomas_rader_h_kernel).
// The per-length forms are in modules/good_thomas/.
#ifndef QFX_SCHEMES_GOOD_THOMAS_H
#define QFX_SCHEMES_GOOD_THOMAS_H

#include <array>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/module.h"
#include "algebra/network.h"
#include "algebra/signed.h"
#include "gen/frame.h"
#include "schemes/butterflies.h"
#include "schemes/direct_symmetric.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// Input index of (n1, n2) and output index of (k1, k2) under Good's map.
inline int good_index(int n1, int n2, int N1, int N2) { return (N2 * n1 + N1 * n2) % (N1 * N2); }

// A four-lane constant with the same value in every lane.
TableEntry lanes4(const std::string& name, float v);

// ============================================================ complex

// The complex form, written once for every pair of modules: N = F1*F2 with
// coprime factors, no twiddle factors. Column j2 of the first stage takes
// x[(F2*j1 + F1*j2) mod N] as its input j1 and runs a module of length F1
// with the root w_F1^r1; its output k1 is u[k1][j2]. The module k1 of the
// second stage takes u[k1][j2] as its input j2, runs a module of length F2
// with the root w_F2^r2 and writes its output k2 to X[(F2*k1 + F1*k2) mod
// N]. The roots are Good's cofactors (r1 = F2 mod F1, r2 = F1 mod F2) unless a
// form rotates them, and are conjugated in the inverse direction.
//
// A module is a value (StageModule): its length and how it forms its outputs.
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

// The four-lane parts form: a module on four-lane vectors (a lane per
// instance) that gives each output as its parts, run with the root power
// call.power of its forward root w_p.
struct LanePartsForm : ModuleForm<FourLane, std::vector<V4>, std::vector<OutPart<V4>>> {};

// The two-lane parts form (double precision): the same on complex values of
// the two-lane double layout; call.whole tells the second stage's run on
// whole values from its runs on cosine and sine parts.
struct PairPartsForm : ModuleForm<ComplexLayout, std::vector<CVal>, std::vector<OutPart<CVal>>> {};

// A module of a GoodThomas stage in the layouts of both precisions: one
// module (one name and length) with its body in four lanes and its body in
// double precision. Either body may be empty where no kernel runs the module
// in that precision.
struct StageModule {
  Module<LanePartsForm> lanes;
  Module<PairPartsForm> pairs;

  const std::string& name() const { return lanes.name; }
  int length() const { return lanes.length; }
};

StageModule butterflies_2_module();
StageModule butterflies_4_module();
// A module with a body of its own of length p: its name, its body in four
// lanes and its body in double precision (either may be empty).
StageModule custom_module(int p, const std::string& name, Module<LanePartsForm>::Body lanes,
                          Module<PairPartsForm>::Body pairs = {});
// A DirectSymmetric module: the form and its constant names (four-lane
// entries in single precision, (c, c) pairs in double precision).
StageModule direct_symmetric_module(const SymmetricForm& form, const SymmetricConsts& consts);
// The same module with a form of its own for whole values (double precision,
// second stage on whole values: e.g. the 3-point module with i*sin(pi/3)
// from the exchanged difference and the signed pair).
StageModule with_whole_form(StageModule m, const SymmetricForm& form, const SymmetricConsts& consts);

// A two-factor form F1 x F2.
struct GoodThomasForm {
  int f1 = 0, f2 = 0;
  StageModule first, second;
  // Forward root powers of the two modules; 0: Good's cofactor.
  int root1 = 0, root2 = 0;
  // FourLaneSplit: the lane groups of the first stage (columns j2, one per
  // lane, at most four to a group) and of the second stage (modules k1).
  std::vector<std::vector<int>> columns;
  std::vector<std::vector<int>> rows;
};

// The form F1 x F2 of the two modules, F1 and F2 their lengths (checked
// coprime), with Good's cofactor roots and no lane groups.
GoodThomasForm good_thomas_form(StageModule first, StageModule second);

// Root power (of the forward root) of stage 1 or 2 when the whole form runs
// with the root w_N^power (power 1: forward DFT; N - 1: inverse).
int gt_stage_power(const GoodThomasForm& f, int stage, int power);

// The form as a module of length F1*F2 (a nested GoodThomas: three-factor
// forms are a two-factor form whose first or second module is one). With
// the root w^r its stages run with the roots of the form raised to r, and
// output k is the form's output k. In four lanes both stages run lane by lane
// on the vectors given (one outer instance per lane, no regrouping); in
// double precision it delivers the parts of good_thomas_parts64.
StageModule good_thomas_module(const GoodThomasForm& inner);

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
void set_good_thomas(ComplexKernel& d, const GoodThomasForm& f);

// ------------------------------------------------------------ module parts

// The outputs of a DirectSymmetric form with the root w_p^power, each as
// its parts (OutPart): Y[0] whole, Y[k] from A_j and B_j of j = power*k
// mod p folded to 1..M, with the sign of the pairing and of the form's B_j.
template <class L, class V>
std::vector<OutPart<V>> direct_symmetric_output_parts(L& ops, const SymmetricForm& form, const SymmetricConsts& consts,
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

// The module run in the layout of the values: the parts of its outputs with
// the root power `power`; `whole` as in PairPartsForm.
template <class L, class V>
std::vector<OutPart<V>> module_parts(L& ops, const StageModule& m, const std::vector<V>& y, int power, bool whole) {
  if (static_cast<int>(y.size()) != m.length()) throw std::runtime_error(m.name() + ": wrong number of inputs");
  ModuleCall call;
  call.power = power;
  call.whole = whole;
  if constexpr (std::is_same_v<V, V4>) {
    if (!m.lanes) throw std::runtime_error(m.name() + ": no four-lane form");
    return m.lanes(ops, y, call);
  } else {
    if (!m.pairs) throw std::runtime_error(m.name() + ": no two-lane form");
    return m.pairs(ops, y, call);
  }
}

// An output from its parts.
template <class L, class V>
V join_part(L& ops, const OutPart<V>& o) {
  if (!o.has_sin) return o.cos;
  if (o.sin_is_i) return o.sign > 0 ? ops.add(o.cos, o.sin) : ops.sub(o.cos, o.sin);
  return ops.add_i(o.cos, o.sin, o.sign);
}

// ------------------------------------------------------------ GoodThomas_px3

// GoodThomas_px3 in RealCoefficientForm (double precision) for an odd prime
// p: three p-point modules on the rows x[(3*m + p*c) mod 3p] first (root
// w_p^3, the cofactor), each handing on its cosine sums C[k1] (k1 = 0..h,
// h = (p-1)/2) and sine sums S[k1] (k1 = 1..h), Y[k1] = C - i*S and
// Y[p - k1] = C + i*S; then a 3-point stage over the rows on the parts:
//   column 0: T = C1 + C2, D = C1 - C2, X[0] = C0 + T, M = C0 - (1/2)*T,
//   J = i*sin(pi/3)*D (the exchanged halves times (-s3, +s3));
//   columns k1 = 1..h: SC = C0 + (C1 + C2), MC = C0 - (1/2)*(C1 + C2),
//   EC = s3*(C1 - C2), likewise SS, MS, ES; R+- = MC +- ES, V+- = MS +- EC;
//   X[3*k1] = SC - i*SS, and for the root w3 X[3*k1 + p] = R- - i*V+,
//   X[3*k1 + 2p] = R+ - i*V- (for the root w3^2 the two exchanged), each
//   with its partner 3p - k as the conjugate join.

struct ThreePointConsts {
  std::string half, s3, is3;  // 1/2, sin(pi/3), (-sin(pi/3), +sin(pi/3))
};

// The form on the kernel's inputs x (length 3p); `module` is the p-point
// module, whose outputs the form takes as parts; `root3` is the power of w3
// of the 3-point stage (1 or 2).
void rcf_good_thomas_px3(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, int p,
                         const Module<RealCoefficientForm>& module, int root3, const ThreePointConsts& c);
// The form as the transform of a double-precision kernel of length 3p
// (rcf_transform: an inverse kernel takes the outputs mirrored).
Module<ComplexKernelForm> rcf_good_thomas_px3_transform(int p, Direction dir, const Module<RealCoefficientForm>& module,
                                               int root3, const ThreePointConsts& c);

// ============================================================ _R (real input)

// GoodThomas_R: the prime-factor scheme GoodThomas on real input, as a
// module: it takes its input values and a root power and returns the half
// spectrum, never storing. Its modules are the real-input ones of
// schemes/butterflies.h and schemes/direct_symmetric.h.
//
// The scheme, for N = N1*N2 (coprime, N1 applied to the input):
//   groups: y[i1] = x[((N/N1)*i1 + (N/N2)*i2) mod N] for each i2;
//   first stage: the N1-point real-input module on every group, root raised
//     to N/N1; every output component becomes a rounded value;
//   columns k1 = 0 to floor(N1/2) of those outputs; column 0 and, for even
//     N1, column N1/2 are real, the conjugate columns are not formed;
//   second stage: the N2-point real-input module on each real column, the
//     complex N2-point module on each other column, root raised to N/N2;
//   output k2 of column k1 is X[((N/N1)*k1 + (N/N2)*k2) mod N]; a bin above
//     N/2 is kept as the conjugate of bin N - k, its imaginary part negated
//     (written 0 - s*v when it reaches an output held negative).
// No twiddle factors: the products are those of the modules.

// One GoodThomas_R form.
struct GoodThomasR {
  int n1 = 0, n2 = 0;
  Module<RealInputForm> first;         // N1 points, real input
  Module<RealInputForm> second_real;   // N2 points, on the real columns
  Module<ComplexForm> second_complex;  // N2 points, on the other columns
  // Names of the groups in the printed code (a letter per group), optional.
  std::vector<std::string> groups;
};

// The scheme on the N = n1*n2 real values `x` with the root w_N^root: the
// half spectrum X[0] to X[N/2]. `last`: the second stage's real-column steps
// are kernel outputs, left open for the scale in double.
RealSpectrum good_thomas_r(RealKernel& K, const GoodThomasR& form, const std::vector<HeldValue>& x, int root,
                              bool last);
Module<RealInputForm> good_thomas_r_module(const GoodThomasR& form);

// GoodThomas on complex values as a complex module of length L = n1*n2
// (coprime), for a composite second stage of GoodThomas_R (a third factor):
// group i2 is y[((L/n1)*i1 + (L/n2)*i2) mod L]; the module `first` (n1
// points, root raised to L/n1) on every group, then `second` (n2 points,
// root raised to L/n2) on each output k1 of the groups; its output k2 is
// output ((L/n1)*k1 + (L/n2)*k2) mod L. All outputs are formed. The column
// that `second` is told is the caller's column, or with
// SecondColumn::OutputIndex the output index k1 of the groups it transforms.
enum class SecondColumn { Caller, OutputIndex };
Module<ComplexForm> good_thomas_complex(int n1, int n2, Module<ComplexForm> first, Module<ComplexForm> second,
                                  SecondColumn told = SecondColumn::Caller);

// ------------------------------------------------------------ _R over a Rader prime

// The real forward kernels of the lengths N = p*q with one Rader prime p
// (13 or more) and q in {2, 3, 4}: one frame, each length a recipe over it.
//
// The decomposition is GoodThomas_R over the two factors, in one of two
// stage orders:
//   prime first (q = 2, 3, 4): q modules RaderWinograd_p_R on the input
//     classes x[(q*j + p*t) mod N], root w_p^(q mod p); then a q-point
//     module on every column of their outputs (the real module on column 0,
//     the complex one on the others), root w_q^(p mod q);
//   factor 2 first: the sums and differences of x[2j] and x[(2j + p) mod N],
//     then the p-point module with the root w_p^2 on both real columns.
// Every module runs with the root of its length raised to its cofactor. The
// Rader module performs the operations of the real forward kernel of its
// prime with the multipliers of the rotated kernel spectrum: only their
// magnitudes are stored, the signs are carried by the additions and
// subtractions the length writes out. Every stored value is s*v or
// 0 - s*v; the frame checks that the values give exactly the documented set
// of negated outputs, the operation counts and the table length.

struct GoodThomasRaderR {
  int p = 0, q = 0;
  bool prime_first = true;
  // The transform constants in table order, each checked against its
  // printed value; then the printed scale values (1/sqrt(N), 1/N) of each
  // precision.
  std::vector<TableConstant> constants;
  std::string rsqrt64, recip64, rsqrt32, recip32;
  // The Rader module with its rotated root; with the prime first also the
  // q-point modules of the real column and of the complex columns.
  Module<RealInputForm> rader;
  // The module of the second run where it differs from the first, optional:
  // with the factor 2 first the one on the difference column, with the
  // prime first the one on the input class t = 1.
  Module<RealInputForm> rader_second;
  Module<RealInputForm> column_real;
  Module<ComplexForm> column_complex;
  // Names of the module instances in the printed code, optional.
  std::vector<std::string> groups;
  // The bins whose imaginary part is stored as 0 - s*v.
  std::vector<int> negated;
  // Counts of the transform: products by constants, additions and
  // subtractions (the negations of the outputs not included); in single
  // precision the steps rounded once and the outputs scaled in double.
  int products = 0, sums = 0, steps = 0, double_scaled = 0;
  // Where the documentation states them: the additions and the
  // subtractions (the negations of the outputs included) of the 32f kernel
  // apart, in single and in double precision; the 64f kernel has the same
  // ones, all in double. Checked where all four are stated.
  AddSubCounts split = {};
};

// The arrangement of a length as a module on its N real inputs with the
// root w_N: the half spectrum X[0 .. N/2] before the scale step. The
// Hartley kernels of these lengths form their cosine and sine sums by it.
Module<RealInputForm> good_thomas_rader_r_module(const GoodThomasRaderR& k);

// The kernel of length p*q of one format and precision.
KernelSpec good_thomas_rader_r_kernel(const GoodThomasRaderR& k, Format fmt, Prec prec, const std::string& recipe,
                                    const std::string& scheme);

// ============================================================ _H (real output)

// GoodThomas_H: the prime-factor scheme GoodThomas turned into real output.
// Its modules are the shared real-output and complex inverse modules
// (schemes/butterflies.h, schemes/direct_symmetric.h) as values.
//
// The scheme, for N = N1*N2 (coprime, N1 the first factor, which runs on the
// spectrum):
//   columns: bins k = (N2*k1 + N1*k2) mod N for k1 = 0 .. N1-1, a bin above
//     N/2 read as the conjugate of bin N - k;
//   first stage, for k2 = 0 .. floor(N2/2): a self-conjugate column (k2 = 0,
//     and N2/2 for even N2) through an N1-point real-output module with the
//     root power N2, every other column through a complex N1-point inverse
//     module with the root exp(+2 pi i N2 / N1); the columns above N2/2 are
//     the conjugates of others and are not formed;
//   last stage, for each j1: an N2-point real-output module with the root
//     power N1 on A[j1, 0 .. floor(N2/2)]; its output j2 is
//     x[(N2*j1 + N1*j2) mod N].
// No twiddle factors. Values are held values (algebra/layouts.h): signs
// go into the choice of addition or subtraction.

// One GoodThomas_H form.
struct GoodThomasH {
  int n1 = 0, n2 = 0;
  Module<HermitianInputForm> first_real;     // N1 points, on the self-conjugate columns
  Module<InverseComplexForm> first_complex;  // N1 points, on the other formed columns
  Module<HermitianInputForm> last;           // N2 points, root power N1
  // The module of a self-conjugate column k2 that runs another form than
  // first_real (a format variant, a sum formed inside a step).
  std::map<int, Module<HermitianInputForm>> first_real_at = {};
  // The last-stage module of a row j1 that runs another form than `last`.
  std::map<int, Module<HermitianInputForm>> last_at = {};
  // The formed complex columns, one of each conjugate pair (empty: 1 ..
  // ceil(N2/2) - 1). A column c above N2/2 is formed from its own entries and
  // stands for the conjugate of column N2 - c.
  std::vector<int> complex_columns = {};
  // Formed complex columns whose output 0's imaginary part the last-stage
  // module of j1 = 0 takes as the plain sum of its terms, formed inside the
  // steps with products that use it (in double in 32f).
  std::vector<int> dc_imag_in_steps = {};
};

// The scheme on the kernel's half spectrum: the N real outputs x[0 .. N-1],
// not scaled. With the root raised to r (prime to N) the first modules run
// with the root power r*N2 and the last with r*N1; the output map stays.
std::vector<HeldValue> good_thomas_h(RealKernel& K, const GoodThomasH& form, const HermitianSpectrum& X,
                                             int r = 1);
// The scheme as a real-output module (a factor of a larger GoodThomas_H).
Module<HermitianInputForm> good_thomas_h_module(const GoodThomasH& form);

// ------------------------------------------------------------ _H over a Rader prime

// The real inverse kernels of the lengths N = p*c whose prime factor p runs
// RaderWinograd and whose cofactor c (2, 3 or 4) is coprime to it: one
// GoodThomas_H form over the two factors, the first on the spectrum and the
// other producing the outputs, no twiddle factors.
//
// Every module's root is rotated by the other factor reduced modulo its own
// length: the prime's module by r = c, the cofactor's by p mod c. The
// prime's module keeps every operation of the standalone kernel of length p
// and takes the multipliers of the rotated kernel spectrum B_r in the same
// places; its table holds their magnitudes. The inner bins enter doubled
// (by 2.0, or folded into a module's first product), bin 0 and bin N/2 as
// read. Each output is scaled as its last operation. The three formats of a
// length read the bins from their own positions and run one computation.

// One kernel of such a length. `form` holds the two factors and their
// modules (form.n1 runs first, on the spectrum); `prime` names the factor
// that runs RaderWinograd and `rotation` its root's rotation as documented
// (checked against Good's map); `rule` gives each constant's value by its
// definition, for the rotated spectrum.
struct GoodThomasRaderH {
  const char* file = nullptr;
  const char* scheme = nullptr;
  GoodThomasH form;
  int prime = 0;
  int rotation = 0;
  std::vector<PrintedEntry> constants;
  std::function<double(const std::string&)> rule;
  // Bins whose imaginary part is read without the doubling: the module
  // folds the 2 into its first product with it.
  std::set<int> undoubled_im = {};
  InverseCounts counts = {};
};

// The rotation of the root of the module of `factor` in the GoodThomas_H
// form of n1 x n2: the other factor modulo `factor`.
int good_thomas_root_rotation(int n1, int n2, int factor);

// Builds the kernel: its table (2.0 in 64f, the constants in the order
// given, 2.0 as a single in 32f, the scale values), the doubled half
// spectrum, the GoodThomas_H form, the scaled outputs; checks the stated
// operation counts.
KernelSpec good_thomas_rader_h_kernel(Format fmt, Prec p, const GoodThomasRaderH& kernel);

// ------------------------------------------------------------ relabelled modules

// Modules whose raised root is read as a relabelling: the module with the
// root power r runs the operations of its plain root (r = 1) and returns
// output r*n mod L of the plain module as its output n. A prime-factor
// kernel whose text fixes the operations of the unrotated modules and maps
// the outputs by the Chinese remainder theorem is the same computation as
// GoodThomas_H over these modules (only the labels of the outputs move).

// The complex inverse module of length L whose root power r relabels the
// outputs of `plain` run with r = 1.
Module<InverseComplexForm> relabelled_inverse(const Module<InverseComplexForm>& plain, int length);

// GoodThomas_2xp over Rcf for an odd p, as the transform of a
// double-precision kernel of length 2p: the 2-point butterflies on the
// columns x[2t mod 2p], x[(2t + p) mod 2p] (t = 0..p-1) first, their sums
// and their differences each through `module` (the p-point module, outputs
// not mirrored), whose output k of column m is X[(2k + p*m) mod 2p]; an
// inverse kernel takes the outputs mirrored (rcf_transform).
Module<ComplexKernelForm> rcf_good_thomas_2xp_transform(int p, Direction dir, const Module<RealCoefficientForm>& module);

}  // namespace qfxgen

#endif
