// Calls a function of the stdcall convention through a small assembly thunk
// that builds the call's stack itself, so that a test can see how many bytes
// the callee removed and can enter it on a stack of any alignment.
#ifndef QFX_TEST_STACK_PROBE_H
#define QFX_TEST_STACK_PROBE_H

#include <cstdint>

namespace qfxtest {

struct ProbeCall {
  void* fn = nullptr;              // the function to call
  const uint32_t* args = nullptr;  // its 32-bit arguments, first one first
  int32_t nargs = 0;
  int32_t offset = 0;              // ESP modulo 16 at the call instruction (0, 4, 8 or 12)
  // Filled in by the call:
  uint32_t esp_before = 0;         // ESP at the call instruction, arguments pushed
  uint32_t esp_after = 0;          // ESP right after the callee returned
  uint32_t esi_after = 0;          // callee-saved registers after the call
  uint32_t edi_after = 0;
  uint32_t ebp_after = 0;
  uint32_t ebp_before = 0;
  uint32_t result = 0;             // EAX
};

// The values the thunk puts in ESI and EDI before the call; a stdcall callee
// must hand them back unchanged.
constexpr uint32_t kProbeEsi = 0x51e55e51u;
constexpr uint32_t kProbeEdi = 0xd1d1ed1eu;

// Runs c.fn with c.args and returns its EAX.
uint32_t probe_call(ProbeCall& c);

}  // namespace qfxtest

#endif
