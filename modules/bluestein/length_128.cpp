// The 128-point transforms of Bluestein_59: PaddedTransform_128 with
// TruncatedTransform_128 (the inverse kernel) and CooleyTukey_4x2x4x4 (the
// forward kernel).
#include "modules/bluestein/modules.h"

#include <map>
#include <stdexcept>

#include "schemes/butterflies.h"

namespace qfxgen {
namespace {

using HC = SgV4;

// Builds the lookup key of a twiddle row from its kind, residue c and half h, so nm("Sp", 3, 1)
// gives Sp3_1. The builders register rows and the stage lambdas fetch them through this one
// helper, so the key format can change here alone. Residue 0 has no key, because its twiddle is 1
// and the stages copy it unmultiplied.
std::string nm(const char* kind, int c, int h) { return std::string(kind) + std::to_string(c) + "_" + std::to_string(h); }

// Three-bit reversal is its own inverse (entry 3 is 6, entry 6 is 3), so the same table places the
// rows in spectrum128 and undoes that placement where the second transforms load their products.
const int kRev3[8] = {0, 4, 2, 6, 1, 5, 3, 7};


// The sign goes into both the key and the value, so one call adds a matching pair. Each builder
// calls this with +1 and with -1, since exponent 9 of the sixteenth roots needs the negated cosine
// and sine as constants of their own.
void add_splats8(LanePool& P, int sign) {
  const std::string s = sign > 0 ? "" : "-";
  P.splat(s + "cos8", sign * cos_f32(1, 16));
  P.splat(s + "sin8", sign * sin_f32(1, 16));
}

std::vector<std::array<int, 4>> spectrum128() {
  std::vector<std::array<int, 4>> s;
  for (int p = 0; p < 32; ++p) {
    // Entry p = 9 gives 16*kRev3[1] + 4*1 = 68, so it holds the bins 68..71. Eight consecutive
    // entries share one value of p / 8, which lets a second transform read the whole 8-point
    // column group a from the entries 8*a to 8*a + 7.
    const int b = 16 * kRev3[p % 8] + 4 * (p / 8);
    s.push_back({{b, b + 1, b + 2, b + 3}});
  }
  return s;
}

// The four 4x4 transposes of a block of residues: from the eight vectors
// of the bins 0..7 (lanes: four residues) to two vectors per residue
// (lanes: the bins 0..3 and 4..7).
void to_residues(FourLane& F, SgV4Ops& H, const std::array<HC, 8>& G, int first_residue, std::vector<std::array<V4, 2>>& out) {
  for (int half = 0; half < 2; ++half) {
    std::array<V4, 4> v;
    for (int l = 0; l < 4; ++l) v[l] = H.plain(G[4 * half + l], "8-point stage");
    // Before the transpose, lane j of v[l] is bin 4*half + l of residue first_residue + j;
    // afterwards vector t[j] holds four bins of one residue. That matches the twiddle rows, which
    // belong to one residue and run over the bins.
    const auto t = F.transpose(v);
    // The caller must have sized out to all 16 residues beforehand, as this assigns elements and
    // does not append.
    for (int j = 0; j < 4; ++j) out.at(first_residue + j)[half] = t[j];
  }
}

// ====================================================== CooleyTukey_4x2x4x4

// The sixteenth-root products of the length-16 DFT: ((C, S) splats | eighth
// root (p, q, e) | exchange), indexed by c1 and k1.
HC ct16_product(FourLane& F, SgV4Ops& H, const LanePool& P, const V4& B, int c1, int k1, bool first) {
  // With both indices in 0..3 the exponent can be just 0, 1, 2, 3, 4, 6 or 9, which is why the
  // switches below have no other cases.
  const int cs = c1 * k1;
  auto gen = [&](const char* c, const char* s) { return SgV4Ops::of(F.twiddle(B, P.at(c), P.at(s))); };
  if (cs == 0) return SgV4Ops::of(B);
  if (first) {
    switch (cs) {
      case 1: return gen("cos8", "sin8");
      // In the calls of this file the last argument of eighth is +1 exactly when the two splats
      // have equal signs, and -1 otherwise. Change the three together.
      case 2: return H.eighth(B, P.at("h"), P.at("h"), +1);
      // The angle is 3*pi/8, whose cosine is sin(pi/8) and whose sine is cos(pi/8), so the
      // exponent 1 splats serve again with their roles swapped.
      case 3: return gen("sin8", "cos8");
      case 4: return SgV4Ops::times_i(SgV4Ops::of(B), +1);
      case 6: return H.eighth(B, P.at("-h"), P.at("h"), -1);
      // Exponent 9 is a half turn plus exponent 1, hence both parts negated.
      case 9: return gen("-cos8", "-sin8");
    }
  } else {
    // The conjugate roots: each sine changes sign and each cosine stays, so both directions share
    // the cosine splats.
    switch (cs) {
      case 1: return gen("cos8", "-sin8");
      case 2: return H.eighth(B, P.at("h"), P.at("-h"), -1);
      case 3: return gen("sin8", "-cos8");
      case 4: return SgV4Ops::times_i(SgV4Ops::of(B), -1);
      case 6: return H.eighth(B, P.at("-h"), P.at("-h"), +1);
      case 9: return gen("-cos8", "sin8");
    }
  }
  throw std::runtime_error("length-16 product");
}

// From the 8-point outputs of every residue (two vectors each: m = 0..3 and
// 4..7) to the bins: twiddles, then the length-16 DFTs for each half; the
// pairs formed, each with its bins 8*k' + 4*half + l. The second transform
// forms k' = k1 and k1 + 4 only, and not k' = 7 in the half 1.
LaneBins ct16_tail(FourLane& F, const LanePool& P, const std::vector<std::array<V4, 2>>& G, bool first) {
  SgV4Ops H(F);
  LaneBins out;
  for (int half = 0; half < 2; ++half) {
    std::array<V4, 16> T;
    T[0] = G[0][half];
    // Lane l is multiplied by the 128th root to the power c*(4*half + l), positive for the first
    // transform and negative for the second. The cosine row is common to both; just the sine row
    // depends on the direction.
    for (int c = 1; c < 16; ++c) T[c] = F.twiddle(G[c][half], P.at(nm("C", c, half)), P.at(nm(first ? "Sp" : "Sm", c, half)));
    std::array<std::array<HC, 4>, 4> Y;  // [k1][c1]
    for (int c1 = 0; c1 < 4; ++c1) {
      const V4 e0 = F.add(T[c1], T[c1 + 8]), e1 = F.sub(T[c1], T[c1 + 8]);
      const V4 f0 = F.add(T[c1 + 4], T[c1 + 12]), f1 = F.sub(T[c1 + 4], T[c1 + 12]);
      const int s = first ? +1 : -1;
      // A 4-point DFT over the residues c1, c1 + 4, c1 + 8 and c1 + 12, with entry k1 as its
      // output. The sign s turns +i into -i for the second transform, which exchanges the entries
      // 1 and 3.
      const std::array<V4, 4> B{{F.add(e0, f0), F.add_i(e1, f1, s), F.sub(e0, f0), F.add_i(e1, f1, -s)}};
      for (int k1 = 0; k1 < 4; ++k1) Y[k1][c1] = ct16_product(F, H, P, B[k1], c1, k1, first);
    }
    for (int k1 = 0; k1 < 4; ++k1) {
      const auto& y = Y[k1];
      auto emit = [&](int kp, const HC& v) {
        out.v.push_back(H.plain(v, "length-16 output"));
        // An output of the length-16 DFT at kp for inner bin k = 4*half + l is bin k + 8*kp. For
        // kp = 5 and half = 1 that gives the bins 44..47.
        const int b0 = 8 * kp + 4 * half;
        out.bin.push_back({{b0, b0 + 1, b0 + 2, b0 + 3}});
      };
      const HC g0 = H.add(y[0], y[2]), g2 = H.add(y[1], y[3]);
      emit(k1, H.add(g0, g2));
      // The output left out here would be kp = 7 in half 1, the bins 60..63, beyond the last
      // wanted output 59. The caller has 15 slots, so forming it would index slot 15 and throw.
      if (!first && half == 1 && k1 == 3) continue;
      const HC g1 = H.sub(y[0], y[2]), g3 = H.sub(y[1], y[3]);
      if (first) {
        emit(k1 + 8, H.sub(g0, g2));
        // The 4-point DFT over c1 yields k1 + 4*k2. The differences g1 and g3 give the odd k2,
        // here k2 = 1, and the sums above give k2 = 0 and 2.
        emit(k1 + 4, H.add_i(g1, g3, +1));
        emit(k1 + 12, H.add_i(g1, g3, -1));
      } else {
        emit(k1 + 4, H.add_i(g1, g3, -1));
      }
    }
  }
  return out;
}

// ============================================ Padded- and TruncatedTransform_128

// Level 2 factors of the padded transform's 16-point DFTs, omega^(r*q) with
// omega = exp(+2*pi*i/16): splat products, eighth roots (the one of
// (-1 + i)*sqrt(1/2) with its imaginary part formed negated), i.
HC padded16_factor(FourLane& F, SgV4Ops& H, const LanePool& P, const V4& E, int r, int q) {
  auto gen = [&](const char* c, const char* s) { return SgV4Ops::of(F.twiddle(E, P.at(c), P.at(s))); };
  // The exponent r*q selects the root: for r = 2, q = 3 it is 6, an angle of 3*pi/4, so the cosine
  // is negative and the sine positive. Factors of 0 and 4 need no multiplication.
  switch (r * q) {
    case 0: return SgV4Ops::of(E);
    case 1: return gen("cos8", "sin8");
    case 2: return H.eighth(E, P.at("w"), P.at("w"), +1);
    case 3: return gen("sin8", "cos8");
    case 4: return SgV4Ops::times_i(SgV4Ops::of(E), +1);
    case 6: return H.eighth(E, P.at("-w"), P.at("w"), -1);
    case 9: return gen("-cos8", "-sin8");
  }
  throw std::runtime_error("padded transform factor");
}

// Step 3 of the truncated transform, exp(-2*pi*i*c0*p/16).
HC truncated16_factor(FourLane& F, SgV4Ops& H, const LanePool& P, const V4& A, int c0, int p) {
  auto gen = [&](const char* c, const char* s) { return SgV4Ops::of(F.twiddle(A, P.at(c), P.at(s))); };
  // These are the conjugates of the roots in padded16_factor; for c0 = 1, p = 3 the angle is
  // -3*pi/8, giving sin8 and -cos8.
  switch (c0 * p) {
    case 0: return SgV4Ops::of(A);
    case 1: return gen("cos8", "-sin8");
    case 2: return H.eighth(A, P.at("w"), P.at("-w"), -1);
    case 3: return gen("sin8", "-cos8");
    case 4: return SgV4Ops::times_i(SgV4Ops::of(A), -1);
    case 6: return H.eighth(A, P.at("-w"), P.at("-w"), +1);
    case 9: return gen("-cos8", "sin8");
  }
  throw std::runtime_error("truncated transform factor");
}

}  // namespace

BluesteinTransforms padded_truncated_128() {
  BluesteinTransforms T;
  LanePool& P = T.pool;
  P.splat("w", cos_f32(1, 8));
  P.splat("-w", -cos_f32(1, 8));
  for (int half = 0; half < 2; ++half)
    for (int c = 1; c < 16; ++c) {
      // One row per residue and half: the four lanes cover the bins 4*half to 4*half + 3.
      // Conjugation leaves cosines unchanged, so these C rows also serve the second transform.
      P.add(nm("C", c, half), twiddle_row(128, c, half, false, 1));
      P.add(nm("Sp", c, half), twiddle_row(128, c, half, true, +1));
    }
  add_splats8(P, +1);
  add_splats8(P, -1);
  // The negative sine rows, which the first transform does not look up, go into a block of their
  // own. The second transform uses both blocks, since its cosines and splats were registered
  // before this call.
  P.next_block();
  for (int half = 0; half < 2; ++half)
    for (int c = 1; c < 16; ++c) P.add(nm("Sm", c, half), twiddle_row(128, c, half, true, -1));
  T.spectrum = spectrum128();

  // PaddedTransform_128.
  T.first = {"PaddedTransform_128", 128, [](FourLane& F, const BluesteinPairs& in, const ModuleCall&) {
    // The pool is taken from the input, not captured: the outer P refers into the local T, which
    // ends when the builder returns, while this lambda is called later.
    const LanePool& P = in.pool;
    const std::vector<V4>& u = in.pairs;
    SgV4Ops H(F);
    std::vector<std::array<V4, 2>> A(16);
    for (int r = 0; r < 4; ++r) {
      // Residues 4r..4r+3 in the lanes; a_t = u[c + 16t], t = 0..3 (block 3: no a3).
      const V4 a0 = u[r], a1 = u[r + 4], a2 = u[r + 8];
      // The 8-point DFT is pruned to its four nonzero inputs. Here e_k = a0 + i^k*a2, and below
      // o_k = a1 + i^k*a3; output k is e_k plus o_k times the k-th power of the eighth root, and
      // output k + 4 is their difference.
      const HC e0 = SgV4Ops::of(F.add(a0, a2)), e2 = SgV4Ops::of(F.sub(a0, a2));
      const HC e1 = SgV4Ops::of(F.add_i(a0, a2, +1)), e3 = SgV4Ops::of(F.add_i(a0, a2, -1));
      // For r = 3 the missing a3 would be the inputs 60..63, which are zero, so o_k is a1 for each
      // k and u[15] is not read.
      V4 o0 = a1, o1 = a1, o2 = a1, o3 = a1;
      if (r < 3) {
        const V4 a3 = u[r + 12];
        o0 = F.add(a1, a3), o2 = F.sub(a1, a3), o1 = F.add_i(a1, a3, +1), o3 = F.add_i(a1, a3, -1);
      }
      const HC d1 = H.eighth(o1, P.at("w"), P.at("w"), +1), d3 = H.eighth(o3, P.at("-w"), P.at("w"), -1);
      const HC O0 = SgV4Ops::of(o0), O2 = SgV4Ops::of(o2);
      const std::array<HC, 8> Ak{{H.add(e0, O0), H.add(e1, d1), H.add_i(e2, O2, +1), H.add(e3, d3), H.sub(e0, O0),
                                  H.sub(e1, d1), H.add_i(e2, O2, -1), H.sub(e3, d3)}};
      to_residues(F, H, Ak, 4 * r, A);
    }
    LaneBins out;
    for (int half = 0; half < 2; ++half) {
      std::array<V4, 16> t;
      t[0] = A[0][half];
      for (int c = 1; c < 16; ++c) t[c] = F.twiddle(A[c][half], P.at(nm("C", c, half)), P.at(nm("Sp", c, half)));
      std::array<V4, 8> Pc, Dc;
      for (int c = 0; c < 8; ++c) Pc[c] = F.add(t[c], t[c + 8]), Dc[c] = F.sub(t[c], t[c + 8]);
      std::array<std::array<HC, 4>, 4> W;  // [r][q]
      for (int r = 0; r < 4; ++r) {
        // Four-point DFT over the residues r, r + 4, r + 8, r + 12, built from the sums and
        // differences of residues eight apart; entry q is its output.
        const std::array<V4, 4> E{{F.add(Pc[r], Pc[r + 4]), F.add_i(Dc[r], Dc[r + 4], +1), F.sub(Pc[r], Pc[r + 4]),
                                   F.add_i(Dc[r], Dc[r + 4], -1)}};
        for (int q = 0; q < 4; ++q) W[r][q] = padded16_factor(F, H, P, E[q], r, q);
      }
      for (int q = 0; q < 4; ++q) {
        const HC Fs = H.add(W[0][q], W[2][q]), Fd = H.sub(W[0][q], W[2][q]);
        const HC Gs = H.add(W[1][q], W[3][q]), Gd = H.sub(W[1][q], W[3][q]);
        const HC U[4] = {H.add(Fs, Gs), H.add_i(Fd, Gd, +1), H.sub(Fs, Gs), H.add_i(Fd, Gd, -1)};
        for (int p = 0; p < 4; ++p) {
          out.v.push_back(H.plain(U[p], "padded transform output"));
          // The output index of the 16-point DFT is q + 4*p, and each step of it is worth 8 bins.
          // For half = 1, q = 2, p = 3 the base is 4 + 16 + 96 = 116. Vectors are formed in a
          // different order from T.spectrum, so the recorded bins must stay correct.
          const int b0 = 4 * half + 8 * q + 32 * p;
          out.bin.push_back({{b0, b0 + 1, b0 + 2, b0 + 3}});
        }
      }
    }
    return out;
  }};

  // The second transform's 8-point stage right after the products, then
  // TruncatedTransform_128.
  T.second = {"TruncatedTransform_128", 128, [](FourLane& F, const BluesteinPairs& in, const ModuleCall&) {
    const LanePool& P = in.pool;
    const std::vector<V4>& V = in.pairs;
    SgV4Ops H(F);
    std::vector<std::array<V4, 2>> D(16);
    for (int a = 0; a < 4; ++a) {
      std::array<V4, 8> v;  // v[p]: the bins 16p + 4a + l
      // Undoes the order of spectrum128: product 8*a + 1 holds the bins from 64 + 4*a and so goes
      // to v[4].
      for (int b = 0; b < 8; ++b) v[kRev3[b]] = V[8 * a + b];
      std::array<V4, 4> Pe, Qe;
      for (int e = 0; e < 4; ++e) Pe[e] = F.add(v[e], v[e + 4]), Qe[e] = F.sub(v[e], v[e + 4]);
      std::array<std::array<V4, 4>, 2> G;
      // Splits the 8-point DFT into two 4-point DFTs, s = 0 over the even p and s = 1 over the odd
      // p. The odd one then takes the powers 0..3 of exp(-2*pi*i/8) before the final sums and
      // differences.
      for (int s = 0; s < 2; ++s)
        G[s] = {{F.add(Pe[s], Pe[s + 2]), F.add_i(Qe[s], Qe[s + 2], -1), F.sub(Pe[s], Pe[s + 2]),
                 F.add_i(Qe[s], Qe[s + 2], +1)}};
      std::array<HC, 4> g0, g1;
      for (int r = 0; r < 4; ++r) g0[r] = SgV4Ops::of(G[0][r]);
      g1[0] = SgV4Ops::of(G[1][0]);
      g1[1] = H.eighth(G[1][1], P.at("w"), P.at("-w"), -1);
      g1[2] = SgV4Ops::times_i(SgV4Ops::of(G[1][2]), -1);
      g1[3] = H.eighth(G[1][3], P.at("-w"), P.at("-w"), +1);
      std::array<HC, 8> Dr;
      for (int r = 0; r < 4; ++r) Dr[r] = H.add(g0[r], g1[r]), Dr[r + 4] = H.sub(g0[r], g1[r]);
      to_residues(F, H, Dr, 4 * a, D);
    }
    // Fifteen vectors of four hold exactly the outputs 0..59.
    std::vector<V4> t(15);
    for (int half = 0; half < 2; ++half) {
      std::array<V4, 16> W;
      W[0] = D[0][half];
      for (int c = 1; c < 16; ++c) W[c] = F.twiddle(D[c][half], P.at(nm("C", c, half)), P.at(nm("Sm", c, half)));
      std::array<std::array<HC, 4>, 4> Ap;  // [c0][p]
      for (int c0 = 0; c0 < 4; ++c0) {
        const V4 E0 = F.add(W[c0], W[c0 + 8]), E1 = F.sub(W[c0], W[c0 + 8]);
        const V4 F0 = F.add(W[c0 + 4], W[c0 + 12]), F1 = F.sub(W[c0 + 4], W[c0 + 12]);
        const std::array<V4, 4> A{{F.add(E0, F0), F.add_i(E1, F1, -1), F.sub(E0, F0), F.add_i(E1, F1, +1)}};
        for (int p = 0; p < 4; ++p) Ap[c0][p] = truncated16_factor(F, H, P, A[p], c0, p);
      }
      for (int p = 0; p < 4; ++p) {
        const HC R0 = H.add(Ap[0][p], Ap[2][p]), S0 = H.add(Ap[1][p], Ap[3][p]);
        // Slot n holds the outputs 4*n to 4*n + 3. For half = 1, p = 2 this is slot 5, the outputs
        // 20..23, and the second store below is slot 13, the outputs 52..55.
        t.at(half + 2 * p) = H.plain(H.add(R0, S0), "truncated transform output");
        // The store skipped here would be slot 1 + 6 + 8 = 15, the outputs 60..63, past the end of
        // t.
        if (half == 1 && p == 3) continue;
        const HC R1 = H.sub(Ap[0][p], Ap[2][p]), S1 = H.sub(Ap[1][p], Ap[3][p]);
        t.at(half + 2 * p + 8) = H.plain(H.add_i(R1, S1, -1), "truncated transform output");
      }
    }
    return t;
  }};
  return T;
}

BluesteinTransforms cooley_tukey_4x2x4x4() {
  BluesteinTransforms T;
  LanePool& P = T.pool;
  P.splat("h", cos_f32(1, 8));
  P.splat("-h", -cos_f32(1, 8));
  // Residues are grouped as the length-16 butterflies take them: c1, c1 + 8, c1 + 4, c1 + 12,
  // without residue 0. Lookups go by name, so the order does not affect the arithmetic.
  const int order[15] = {8, 4, 12, 1, 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15};
  for (int half = 0; half < 2; ++half)
    for (int c : order) {
      if (half == 0 && c == 2) add_splats8(P, +1);
      P.add(nm("C", c, half), twiddle_row(128, c, half, false, 1));
      P.add(nm("Sp", c, half), twiddle_row(128, c, half, true, +1));
      if (half == 0 && c == 15) add_splats8(P, -1);
    }
  P.next_block();
  for (int half = 0; half < 2; ++half)
    for (int c : order) P.add(nm("Sm", c, half), twiddle_row(128, c, half, true, -1));
  // The calls above register 66 names before next_block and 30 after it, one more than each
  // expected size. Two pairs of rows have equal values: Sp8_1 with C8_0, both 1, cos(pi/8),
  // cos(pi/4), cos(3*pi/8), and Sm8_0 with C8_1. A change to the registrations must keep these
  // counts in step.
  if (P.block(0).size() != 65 || P.block(1).size() != 29) throw std::runtime_error("CooleyTukey_4x2x4x4: constant count");
  T.spectrum = spectrum128();

  T.first = {"CooleyTukey_4x2x4x4", 128, [](FourLane& F, const BluesteinPairs& in, const ModuleCall&) {
    const LanePool& P = in.pool;
    const std::vector<V4>& y = in.pairs;
    SgV4Ops H(F);
    std::vector<std::array<V4, 2>> G(16);
    for (int q = 0; q < 4; ++q) {
      const V4 a = y[q], b = y[q + 4], d = y[q + 8];
      const HC R0 = SgV4Ops::of(F.add(a, d)), R2 = SgV4Ops::of(F.sub(a, d));
      const HC R1 = SgV4Ops::of(F.add_i(a, d, +1)), R3 = SgV4Ops::of(F.add_i(a, d, -1));
      V4 S0 = b, S1 = b, S2 = b, S3 = b;  // the module group 3 has no row 3
      if (q < 3) {
        const V4 e = y[q + 12];
        S0 = F.add(b, e), S2 = F.sub(b, e), S1 = F.add_i(b, e, +1), S3 = F.add_i(b, e, -1);
      }
      // Rows 1 and 3 of the odd inputs take the first and third power of exp(+2*pi*i/8); row 2
      // needs just the factor i, applied in the additions below.
      const HC DE1 = H.eighth(S1, P.at("h"), P.at("h"), +1), DE3 = H.eighth(S3, P.at("-h"), P.at("h"), -1);
      const HC s0 = SgV4Ops::of(S0), s2 = SgV4Ops::of(S2);
      const std::array<HC, 8> Gm{{H.add(R0, s0), H.add(R1, DE1), H.add_i(R2, s2, +1), H.add(R3, DE3), H.sub(R0, s0),
                                  H.sub(R1, DE1), H.add_i(R2, s2, -1), H.sub(R3, DE3)}};
      to_residues(F, H, Gm, 4 * q, G);
    }
    return ct16_tail(F, P, G, true);
  }};

  T.second = {"CooleyTukey_4x2x4x4", 128, [](FourLane& F, const BluesteinPairs& in, const ModuleCall&) {
    const LanePool& P = in.pool;
    const std::vector<V4>& Pp = in.pairs;
    SgV4Ops H(F);
    std::vector<std::array<V4, 2>> G(16);
    for (int q = 0; q < 4; ++q) {
      std::array<V4, 8> u;  // rows t of the columns 4q..4q+3
      for (int b = 0; b < 8; ++b) u[kRev3[b]] = Pp[8 * q + b];
      std::array<V4, 4> s, d;
      // Inputs four rows apart are combined first: the sums s lead to the even outputs of the
      // 8-point DFT and the differences d to the odd ones.
      for (int t = 0; t < 4; ++t) s[t] = F.add(u[t], u[t + 4]), d[t] = F.sub(u[t], u[t + 4]);
      const HC R0 = SgV4Ops::of(F.add(s[0], s[2])), R2 = SgV4Ops::of(F.sub(s[0], s[2]));
      const HC R1 = SgV4Ops::of(F.add_i(d[0], d[2], -1)), R3 = SgV4Ops::of(F.add_i(d[0], d[2], +1));
      const HC S0 = SgV4Ops::of(F.add(s[1], s[3])), S2 = SgV4Ops::of(F.sub(s[1], s[3]));
      const V4 S1 = F.add_i(d[1], d[3], -1), S3 = F.add_i(d[1], d[3], +1);
      const HC DE1 = H.eighth(S1, P.at("h"), P.at("-h"), -1), DE3 = H.eighth(S3, P.at("-h"), P.at("-h"), +1);
      const std::array<HC, 8> Gm{{H.add(R0, S0), H.add(R1, DE1), H.add_i(R2, S2, -1), H.add(R3, DE3), H.sub(R0, S0),
                                  H.sub(R1, DE1), H.add_i(R2, S2, +1), H.sub(R3, DE3)}};
      to_residues(F, H, Gm, 4 * q, G);
    }
    const LaneBins U = ct16_tail(F, P, G, false);
    std::vector<V4> z(15);
    // ct16_tail emits the bins 0, 32, 8, 40 first, which belong in the slots 0, 8, 2, 10. Its 15
    // vectors have distinct bases, all multiples of 4 below 60, so each slot is filled once.
    for (size_t i = 0; i < U.v.size(); ++i) z.at(U.bin[i][0] / 4) = U.v[i];
    return z;
  }};
  return T;
}

}  // namespace qfxgen
