// The DirectSymmetric modules of the lengths 3, 5, 7 and 11: each length's
// own forms for the drivers of schemes/direct_symmetric.h (the program of a
// complex module, the formulas of DirectSymmetric_p_R and of
// DirectSymmetric_p_H with the plain root) and the complex modules on held
// values that kernels of other lengths run on their columns.
#ifndef QFX_MODULES_DIRECT_SYMMETRIC_MODULES_H
#define QFX_MODULES_DIRECT_SYMMETRIC_MODULES_H

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "algebra/layouts.h"
#include "algebra/network.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

// ------------------------------------------------------------ complex forms

// The standard forms: pairs t_j = y_j + y_(p-j), d_j = y_j - y_(p-j) (length
// 5: d2 = y3 - y2), the cosine sums from y0 over j = 1..M, the sine sums
// with the groupings each length fixes.
SymmetricForm direct_symmetric_3_form(SineForm sine);
SymmetricForm direct_symmetric_5_form(SineForm sine, ZeroSum zero);
SymmetricForm direct_symmetric_7_form();
SymmetricForm direct_symmetric_11_form(Direction dir);
// The forward sums of direct_symmetric_11_form with every difference in
// index order, d_j = y_j - y_(11-j) (j = 1..5): each sum keeps its
// association, the terms of the reversed differences change sign, and a sine
// sum whose first term changes sign is formed negated (the join takes the
// sign).
SymmetricForm direct_symmetric_11_index_pairs_form();

// The modules of these forms in any layout (schemes/direct_symmetric.h).
template <class L, class V>
std::array<V, 3> direct_symmetric_3(L& ops, const std::array<V, 3>& y, const SymmetricConsts& c, SineForm form, int r,
                                    Direction dir) {
  return direct_symmetric(ops, y, direct_symmetric_3_form(form), c, r, dir);
}

template <class L, class V>
std::array<V, 5> direct_symmetric_5(L& ops, const std::array<V, 5>& y, const SymmetricConsts& c, SineForm form,
                                    ZeroSum zero, int r, Direction dir) {
  return direct_symmetric(ops, y, direct_symmetric_5_form(form, zero), c, r, dir);
}

template <class L, class V>
std::array<V, 7> direct_symmetric_7(L& ops, const std::array<V, 7>& y, const SymmetricConsts& c, int r, Direction dir) {
  return direct_symmetric(ops, y, direct_symmetric_7_form(), c, r, dir);
}

template <class L, class V>
std::array<V, 11> direct_symmetric_11(L& ops, const std::array<V, 11>& y, const SymmetricConsts& c, Direction dir) {
  return direct_symmetric(ops, y, direct_symmetric_11_form(dir), c, 1, dir);
}

// ------------------------------------------------------------ real input

// The modules' own formulas of DirectSymmetric_p_R: the kernels of these
// lengths write them so.
DirectSymmetricRForm direct_symmetric_3_r_form();
DirectSymmetricRForm direct_symmetric_5_r_form();
DirectSymmetricRForm direct_symmetric_7_r_form();
DirectSymmetricRForm direct_symmetric_11_r_form();

// DirectSymmetric_3_R with the root w3 written out on (a, b, e): S = b + e,
// Y0 = a + S, M = a - half*S, Dd = b - e, T = c3*Dd; Y[1] = M - i*T.
// `half` and `c3` name the table entries of 1/2 and sin(pi/3).
WrittenModule direct_symmetric_3_r_written(const std::string& half, const std::string& c3);

// ------------------------------------------------------------ Hermitian input

// The formulas of DirectSymmetric_p_H with the plain root in a term order
// (r0 the real term; a_k, b_k the doubled values; length 3 in the kernel
// order takes Im Y[1] as read). Constant names: length 3: half (1/2), sqrt3
// (sqrt(3), the 2 of Im Y[1] folded in; Columns: h = sin(pi/3)); lengths 5
// and 7: C1, C2, (C3,) S1, S2, (S3) (magnitudes of cos(2*pi*j/p) and
// sin(2*pi*j/p)). Lengths 3 and 5 have the orders Bins123 and Columns,
// length 7 all three.
DirectSymmetricHForm direct_symmetric_3_h_form(DirectSymmetricHOrder order);
DirectSymmetricHForm direct_symmetric_5_h_form(DirectSymmetricHOrder order);
DirectSymmetricHForm direct_symmetric_7_h_form(DirectSymmetricHOrder order);

// The lower-case constant names of the 5-point kernels of lengths 5 and 10.
std::map<std::string, std::string> direct_symmetric_5_lower_case();

// ------------------------------------------------------------ complex, on held values

// Complex DirectSymmetric_3: S = B + C; D = B - C; Y0 = A + S;
// M = A - C1*S; T = S1*D; Y1 = (Re M + Im T, Im M - Re T),
// Y2 = (Re M - Im T, Im M + Re T). `c1` and `s1` name the table entries of
// 0.5 and sin(2*pi/3), for kernels whose C1 and S1 belong to another module.
Module<ComplexForm> direct_symmetric_3_complex(const std::string& c1 = "C1", const std::string& s1 = "S1");
// The same module on its values, with Im Y0 = Im A + Im S left unformed when
// `im0` is set: its two summands are handed back there, for a later step
// that adds them itself.
std::vector<HeldComplex> direct_symmetric_3_complex_values(RealKernel& K, const std::vector<HeldComplex>& g, int r,
                                                           std::pair<HeldValue, HeldValue>* im0 = nullptr,
                                                           const std::string& c1 = "C1", const std::string& s1 = "S1");
// Complex DirectSymmetric_5: a0 = A1 + A4; a1 = A3 + A2; b0 = A1 - A4;
// b1 = A3 - A2; Y0 = (A0 + a0) + a1; R1 = (C1*a0 + A0) - C2*a1;
// R2 = (A0 - C2*a0) + C1*a1; E1 = S1*b0 - S2*b1; E2 = S2*b0 + S1*b1;
// Y1 = R1 - i*E1, Y4 = R1 + i*E1, Y2 = R2 - i*E2, Y3 = R2 + i*E2.
// `e1_im_reversed`: E1 of the imaginary parts formed the other way round,
// S2*b1 - S1*b0, and held negated (its uses subtract where they added).
Module<ComplexForm> direct_symmetric_5_complex(bool e1_im_reversed = false);
// Complex DirectSymmetric_7 in the forms of the 49-point kernels: Y0 = G0,
// P1 = C1a (its imaginary part C1b in the column `c1b_column`), P2 = C2,
// P3 = C3; Q1 = -N1, Q2 = N2, Re Q3 = -N3, Im Q3 = M3; Y[k] = P_k - i*Q_k,
// Y[7-k] = P_k + i*Q_k. `q3_exchanged`: Re Q3 = M3 and Im Q3 = -N3 (the
// two associations of Q3 exchanged between the parts), the sine sums of the
// real parts from their first positive term and those of the imaginary
// parts formed negated, as the Hartley kernel of length 49 takes them.
Module<ComplexForm> direct_symmetric_7_complex(int c1b_column, bool q3_exchanged = false);

// The complex DirectSymmetric_5 by columns: the root w5 in the term order of
// the single-precision complex kernel of length 5, as a complex module of a
// GoodThomas_R second stage. Per part (real and imaginary alike):
//   A1 = Y1 + Y4, A2 = Y2 + Y3, B1 = Y1 - Y4, B2 = Y3 - Y2,
//   Z[0] = (Y0 + A1) + A2,
//   P1 = (f1*A1 + Y0) - f2*A2, P2 = (Y0 - f2*A1) + f1*A2;
// sine parts T1 = g1*Im B1 - g2*Im B2, T2 = g2*Im B1 + g1*Im B2 (for the
// real outputs), U1 = g2*Re B2 - g1*Re B1, U2 = g2*Re B1 + g1*Re B2 (for the
// imaginary outputs);
//   Z[1] = (Re P1 + T1, Im P1 + U1), Z[4] = (Re P1 - T1, Im P1 - U1),
//   Z[2] = (Re P2 + T2, Im P2 - U2), Z[3] = (Re P2 - T2, Im P2 + U2).
// Every sum follows the sign rule of held_sum: a column whose imaginary
// parts are held negative forms the differences B of them the other way
// round (the true values) and keeps A and Z[0] negative. In the column
// `p1_y0_first` the imaginary part of P1 is formed (Y0 - f2*A2) + f1*A1.
// In single precision each P, T and U is one step rounded once.
// f1 = cos(2*pi/5), f2 = |cos(4*pi/5)|, g1 = sin(2*pi/5), g2 = sin(4*pi/5):
// the table entries' names.
struct DirectSymmetric5Constants {
  std::string f1, f2, g1, g2;
};
Module<ComplexForm> direct_symmetric_5_columns(const DirectSymmetric5Constants& c, int p1_y0_first);

// ------------------------------------------------------------ tables

// The table entry "cos<m>" = |cos(2pi*m/11)| or "sin<m>" = sin(2pi*m/11)
// (m = 1..5) of the precision, as the complex kernels of 22, 44 and 55
// print it; each kernel lists the entries in its own order (55 under names
// of its own).
TableEntry direct_symmetric_11_constant(Prec p, bool sine, int m);

}  // namespace qfxgen

#endif
