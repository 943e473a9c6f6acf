/*
 * Builds, as steps of a RealKernel, a forward and a backward transform of length 52 that pass
 * their values by name through one HeldNames map. The forward form reads aR0 to aR25 and aI0 to
 * aI25, runs four real 13-point transforms and stores bins 0 to 26 under the names A<k>r and
 * A<k>i. The backward form reads al<k>, be<k>, Z0 and Yh, which must be in the map before it runs,
 * and stores y0 to y51. Its two real-output runs and its one complex run prepare the same set of
 * first-stage values and end in one shared tail.
 */
#include "rader_winograd_53_hermitian.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "gen/constants.h"
#include "schemes/rader_factor_real.h"

namespace qfxgen {

namespace {

// Looks up without inserting, so a name that no earlier stage stored stops the build here instead
// of entering the map as an empty value.
HeldValue at(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_53_H: no value " + name);
  return it->second;
}

// The module's helpers: sums in the element precision, product steps.
struct Ops {
  RealKernel& K;
  std::string prefix;
  // Labels the node and hands the value back, so it can wrap an expression. The prefix keeps equal
  // local names apart, as T0 of the runs "Q" and "N".
  HeldValue name(HeldValue v, const std::string& n) const {
    K.label(v.node, prefix + n);
    return v;
  }
  HeldValue add(HeldValue a, HeldValue b) const { return held_sum(K, {term(a), term(b)}); }
  HeldValue sub(HeldValue a, HeldValue b) const { return held_sum(K, {term(a), term(b, -1)}); }
  // sign * c * v as a step of its own (a lone product, rounded).
  HeldValue mul(const std::string& c, HeldValue v) const { return held_sum(K, {term(c, v)}); }
  HeldValue step(const std::vector<SumTerm>& t) const { return held_sum(K, t); }
};

// A product step whose operands may be plain sums formed inside it (their
// terms; one term: the value itself). The first term is positive.
struct Factor {
  std::string constant;
  // Needs at least one term, because summed_step reads the front one without a check.
  std::vector<SumTerm> operand;
  int sign = +1;
};
// Writes the step as a formula over local operand names: {{"w4r1", J1}, {"w4i1", K1, -1}} becomes
// "w4r1*u0 - w4i1*u1". An operand of several terms is also entered in in_step, so that its sum is
// formed within the step.
HeldValue summed_step(RealKernel& K, const std::vector<Factor>& terms) {
  HeldNames names;
  InStepSums in_step;
  std::string formula;
  for (size_t i = 0; i < terms.size(); ++i) {
    const std::string u = "u" + std::to_string(i);
    // The formula gets a sign only from its second product on, so a negative first factor would
    // lose its sign without this check.
    if (i == 0 && terms[i].sign < 0) throw std::logic_error("RaderWinograd_53_H: a step starting negative");
    formula += (i ? (terms[i].sign > 0 ? " + " : " - ") : "") + terms[i].constant + "*" + u;
    names[u] = terms[i].operand.front().v;  // binds the name; the step takes the sum
    if (terms[i].operand.size() > 1) in_step[u] = terms[i].operand;
  }
  return held_formula(K, formula, names, in_step);
}

// The multiplier names of root exponent r for bin k: (c^R, c^I).
std::string mr(int r, int k) { return k == 3 ? (r == 2 ? "w2r3" : "w2i3") : "w" + std::to_string(r) + "r" + std::to_string(k); }
// Bin 3 is special. Going from root exponent 1 to 2, or from 2 to 4, is one step of the generator
// 2 modulo 13, a quarter turn in bin 3 of 12, which exchanges the two multipliers. Exponents 1 and
// 4 therefore reuse the entries of exponent 2 crosswise, and the callers' sums carry the signs.
std::string mi(int r, int k) { return k == 3 ? (r == 2 ? "w2i3" : "w2r3") : "w" + std::to_string(r) + "i" + std::to_string(k); }

// ---------------------------------------------------------------- forward form

// Z[0] .. Z[6] of the 13 slot values y[n] with the root exponent r = 2
// (cosine runs) or 1 (sine runs).
std::vector<HeldComplex> forward13(RealKernel& K, const std::vector<HeldValue>& y, int r, const std::string& name) {
  // Rader's method: the slots 1 to 12 go through a 12-point transform split 3 x 4, bin products
  // and the reverse stages, while y[0] joins only at Z0 and G. The input is real, so Z[7] to Z[12]
  // would be conjugates and are not formed.
  const Ops o{K, name};
  // Coset stage: (x0, x1, x2) of C0 .. C3.
  const int cosets[4][3] = {{1, 3, 9}, {5, 2, 6}, {12, 10, 4}, {8, 11, 7}};
  // The rows are 1, 5, 12 and 8 times {1, 3, 9} modulo 13. Row c + 2 holds the negatives of row c
  // in the same order (1 and 12, 3 and 10, 9 and 4), so the later sums and differences of rows
  // separate the cosine part from the sine part.
  HeldValue T[4], D[4], E[4];
  for (int c = 0; c < 4; ++c) {
    const std::string n = std::to_string(c);
    const HeldValue x0 = y[cosets[c][0]], x1 = y[cosets[c][1]], x2 = y[cosets[c][2]];
    const HeldValue s = o.name(o.add(x1, x2), "s" + n), d = o.name(o.sub(x1, x2), "d" + n);
    T[c] = o.name(o.add(s, x0), "T" + n);
    D[c] = o.name(o.step({term(x0), term("half", s, -1)}), "D" + n);
    E[c] = o.name(o.mul("s3", d), "E" + n);
  }
  // Four-point stage: alpha[k] as listed (k = 2, 4, 5 conjugated).
  const HeldValue T02 = o.add(T[0], T[2]), T31 = o.add(T[3], T[1]);
  // Bins 0 and 6 are real; with bins 1 to 5 they suffice, since the other five of the twelve are
  // conjugates.
  const HeldValue al0 = o.name(o.add(T02, T31), "al0"), al6 = o.name(o.sub(T02, T31), "al6");
  const HeldComplex al3{o.sub(T[0], T[2]), o.sub(T[3], T[1])};
  const HeldValue Dp = o.add(D[0], D[2]), Dq = o.add(D[3], D[1]), Ep = o.add(E[0], E[2]), Eq = o.add(E[3], E[1]);
  const HeldComplex al2{o.sub(Dp, Dq), o.sub(Eq, Ep)}, al4{o.add(Dp, Dq), o.add(Ep, Eq)};
  const HeldValue Dm = o.sub(D[0], D[2]), Dn = o.sub(D[3], D[1]), Em = o.sub(E[2], E[0]), En = o.sub(E[1], E[3]);
  const HeldComplex al1{o.add(Dm, En), o.sub(Em, Dn)}, al5{o.sub(Dm, En), o.add(Em, Dn)};
  // Multiplication stage.
  const HeldValue y0 = y[0];
  const HeldValue Z0 = o.name(o.add(y0, al0), "Z0");
  // The common base of the nonzero bins. Z0 takes the full sum al0, the others only y0 less its
  // k12 part.
  const HeldValue G = o.name(o.step({term(y0), term("k12", al0, -1)}), "G");
  const HeldComplex al[6] = {{}, al1, al2, al3, al4, al5};
  HeldValue pa[6], pb[6];
  for (int k = 1; k <= 5; ++k) {
    const HeldValue re = al[k].re, im = al[k].im;
    const std::string cR = mr(r, k), cI = mi(r, k);
    // (re cR + im cI, re cI - im cR), (re cR - im cI, re cI + im cR) or
    // (re cR + im cI, im cR - re cI), as the run gives them.
    int form = 0;
    // The form fixes the signs of the complex product for this root and bin. The reconstruction
    // below relies on these signs, so a changed form needs matching changes in the sums for that
    // root.
    if (r == 2) form = k == 1 ? 0 : k == 5 ? 2 : 1;
    else form = k == 5 ? 1 : 0;
    if (form == 0) {
      pa[k] = o.step({term(cR, re), term(cI, im)});
      pb[k] = o.step({term(cI, re), term(cR, im, -1)});
    } else if (form == 1) {
      pa[k] = o.step({term(cR, re), term(cI, im, -1)});
      pb[k] = o.step({term(cI, re), term(cR, im)});
    } else {
      pa[k] = o.step({term(cR, re), term(cI, im)});
      pb[k] = o.step({term(cR, im), term(cI, re, -1)});
    }
    o.name(pa[k], "p" + std::to_string(k) + "a");
    o.name(pb[k], "p" + std::to_string(k) + "b");
  }
  const HeldValue p6m = o.mul("c6", al6);
  // Bin 6 tells squares from non-squares modulo 13. 2 is not a square, so the root exponent 2
  // flips the sign, while 1 keeps it and both use the one entry c6.
  const HeldValue p6 = o.name(r == 2 ? negated(p6m) : p6m, "p6");
  // Reconstruction.
  const HeldValue H1 = o.name(o.add(G, p6), "H1"), H2 = o.name(o.sub(G, p6), "H2");
  const HeldValue S1 = o.add(pa[2], pa[4]), S2 = o.sub(pa[4], pa[2]);
  const HeldValue V1 = o.add(pb[2], pb[4]), V2 = o.sub(pb[2], pb[4]);
  const HeldValue M1 = o.name(o.step({term(H1), term("half", S1, -1)}), "M1");
  const HeldValue M2 = o.name(o.step({term(H2), term("half", S2, -1)}), "M2");
  const HeldValue sV2 = o.name(o.mul("s3", V2), "sV2"), sV1 = o.name(o.mul("s3", V1), "sV1");
  const HeldValue U1 = o.add(pb[1], pb[5]), U2 = o.sub(pb[1], pb[5]);
  const HeldValue U3 = o.add(pa[1], pa[5]), U4 = o.sub(pa[1], pa[5]);
  std::vector<HeldComplex> Z(7);
  // Z[0] is real and gets an empty imaginary part; its users must not read or negate it.
  Z[0] = {Z0, HeldValue{}};
  Z[1].re = o.add(S1, H1);
  Z[5].re = o.add(S2, H2);
  // The two roots share the real-part sums but place them at different bins, and their imaginary
  // parts combine different products. Bin 4 stands for the conjugate of bin 9, which is why its
  // imaginary part has the opposite sign to that of bin 3.
  if (r == 2) {
    Z[3].re = o.add(M1, sV2);
    Z[4].re = o.sub(M1, sV2);
    Z[6].re = o.add(M2, sV1);
    Z[2].re = o.sub(M2, sV1);
    Z[1].im = negated(o.add(pb[3], U1));
    const HeldValue M = o.name(o.step({term(pb[3]), term("half", U1, -1)}), "M");
    const HeldValue sU4 = o.name(o.mul("s3", U4), "sU4");
    Z[3].im = negated(o.add(M, sU4));
    Z[4].im = o.sub(M, sU4);
    const HeldValue R = o.name(o.step({term("s3", U2), term("half", U3)}), "R");
    Z[2].im = negated(o.sub(R, pa[3]));
    const HeldValue W = o.name(o.step({term(pa[3]), term("half", R)}), "W");
    // The 3-point step in turned form: with s3 squared = 3/4, W + V is pa[3] + U3, as 1/4 + 3/4 =
    // 1 and the U2 parts cancel, and W - V is pa[3] - U3/2 + s3*U2.
    const HeldValue V = o.name(o.step({term("s3s3", U3), term("hs3", U2, -1)}), "V");
    Z[5].im = o.add(W, V);
    Z[6].im = negated(o.sub(V, W));
  } else {
    Z[3].re = o.sub(M1, sV2);
    Z[4].re = o.add(M1, sV2);
    Z[2].re = o.add(M2, sV1);
    Z[6].re = o.sub(M2, sV1);
    Z[5].im = o.sub(U4, pa[3]);
    const HeldValue M = o.name(o.step({term(pa[3]), term("half", U4)}), "M");
    const HeldValue sU1 = o.name(o.mul("s3", U1), "sU1");
    Z[6].im = negated(o.sub(M, sU1));
    Z[2].im = negated(o.add(M, sU1));
    const HeldValue R = o.name(o.step({term("s3", U3), term("half", U2, -1)}), "R");
    Z[3].im = negated(o.add(R, pb[3]));
    const HeldValue W = o.name(o.step({term(pb[3]), term("half", R, -1)}), "W");
    // As for the other root, the turned form folds back: W + V is pb[3] + U2 and W - V is pb[3] -
    // U2/2 - s3*U3.
    const HeldValue V = o.name(o.step({term("s3s3", U2), term("hs3", U3)}), "V");
    Z[1].im = negated(o.add(W, V));
    Z[4].im = o.sub(W, V);
  }
  return Z;
}

// ---------------------------------------------------------------- real-output form

// The first stages of a real-output half: the cosine values Sum, Delta, D+,
// D-, E+, E- and the sine values J1, K1, J2+, K2+, J2-, K2-; a value with
// terms is a sum formed inside the steps that take it.
struct FirstStages {
  HeldValue Sum, Dp, Dm, Ep, Em, J1, K1, J2p, K2p, J2m, K2m;
  // Delta must hold terms in both forms. Empty J2p_terms or K2p_terms mean that the finished
  // values J2p and K2p are to be used.
  std::vector<SumTerm> Delta, J2p_terms, K2p_terms;
};

// Multiplication stage, reconstruction and outputs with root exponent 4:
// P[0 .. 12] from in0 and the first stages.
std::vector<HeldValue> realout13_tail(RealKernel& K, HeldValue in0, const FirstStages& f, const std::string& name) {
  // Expects first stages that follow the root exponent 4, whichever form built them. The cosine
  // products (pA, pB, p6) and the sine products (q1, q3, q5) stay apart until the last loop joins
  // them.
  const Ops o{K, name};
  std::vector<HeldValue> P(13);
  P[0] = o.add(in0, f.Sum);
  const HeldValue G = o.name(o.step({term(in0), term("k12", f.Sum, -1)}), "G");
  const HeldValue pA = o.name(o.step({term("w4r2", f.Dm), term("w4i2", f.Em)}), "pA");
  // The product with s3 that the 3-point step needs is folded into the constants, so pA' and pB'
  // enter W2a, W2b, Q2p and Q2m without a further multiplication.
  const HeldValue pA2 = o.name(o.step({term("s3w4i2", f.Dm), term("s3w4r2", f.Em, -1)}), "pA'");
  const HeldValue pB = o.name(o.step({term("w4r4", f.Dp), term("w4i4", f.Ep)}), "pB");
  const HeldValue pB2 = o.name(o.step({term("s3w4i4", f.Dp), term("s3w4r4", f.Ep, -1)}), "pB'");
  const HeldValue p6 = o.name(summed_step(K, {{"c6", f.Delta, +1}}), "p6");
  const std::vector<SumTerm> J1{term(f.J1)}, K1{term(f.K1)}, J2m{term(f.J2m)}, K2m{term(f.K2m)};
  // Picks the summed form when the terms are given, so the last addition of J2+ and K2+ takes
  // place inside the q3 steps.
  const std::vector<SumTerm> J2p = f.J2p_terms.empty() ? std::vector<SumTerm>{term(f.J2p)} : f.J2p_terms;
  const std::vector<SumTerm> K2p = f.K2p_terms.empty() ? std::vector<SumTerm>{term(f.K2p)} : f.K2p_terms;
  const HeldValue q1a = o.name(summed_step(K, {{"w4r1", K1}, {"w4i1", J1}}), "q1a");
  const HeldValue q1b = o.name(summed_step(K, {{"w4r1", J1}, {"w4i1", K1, -1}}), "q1b");
  const HeldValue q3a = o.name(summed_step(K, {{mr(4, 3), J2p}, {mi(4, 3), K2p, -1}}), "q3a");
  const HeldValue q3b = o.name(summed_step(K, {{mr(4, 3), K2p}, {mi(4, 3), J2p}}), "q3b");
  const HeldValue q5a = o.name(summed_step(K, {{"w4r5", J2m}, {"w4i5", K2m, -1}}), "q5a");
  const HeldValue q5b = o.name(summed_step(K, {{"w4r5", K2m}, {"w4i5", J2m}}), "q5b");
  // Reconstruction.
  const HeldValue Q1 = o.sub(G, pB);
  const HeldValue Q2 = o.name(o.step({term(G), term("half", pB)}), "Q2");
  const HeldValue Q2p = o.add(Q2, pB2), Q2m = o.sub(Q2, pB2);
  const HeldValue W1 = o.add(pA, p6);
  const HeldValue W2 = o.name(o.step({term(p6), term("half", pA, -1)}), "W2");
  const HeldValue W2a = o.sub(W2, pA2), W2b = o.add(W2, pA2);
  const HeldValue V1 = o.add(q1a, q5b), V2 = o.add(q1b, q5a), V3 = o.sub(q1b, q5a), V4 = o.sub(q5b, q1a);
  const HeldValue M1 = o.name(o.step({term(q3b), term("half", V1)}), "M1");
  const HeldValue M2 = o.name(o.step({term(q3a), term("half", V2)}), "M2");
  const HeldValue sV3 = o.name(o.mul("s3", V3), "sV3"), sV4 = o.name(o.mul("s3", V4), "sV4");
  const HeldValue cosv[6] = {o.add(Q1, W1), o.sub(Q1, W1), o.add(Q2m, W2b), o.sub(Q2m, W2b), o.add(Q2p, W2a),
                             o.sub(Q2p, W2a)};
  const HeldValue sinv[6] = {o.sub(V1, q3b), o.sub(q3a, V2), o.add(M1, sV3), o.add(M2, sV4), o.sub(M1, sV3),
                             o.sub(M2, sV4)};
  // Outputs n and 13 - n share the cosine value and take the sine value with opposite signs: P[12]
  // = cosv[0] + sinv[0], P[1] = cosv[0] - sinv[0].
  const int sum_at[6] = {12, 5, 3, 2, 9, 6}, diff_at[6] = {1, 8, 10, 11, 4, 7};
  for (int i = 0; i < 6; ++i) {
    P[sum_at[i]] = o.add(cosv[i], sinv[i]);
    P[diff_at[i]] = o.sub(cosv[i], sinv[i]);
  }
  return P;
}

// The real-output form (root exponent 4): in0 and the doubled (R_t, I_t).
std::vector<HeldValue> realout13(RealKernel& K, HeldValue in0, const std::vector<HeldComplex>& b,
                                 const std::string& name) {
  // b holds t = 1 to 6 at the indices 0 to 5. The values come doubled, since each one stands for
  // its conjugate partner 13 - t as well.
  const Ops o{K, name};
  auto R = [&](int t) { return b[t - 1].re; };
  auto I = [&](int t) { return b[t - 1].im; };
  FirstStages f;
  // Cosine first stage on A = (1; 3, 4) and B = (5; 2, 6).
  HeldValue T[2], D[2], E[2];
  // These are the cosets {1, 3, 9} and {5, 2, 6} with 9 replaced by its negative 4. A cosine does
  // not see the difference; on the sine side I(4) enters with the opposite sign.
  const int tri[2][3] = {{1, 3, 4}, {5, 2, 6}};
  for (int j = 0; j < 2; ++j) {
    const std::string n = j ? "B" : "A";
    const HeldValue x0 = R(tri[j][0]), x1 = R(tri[j][1]), x2 = R(tri[j][2]);
    const HeldValue s = o.add(x1, x2), d = o.sub(x1, x2);
    T[j] = o.name(o.add(x0, s), "T" + n);
    D[j] = o.name(o.step({term(x0), term("half", s, -1)}), "D" + n);
    E[j] = o.name(o.mul("s3", d), "E" + n);
  }
  f.Sum = o.name(o.add(T[0], T[1]), "Sum");
  f.Delta = {term(o.name(o.sub(T[0], T[1]), "Delta"))};
  f.Dp = o.add(D[0], D[1]);
  f.Dm = o.sub(D[0], D[1]);
  f.Ep = o.add(E[0], E[1]);
  f.Em = o.sub(E[0], E[1]);
  // Sine first stage, rotated.
  const HeldValue a1 = o.name(o.step({term("s3", I(2)), term("half", I(3), -1)}), "a1");
  const HeldValue b1 = o.name(o.step({term("half", I(2)), term("s3", I(3))}), "b1");
  const HeldValue a2 = o.name(o.step({term("half", I(4)), term("s3", I(6), -1)}), "a2");
  const HeldValue b2 = o.name(o.step({term("s3", I(4)), term("half", I(6))}), "b2");
  const HeldValue ap = o.add(a1, a2), am = o.sub(a1, a2), bp = o.add(b1, b2), bm = o.sub(b1, b2);
  f.J1 = o.add(I(1), ap);
  const HeldValue J2 = o.name(o.step({term(I(1)), term("half", ap, -1)}), "J2");
  f.K1 = o.sub(I(5), bp);
  const HeldValue K2 = o.name(o.step({term(I(5)), term("half", bp)}), "K2");
  const HeldValue sb = o.name(o.mul("s3", bm), "sb"), sa = o.name(o.mul("s3", am), "sa");
  // The rotation cancels here: J2 + sb comes to I1 + I3 - I4, because 1/4 + s3*s3 = 1 and the I2
  // and I6 parts drop out. In the same way K2 + sa comes to I5 + I2 + I6, so these values equal
  // the term lists that complex13 passes.
  f.J2p = o.add(J2, sb);
  f.J2m = o.sub(J2, sb);
  f.K2p = o.add(K2, sa);
  f.K2m = o.sub(K2, sa);
  return realout13_tail(K, in0, f, name);
}

// The complex form (root exponent 4): Re P[n] and -Im P[n] of the 13 slots.
void complex13(RealKernel& K, const std::vector<HeldComplex>& z, const std::string& name, std::vector<HeldValue>& re,
               std::vector<HeldValue>& neg_im) {
  // Splits the complex transform into two real-output ones by folding t with 13 - t. For
  // z*exp(i*phi) the real part is re*cos - im*sin and the negated imaginary part is -im*cos -
  // re*sin, which gives the signs of R2 and I2. Index 0 of the folded arrays stays unset.
  const Ops o{K, name};
  std::vector<HeldValue> R1(7), I1(7), R2(7), I2(7);
  for (int t = 1; t <= 6; ++t) {
    R1[t] = o.add(z[t].re, z[13 - t].re);
    I1[t] = o.sub(z[t].im, z[13 - t].im);
    R2[t] = negated(o.add(z[t].im, z[13 - t].im));
    I2[t] = o.sub(z[t].re, z[13 - t].re);
  }
  auto half = [&](HeldValue in0, const std::vector<HeldValue>& R, const std::vector<HeldValue>& I,
                  const std::string& n) {
    // Reaches the same Sum, D and E values as realout13, but adds across the two cosets first and
    // takes the 3-point step afterwards.
    const Ops h{K, name + n};
    FirstStages f;
    // Cosine first stage, pairs first.
    const HeldValue c15 = h.add(R[1], R[5]), d15 = h.sub(R[1], R[5]);
    const HeldValue c32 = h.add(R[3], R[2]), d32 = h.sub(R[3], R[2]);
    const HeldValue c46 = h.add(R[4], R[6]), d46 = h.sub(R[4], R[6]);
    const HeldValue cs = h.add(c32, c46), cd = h.sub(c32, c46), ds = h.add(d32, d46), dd = h.sub(d32, d46);
    f.Sum = h.name(h.add(c15, cs), "Sum");
    f.Dp = h.name(h.step({term(c15), term("half", cs, -1)}), "D+");
    f.Ep = h.name(h.mul("s3", cd), "E+");
    f.Delta = {term(d15), term(ds)};  // its last addition inside the step of p6
    f.Dm = h.name(h.step({term(d15), term("half", ds, -1)}), "D-");
    f.Em = h.name(h.mul("s3", dd), "E-");
    // Sine first stage: 3-point stages on A = (I1; I3, -I4), B = (I5; I2, I6).
    HeldValue Dq[2], Eq[2];
    const HeldValue x[2][3] = {{I[1], I[3], negated(I[4])}, {I[5], I[2], I[6]}};
    for (int j = 0; j < 2; ++j) {
      const std::string m = j ? "B" : "A";
      const HeldValue s = h.add(x[j][1], x[j][2]), d = h.sub(x[j][1], x[j][2]);
      (j ? f.K2p_terms : f.J2p_terms) = {term(x[j][0]), term(s)};  // T' inside the steps of q3
      Dq[j] = h.name(h.step({term(x[j][0]), term("half", s, -1)}), "D'" + m);
      Eq[j] = h.name(h.mul("s3", d), "E'" + m);
    }
    // Crossing the two 3-point results stands in for the rotation by a1 to b2 in realout13: J1 is
    // again I1 - I3/2 + I4/2 + s3*(I2 - I6).
    f.J1 = h.add(Dq[0], Eq[1]);
    f.K1 = h.sub(Dq[1], Eq[0]);
    f.J2m = h.sub(Dq[0], Eq[1]);
    f.K2m = h.add(Dq[1], Eq[0]);
    return realout13_tail(K, in0, f, name + n);
  };
  re = half(z[0].re, R1, I1, "r");
  // The constant input is negated as well, so that the whole result is -Im P, the value the
  // backward form adds.
  neg_im = half(negated(z[0].im), R2, I2, "i");
}

void put_bin(RealKernel& K, HeldNames& v, int k, const HeldComplex& z) {
  const std::string i = std::to_string(k);
  v["A" + i + "r"] = z.re;
  K.label(z.re.node, "A" + i + "r");
  // A real bin gets no A<k>i entry at all, so looking that name up later throws.
  if (!absent(z.im)) {
    v["A" + i + "i"] = z.im;
    K.label(z.im.node, "A" + i + "i");
  }
}

}  // namespace

// Must know the constant names used in the steps above; an unknown name throws.
double rader_53_h_module_constant(const std::string& name) {
  const double s3 = sin2pi_f64(1, 3);
  if (name == "half") return 0.5;
  if (name == "s3") return s3;
  if (name == "k12") return rader_rotated_multiplier(13, 1, 0, false);
  if (name == "c6") return rader_rotated_multiplier(13, 1, 6, false);
  if (name == "s3s3") return s3 * s3;
  if (name == "hs3") return 0.5 * s3;
  // Drops the "s3" and looks up the rest: "s3w4i2" is s3 times the value of "w4i2".
  if (name.rfind("s3w4", 0) == 0) return s3 * rader_53_h_module_constant(name.substr(2));
  if (name.size() == 4 && name[0] == 'w' && (name[2] == 'r' || name[2] == 'i')) {
    const int r = name[1] - '0', k = name[3] - '0';
    // The forward runs take the root exp(-2 pi i r/13), the inverse runs
    // exp(+2 pi i 4/13) = exp(-2 pi i 9/13).
    return rader_rotated_multiplier(13, r == 4 ? 9 : r, k, name[2] == 'i');
  }
  throw std::runtime_error("RaderWinograd_53_H has no 13-point constant " + name);
}

// Even bins come from the aR values, odd bins from the aI values, and the two halves share nothing
// but the map.
void rader_53_h_forward(RealKernel& K, HeldNames& v) {
  const Ops o{K, ""};
  // Cosine side: Q on u[2n mod 26], N on u[13 + 2n mod 26].
  std::vector<HeldValue> yq(13), yn(13);
  // The Good-Thomas split 26 = 2 x 13. In bin 4t the slot 2n turns by w13^(2tn), hence the root
  // exponent 2, and the slots 13 + 2n have the same factor; in bin 26 - 4t they change sign.
  for (int n = 0; n < 13; ++n) {
    yq[n] = at(v, "aR" + std::to_string(2 * n % 26));
    yn[n] = at(v, "aR" + std::to_string((13 + 2 * n) % 26));
  }
  const std::vector<HeldComplex> ZQ = forward13(K, yq, 2, "Q"), ZN = forward13(K, yn, 2, "N");
  for (int t = 0; t <= 6; ++t) {
    HeldComplex s{o.add(ZQ[t].re, ZN[t].re), HeldValue{}}, d{o.sub(ZQ[t].re, ZN[t].re), HeldValue{}};
    if (t > 0) {
      s.im = o.add(ZQ[t].im, ZN[t].im);
      d.im = o.sub(ZQ[t].im, ZN[t].im);
    }
    put_bin(K, v, 4 * t, s);
    // t = 0 gives the real bins 0 and 26, and the test keeps conj away from the empty imaginary
    // part. Otherwise 26 - 4t turns the opposite way, so the conjugate is stored.
    put_bin(K, v, 26 - 4 * t, t > 0 ? conj(d) : d);
  }
  // Sine side: Q' on v[16n mod 52], N' on v[16n + 1 mod 52].
  auto vq = [&v](int q) {
    // The sequence changes sign after 26 steps, so only 26 values are held: vq(32) is -aI6.
    q %= 52;
    return q < 26 ? at(v, "aI" + std::to_string(q)) : negated(at(v, "aI" + std::to_string(q - 26)));
  };
  std::vector<HeldValue> w0(13), w1(13);
  for (int n = 0; n < 13; ++n) {
    w0[n] = vq(16 * n);
    w1[n] = vq(16 * n + 1);
  }
  const std::vector<HeldComplex> W0 = forward13(K, w0, 1, "Qs"), W1 = forward13(K, w1, 1, "Ns");
  // Each pass fills the bins c and 26 - c. The choice of c keeps t within the stored bins 1 to 6:
  // m = 3 gives 4*3 mod 13 = 12, so c = 23 and t = 92 mod 13 = 1.
  for (int m = 1; m <= 11; m += 2) {
    // The bin c of the class whose W index 4c mod 13 is at most 6.
    const int c = 4 * m % 13 <= 6 ? m : 26 - m, t = 4 * c % 13;
    // The slots of w1 lie one step after those of w0, which costs one twiddle of index c over 52.
    // Bin 26 - c reuses the product through the conjugate.
    const HeldComplex T = twiddle(K, W1[t], c, 52);
    const HeldComplex& E = W0[t];
    // A[c] = i (W0 + T), A[26 - c] = i conj(W0 - T).
    put_bin(K, v, c, {negated(o.add(E.im, T.im)), o.add(E.re, T.re)});
    put_bin(K, v, 26 - c, {o.sub(E.im, T.im), o.sub(E.re, T.re)});
  }
  // In bin 13 the twiddle is w52^13 = -i, so i*(W0 - i*W1) = W1 + i*W0 needs no product.
  put_bin(K, v, 13, {W1[0].re, W0[0].re});
}

// The bins are taken by their residue modulo 4: P0 covers 0, P2 covers 2, and P1 covers 1, with
// class 3 following as its conjugate.
void rader_53_h_inverse(RealKernel& K, HeldNames& v) {
  const Ops o{K, ""};
  auto bin = [&v](int k) -> HeldComplex {
    k %= 52;
    const int j = k <= 26 ? k : 52 - k;
    const HeldComplex z{at(v, "al" + std::to_string(j)), at(v, "be" + std::to_string(j))};
    return k <= 26 ? z : conj(z);
  };
  std::vector<HeldComplex> b0, b2, z1;
  for (int t = 1; t <= 6; ++t) {
    b0.push_back(bin(4 * t));
    // P2 needs bin 26 + 4t, which is the conjugate of bin 26 - 4t.
    b2.push_back(conj(bin(26 - 4 * t)));
  }
  // The indices pass 26 and 52, so bin() folds them: 13 + 4*4 = 29 gives the conjugate of bin 23,
  // and 13 + 4*10 = 53 gives bin 1.
  for (int c2 = 0; c2 < 13; ++c2) z1.push_back(bin(13 + 4 * c2));
  const std::vector<HeldValue> P0 = realout13(K, at(v, "Z0"), b0, "P0");
  const std::vector<HeldValue> P2 = realout13(K, at(v, "Yh"), b2, "P2");
  std::vector<HeldValue> P1re, P1im;
  complex13(K, z1, "P1", P1re, P1im);
  for (int m2 = 0; m2 < 13; ++m2) {
    // Class 2 changes sign with m1, so E serves m1 = 0 and F serves m1 = 1.
    const HeldValue E = o.add(P0[m2], P2[m2]), F = o.sub(P0[m2], P2[m2]);
    for (int m1 = 0; m1 < 2; ++m1) {
      // The odd class gains a factor i at m1 = 1, and the real part of i*P is -Im P, which is what
      // P1im holds despite its name.
      const HeldValue val = m1 ? F : E, odd = m1 ? P1im[m2] : P1re[m2];
      const int m = (13 * m1 + 4 * m2) % 52;
      v["y" + std::to_string(m)] = o.add(val, odd);
      // A shift by 26 flips only the odd bins. m1 = 1, m2 = 10 gives m = 53 mod 52 = 1 and its
      // partner 27; over both loops the 52 outputs are written once each.
      v["y" + std::to_string((m + 26) % 52)] = o.sub(val, odd);
    }
  }
}

}  // namespace qfxgen
