#include "stack_probe.h"

#include <cstddef>

#if !defined(_WIN32) || !defined(__i386__)
#error "the stack probe is for 32-bit x86 Windows"
#endif

// qfx_probe_thunk(ProbeCall* c), cdecl. Field offsets of ProbeCall:
//   0 fn, 4 args, 8 nargs, 12 offset, 16 esp_before, 20 esp_after,
//   24 esi_after, 28 edi_after, 32 ebp_after, 36 ebp_before, 40 result.
// The thunk aligns ESP to 16, then lowers it by a pad chosen so that after
// the arguments are pushed ESP is `offset` modulo 16, pushes the arguments
// last one first, and calls. EBX keeps the record's address across the call
// and EBP the thunk's frame, both callee-saved in stdcall.
asm(R"(
  .text
  .globl _qfx_probe_thunk
  .def _qfx_probe_thunk; .scl 2; .type 32; .endef
_qfx_probe_thunk:
  pushl %ebp
  movl %esp, %ebp
  pushl %ebx
  pushl %esi
  pushl %edi
  movl 8(%ebp), %ebx
  andl $-16, %esp
  subl $256, %esp
  movl 8(%ebx), %ecx
  leal (,%ecx,4), %eax
  movl 12(%ebx), %edx
  addl %eax, %edx
  andl $15, %edx
  negl %edx
  andl $15, %edx
  subl %edx, %esp
  movl 4(%ebx), %esi
1:
  testl %ecx, %ecx
  jz 2f
  decl %ecx
  pushl (%esi,%ecx,4)
  jmp 1b
2:
  movl %esp, 16(%ebx)
  movl %ebp, 36(%ebx)
  movl $0x51e55e51, %esi
  movl $0xd1d1ed1e, %edi
  call *(%ebx)
  movl %esp, 20(%ebx)
  movl %esi, 24(%ebx)
  movl %edi, 28(%ebx)
  movl %ebp, 32(%ebx)
  movl %eax, 40(%ebx)
  leal -12(%ebp), %esp
  popl %edi
  popl %esi
  popl %ebx
  popl %ebp
  ret
)");

extern "C" uint32_t qfx_probe_thunk(qfxtest::ProbeCall* c);

namespace qfxtest {

static_assert(sizeof(void*) == 4, "32-bit only");
static_assert(offsetof(ProbeCall, offset) == 12 && offsetof(ProbeCall, esp_before) == 16 &&
                  offsetof(ProbeCall, ebp_before) == 36 && offsetof(ProbeCall, result) == 40,
              "the thunk's field offsets");

uint32_t probe_call(ProbeCall& c) { return qfx_probe_thunk(&c); }

}  // namespace qfxtest
