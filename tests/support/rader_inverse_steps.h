// The names the written-step tests of the real inverse kernels of 47 and 59
// share: the held-sign arithmetic (held_steps.h), the sums and terms of
// rader_47_59_steps.h, the spectra of real_spectrum.h, and the
// quadruple-precision spectrum helpers; brought into a test by
// `using namespace qfxtest::rader_inverse_steps;`.
#ifndef QFX_TEST_RADER_INVERSE_STEPS_H
#define QFX_TEST_RADER_INVERSE_STEPS_H

#include "held_steps.h"
#include "quad_spectrum.h"
#include "rader_47_59_steps.h"
#include "real_spectrum.h"

namespace qfxtest {
namespace rader_inverse_steps {

using qfxtest::flip;
using qfxtest::hsum;
using qfxtest::Packed;
using qfxtest::Spectrum;
using qfxtest::t;
using qfxtest::tw;
using qfxtest::Wv;
using qfxtest::rader47_59::add;
using qfxtest::rader47_59::chain;
using qfxtest::rader47_59::sub;
using qfxtest::rader47_59::ts;

template <class E>
using V = qfxtest::Hv<E>;
template <class E>
using T = qfxtest::Ht<E>;
template <class E>
using Z = qfxtest::rader47_59::Z<E>;

using qfxtest::quad::kPi;
using qfxtest::quad::pmod;
using qfxtest::quad::printed;
using qfxtest::quad::Quad;
using qfxtest::quad::rader_spectrum;
using qfxtest::quad::sign_of;

}  // namespace rader_inverse_steps
}  // namespace qfxtest

#endif
