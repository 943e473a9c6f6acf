// The one module type. A module is a named body over an algebra (held real
// values, the four-lane layout, the two-lane double layout, real-coefficient
// values); its form says what it is run on, what it takes and what it gives:
//
//   // runs on held real values, takes real values, gives a half spectrum
//   struct SomeForm : ModuleForm<RealKernel, std::vector<HeldValue>, RealSpectrum> {};
//   Module<SomeForm> m{"RaderWinograd_13", 13, [](RealKernel& K, const std::vector<HeldValue>& x,
//                                                const ModuleCall& call) { ... }};
//   RealSpectrum z = m(K, x, ModuleCall{2});   // root power 2
//
// Every scheme calls every module the same way: the algebra, the inputs and
// one call record with the root power and what the scheme asks of the output.
#ifndef QFXGEN_ALGEBRA_MODULE_H
#define QFXGEN_ALGEBRA_MODULE_H

#include <functional>
#include <string>
#include <utility>

namespace qfxgen {

// How a scheme calls a module.
struct ModuleCall {
  // The module's root is w_L^power (power prime to the length L).
  int power = 1;
  // Its product steps are outputs of the kernel and stay open for the scale.
  bool last = false;
  // The column of the scheme it transforms, for forms that depend on it
  // (-1: none).
  int column = -1;
  // Double precision, the second stage of a Good-Thomas kernel: the values
  // are whole complex values rather than lane pairs.
  bool whole = false;
  // The complex form with an open output 0: leave Im Z[0] unformed and hand
  // back its two summands (ComplexOpenZero::im0) for a step of the caller.
  bool im0_open = false;
};

// A module form: what its bodies build their values in (Algebra), what they
// take (In) and what they give (Out). Each form is a tag of its own, derived
// from this, so that two forms with the same types stay two forms.
template <class A, class I, class O>
struct ModuleForm {
  using Algebra = A;
  using In = I;
  using Out = O;
};

template <class Form>
struct Module {
  using Algebra = typename Form::Algebra;
  using In = typename Form::In;
  using Out = typename Form::Out;
  using Body = std::function<Out(Algebra&, const In&, const ModuleCall&)>;

  // For comments in the generated code and for errors; may be empty.
  std::string name;
  // The module's length L (0 where the caller does not need it).
  int length = 0;
  Body body;

  Out operator()(Algebra& a, const In& in, const ModuleCall& call = {}) const { return body(a, in, call); }
  explicit operator bool() const { return static_cast<bool>(body); }
};

}  // namespace qfxgen

#endif
