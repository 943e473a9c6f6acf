// Where the spectrum X[k] of an N-point real signal stands in the three
// packed formats of the real DFTs. Only k = 0 .. floor(N/2) is held; the rest
// follows from X[N-k] = conj(X[k]).
//   CCS:  (Re X[k], Im X[k]) for k = 0 .. floor(N/2): 2*floor(N/2) + 2 scalars.
//   Pack: Re X[0]; (Re X[k], Im X[k]) for k = 1 .. ceil(N/2)-1; for even N,
//         Re X[N/2] last: N scalars.
//   Perm: Re X[0]; for even N, Re X[N/2]; then the pairs as in Pack: N
//         scalars (for odd N the same as Pack).
#ifndef QFX_TEST_PACKED_H
#define QFX_TEST_PACKED_H

#include <string>

namespace qfxtest {

enum class Packed { CCS, Pack, Perm };

// The format's name as the export families spell it (CCS, Pack, Perm).
const char* packed_name(Packed f);
// The families of the real forward DFT into the format and of the real
// inverse DFT from it: DFTFwd_RTo<name>, DFTInv_<name>ToR.
std::string forward_family(Packed f);
std::string inverse_family(Packed f);

// Element indices of Re X[k] and Im X[k]; -1 where the format has no slot
// (Im X[0] and, for even N, Im X[N/2] in Pack and Perm; every k outside
// 0 .. floor(N/2)).
struct Slots {
  int re;
  int im;
};
Slots packed_slots(Packed f, int n, int k);

// Scalars the format holds for N points: one past its last slot.
int packed_scalars(Packed f, int n);

}  // namespace qfxtest

#endif
