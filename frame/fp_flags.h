// The exception flags a single-precision kernel may raise beyond those of the
// operations that form its outputs, in one place: the public header's
// description (the generator's gen/outputs.cpp) and the test that measures
// every kernel against it (tests/library/kernel_bits_test.cpp) read them here.
//
// A single-precision kernel computes lanes that no output depends on, on
// values of the same call (the packer's pairs of a real or Hartley kernel,
// the four-lane layout of a complex one), and the real and Hartley kernels
// narrow a scalar with a two-lane conversion whose second lane holds whatever
// the kernel computed there before. Those lanes can raise, beyond the flags
// of the outputs' own operations:
//   invalid    an input is infinite, or of magnitude kHugeInput or more;
//   overflow   an input is of magnitude kHugeInput or more;
//   underflow  an input is nonzero and below kTinyInput in magnitude;
//   inexact    an input is infinite, a NaN or of magnitude kHugeInput or
//              more, and in the complex kernels on any input.
// With exactly one infinite input and no NaN, invalid comes only from the
// kernels of kInvalidOnOneInfinity. The double-precision kernels raise the
// flags of their outputs' operations and no other.
#ifndef QFX_FP_FLAGS_H
#define QFX_FP_FLAGS_H

#include <cfenv>
#include <cstdint>

namespace qfx::fp_flags {

// The exception flags as the generator's kernel_vectors.bin records them and
// the kernel test reads them: the same bits on every target (the FE_ macros'
// values differ between C libraries).
constexpr uint32_t kInvalid = 1;
constexpr uint32_t kDivByZero = 2;
constexpr uint32_t kOverflow = 4;
constexpr uint32_t kUnderflow = 8;
constexpr uint32_t kInexact = 16;

// The flags raised on this thread, in those bits.
inline uint32_t raised_flags() {
  const int f = std::fetestexcept(FE_ALL_EXCEPT);
  return ((f & FE_INVALID) ? kInvalid : 0u) | ((f & FE_DIVBYZERO) ? kDivByZero : 0u) |
         ((f & FE_OVERFLOW) ? kOverflow : 0u) | ((f & FE_UNDERFLOW) ? kUnderflow : 0u) |
         ((f & FE_INEXACT) ? kInexact : 0u);
}

// Below this magnitude an input's products may fall below the normal range
// of single precision in such lanes (the largest input seen to do so was
// below 2^-109, with the scale 1/N); the bound leaves a margin.
constexpr double kTinyInput = 0x1p-100;
constexpr int kTinyInputLog2 = -100;
// From this magnitude on an input may overflow in such lanes (a lane adds it
// to itself or to another as large); the least seen to do so was above
// 2^123.
constexpr double kHugeInput = 0x1p120;
constexpr int kHugeInputLog2 = 120;

// The single-precision kernels whose unused lanes subtract an infinite
// input from itself where it is the only one and no input is a NaN, for the
// kernels scheduled for `registers` vector registers (0: every schedule; the
// 32-bit x86 builds have 8, the x86-64 build 16). With several infinities,
// or NaNs beside them, other single-precision kernels do so too.
struct InvalidOnOneInfinity {
  int registers;
  const char* family;
  const char* type;
  int lengths[10];  // ascending, ended by 0
};
constexpr InvalidOnOneInfinity kInvalidOnOneInfinity[] = {
    {0, "DFTFwd_CToC", "32fc", {27, 54}},
    {0, "DFTInv_CToC", "32fc", {27, 54}},
    {0, "DFTFwd_RToCCS", "32f", {22, 28, 40, 48}},
    {0, "DFTFwd_RToPack", "32f", {22, 28, 40, 48}},
    {0, "DFTFwd_RToPerm", "32f", {22, 28, 40, 48}},
    {0, "DFTInv_CCSToR", "32f", {24, 30, 40, 48, 56, 58, 62, 63}},
    {0, "DFTInv_PackToR", "32f", {24, 30, 40, 48, 50, 56, 58, 62, 63}},
    {0, "DFTInv_PermToR", "32f", {24, 30, 40, 48, 56, 62, 63}},
    {0, "Hartley", "32f", {30, 34, 40, 46, 54, 62}},
    // The 8-register schedule pairs the real inverse kernels of 16 points
    // otherwise.
    {8, "DFTInv_CCSToR", "32f", {16}},
    {8, "DFTInv_PackToR", "32f", {16}},
    {8, "DFTInv_PermToR", "32f", {16}},
};

}  // namespace qfx::fp_flags

#endif
