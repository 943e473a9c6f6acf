// Named values of a real-data module written as formulas over held values
// (schemes/real_values.h): the evaluator that the modules written out as
// lists of "name = formula" lines share.
//
// A value may be held negated: "-(sum)" is the sum held negated, a leading
// "-" negates the first term, and every later sum takes the held signs by
// the rule of held_sum (magnitudes added, or the negative one subtracted
// from the positive one), never negating by an operation of its own. A
// formula with a product is one DoubleProductRule step; one without is a
// plain sum in the element precision; "c*(u + v)" and "c*(u - v)" take the
// sum or difference of two values into the step of the product by c (in
// single precision formed in double, not rounded before the product). A sum
// with parentheses other than a leading group evaluates as written, its
// values held positive.
#ifndef QFX_SCHEMES_HELD_FORMULAS_H
#define QFX_SCHEMES_HELD_FORMULAS_H

#include <map>
#include <string>

#include "gen/frame.h"
#include "schemes/real_values.h"

namespace qfxgen {

class HeldFormulas {
 public:
  // `what` prefixes the messages of a failed build.
  HeldFormulas(RealKernel& K, std::string what) : K_(K), what_(std::move(what)) {}
  // Binds a name to a value (a new name, not a table constant).
  void bind(const std::string& name, HeldValue v);
  bool has(const std::string& name) const { return held_.count(name) != 0; }
  HeldValue at(const std::string& name) const;
  // The value of a formula; `open`: a step with products is left open for
  // the scale in double.
  HeldValue evaluate(std::string formula, bool open = false);
  // "name = formula": evaluates and binds the value, labelled with its name
  // unless the formula is another value (or its negation) under a new name.
  HeldValue define(const std::string& line);
  const Bindings& bindings() const { return b_; }

 private:
  RealKernel& K_;
  std::string what_;
  Bindings b_;
  std::map<std::string, HeldValue> held_;
};

}  // namespace qfxgen

#endif
