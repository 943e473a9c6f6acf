/*
 * Evaluates a DFT of length n in single precision as a chirp product, a transform of length m, a
 * filter product, a second transform of length m and the chirp product again. bluestein_table
 * computes the constants and bluestein refers to them by strings such as chirpC0 and filterR0, so
 * the names, the group count and the order of T.spectrum must agree in both. Filter values are
 * summed at 256 bits and only then rounded to float. bluestein_kernel checks the printed values
 * first, then builds the table and stores the computation as a callback that runs later.
 */
#include "bluestein.h"

#include <mpfr.h>

#include <cstring>
#include <stdexcept>

#include "gen/constants.h"
#include "algebra/kernel.h"

namespace qfxgen {

// ------------------------------------------------------------ constants

void LanePool::add(const std::string& name, std::array<float, 4> v) {
  if (alias_.count(name)) throw std::runtime_error("lane pool: " + name + " twice");
  // The search covers entries of earlier blocks too, so a constant added after next_block may
  // resolve to an entry in block 0 and take no place in block 1.
  for (const TableEntry& e : entries_) {
    bool same = true;
    for (int l = 0; l < 4; ++l) {
      const float s = static_cast<float>(e.value[l]);
      // The bits are compared, not the numbers: +0.0 and -0.0 stay separate entries, so sharing an
      // entry cannot change the sign of a zero.
      if (std::memcmp(&s, &v[l], sizeof s) != 0) same = false;
    }
    if (same) {
      alias_[name] = e.name;
      return;
    }
  }
  entries_.push_back({name, EntryKind::F32x4, {v[0], v[1], v[2], v[3]}});
  alias_[name] = name;
}

const std::string& LanePool::at(const std::string& name) const {
  auto it = alias_.find(name);
  if (it == alias_.end()) throw std::runtime_error("lane pool: no constant " + name);
  return it->second;
}

std::vector<TableEntry> LanePool::block(size_t i) const {
  // blocks_ holds start indices and begins with 0. With starts {0, 5} and 8 entries, block 0 is
  // entries 0 to 4, block 1 is 5 to 7, and a higher index gives an empty vector.
  const size_t from = i < blocks_.size() ? blocks_[i] : entries_.size();
  const size_t to = i + 1 < blocks_.size() ? blocks_[i + 1] : entries_.size();
  return std::vector<TableEntry>(entries_.begin() + from, entries_.begin() + to);
}

// Adding +0.0 turns -0.0 into +0.0 and leaves other values alone, which keeps equal rows bitwise
// equal for LanePool.
float cos_f32(long r, long q) { return cos2pi_f32(r, q) + 0.0f; }
float sin_f32(long r, long q) { return sin2pi_f32(r, q) + 0.0f; }

std::array<float, 4> twiddle_row(int m, int c, int block, bool sine, int sign) {
  std::array<float, 4> v;
  for (int l = 0; l < 4; ++l) {
    // For c = 3 and block = 2, lane 1 has r = 3*(4*2 + 1) = 27, the angle 2*pi*27/m.
    const long r = static_cast<long>(c) * (4 * block + l);
    // The sign applies to the sine alone. With sign = -1 a zero sine becomes -0.0, and the second
    // addition of +0.0 restores +0.0.
    v[l] = sine ? sign * sin_f32(r, m) + 0.0f : cos_f32(r, m);
  }
  return v;
}

// ------------------------------------------------------------ chirp and filter

namespace {

// Rounding residues at this precision lie near 1e-77, far below the 1e-40 limit under which
// bluestein_filter takes a part as zero.
constexpr mpfr_prec_t kBits = 256;

// The chirp angle as a fraction of a turn: c[k] = exp(2*pi*i*num/den).
void chirp_angle(const BluesteinForm& f, long k, long& num, long& den) {
  if (f.dir == Direction::Forward) {
    den = f.n;
    // (n + 1)/2 is the inverse of 2 only for odd n. For n = 59 and k = 3 this is 30*9 = 270, 270
    // mod 59 = 34, so num = -34.
    num = -(((f.n + 1) / 2) * ((k * k) % f.n) % f.n);
  } else {
    den = 2L * f.n;
    // The angle is a multiple of half of 1/n of a turn, so k*k is reduced modulo 2n, not n: n = 59
    // and k = 12 give 144 mod 118 = 26.
    num = (k * k) % den;
  }
}

void turn(mpfr_t out, long num, long den, bool use_sin) {
  mpfr_t x;
  mpfr_init2(x, kBits);
  // The numerator can be negative, as in the forward chirp, and is reduced before pi is multiplied
  // in. The caller must have initialised out, whose precision sets that of the result.
  const long r = reduce(num, den);
  mpfr_const_pi(x, MPFR_RNDN);
  mpfr_mul_si(x, x, 2 * r, MPFR_RNDN);
  mpfr_div_si(x, x, den, MPFR_RNDN);
  if (use_sin) mpfr_sin(out, x, MPFR_RNDN); else mpfr_cos(out, x, MPFR_RNDN);
  mpfr_clear(x);
}

}  // namespace

std::array<float, 2> bluestein_chirp(const BluesteinForm& f, int k) {
  // Indices from n on fill the rest of the last group: for n = 59 the 15 groups have 60 lanes, and
  // lane 59 gets zero.
  if (k >= f.n) return {{0.0f, 0.0f}};
  long num, den;
  chirp_angle(f, k, num, den);
  return {{cos_f32(num, den), sin_f32(num, den)}};
}

std::array<float, 2> bluestein_filter(const BluesteinForm& f, int j) {
  // H[j] = (1/M)*(1 + 2*sum over m = 1..N-1 of conj(c[m])*cos(2*pi*m*j/M)).
  mpfr_t re, im, t, u;
  for (mpfr_ptr p : {re, im, t, u}) mpfr_init2(p, kBits);
  // The sum starts with the term m = 0, where the chirp is 1.
  mpfr_set_ui(re, 1, MPFR_RNDN);
  mpfr_set_zero(im, 1);
  for (long m = 1; m < f.n; ++m) {
    long num, den;
    chirp_angle(f, m, num, den);
    // u serves both the real and the imaginary term, so it must stay unchanged until the second
    // product; t is the scratch value.
    turn(u, static_cast<long>(m) * j % f.m, f.m, false);
    turn(t, num, den, false);
    mpfr_mul(t, t, u, MPFR_RNDN);
    // The filter is even, so the terms m and M - m share one chirp value and their exponentials
    // add up to twice the cosine.
    mpfr_mul_ui(t, t, 2, MPFR_RNDN);
    mpfr_add(re, re, t, MPFR_RNDN);
    turn(t, -num, den, true);  // the imaginary part of conj(c[m])
    mpfr_mul(t, t, u, MPFR_RNDN);
    mpfr_mul_ui(t, t, 2, MPFR_RNDN);
    mpfr_add(im, im, t, MPFR_RNDN);
  }
  std::array<float, 2> out{};
  int i = 0;
  for (mpfr_ptr p : {re, im}) {
    mpfr_div_ui(p, p, static_cast<unsigned long>(f.m), MPFR_RNDN);
    // A part whose exact value is zero (the terms cancel in pairs) leaves a
    // residue of the working precision only: it is stored as +0.0.
    mpfr_abs(t, p, MPFR_RNDN);
    const bool zero = mpfr_cmp_d(t, 1e-40) < 0;
    out[i++] = zero ? 0.0f : mpfr_get_flt(p, MPFR_RNDN) + 0.0f;
  }
  for (mpfr_ptr p : {re, im, t, u}) mpfr_clear(p);
  return out;
}

std::vector<TableEntry> bluestein_table(const BluesteinForm& f, const BluesteinTransforms& T) {
  std::vector<TableEntry> out;
  // This is n/4 rounded up and must match the count in bluestein: n = 47 gives 12 groups, n = 59
  // gives 15.
  const int pairs = (f.n + 3) / 4;
  for (int g = 0; g < pairs; ++g) {
    TableEntry c{"chirpC" + std::to_string(g), EntryKind::F32x4, {}}, s{"chirpS" + std::to_string(g), EntryKind::F32x4, {}};
    for (int l = 0; l < 4; ++l) {
      const auto v = bluestein_chirp(f, 4 * g + l);
      c.value.push_back(v[0]);
      s.value.push_back(v[1]);
    }
    out.push_back(c);
    out.push_back(s);
  }
  // Only blocks 0 and 1 of the pool are written, around the filter pairs, so a pool may call
  // next_block at most once.
  for (const TableEntry& e : T.pool.block(0)) out.push_back(e);
  for (size_t i = 0; i < T.spectrum.size(); ++i) {
    TableEntry r{"filterR" + std::to_string(i), EntryKind::F32x4, {}}, m{"filterI" + std::to_string(i), EntryKind::F32x4, {}};
    for (int l = 0; l < 4; ++l) {
      const auto v = bluestein_filter(f, T.spectrum[i][l]);
      r.value.push_back(v[0]);
      m.value.push_back(v[1]);
    }
    out.push_back(r);
    out.push_back(m);
  }
  for (const TableEntry& e : T.pool.block(1)) out.push_back(e);
  return out;
}

LaneBins bluestein(FourLane& F, const BluesteinForm& f, const BluesteinTransforms& T) {
  Graph& g = F.graph();
  const int pairs = (f.n + 3) / 4;
  // Load and pre-chirp, group by group; the lanes from N on hold +0.0.
  std::vector<V4> a;
  for (int q = 0; q < pairs; ++q) {
    std::array<int, 4> e;
    // The index -1 marks a lane without an input: for n = 59 the last group is {56, 57, 58, -1}.
    for (int l = 0; l < 4; ++l) e[l] = 4 * q + l < f.n ? 4 * q + l : -1;
    a.push_back(
        instance(g, "load and pre-chirp, elements " + std::to_string(4 * q) + ".." + std::to_string(4 * q + 3),
                 [&] { return F.twiddle(F.load(e), "chirpC" + std::to_string(q), "chirpS" + std::to_string(q)); }));
  }
  const LaneBins A =
      instance(g, "first transform of length " + std::to_string(f.m), [&] { return T.first(F, {T.pool, a}); });
  // The filter product, pair by pair in the order of the filter table.
  if (A.v.size() != T.spectrum.size()) throw std::runtime_error("bluestein: the first transform gives the wrong count");
  std::vector<V4> Y;
  // The first transform may return its pairs in an order of its own. Each filter pair looks up the
  // pair whose four bins match lane by lane, so Y follows T.spectrum, the order the second
  // transform expects.
  for (size_t i = 0; i < T.spectrum.size(); ++i) {
    size_t at = A.v.size();
    for (size_t k = 0; k < A.v.size(); ++k)
      if (A.bin[k] == T.spectrum[i]) at = k;
    if (at == A.v.size()) throw std::runtime_error("bluestein: no pair of A holds the bins of filter pair " + std::to_string(i));
    Y.push_back(
        instance(g, "filter product, pair " + std::to_string(i) + " from bin " + std::to_string(T.spectrum[i][0]),
                 [&] { return F.twiddle(A.v[at], "filterR" + std::to_string(i), "filterI" + std::to_string(i)); }));
  }
  const std::vector<V4> y =
      instance(g, "second transform of length " + std::to_string(f.m), [&] { return T.second(F, {T.pool, Y}); });
  // The loop below indexes y[q] up to pairs - 1, so a wrong count has to stop here.
  if (static_cast<int>(y.size()) != pairs) throw std::runtime_error("bluestein: the second transform gives the wrong count");
  LaneBins out;
  for (int q = 0; q < pairs; ++q) {
    out.v.push_back(instance(g, "post-chirp, outputs " + std::to_string(4 * q) + ".." + std::to_string(4 * q + 3), [&] {
      // The post-chirp uses the same table entries as the pre-chirp, so the table holds the chirp
      // once.
      return F.twiddle(y[q], "chirpC" + std::to_string(q), "chirpS" + std::to_string(q));
    }));
    std::array<int, 4> b;
    for (int l = 0; l < 4; ++l) b[l] = 4 * q + l < f.n ? 4 * q + l : -1;
    out.bin.push_back(b);
  }
  return out;
}

ComplexKernel bluestein_kernel(const BluesteinDecl& d) {
  const BluesteinForm& f = d.form;
  for (const auto& c : d.printed_chirp) {
    const auto v = bluestein_chirp(f, c.first);
    for (int i = 0; i < 2; ++i) printed_f32("c[" + std::to_string(c.first) + "]", v[i], c.second[i]);
  }
  for (const auto& h : d.printed_filter) {
    const auto v = bluestein_filter(f, h.first);
    for (int i = 0; i < 2; ++i) printed_f32("H[" + std::to_string(h.first) + "]", v[i], h.second[i]);
  }
  ComplexKernel k(f.n, f.dir, Prec::F32);
  k.scheme = d.scheme;
  k.paths = d.paths;
  k.constants = bluestein_table(f, d.transforms);
  k.printed_rsqrt = d.printed_rsqrt;
  k.printed_recip = d.printed_recip;
  const BluesteinTransforms T = d.transforms;
  // The callback runs after this function returns. f is a reference into d, but the capture copies
  // the object it refers to, and T is copied as well, so nothing points back to d.
  k.four_lane = {k.scheme, k.length(), [f, T](FourLane& F, const OwnLoads&, const ModuleCall&) {
    return bluestein(F, f, T);
  }};
  return k;
}

}  // namespace qfxgen
