// The DCT-IV plan: one memory block holding a bump arena, a tree of plan
// nodes, their lists, the twiddle tables and the work buffers.
//
// Every field of every record is one 32-bit word on every platform. Where a
// record refers to another part of the block it holds the byte offset of that
// part from the block's first byte B (0 meaning none, since offset 0 is the
// arena word and never a record); an `arena` field holds the record's own
// offset from B, so that B is found from any record as (record - arena). The
// operations of a node (destroy, plan, element) are 32-bit tags dispatched by
// switch. Plan sizes and offsets are therefore the same on 32-bit and 64-bit
// builds.
#ifndef QFX_DCT4_PLAN_H
#define QFX_DCT4_PLAN_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "qfx_frame.h"

namespace qfx::dct4 {

using u32 = uint32_t;
using i32 = int32_t;

// ------------------------------------------------------------------ tags
enum Op : u32 {
  OpNone = 0,
  // destroy operations
  OpPlanDestroy = 0x44540001,
  OpStageDestroy,
  OpCombineKernelDestroy,
  OpNoOpDestroy,
  OpSubLoopDestroy,
  OpSubSplitDestroy,
  OpSplitCombineDestroy,
  OpSplitLoopDestroy,
  // plan operations
  OpPlanBuild = 0x44540101,
  OpCombineStagePlan,
  OpCombineKernelPlan,
  OpSubStagePlan,
  OpSubLoopPlan,
  OpSubSplitPlan,
  OpSplitCombinePlan,
  OpSplitLoopPlan,
  // element operations of the table sources and the view
  OpDct4TwiddleElement = 0x44540201,
  OpTwiddleRowElement,
  OpSplitTwiddleElement,
};

// ------------------------------------------------------------------ records
struct NodeHeader {
  u32 destroy;
  u32 size;       // recorded size in bytes, 4 per word
  u32 operation;
  u32 arena;      // own offset from B
};

struct ListNode {
  u32 item;
  u32 next;
  u32 arena;
};

// The top node: 11 words (recorded size 44), then three more words that
// lie in the spare bytes of its 64-byte record and
// make the plan checkable.
struct DCT4Plan {
  NodeHeader h;
  u32 children;
  u32 stage2Slot;
  u32 stage1Slot;
  u32 work;
  i32 kind;
  i32 columns;
  i32 length;
  // spare bytes of the record
  u32 magic;      // kPlanMagic while the plan is live
  u32 precision;  // element size in bytes, 4 or 8
  u32 owner;      // kOwnerAllocated for a block from the allocating initialisation
};

constexpr u32 kPlanMagic = 0x34544344u;       // "DCT4"
constexpr u32 kOwnerCaller = 0;
constexpr u32 kOwnerAllocated = 0x434F4C41u;  // "ALOC"

struct Dct4TwiddleSource {
  NodeHeader h;
  i32 width, denominator, height, columns, rowStride;
};

struct TwiddleRowView {
  NodeHeader h;
  i32 width, height;
  u32 source;
};

struct CombineStage {
  NodeHeader h;
  u32 children, kernelSlot, table;
  i32 planned, columns, inputLength, inputStride, rows, outputLength, mirrorSpan, subLength;
  u32 source;
};

struct CombineKernel {
  NodeHeader h;
  u32 children, table;
  i32 variant, columns, inputLength, inputStride, tableStride, passes, outputLength, mirrorSpan, subLength;
  u32 view;
};

struct SubStage {
  NodeHeader h;
  u32 children, loopSlot, table;
  i32 planned, subLength, inputLength, mirrorSpan, inputStride, columns, outputLength, outputStride;
};

struct SubLoop {
  NodeHeader h;
  u32 children, splitSlot, table;
  i32 variant, subLength, inputLength, mirrorSpan, inputStride, passes, outputLength, outputStride;
};

struct SubSplit {
  NodeHeader h;
  u32 children, combineSlot, loopSlot, work;
  i32 planned, subLength, radix, inputLength, inputLengthCopy, inputStride, workLength, outputStride;
};

struct SplitLoop {
  NodeHeader h;
  u32 children, splitSlot, table;
  i32 variant, subLength, inputLength, inputLengthCopy, subInputStride, inputStride, radix, workLength,
      subOutputStride, outputStride;
};

struct SplitCombine {
  NodeHeader h;
  u32 children, table;
  i32 variant, radix, unusedLength1, workStride, blockStride, groups, unusedLength2, unusedHalf, lastIndex,
      outputStride, subLength;
  u32 source;
};

struct SplitTwiddleSource {
  NodeHeader h;
  i32 subLength, radix;
};

static_assert(sizeof(NodeHeader) == 16 && sizeof(ListNode) == 12, "32-bit words");
static_assert(sizeof(DCT4Plan) <= 64, "spare words fit in the top node's record");
static_assert(sizeof(Dct4TwiddleSource) == 36 && sizeof(TwiddleRowView) == 28, "recorded sizes");
static_assert(sizeof(CombineStage) == 64 && sizeof(CombineKernel) == 64, "recorded sizes");
static_assert(sizeof(SubStage) == 60 && sizeof(SubLoop) == 60 && sizeof(SubSplit) == 64, "recorded sizes");
static_assert(sizeof(SplitLoop) == 68 && sizeof(SplitCombine) == 72, "recorded sizes");
static_assert(sizeof(SplitTwiddleSource) == 24, "recorded sizes");

constexpr u32 kTopNodeSize = 44;
constexpr u32 kListNodeSize = 12;

// ------------------------------------------------------------------ runtime
inline u32 RoundUp32(u32 n) { return (n + 31u) & ~31u; }
inline u32 ListBytes(u32 k) { return 32u * k; }

// The block as seen by the runtime: B and the arena word at B.
struct Block {
  unsigned char* base;
  template <class T>
  T* at(u32 off) const { return off ? reinterpret_cast<T*>(base + off) : nullptr; }
  u32 offset_of(const void* p) const { return static_cast<u32>(static_cast<const unsigned char*>(p) - base); }
  // Word 0, the arena top; the block itself may lie at any address.
  u32 top() const {
    u32 t;
    memcpy(&t, base, sizeof t);
    return t;
  }
  void set_top(u32 t) const { memcpy(base, &t, sizeof t); }
};

inline Block block_of(const void* record) {
  const unsigned char* p = static_cast<const unsigned char*>(record);
  u32 self = static_cast<const NodeHeader*>(record)->arena;
  return Block{const_cast<unsigned char*>(p - self)};
}

// Arena start: B rounded down to 32, plus 64 (33 to 64 bytes past B).
inline u32 ArenaStartOffset(const void* b) {
  uintptr_t a = reinterpret_cast<uintptr_t>(b);
  return static_cast<u32>(((a & ~static_cast<uintptr_t>(31)) + 64) - a);
}

inline u32 ArenaAlloc(const Block& b, u32 n) {
  u32 off = b.top();
  b.set_top(off + RoundUp32(n));
  return off;
}
inline u32 ArenaRelease(const Block& b, u32 /*region*/, u32 n) {
  u32 r = RoundUp32(n);
  b.set_top(b.top() - r);
  return r;
}

inline u32 ListInit(const Block& b, u32 node) {
  ListNode* l = b.at<ListNode>(node);
  l->item = 0;
  l->next = 0;
  l->arena = node;
  return node;
}
// A new list head taken from the arena.
inline u32 ListNew(const Block& b) { return ListInit(b, ArenaAlloc(b, kListNodeSize)); }

inline u32 ListAppend(const Block& b, u32 head, u32 item) {
  ListNode* last = b.at<ListNode>(head);
  while (last->next) last = b.at<ListNode>(last->next);
  if (!last->item) {
    last->item = item;
    return item;
  }
  u32 node = ListInit(b, ArenaAlloc(b, kListNodeSize));
  b.at<ListNode>(node)->item = item;
  last->next = node;
  return item;
}

inline u32 ListAt(const Block& b, u32 head, i32 index) {
  if (!head || index < 0) return 0;
  const ListNode* n = b.at<ListNode>(head);
  for (i32 i = 0; i < index; ++i) {
    if (!n->next) return 0;
    n = b.at<ListNode>(n->next);
  }
  return n->item;
}

inline void ListReleaseNodes(const Block& b, u32 head) {
  u32 node = b.at<ListNode>(head)->next;
  while (node) {
    u32 next = b.at<ListNode>(node)->next;
    ArenaRelease(b, node, kListNodeSize);
    node = next;
  }
}

// Releases the nodes after the head, then the head itself.
inline void ListRelease(const Block& b, u32 head) {
  ListReleaseNodes(b, head);
  ArenaRelease(b, head, kListNodeSize);
}

// The split factor: the first of 32, 16, 8, 4, 2 that divides n among those
// whose threshold n reaches (512, 128, 32, 16, 4).
inline Status ChooseSplitFactor(i32* out, i32 n) {
  static const i32 factor[5] = {32, 16, 8, 4, 2};
  static const i32 threshold[5] = {512, 128, 32, 16, 4};
  for (int i = 0; i < 5; ++i) {
    if (n >= threshold[i] && n % factor[i] == 0) {
      *out = factor[i];
      return StatusOk;
    }
  }
  return StatusBadSize;
}

// sin(pi x) and cos(pi x): the product with the double nearest pi rounded to
// double, the standard library's double sine or cosine of it, and in the
// single-precision forms one rounding to float.
float SinPi32f(float x);
float CosPi32f(float x);
double SinPi64f(double x);
double CosPi64f(double x);

// Destroys the item's own parts through its destroy tag (defined with the
// planners).
template <class T>
void DestroyNode(const Block& b, u32 node);

// For each node from the head on: the item's destroy, then the item given
// back by its recorded size read after the destroy.
template <class T>
void ListDestroyItems(const Block& b, u32 head) {
  if (!head) return;
  for (u32 node = head; node; node = b.at<ListNode>(node)->next) {
    u32 item = b.at<ListNode>(node)->item;
    if (!item) continue;
    DestroyNode<T>(b, item);
    ArenaRelease(b, item, b.at<NodeHeader>(item)->size);
  }
}

// ------------------------------------------------------------------ plan
template <class T> struct Prec;
template <> struct Prec<float> { static constexpr int v = 4; static constexpr u32 e = 4; };
template <> struct Prec<double> { static constexpr int v = 2; static constexpr u32 e = 8; };

// Supported lengths: powers of two from 2 to 2^26 (float) or 2^25 (double).
template <class T>
inline bool SupportedLength(i32 length) {
  const i32 max = sizeof(T) == 4 ? (1 << 26) : (1 << 25);
  return length >= 2 && length <= max && (length & (length - 1)) == 0;
}

// Plan size in bytes, including the 64 bytes of word 0 and the lead-in; -6
// for a length whose planning would fail.
template <class T>
i32 PlanSize(i32 length);

// Builds the plan in the block; returns the status of the build and writes
// the top node's offset.
template <class T>
Status PlanInit(unsigned char* block, i32 length, u32* topOffset);

// Tears a built plan down and gives back its top node; the arena top returns
// to the arena start.
template <class T>
void PlanRelease(DCT4Plan* plan);

// The top node of a live plan of precision T, or null when `p` is not one.
// Checks the magic word, the precision, the top node's header, its
// placement, its kind and length, and for kind 6 the stage nodes that the
// transform reaches (tags, planned flags, variants, offsets inside the plan).
template <class T>
const DCT4Plan* LivePlan(const void* p);

}  // namespace qfx::dct4

#endif
