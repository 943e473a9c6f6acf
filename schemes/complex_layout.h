// Complex values inside a kernel graph, in the layouts of the complex kernels:
// - ScalarComplex: real and imaginary part as separate scalar values (the
//   single-precision kernels of lengths 2 to 5);
// - PairComplex: one two-lane double vector (re, im) per value, a product by
//   i formed by exchanging the halves and flipping the sign of the new real
//   half with the table's sign mask (the double-precision kernels).
// Schemes are written once against ComplexLayout and run in every layout.
#ifndef QFX_SCHEMES_COMPLEX_LAYOUT_H
#define QFX_SCHEMES_COMPLEX_LAYOUT_H

#include <string>

#include "gen/ir.h"

namespace qfxgen {

struct CVal {
  int re = -1;  // ScalarComplex: the two scalar nodes
  int im = -1;
  int pair = -1;  // PairComplex: the (re, im) vector node
};

class ComplexLayout {
 public:
  explicit ComplexLayout(Graph& g) : g_(g) {}
  virtual ~ComplexLayout() = default;

  virtual CVal load(int k) = 0;  // input element k
  virtual CVal add(CVal a, CVal b) = 0;
  virtual CVal sub(CVal a, CVal b) = 0;
  // a + sign*i*b with sign = +1 or -1.
  virtual CVal add_i(CVal a, CVal b, int sign) = 0;
  // Both parts times the real constant of a table entry.
  virtual CVal mul_const(CVal a, const std::string& entry) = 0;
  // Output element k = s*v (the scale step, the value's last operation).
  virtual void store_scaled(int k, CVal v) = 0;

  Graph& graph() { return g_; }

 protected:
  int scale_node(Prec p, int lanes);
  Graph& g_;

 private:
  int scale_ = -1;
};

class ScalarComplex : public ComplexLayout {
 public:
  explicit ScalarComplex(Graph& g) : ComplexLayout(g) {}
  CVal load(int k) override;
  CVal add(CVal a, CVal b) override;
  CVal sub(CVal a, CVal b) override;
  CVal add_i(CVal a, CVal b, int sign) override;
  CVal mul_const(CVal a, const std::string& entry) override;  // a scalar entry
  // Both parts times lane `lane` of a vector entry.
  CVal mul_const_lane(CVal a, const std::string& entry, int lane);
  void store_scaled(int k, CVal v) override;
};

class PairComplex : public ComplexLayout {
 public:
  // `sign_mask`: the table entry (-0.0, +0.0).
  PairComplex(Graph& g, std::string sign_mask) : ComplexLayout(g), mask_(std::move(sign_mask)) {}
  CVal load(int k) override;
  CVal add(CVal a, CVal b) override;
  CVal sub(CVal a, CVal b) override;
  CVal add_i(CVal a, CVal b, int sign) override;
  CVal mul_const(CVal a, const std::string& entry) override;  // a (c, c) entry
  // i*v: the halves exchanged and the new real half's sign flipped with the
  // sign mask; exact.
  CVal mul_i(CVal a);
  // The halves of a exchanged, then times a signed pair (-c, c): i*c*a.
  CVal mul_i_signed(CVal a, const std::string& signed_pair);
  void store_scaled(int k, CVal v) override;

 private:
  std::string mask_;
};

}  // namespace qfxgen

#endif
