// The exception flags a single-precision kernel may raise beyond those of the
// operations that form its outputs, in one place: the public header's
// description (the generator's gen/outputs.cpp) and the test that measures
// every kernel against it (tests/library/kernel_bits_test.cpp) read them here.
//
// A single-precision kernel computes lanes that no output depends on, on
// values of the same call (the packer's pairs of a real or Hartley kernel,
// the four-lane layout of a complex one). Those lanes can raise, beyond the
// flags of the outputs' own operations:
//   invalid    an input is infinite, or of magnitude kHugeInput or more;
//   overflow   an input is of magnitude kHugeInput or more;
//   underflow  an input is nonzero and below kTinyInput in magnitude;
//   denormal   (operand) the same;
//   inexact    an input is infinite, a NaN, of magnitude kHugeInput or
//              more or nonzero and below kTinyInput, and in the complex
//              kernels and those of kInexactOnExactInputs on any input.
// With exactly one infinite input and no NaN, invalid comes only from the
// kernels of kInvalidOnOneInfinity. The double-precision kernels raise the
// flags of their outputs' operations and no other.
#ifndef QFX_FP_FLAGS_H
#define QFX_FP_FLAGS_H

#include <cfenv>
#include <cstdint>
#include <xmmintrin.h>

namespace qfx::fp_flags {

// The exception flags as the generator's kernel_vectors.bin records them and
// the kernel test reads them: the same bits on every target (the FE_ macros'
// values differ between C libraries).
constexpr uint32_t kInvalid = 1;
constexpr uint32_t kDivByZero = 2;
constexpr uint32_t kOverflow = 4;
constexpr uint32_t kUnderflow = 8;
constexpr uint32_t kInexact = 16;
// x86's denormal-operand flag (MXCSR bit 1): an operation took a subnormal
// operand. C's floating-point environment does not name it.
constexpr uint32_t kDenormal = 32;

// MXCSR's six exception flags and the x87 status word's, bits 0 to 5 of
// both: invalid, denormal, divide by zero, overflow, underflow, inexact.
constexpr unsigned kMxcsrFlags = 0x3f;

// The flags of the x86 bits above, in this file's bits.
constexpr uint32_t from_x86_flags(unsigned x) {
  return ((x & 0x01u) ? kInvalid : 0u) | ((x & 0x02u) ? kDenormal : 0u) | ((x & 0x04u) ? kDivByZero : 0u) |
         ((x & 0x08u) ? kOverflow : 0u) | ((x & 0x10u) ? kUnderflow : 0u) | ((x & 0x20u) ? kInexact : 0u);
}

// Clears every flag of this thread: those of the x87 unit and MXCSR's,
// the denormal-operand flag among them (which feclearexcept leaves). Read
// and cleared with the instructions themselves: the C runtime's functions
// take over a microsecond a call under wine.
inline void clear_flags() {
#if defined(__GNUC__)
  __asm__ volatile("fnclex");
#else
  std::feclearexcept(FE_ALL_EXCEPT);
#endif
  _mm_setcsr(_mm_getcsr() & ~kMxcsrFlags);
}

// The flags raised on this thread, in the bits above.
inline uint32_t raised_flags() {
#if defined(__GNUC__)
  unsigned short status = 0;
  __asm__ volatile("fnstsw %0" : "=am"(status));
  return from_x86_flags((status | _mm_getcsr()) & kMxcsrFlags);
#else
  const int f = std::fetestexcept(FE_ALL_EXCEPT);
  return ((f & FE_INVALID) ? kInvalid : 0u) | ((f & FE_DIVBYZERO) ? kDivByZero : 0u) |
         ((f & FE_OVERFLOW) ? kOverflow : 0u) | ((f & FE_UNDERFLOW) ? kUnderflow : 0u) |
         ((f & FE_INEXACT) ? kInexact : 0u) | ((_mm_getcsr() & 0x2u) ? kDenormal : 0u);
#endif
}

// Below this magnitude an input's products may fall below the normal range
// of single precision in such lanes, raising underflow, and the subnormal
// values they form raise the denormal-operand flag where an operation takes
// them (the largest input seen to do so, over every input of one nonzero
// value: 2^-99, in the complex kernels of 47 points); the bound leaves a
// margin.
constexpr double kTinyInput = 0x1p-96;
constexpr int kTinyInputLog2 = -96;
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
struct KernelLengths {
  int registers;
  const char* family;
  const char* type;
  int lengths[10];  // ascending, ended by 0
};
constexpr KernelLengths kInvalidOnOneInfinity[] = {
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

// The real and Hartley kernels whose unused lanes raise inexact on inputs
// on which the operations forming the outputs are exact (over every input
// of one nonzero value among zeros), for the kernels scheduled for
// `registers` vector registers as above. In the complex kernels such lanes
// raise it on any input.
constexpr KernelLengths kInexactOnExactInputs[] = {
    {0, "DFTInv_CCSToR", "32f", {48}},
    {0, "DFTInv_PackToR", "32f", {48}},
    {0, "DFTInv_PermToR", "32f", {48}},
};

// Inputs of one nonzero value among zeros on which the real inverse kernels
// of 53 points raised underflow from a lane no output depends on while
// their two-lane narrowing converted a second lane too: the generator
// evaluates them among its inputs and the kernel test checks that each
// raises the flags of its outputs' operations and no other.
struct OneInputCase {
  const char* name;
  int flag;
  int position;   // the scalar that is not zero
  uint32_t bits;  // its value's bits
};
constexpr OneInputCase kOneInputCases[] = {
    {"qfxsDFTInv_CCSToR_53_32f", 8, 47, 0x0e49a444u},
    {"qfxsDFTInv_PackToR_53_32f", 8, 46, 0x0dc9fbdeu},
    {"qfxsDFTInv_PermToR_53_32f", 8, 46, 0x0e24d312u},
    {"qfxsDFTInv_CCSToR_53_32f", 4, 47, 0x16026604u},   // 2^-83
    {"qfxsDFTInv_PackToR_53_32f", 2, 46, 0x96d42aadu},  // -2^-82
};

}  // namespace qfx::fp_flags

#endif
