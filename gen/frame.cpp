/*
 * Builds kernels of real and Hartley transforms as operation graphs, and holds the names, output
 * formats, scale constants and checks that go with them. Values pass between the methods as node
 * ids in the graph of one KernelSpec, k_. A recipe loads inputs with x() or in(), combines them by
 * formula with value() or open(), and gives each output slot one value with an out method.
 * finish() then adds the scale constants, turns the collected outputs into stores and checks how
 * double values were used. Constants have to be added before the scale values, and a broken rule
 * throws std::runtime_error naming the kernel or the text concerned.
 */
#include "frame.h"

#include <cmath>
#include <stdexcept>

#include "constants.h"
#include "frame/export_table.h"

namespace qfxgen {

// The format names the spectrum side, so it follows "RTo" in a forward transform and precedes
// "ToR" in an inverse one. The complex and Hartley families ignore it.
std::string family_part(Family f, Format fmt) {
  switch (f) {
    case Family::ComplexForward: return "DFTFwd_CToC";
    case Family::ComplexInverse: return "DFTInv_CToC";
    case Family::RealForward: return std::string("DFTFwd_RTo") + format_name(fmt);
    case Family::RealInverse: return std::string("DFTInv_") + format_name(fmt) + "ToR";
    case Family::Hartley: return "Hartley";
  }
  throw std::runtime_error("unknown family");
}

// The trailing "c" marks complex elements: a single-precision complex kernel gets "32fc", a real
// or Hartley one "32f".
std::string type_suffix(Family f, Prec p) {
  const bool complex = f == Family::ComplexForward || f == Family::ComplexInverse;
  return std::string(p == Prec::F32 ? "32f" : "64f") + (complex ? "c" : "");
}

ScaleFamily scale_family_of(Family f) {
  switch (f) {
    case Family::ComplexForward:
    case Family::RealForward: return ScaleFamily::Forward;
    case Family::ComplexInverse:
    case Family::RealInverse: return ScaleFamily::Inverse;
    case Family::Hartley: return ScaleFamily::Undirected;
  }
  return ScaleFamily::Forward;
}

const char* format_name(Format f) {
  switch (f) {
    case Format::CCS: return "CCS";
    case Format::Pack: return "Pack";
    case Format::Perm: return "Perm";
  }
  return "?";
}

// Steps to the neighbouring double |ulps| times; only one of the two loops runs. A positive count
// moves toward plus infinity, not away from zero, so for a negative v it makes the magnitude
// smaller.
double ulps_away(double v, int ulps) {
  for (; ulps > 0; --ulps) v = std::nextafter(v, HUGE_VAL);
  for (; ulps < 0; ++ulps) v = std::nextafter(v, -HUGE_VAL);
  return v;
}

// Checks a printed constant against the computed one, allowing exactly the stated distance: with
// ulps 1 a printed text equal to the computed value fails as well. The printed value is returned.
double printed_f64(const std::string& what, double computed, const std::string& printed, int ulps) {
  const double v = parse_printed(printed);
  if (v != ulps_away(computed, ulps))
    throw std::runtime_error(what + ": printed " + printed + " is not " + std::to_string(ulps) +
                             " units from the computed " + shortest(computed));
  return v;
}

float printed_f32(const std::string& what, float computed, const std::string& printed, int ulps) {
  const float v = static_cast<float>(parse_printed(printed));
  float want = computed;
  // HUGE_VALF keeps this on the float overload of nextafter. A double argument would select the
  // double overload, whose step is far smaller than one float unit.
  for (int u = ulps; u > 0; --u) want = std::nextafter(want, HUGE_VALF);
  for (int u = ulps; u < 0; ++u) want = std::nextafter(want, -HUGE_VALF);
  if (v != want)
    throw std::runtime_error(what + ": printed " + printed + " is not " + std::to_string(ulps) +
                             " units from the computed " + shortest(computed));
  return v;
}

// Compares the graph's operation counts with the documented ones and hands the kernel back, so a
// recipe can wrap its result in the call. A negative adds or muls leaves that count unchecked.
KernelSpec expect_counts(KernelSpec k, int adds, int muls) {
  const Graph::Counts c = k.graph.counts();
  if ((adds >= 0 && c.adds != adds) || (muls >= 0 && c.muls != muls))
    throw std::runtime_error(k.name + ": " + std::to_string(c.adds) + " additions and " + std::to_string(c.muls) +
                             " multiplications, documented " + std::to_string(adds) + " and " + std::to_string(muls));
  return k;
}

// Checks each lane of a table entry against its printed text, with no units of tolerance, and
// returns the entry unchanged. With negated set, the text shows the value with the opposite sign:
// a lane of 0.5 has to be printed as -0.5.
TableEntry printed_lanes(const TableEntry& e, const std::vector<std::string>& printed, bool negated) {
  if (printed.size() != e.value.size()) throw std::runtime_error(e.name + ": one printed text per lane");
  const double sign = negated ? -1.0 : 1.0;
  for (size_t l = 0; l < printed.size(); ++l) {
    const std::string what = e.name + " lane " + std::to_string(l);
    if (entry_prec(e.kind) == Prec::F32)
      printed_f32(what, static_cast<float>(sign * e.value[l]), printed[l]);
    else
      printed_f64(what, sign * e.value[l], printed[l]);
  }
  return e;
}

// ------------------------------------------------------------ KernelFrame

KernelFrame::KernelFrame(Family f, Format fmt, int n, Prec p, const std::string& recipe, const std::string& scheme)
    : family_(f), format_(fmt), n_(n), prec_(p) {
  k_.family = family_part(f, fmt);
  k_.type = type_suffix(f, p);
  k_.length = n;
  // The name is made from the family and type strings, so those two are set first. Every later
  // error message starts with it.
  k_.name = qfxtable::kernel_name(k_.family, n, k_.type);
  k_.recipe = recipe;
  k_.scheme = scheme;
  k_.scale_family = scale_family_of(f);
  k_.graph.io = p;
}

// A linear search by name in the constant table. The formula parser also relies on it to tell
// constants from bound values.
bool KernelFrame::has_constant(const std::string& name) const {
  for (const TableEntry& e : k_.graph.table)
    if (e.name == name) return true;
  return false;
}

// Adds the three scale entries, 1/sqrt(N), 1/N and 1, each repeated in all lanes of the kind. An
// empty printed text skips the comparison for that value.
void KernelFrame::scale_entries(EntryKind kind, const std::string& printed_rsqrt, const std::string& printed_recip) {
  if (entry_prec(kind) != prec_) throw std::runtime_error(k_.name + ": scale values of the wrong precision");
  const int lanes = entry_lanes(kind);
  double rs, rc;
  if (prec_ == Prec::F64) {
    rs = rsqrt_scale_f64(n_);
    rc = recip_f64(n_);
    if (!printed_rsqrt.empty()) printed_f64(k_.name + " 1/sqrt(N)", rs, printed_rsqrt);
    if (!printed_recip.empty()) printed_f64(k_.name + " 1/N", rc, printed_recip);
  } else {
    const float rs32 = rsqrt_scale_f32(n_), rc32 = recip_f32(n_);
    // The single-precision 1/sqrt(N) has to agree with a separately computed nearest float,
    // whether or not a printed text was given.
    if (rs32 != rsqrt_exact_f32(n_)) throw std::runtime_error(k_.name + ": single 1/sqrt(N) is not the nearest float");
    if (!printed_rsqrt.empty()) printed_f32(k_.name + " 1/sqrt(N)", rs32, printed_rsqrt);
    if (!printed_recip.empty()) printed_f32(k_.name + " 1/N", rc32, printed_recip);
    // Table values are held as double. Widening a float is exact, so the entry still holds
    // precisely the float checked above.
    rs = rs32;
    rc = rc32;
  }
  const std::array<double, 3> v{{rs, rc, 1.0}};
  for (int i = 0; i < 3; ++i) {
    if (has_constant(k_.scale_entries[i])) continue;  // "one" may double as a transform constant
    k_.graph.add_entry({k_.scale_entries[i], kind, std::vector<double>(lanes, v[i])});
  }
}

int KernelFrame::scale(int lanes) { return k_.graph.scale(prec_, lanes); }

// ------------------------------------------------------------ slots and formats

std::string Slot::text() const {
  switch (kind) {
    case Re: return "Re X[" + std::to_string(k) + "]";
    case Im: return "Im X[" + std::to_string(k) + "]";
    case At: return "[" + std::to_string(k) + "]";
  }
  return "?";
}

// CCS stores a real and an imaginary part for each of the n/2 + 1 bins, the zero ones included: n
// = 8 takes 10 elements and n = 5 takes 6. Pack and Perm leave the zeros out and take n.
int format_size(Format f, int n) { return f == Format::CCS ? 2 * (n / 2) + 2 : n; }

// Maps a part of a bin to its element. For n = 8, Re X[1] is at 2 in CCS, 1 in Pack and 2 in Perm,
// while Re X[4] is at 8, 7 and 1. For odd n, Pack and Perm coincide.
int format_offset(Format f, int n, Slot s) {
  const int h = n / 2;
  const bool even = n % 2 == 0;
  const int last_pair = (n + 1) / 2 - 1;  // pairs k = 1 .. ceil(N/2) - 1
  if (s.kind == Slot::At) throw std::runtime_error("a plain element has no format offset");
  if (s.k < 0 || s.k > h) throw std::runtime_error("no bin " + std::to_string(s.k) + " in a half spectrum");
  if (f == Format::CCS) return 2 * s.k + (s.kind == Slot::Im ? 1 : 0);
  const bool real_bin = s.k == 0 || (even && s.k == h);
  if (real_bin) {
    // Bin 0, and bin n/2 for even n, have no imaginary part in Pack and Perm; -1 says that there
    // is no element for it.
    if (s.kind == Slot::Im) return -1;
    if (s.k == 0) return 0;
    return f == Format::Pack ? n - 1 : 1;
  }
  if (s.k > last_pair) throw std::runtime_error("bin out of range");
  // Pairs start at element 1, after Re X[0]. In Perm with even n, element 1 holds Re X[n/2], which
  // pushes every pair up by one.
  const int base = (f == Format::Perm && even) ? 2 * s.k : 2 * s.k - 1;
  return base + (s.kind == Slot::Im ? 1 : 0);
}

// ------------------------------------------------------------ RealKernel

RealKernel::RealKernel(Family f, Format fmt, int n, Prec p, const std::string& recipe, const std::string& scheme)
    : KernelFrame(f, fmt, n, p, recipe, scheme) {
  if (f != Family::RealForward && f != Family::RealInverse && f != Family::Hartley)
    throw std::runtime_error("RealKernel serves the real and Hartley families");
  // Loads and stores here handle one element at a time, so one path serves any address.
  k_.paths = Paths::AnyAddress;
  Graph& g = k_.graph;
  // Only the spectrum side has a size that depends on the format; the signal side has n elements.
  // A Hartley kernel has n on both sides.
  g.inputs = f == Family::RealInverse ? format_size(fmt, n) : n;
  g.outputs = f == Family::RealForward ? format_size(fmt, n) : n;
  // Every value the kernel forms belongs to the instance of its scheme's
  // module, named as the header names it; finish() closes it.
  instance_ = g.open_region(scheme);
}

// expect_steps() excludes this entry by name, since in a double kernel it would otherwise count as
// a product by a double constant.
const char* const kDoublingEntry = "two";

// Adds the constant 2 in the element's own precision, at most once per kernel, and returns its
// name for use as a table constant.
std::string RealKernel::doubling() {
  if (scales_added_) throw std::runtime_error(k_.name + ": constants come before the scale values");
  if (has_constant(kDoublingEntry)) throw std::runtime_error(k_.name + ": one doubling constant");
  k_.graph.add_entry({kDoublingEntry, prec_ == Prec::F32 ? EntryKind::F32x1 : EntryKind::F64x1, {2.0}});
  return kDoublingEntry;
}

// Transform constants are double whatever the element type; in a single-precision kernel the
// formulas that use them are evaluated on widened values. The check keeps the scale entries behind
// the constants added here.
void RealKernel::constant(const std::string& name, double value) {
  if (scales_added_) throw std::runtime_error(k_.name + ": constants come before the scale values");
  k_.graph.add_entry({name, EntryKind::F64x1, {value}});
}

// Returns the node of input element i, loading it on first use. Later calls find it in loaded_, so
// an element has one load node however many formulas read it.
int RealKernel::x(int i) {
  if (family_ == Family::RealInverse) throw std::runtime_error(k_.name + ": the input is a spectrum");
  if (i < 0 || i >= n_) throw std::runtime_error(k_.name + ": no input element " + std::to_string(i));
  auto it = loaded_.find(i);
  if (it != loaded_.end()) return it->second;
  const int v = k_.graph.load(prec_, {{static_cast<int16_t>(i), -1, -1, -1}}, 1);
  k_.graph.label(v, "x" + std::to_string(i));
  loaded_[i] = v;
  return v;
}

// The counterpart of x() for a spectrum input. The cache key is the element offset given by the
// format, not the bin number, because the two parts of a bin are separate elements.
int RealKernel::in(Slot s) {
  if (family_ != Family::RealInverse) throw std::runtime_error(k_.name + ": the input is a signal");
  // These parts are zero in a half spectrum. CCS has elements for them, but the kernel does not
  // depend on what they hold.
  if (s.kind == Slot::Im && (s.k == 0 || (n_ % 2 == 0 && s.k == n_ / 2)))
    throw std::runtime_error(k_.name + ": " + s.text() + " is zero and never read");
  const int off = format_offset(format_, n_, s);
  auto it = loaded_.find(off);
  if (it != loaded_.end()) return it->second;
  const int v = k_.graph.load(prec_, {{static_cast<int16_t>(off), -1, -1, -1}}, 1);
  k_.graph.label(v, (s.kind == Slot::Re ? "re" : "im") + std::to_string(s.k));
  loaded_[off] = v;
  return v;
}

bool RealKernel::is_constant(const std::string& name) const { return has_constant(name); }

// A name in a formula is a constant exactly when the table has an entry of that name, so constants
// must be added before a formula using them is parsed.
SumExpr RealKernel::parse(const std::string& formula) const {
  return parse_sum(formula, [this](const std::string& n) { return is_constant(n); });
}

namespace {

// The algebra of a step: operations in the step's precision, products by
// double table constants.
struct StepOps {
  Graph& g;
  int add(int a, int b) { return g.add(a, b); }
  int sub(int a, int b) { return g.sub(a, b); }
  int mul(int a, const std::string& entry) { return g.mul(a, g.constant(entry)); }
};

// A step's formula over the nodes bound by name, its constants the table
// entries of their names.
int step(Graph& g, const SumExpr& e, const Bindings& b) {
  StepOps ops{g};
  Bound<StepOps, int> a{ops, b, [](const std::string& c) { return c; }, e};
  return eval_sum(a, e);
}

}  // namespace

// A formula without constants is a plain sum in the element's precision. One with a constant is
// worked out by open() and then rounded once, so in a single-precision kernel the whole step runs
// in double.
int RealKernel::value(const std::string& formula, const Bindings& b) {
  const SumExpr e = parse(formula);
  if (!sum_constants(e).empty()) return round(open(formula, b));
  return step(k_.graph, e, b);
}

// Evaluates a formula with products and leaves the result unrounded, for more work in double or
// for scaling before the rounding. A formula without a constant is refused, as it belongs to
// value().
Wide RealKernel::open(const std::string& formula, const Bindings& b) {
  const SumExpr e = parse(formula);
  if (sum_constants(e).empty()) throw std::runtime_error(k_.name + ": '" + formula + "' has no product");
  if (prec_ == Prec::F64) return Wide{step(k_.graph, e, b)};
  Bindings wide;
  // Each bound value is widened before the step, so the sums inside the formula are formed in
  // double too, not only the products.
  for (const std::string& name : sum_values(e)) {
    auto it = b.find(name);
    if (it == b.end()) throw std::runtime_error(k_.name + ": '" + formula + "' has no value " + name);
    wide[name] = widen(it->second).node;
  }
  return Wide{step(k_.graph, e, wide)};
}

Wide RealKernel::widen(int v) {
  if (prec_ == Prec::F64) return Wide{v};
  return Wide{k_.graph.widen(v, {{0, -1, -1, -1}})};
}

// In a double kernel this adds no node, since a Wide there already has the element's precision.
int RealKernel::round(Wide w) { return prec_ == Prec::F64 ? w.node : k_.graph.narrow(w.node); }

// Scales a value already in the element's precision and records it for finish(); no store is made
// yet. The emplace fails on a second value for the same slot, so an output cannot be silently
// replaced.
void RealKernel::out(Slot s, int v, bool negated) {
  Graph& g = k_.graph;
  if (g.nodes.at(v).prec != prec_) throw std::runtime_error(k_.name + ": " + s.text() + " is not an element value");
  int r = g.mul(v, scale(1));
  // Subtracting from +0.0 differs from a sign flip for one value: a product of +0.0 gives +0.0,
  // where a flip would give -0.0.
  if (negated) r = g.sub(g.zero(prec_, 1), r);
  if (!out_.emplace(s, r).second) throw std::runtime_error(k_.name + ": " + s.text() + " set twice");
}

// For a single-precision kernel, the scale factor is widened and the product and negation are done
// in double, so the output is rounded to float only once, by the narrow at the end.
void RealKernel::out(Slot s, Wide w, bool negated) {
  if (prec_ == Prec::F64) return out(s, w.node, negated);
  Graph& g = k_.graph;
  int r = g.mul(w.node, g.widen(scale(1), {{0, -1, -1, -1}}));
  if (negated) r = g.sub(g.zero(Prec::F64, 1), r);
  r = g.narrow(r);
  if (!out_.emplace(s, r).second) throw std::runtime_error(k_.name + ": " + s.text() + " set twice");
}

void RealKernel::out_flipped(Slot s, int v) {
  Graph& g = k_.graph;
  if (g.nodes.at(v).prec != prec_) throw std::runtime_error(k_.name + ": " + s.text() + " is not an element value");
  // Adding the product to +0.0 turns a -0.0 into +0.0 and leaves every other value as it is.
  const int r = g.add(g.zero(prec_, 1), g.mul(v, scale(1)));
  if (!out_.emplace(s, r).second) throw std::runtime_error(k_.name + ": " + s.text() + " set twice");
}

// Splits an output text into its sum and its sign: "(a + b)*s" gives "a + b" and false, "0 - s*(a
// + b)" gives "a + b" and true. Spaces around the text are dropped; another shape throws.
OutputText parse_output(const std::string& text) {
  auto trim = [](std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  };
  const std::string t = trim(text);
  const std::string neg = "0 - s*(";
  if (t.compare(0, neg.size(), neg) == 0 && t.back() == ')')
    return {t.substr(neg.size(), t.size() - neg.size() - 1), true};
  if (t.size() > 4 && t.front() == '(' && t.compare(t.size() - 3, 3, ")*s") == 0)
    return {t.substr(1, t.size() - 4), false};
  throw std::runtime_error("output '" + text + "' is neither (sum)*s nor 0 - s*(sum)");
}

void RealKernel::out(Slot s, const std::string& text, const Bindings& b) {
  const OutputText o = parse_output(text);
  // A sum without products is rounded in the element's precision and scaled there. One with
  // products stays open, so its scaling happens before the rounding.
  if (sum_constants(parse(o.sum)).empty()) out(s, value(o.sum, b), o.negated);
  else out(s, open(o.sum, b), o.negated);
}

// Lists the slots a recipe has to set, n in all: for n = 8 the real parts of bins 0 to 4 and the
// imaginary parts of bins 1 to 3. Their order is also the order in which finish() adds the stores.
std::vector<Slot> RealKernel::output_slots() const {
  std::vector<Slot> s;
  if (family_ == Family::RealForward) {
    for (int k = 0; k <= n_ / 2; ++k) s.push_back(Slot::re(k));
    for (int k = 1; k < (n_ + 1) / 2; ++k) s.push_back(Slot::im(k));
  } else {
    for (int i = 0; i < n_; ++i) s.push_back(Slot::at(i));
  }
  return s;
}

int RealKernel::out_offset(Slot s) const {
  if (family_ == Family::RealForward) return format_offset(format_, n_, s);
  if (s.kind != Slot::At) throw std::runtime_error(k_.name + ": outputs are plain elements");
  return s.k;
}

void RealKernel::ensure_scales() {
  if (scales_added_) return;
  scale_entries(prec_ == Prec::F32 ? EntryKind::F32x1 : EntryKind::F64x1);
  scales_added_ = true;
}

KernelSpec RealKernel::finish() {
  ensure_scales();
  Graph& g = k_.graph;
  const std::vector<Slot> slots = output_slots();
  // Equal sizes here, together with the lookup of every slot below, prove that the recipe set
  // exactly the expected outputs. A slot outside the list, such as Im X[0], makes a check fail.
  if (out_.size() != slots.size()) throw std::runtime_error(k_.name + ": not every output is set");
  for (const Slot& s : slots) {
    auto it = out_.find(s);
    if (it == out_.end()) throw std::runtime_error(k_.name + ": " + s.text() + " is not set");
    g.store(it->second, {{static_cast<int16_t>(out_offset(s)), -1, -1, -1}});
  }
  if (family_ == Family::RealForward && format_ == Format::CCS) {
    // The zero imaginary parts of bin 0 and, for even N, bin N/2: +0.0,
    // neither computed nor scaled.
    const int z = g.zero(prec_, 1);
    // Im X[0] is element 1 and Im X[n/2] is element n + 1, the last one: 9 for n = 8.
    g.store(z, {{1, -1, -1, -1}});
    if (n_ % 2 == 0) g.store(z, {{static_cast<int16_t>(n_ + 1), -1, -1, -1}});
  }
  g.close_region(instance_);
  // This runs after the stores are added, because it looks at live nodes only.
  if (prec_ == Prec::F32) check_double_steps(k_);
  return k_;
}

// Registers a builder for every format and precision: six kernels for a real transform, two for
// Hartley, whose name has no format and would otherwise repeat. The lambda copies its captures, so
// a kernel can be built after this constructor returns.
RealRecipeRegistrar::RealRecipeRegistrar(Family f, int n, const std::string& file, RealBuilder b) {
  const std::vector<Format> formats =
      f == Family::Hartley ? std::vector<Format>{Format::CCS} : std::vector<Format>{Format::CCS, Format::Pack, Format::Perm};
  for (Format fmt : formats)
    for (Prec p : {Prec::F32, Prec::F64})
      Registry::get().add(qfxtable::kernel_name(family_part(f, fmt), n, type_suffix(f, p)), file,
                          [b, fmt, p] { return b(fmt, p); });
}

// Checks the documented numbers of products, roundings and outputs scaled in double, counting live
// nodes by lanes: a two-lane multiplication is two products. It returns the kernel for use as a
// wrapper, like expect_counts().
KernelSpec expect_steps(KernelSpec k, int products, int steps, int double_scaled) {
  const Graph& g = k.graph;
  const std::vector<char> live = g.live();
  // The scale factor may reach a multiplication directly or through a widening; both forms mark
  // the product as scaling, not as part of the transform.
  auto is_scale = [&](int i) {
    const Node& n = g.nodes[i];
    return n.op == Op::Scale || (n.op == Op::Widen && g.nodes[n.a].op == Op::Scale);
  };
  int prods = 0, rounds = 0, wide_scaled = 0;
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    if (n.op == Op::Mul) {
      const bool by_const = g.nodes[n.a].op == Op::Const || g.nodes[n.b].op == Op::Const;
      if (by_const && !is_scale(n.a) && !is_scale(n.b)) {
        const int e = g.nodes[n.a].op == Op::Const ? g.nodes[n.a].entry : g.nodes[n.b].entry;
        if (entry_prec(g.table[e].kind) == Prec::F64 && g.table[e].name != kDoublingEntry) prods += n.lanes;
      }
      if (n.prec == Prec::F64 && g.io == Prec::F32 && (is_scale(n.a) || is_scale(n.b))) wide_scaled += n.lanes;
    }
    // The operand's lanes are counted, since they are the values being rounded. An output scaled
    // in double ends in such a rounding and so counts here as well.
    if (n.op == Op::Narrow) rounds += g.nodes[n.a].lanes;
  }
  // A double kernel has no roundings to single and no outputs scaled in a wider type, so only its
  // products are compared.
  if (g.io == Prec::F64) {
    if (prods != products)
      throw std::runtime_error(k.name + ": " + std::to_string(prods) + " products, documented " +
                               std::to_string(products));
    return k;
  }
  if (prods != products || rounds != steps || wide_scaled != double_scaled)
    throw std::runtime_error(k.name + ": " + std::to_string(prods) + " products, " + std::to_string(rounds) +
                             " roundings, " + std::to_string(wide_scaled) + " outputs scaled in double; documented " +
                             std::to_string(products) + ", " + std::to_string(steps) + ", " +
                             std::to_string(double_scaled));
  return k;
}

// Enforces that a single-precision kernel does not reuse an unrounded result: a double sum, or a
// product of one, has one use, apart from the case shared_by_products allows. Passing the same
// Wide to round() and to out() breaks this rule. A product of a value that is not itself a sum is
// not held to it.
void check_double_steps(const KernelSpec& k) {
  const Graph& g = k.graph;
  if (g.io != Prec::F32) return;
  const std::vector<char> live = g.live();
  // Uses are counted per operand, so a node that is both operands of one operation counts twice.
  // Stores are not counted.
  std::vector<int> uses(g.nodes.size(), 0);
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    if (g.nodes[i].a >= 0) ++uses[g.nodes[i].a];
    if (g.nodes[i].b >= 0) ++uses[g.nodes[i].b];
  }
  auto is_sum = [&](int i) {
    const Node& n = g.nodes[i];
    return n.prec == Prec::F64 && (n.op == Op::Add || n.op == Op::Sub);
  };
  // A plain sum that a kernel forms in double inside several steps, once,
  // may be the operand of the products of all of them: every use is a
  // product by a double table constant.
  auto shared_by_products = [&](int s) {
    for (size_t j = 0; j < g.nodes.size(); ++j) {
      if (!live[j]) continue;
      const Node& u = g.nodes[j];
      if (u.a != s && u.b != s) continue;
      // If both operands are s, other is s itself, which is a sum and not a constant, so squaring
      // the sum is rejected.
      const int other = u.a == s ? u.b : u.a;
      if (u.op != Op::Mul || other < 0 || g.nodes[other].op != Op::Const ||
          entry_prec(g.table[g.nodes[other].entry].kind) != Prec::F64)
        return false;
    }
    return true;
  };
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    if (!live[i]) continue;
    const Node& n = g.nodes[i];
    if (n.prec != Prec::F64) continue;
    // A double sum, or a product of one, feeds exactly one operation.
    const bool open = is_sum(static_cast<int>(i)) ||
                      (n.op == Op::Mul && ((n.a >= 0 && is_sum(n.a)) || (n.b >= 0 && is_sum(n.b))));
    if (open && uses[i] != 1 && !(is_sum(static_cast<int>(i)) && shared_by_products(static_cast<int>(i))))
      throw std::runtime_error(k.name + ": a double value of a step is used " + std::to_string(uses[i]) +
                               " times; round it once and use the rounded value");
  }
}

}  // namespace qfxgen
