// Building, sizing, checking and releasing DCT-IV plans, and the exported
// size query, initialisations and release.
#include "dct4_plan.h"

#include <cmath>

#include "dct4_api.h"
#include "qfxcore.h"

namespace qfx::dct4 {

// Builds a DCT-IV plan as a tree of records inside one memory block, checks it and tears it down.
// Records refer to each other by offsets from the block's start. PlanInit places the top record
// and calls PlanBuild, which for kind 6 plans the combine stage and then the sub-transform stage;
// the latter can recurse through SubSplitPlan and SplitLoopPlan. PlanSize works out the bytes
// without building, so its tests and sums must keep step with the planners. LivePlan derives the
// expected fields again from the length before Free gives a block back.
float SinPi32f(float x) { return static_cast<float>(std::sin(static_cast<double>(x) * 3.141592653589793)); }
float CosPi32f(float x) { return static_cast<float>(std::cos(static_cast<double>(x) * 3.141592653589793)); }
double SinPi64f(double x) { return std::sin(x * 3.141592653589793); }
double CosPi64f(double x) { return std::cos(x * 3.141592653589793); }

namespace {

// Overloads on the element type, so the templates below pick the precision from T. The float pair
// computes in double and rounds once at the end.
inline float SinPi(float x) { return SinPi32f(x); }
inline float CosPi(float x) { return CosPi32f(x); }
inline double SinPi(double x) { return SinPi64f(x); }
inline double CosPi(double x) { return CosPi64f(x); }

// V is the number of elements in a vector and E the element size in bytes. The tables give V
// cosines plus V sines 32 bytes, so 2 * V * E must be 32.
template <class T> constexpr i32 V = Prec<T>::v;
template <class T> constexpr u32 E = Prec<T>::e;

// The record keeps its own offset in arena. Checker::node later compares it, the size and both
// operation codes with what it expects at that offset.
void SetHeader(NodeHeader* h, u32 destroy, u32 size, u32 operation, u32 self) {
  h->destroy = destroy;
  h->size = size;
  h->operation = operation;
  h->arena = self;
}

// Variant of an inline sum (stage-1 loop, split loop): sizes 2..64 give 1..6,
// any other size 7 (a split).
i32 SizeVariant(i32 n) {
  for (i32 v = 1; v <= 6; ++v)
    if (n == (1 << v)) return v;
  // 64 gives 6 and 128 gives 7, but so does a size such as 1 or 96: 7 alone does not prove that
  // the size can be split.
  return 7;
}

// Stage-2 kernel variant by column count: 1, 2, 4, 8, 16, 32 give 1..6.
i32 ColumnVariant(i32 f) {
  for (i32 v = 0; v <= 5; ++v)
    if (f == (1 << v)) return v + 1;
  // 0 marks a column count without a kernel; CombineKernelPlan and PlanSize turn it into
  // StatusBadSize.
  return 0;
}

// Split-combine variant by radix: 2, 4, 8, 16, 32 give 1..5.
i32 RadixVariant(i32 r) {
  for (i32 v = 1; v <= 5; ++v)
    if (r == (1 << v)) return v;
  return 0;
}

// Lengths 2, 4, 8, 16 and 32 give 1 to 5 and need no stages or work area; every other length gives
// 6, the staged plan.
i32 KindOf(i32 length) {
  for (i32 k = 1; k <= 5; ++k)
    if (length == (1 << k)) return k;
  return 6;
}

// Column at position `pos` of the stage-2 table's column order.
i32 ColumnAt(i32 f, i32 pos) {
  // Positions come in pairs, a column and its mirror. For f = 8 the order is 0, 7, 1, 6, 2, 5, 3,
  // 4; for f = 32 it starts 0, 31, 16, 15, 4, 27, 20, 11.
  i32 p = pos / 2;
  if (f == 32) {
    i32 c = 16 * (p % 2) + 4 * ((p / 2) % 4) + p / 8;
    return pos % 2 ? 31 - c : c;
  }
  if (f == 1) return 0;
  return pos % 2 ? f - 1 - p : p;
}

// ------------------------------------------------------------ element operations
template <class T>
T Dct4TwiddleElement(const Dct4TwiddleSource* s, i32 i, i32 j) {
  // Row i holds cosine and sine side by side for each column, so the halved index gives row q and
  // column c, and its parity picks the function.
  i32 idx = s->rowStride * i + j;
  i32 h = idx / 2;
  i32 q = h / s->columns;
  i32 c = h % s->columns;
  // With columns 8, rowStride 16 and denominator 512, i = 1 and j = 3 give idx 19, q = 1, c = 1
  // and num = 6 * 3 = 18: the element is sin(pi * 18 / 512).
  i32 num = (4 * q + 2) * (2 * c + 1);
  // The quotient is formed in T, so for float the angle is already rounded to float before the
  // cosine or sine is taken in double.
  T x = static_cast<T>(num) / static_cast<T>(s->denominator);
  return idx % 2 == 0 ? CosPi(x) : SinPi(x);
}

template <class T>
T TwiddleRowElement(const Block& b, const TwiddleRowView* view, i32 a, i32 row, i32 j) {
  // Pass a covers the V rows from V * a on; row selects one lane within them.
  return Dct4TwiddleElement<T>(b.at<Dct4TwiddleSource>(view->source), V<T> * a + row, j);
}

template <class T>
T SplitTwiddleElement(const SplitTwiddleSource* s, i32 i, i32 /*j*/, i32 /*k*/) {
  // The base angle of group i, in units of pi, before the factor for the branch. With subLength
  // 128 and radix 8, i = 3 gives 3.5 / 16 = 0.21875. The inner division is an integer one, so
  // radix must divide subLength.
  return (static_cast<T>(i) + static_cast<T>(0.5)) / static_cast<T>(s->subLength / s->radix);
}

// ------------------------------------------------------------ planners
template <class T> Status SubSplitPlan(const Block& b, u32 off);

template <class T>
Status CombineKernelPlan(const Block& b, u32 off) {
  // Fills the stage-2 twiddle table. The view and its source must be complete before this runs,
  // since every element is computed through them.
  CombineKernel* k = b.at<CombineKernel>(off);
  k->variant = ColumnVariant(k->columns);
  // Returns before any table is allocated, so DestroyNode can read variant 0 as "no table to
  // release".
  if (k->variant == 0) return StatusBadSize;
  const i32 f = k->columns;
  // One 32-byte block for each pass and column. As passes * V * 2 * f is the length, this comes to
  // E * L bytes, the figure LivePlan checks.
  k->table = ArenaAlloc(b, static_cast<u32>(k->passes) * 32u * static_cast<u32>(f));
  T* tab = b.at<T>(k->table);
  const TwiddleRowView* view = b.at<TwiddleRowView>(k->view);
  for (i32 a = 0; a < k->passes; ++a) {
    for (i32 pos = 0; pos < f; ++pos) {
      const i32 c = ColumnAt(f, pos);
      // Blocks follow the order of ColumnAt, not the column number. Each holds V cosines (even
      // element index 2 * c) and then V sines (2 * c + 1) for V neighbouring rows.
      T* blk = tab + (static_cast<size_t>(a) * f + pos) * 2 * V<T>;
      for (i32 row = 0; row < V<T>; ++row) blk[row] = TwiddleRowElement<T>(b, view, a, row, 2 * c);
      for (i32 row = 0; row < V<T>; ++row) blk[V<T> + row] = TwiddleRowElement<T>(b, view, a, row, 2 * c + 1);
    }
  }
  return StatusOk;
}

template <class T>
Status CombineStagePlan(const Block& b, u32 off) {
  CombineStage* st = b.at<CombineStage>(off);
  // A kernel pass handles V rows at once, so a row count that is not a multiple of V is refused.
  // planned stays 0 and DestroyNode then skips the stage's table.
  if (st->rows % V<T> != 0) {
    st->planned = 0;
    return StatusBadSize;
  }
  st->planned = 1;
  const u32 ko = ArenaAlloc(b, 64);
  const u32 vo = ArenaAlloc(b, 28);
  TwiddleRowView* view = b.at<TwiddleRowView>(vo);
  SetHeader(&view->h, OpNoOpDestroy, 28, OpTwiddleRowElement, vo);
  view->width = 2 * st->columns;
  view->height = st->rows / V<T>;
  view->source = st->source;
  ListAppend(b, st->children, vo);

  CombineKernel* k = b.at<CombineKernel>(ko);
  k->columns = st->columns;
  k->inputLength = st->inputLength;
  k->inputStride = st->inputStride;
  k->outputLength = st->outputLength;
  k->mirrorSpan = st->mirrorSpan;
  k->subLength = st->subLength;
  // Elements of the twiddle table per pass: inputStride is 2 * columns, and each column takes 2 *
  // V elements.
  k->tableStride = V<T> * st->inputStride;
  k->passes = st->rows / V<T>;
  k->view = vo;
  k->table = 0;
  k->variant = 0;
  k->children = ListNew(b);
  SetHeader(&k->h, OpCombineKernelDestroy, 64, OpCombineKernelPlan, ko);
  // The kernel goes into two lists. children is the one whose items are destroyed; kernelSlot only
  // lets the kernel be found again, so destroying its items too would tear the kernel down twice.
  ListAppend(b, st->children, ko);
  ListAppend(b, st->kernelSlot, ko);
  if (CombineKernelPlan<T>(b, ListAt(b, st->kernelSlot, 0)) != StatusOk) return StatusBadSize;
  st->table = 0;
  return StatusOk;
}

// A new SubSplit node with its three list heads (radix left to its planning).
u32 NewSubSplit(const Block& b, i32 n, i32 length, i32 inputStride, i32 workLength, i32 outputStride) {
  // The caller must append the returned offset to its own lists and then run SubSplitPlan, which
  // chooses the radix and builds what lies below.
  const u32 so = ArenaAlloc(b, 64);
  SubSplit* s = b.at<SubSplit>(so);
  SetHeader(&s->h, OpSubSplitDestroy, 64, OpSubSplitPlan, so);
  // Offset 0 means "none", and planned stays 0 until SubSplitPlan starts.
  s->children = s->combineSlot = s->loopSlot = s->work = 0;
  s->planned = 0;
  s->subLength = n;
  s->radix = 0;
  s->inputLength = s->inputLengthCopy = length;
  s->inputStride = inputStride;
  s->workLength = workLength;
  s->outputStride = outputStride;
  s->combineSlot = ListNew(b);
  s->loopSlot = ListNew(b);
  s->children = ListNew(b);
  return so;
}

template <class T>
Status SplitCombinePlan(const Block& b, u32 off) {
  // Fills the twiddles of one split step: r - 1 entries for each of the Q groups, whatever the
  // radix, as branch 0 needs no rotation.
  SplitCombine* c = b.at<SplitCombine>(off);
  c->variant = RadixVariant(c->radix);
  if (c->variant == 0) return StatusBadSize;
  const i32 r = c->radix;
  const i32 Q = c->groups;
  c->table = ArenaAlloc(b, 32u * static_cast<u32>(r - 1) * static_cast<u32>(Q));
  T* tab = b.at<T>(c->table);
  const SplitTwiddleSource* src = b.at<SplitTwiddleSource>(c->source);
  constexpr i32 per = 32 / E<T>;  // elements per entry
  // Writes one 32-byte entry: the cosine of pi * x repeated V times, then the sine V times, ready
  // to load as two whole vectors.
  auto put = [&](i32 entry, T x) {
    T* e = tab + static_cast<size_t>(entry) * per;
    const T co = CosPi(x), si = SinPi(x);
    for (i32 l = 0; l < V<T>; ++l) e[l] = co;
    for (i32 l = 0; l < V<T>; ++l) e[V<T> + l] = si;
  };
  auto element = [&](i32 q0) { return SplitTwiddleElement<T>(src, q0, 0, 0); };
  const T rr = static_cast<T>(r);
  if (r <= 8) {
    // Branch j of group q0 gets the angle pi * (2 * q0 + 1) * j / n. For n = 128, r = 8, q0 = 3
    // and j = 1 that is 0.21875 * 0.25 = 7 / 128, stored at entry 21.
    for (i32 q0 = 0; q0 < Q; ++q0)
      for (i32 j = 1; j < r; ++j) put((r - 1) * q0 + j - 1, element(q0) * (static_cast<T>(2 * j) / rr));
    return StatusOk;
  }
  // Radix 16 and 32 are laid out as two steps, a radix-4 one and one of radix r / 4. Their entries
  // add up to 12 + 3 = 15 or 24 + 7 = 31 per group, again r - 1, so the table size above still
  // holds.
  const i32 outerPer = 3 * (r / 4);  // 12 or 24 entries per group
  const i32 innerPer = r / 4 - 1;    // 3 or 7 entries per group
  // Double precision at radix 32 puts the inner entries before the outer ones; the other cases do
  // the reverse. Code that reads the table must make the same choice.
  const bool innerFirst = sizeof(T) == 8 && r == 32;
  const i32 outerBase = innerFirst ? innerPer * Q : 0;
  const i32 innerBase = innerFirst ? 0 : outerPer * Q;
  // For r = 16, n = 128, q0 = 1, b1 = 2 and j1 = 3 the entry is 12 + 6 + 2 = 20 and the angle
  // (0.1875 + 2) * 6 / 16 = 0.8203125 times pi.
  auto outer = [&]() {
    for (i32 q0 = 0; q0 < Q; ++q0)
      for (i32 b1 = 0; b1 < r / 4; ++b1)
        for (i32 j1 = 1; j1 <= 3; ++j1)
          put(outerBase + outerPer * q0 + 3 * b1 + j1 - 1,
              (element(q0) + static_cast<T>(b1)) * (static_cast<T>(2 * j1) / rr));
  };
  // For r = 16 and Q = 4 these entries start at 48, so q0 = 1 and j2 = 2 land at 48 + 3 + 1 = 52.
  auto inner = [&]() {
    for (i32 q0 = 0; q0 < Q; ++q0)
      for (i32 j2 = 1; j2 <= innerPer; ++j2)
        put(innerBase + innerPer * q0 + j2 - 1, element(q0) * (static_cast<T>(8 * j2) / rr));
  };
  if (innerFirst) {
    inner();
    outer();
  } else {
    outer();
    inner();
  }
  return StatusOk;
}

template <class T>
Status SplitLoopPlan(const Block& b, u32 off) {
  SplitLoop* l = b.at<SplitLoop>(off);
  l->variant = SizeVariant(l->subLength);
  // Sub-transforms of 2 to 64 run inline and need no further records. Any other size gets its own
  // SubSplit, so the recursion goes on until dividing by the radix brings the size down to 64 or
  // less.
  if (l->variant == 7) {
    const u32 so =
        NewSubSplit(b, l->subLength, l->inputLength, l->subInputStride, l->workLength, l->subOutputStride);
    ListAppend(b, l->children, so);
    ListAppend(b, l->splitSlot, so);
    if (SubSplitPlan<T>(b, ListAt(b, l->splitSlot, 0)) != StatusOk) return StatusBadSize;
  }
  l->table = 0;
  return StatusOk;
}

template <class T>
Status SubSplitPlan(const Block& b, u32 off) {
  // Plans one split of a size-n transform into radix r times size n / r: first the twiddle source,
  // then the combine step that reads it, then the loop over the sub-transforms.
  SubSplit* s = b.at<SubSplit>(off);
  // Set before anything can fail. DestroyNode therefore also tests work, which stays 0 until the
  // last step here.
  s->planned = 1;
  i32 r = 0;
  // The factor is taken from half the size because the combine step works on n / (2 * r) groups.
  if (ChooseSplitFactor(&r, s->subLength / 2) != StatusOk) return StatusBadSize;
  s->radix = r;
  const i32 n = s->subLength;
  const u32 co = ArenaAlloc(b, 72);
  const u32 to = ArenaAlloc(b, 24);
  SplitTwiddleSource* src = b.at<SplitTwiddleSource>(to);
  SetHeader(&src->h, OpNoOpDestroy, 24, OpSplitTwiddleElement, to);
  // Must be filled in before SplitCombinePlan runs below, which computes its angles from these two
  // fields.
  src->subLength = n;
  src->radix = r;
  ListAppend(b, s->children, to);

  SplitCombine* c = b.at<SplitCombine>(co);
  SetHeader(&c->h, OpSplitCombineDestroy, 72, OpSplitCombinePlan, co);
  c->table = 0;
  c->variant = 0;
  c->radix = r;
  c->unusedLength1 = s->workLength;
  c->workStride = s->outputStride;
  c->blockStride = 2 * r * s->outputStride;
  c->groups = n / (2 * r);
  c->unusedLength2 = s->workLength;
  c->unusedHalf = n / 2;
  c->lastIndex = n - 1;
  c->outputStride = s->outputStride;
  c->subLength = n / r;
  c->source = to;
  c->children = ListNew(b);
  ListAppend(b, s->children, co);
  ListAppend(b, s->combineSlot, co);
  if (SplitCombinePlan<T>(b, ListAt(b, s->combineSlot, 0)) != StatusOk) return StatusBadSize;

  const u32 lo = ArenaAlloc(b, 68);
  SplitLoop* l = b.at<SplitLoop>(lo);
  SetHeader(&l->h, OpSplitLoopDestroy, 68, OpSplitLoopPlan, lo);
  l->table = 0;
  l->variant = 0;
  l->subLength = n / r;
  l->inputLength = s->inputLength;
  l->inputLengthCopy = s->inputLengthCopy;
  // Taking every r-th input and output multiplies both strides by r at each level; SplitChainLive
  // repeats this product when it checks the chain.
  l->subInputStride = r * s->inputStride;
  l->inputStride = s->inputStride;
  l->radix = r;
  l->workLength = s->workLength;
  l->subOutputStride = r * s->outputStride;
  l->outputStride = s->outputStride;
  l->splitSlot = ListNew(b);
  l->children = ListNew(b);
  ListAppend(b, s->children, lo);
  ListAppend(b, s->loopSlot, lo);
  if (SplitLoopPlan<T>(b, ListAt(b, s->loopSlot, 0)) != StatusOk) return StatusBadSize;

  // Each split level has a work area of its own, as long as the whole transform rather than n,
  // because workLength is handed down unchanged. SplitBytes counts it per level.
  s->work = ArenaAlloc(b, static_cast<u32>(s->workLength) * E<T>);
  return StatusOk;
}

template <class T>
Status SubLoopPlan(const Block& b, u32 off) {
  SubLoop* l = b.at<SubLoop>(off);
  l->variant = SizeVariant(l->subLength);
  if (l->variant == 7) {
    // The first split takes over the loop's strides as they are; only SubSplitPlan multiplies them
    // by the radix for the next level.
    const u32 so = NewSubSplit(b, l->subLength, l->inputLength, l->inputStride, l->outputLength, l->outputStride);
    ListAppend(b, l->children, so);
    ListAppend(b, l->splitSlot, so);
    if (SubSplitPlan<T>(b, ListAt(b, l->splitSlot, 0)) != StatusOk) return StatusBadSize;
  }
  l->table = 0;
  return StatusOk;
}

template <class T>
Status SubStagePlan(const Block& b, u32 off) {
  SubStage* st = b.at<SubStage>(off);
  // The loop handles V columns per pass, so the column count must be a multiple of V. PlanSize
  // makes the same test.
  if (st->columns % V<T> != 0) {
    st->planned = 0;
    return StatusBadSize;
  }
  st->planned = 1;
  const u32 lo = ArenaAlloc(b, 60);
  SubLoop* l = b.at<SubLoop>(lo);
  SetHeader(&l->h, OpSubLoopDestroy, 60, OpSubLoopPlan, lo);
  l->table = 0;
  l->variant = 0;
  l->subLength = st->subLength;
  l->inputLength = st->inputLength;
  l->mirrorSpan = st->mirrorSpan;
  l->inputStride = st->inputStride;
  l->outputLength = st->outputLength;
  l->outputStride = st->outputStride;
  l->passes = st->columns / V<T>;
  l->splitSlot = ListNew(b);
  l->children = ListNew(b);
  ListAppend(b, st->children, lo);
  ListAppend(b, st->loopSlot, lo);
  if (SubLoopPlan<T>(b, ListAt(b, st->loopSlot, 0)) != StatusOk) return StatusBadSize;
  st->table = 0;
  return StatusOk;
}

template <class T>
Status PlanBuild(const Block& b, u32 off) {
  // Splits length L into f columns of sub-transforms of size L / f. The top record's lists and
  // length must be set before the call.
  DCT4Plan* p = b.at<DCT4Plan>(off);
  const i32 L = p->length;
  p->kind = KindOf(L);
  // Short lengths finish here with empty lists and no work area; LivePlan insists on work being 0
  // for them.
  if (p->kind < 6) {
    p->work = 0;
    return StatusOk;
  }
  i32 f = 0;
  if (ChooseSplitFactor(&f, L / 2) != StatusOk) return StatusBadSize;
  p->columns = f;
  // Half the sub-transform size, as a row of the combine stage covers a mirrored pair. For L = 512
  // and f = 16, m is 16 and the sub-transforms have size 32, which run inline.
  const i32 m = L / (2 * f);

  const u32 co = ArenaAlloc(b, 64);
  const u32 so = ArenaAlloc(b, 36);
  Dct4TwiddleSource* src = b.at<Dct4TwiddleSource>(so);
  SetHeader(&src->h, OpNoOpDestroy, 36, OpDct4TwiddleElement, so);
  src->width = 2 * f;
  // Twiddle numerators are (4 * q + 2) * (2 * c + 1), so over 8 * L the angle is pi * (2 * q + 1)
  // * (2 * c + 1) / (4 * L).
  src->denominator = 8 * L;
  src->height = m;
  src->columns = f;
  src->rowStride = 2 * f;
  ListAppend(b, p->children, so);

  CombineStage* cs = b.at<CombineStage>(co);
  SetHeader(&cs->h, OpStageDestroy, 64, OpCombineStagePlan, co);
  cs->table = 0;
  cs->planned = 0;
  cs->columns = f;
  cs->inputLength = L;
  cs->inputStride = 2 * f;
  cs->rows = m;
  cs->outputLength = L;
  cs->mirrorSpan = 2 * L - 1;
  cs->subLength = L / f;
  cs->source = so;
  cs->kernelSlot = ListNew(b);
  cs->children = ListNew(b);
  ListAppend(b, p->children, co);
  ListAppend(b, p->stage2Slot, co);
  if (CombineStagePlan<T>(b, ListAt(b, p->stage2Slot, 0)) != StatusOk) return StatusBadSize;

  const u32 uo = ArenaAlloc(b, 60);
  SubStage* ss = b.at<SubStage>(uo);
  SetHeader(&ss->h, OpStageDestroy, 60, OpSubStagePlan, uo);
  ss->table = 0;
  ss->planned = 0;
  ss->subLength = L / f;
  ss->inputLength = L;
  ss->mirrorSpan = 2 * L - 1;
  ss->inputStride = 2 * f;
  ss->columns = f;
  ss->outputLength = L;
  ss->outputStride = f;
  ss->loopSlot = ListNew(b);
  ss->children = ListNew(b);
  ListAppend(b, p->children, uo);
  ListAppend(b, p->stage1Slot, uo);
  if (SubStagePlan<T>(b, ListAt(b, p->stage1Slot, 0)) != StatusOk) return StatusBadSize;

  p->work = ArenaAlloc(b, E<T> * static_cast<u32>(L));
  return StatusOk;
}

// ------------------------------------------------------------ destroys
template <class T>
void PlanDestroy(const Block& b, u32 off) {
  // Also called on a plan whose building stopped halfway, so it relies on PlanInit having created
  // all three lists first. The two slot lists are released without touching their items, which
  // belong to children.
  DCT4Plan* p = b.at<DCT4Plan>(off);
  ArenaRelease(b, p->work, p->kind == 6 ? E<T> * static_cast<u32>(p->length) : 0);
  ListRelease(b, p->stage2Slot);
  ListRelease(b, p->stage1Slot);
  ListDestroyItems<T>(b, p->children);
  ListRelease(b, p->children);
}

}  // namespace

template <class T>
void DestroyNode(const Block& b, u32 off) {
  // Picks the teardown from the code stored in the record itself. Sizes given to ArenaRelease are
  // worked out again from the fields and must equal those used when allocating.
  const NodeHeader* h = b.at<NodeHeader>(off);
  switch (h->destroy) {
    case OpPlanDestroy:
      PlanDestroy<T>(b, off);
      break;
    case OpStageDestroy: {
      // CombineStage and SubStage share the first four fields.
      CombineStage* s = b.at<CombineStage>(off);
      if (s->planned == 1) ArenaRelease(b, s->table, 0);
      ListRelease(b, s->kernelSlot);
      ListDestroyItems<T>(b, s->children);
      ListRelease(b, s->children);
      break;
    }
    case OpCombineKernelDestroy: {
      CombineKernel* k = b.at<CombineKernel>(off);
      // The variant is nonzero only once planning has accepted the column count, the point after
      // which the table exists.
      if (k->variant >= 1 && k->variant <= 6)
        ArenaRelease(b, k->table, static_cast<u32>(k->passes) * 32u * static_cast<u32>(k->columns));
      ListDestroyItems<T>(b, k->children);
      ListRelease(b, k->children);
      break;
    }
    case OpSubLoopDestroy: {
      SubLoop* l = b.at<SubLoop>(off);
      ArenaRelease(b, l->table, 0);
      ListRelease(b, l->splitSlot);
      ListDestroyItems<T>(b, l->children);
      ListRelease(b, l->children);
      break;
    }
    case OpSubSplitDestroy: {
      SubSplit* s = b.at<SubSplit>(off);
      if (s->planned == 1 && s->work) ArenaRelease(b, s->work, static_cast<u32>(s->workLength) * E<T>);
      ListRelease(b, s->combineSlot);
      ListRelease(b, s->loopSlot);
      ListDestroyItems<T>(b, s->children);
      ListRelease(b, s->children);
      break;
    }
    case OpSplitCombineDestroy: {
      SplitCombine* c = b.at<SplitCombine>(off);
      // The radix is 1 << variant, so variant 3 gives 7 entries per group, the same r - 1 as in
      // SplitCombinePlan.
      if (c->variant >= 1 && c->variant <= 5)
        ArenaRelease(b, c->table, static_cast<u32>(c->groups) * 32u * ((1u << c->variant) - 1u));
      ListDestroyItems<T>(b, c->children);
      ListRelease(b, c->children);
      break;
    }
    case OpSplitLoopDestroy: {
      SplitLoop* l = b.at<SplitLoop>(off);
      ArenaRelease(b, l->table, 0);
      ListRelease(b, l->splitSlot);
      ListDestroyItems<T>(b, l->children);
      ListRelease(b, l->children);
      break;
    }
    default:  // OpNoOpDestroy
      break;
  }
}

template <class T>
Status PlanInit(unsigned char* block, i32 length, u32* topOffset) {
  // The block needs the number of bytes PlanSize gives for this length; no size is passed in, so
  // it cannot be checked here.
  const Block b{block};
  b.set_top(ArenaStartOffset(block));
  // This must be the first allocation: LivePlan expects the top record exactly at the arena's
  // start offset and finds the block from it.
  const u32 t = ArenaAlloc(b, kTopNodeSize);
  DCT4Plan* p = b.at<DCT4Plan>(t);
  p->h.size = kTopNodeSize;
  p->h.arena = t;
  p->children = p->stage2Slot = p->stage1Slot = p->work = 0;
  p->kind = 0;
  p->columns = 0;
  p->length = length;
  // Zero while building, so old contents of the block cannot make an unfinished plan pass
  // LivePlan.
  p->magic = 0;
  p->precision = E<T>;
  p->owner = kOwnerCaller;
  p->stage2Slot = ListNew(b);
  p->stage1Slot = ListNew(b);
  p->children = ListNew(b);
  p->h.destroy = OpPlanDestroy;
  p->h.operation = OpPlanBuild;
  const Status s = PlanBuild<T>(b, t);
  if (s != StatusOk) {
    // Undoes the partly built tree and then the top record; topOffset is left unwritten.
    PlanDestroy<T>(b, t);
    ArenaRelease(b, t, kTopNodeSize);
    return s;
  }
  // Written last: from here on LivePlan can accept the plan.
  p->magic = kPlanMagic;
  *topOffset = t;
  return StatusOk;
}

template <class T>
void PlanRelease(DCT4Plan* plan) {
  // Releases the records inside the block but not the block itself, which stays with the caller.
  const Block b = block_of(plan);
  const u32 t = b.offset_of(plan);
  PlanDestroy<T>(b, t);
  ArenaRelease(b, t, kTopNodeSize);
}

// ------------------------------------------------------------ size
namespace {

// Declared ahead because LoopBytes and SplitBytes call each other, just as SplitLoopPlan and
// SubSplitPlan do.
template <class T> int64_t SplitBytes(int64_t n, int64_t L);

template <class T>
int64_t LoopBytes(int64_t n, int64_t L) {
  if (SizeVariant(static_cast<i32>(n)) != 7) return 160;
  const int64_t s = SplitBytes<T>(n, L);
  // A negative result means that some level below cannot be split; it is passed up unchanged until
  // PlanSize reports StatusBadSize.
  return s < 0 ? -1 : s + 224;
}

template <class T>
int64_t SplitBytes(int64_t n, int64_t L) {
  i32 r = 0;
  if (ChooseSplitFactor(&r, static_cast<i32>(n / 2)) != StatusOk || RadixVariant(r) == 0) return -1;
  const int64_t loop = LoopBytes<T>(n / r, L);
  if (loop < 0) return -1;
  // The twiddle table, the levels below, this level's full-length work area and the fixed cost of
  // its records. The sum is 64-bit so that it cannot wrap before PlanSize compares it with
  // INT32_MAX.
  return 32 * (r - 1) * (n / (2 * r)) + loop + static_cast<int64_t>(E<T>) * L + 480;
}

template <class T>
int64_t SubChainBytes(int64_t n, int64_t L) {
  if (SizeVariant(static_cast<i32>(n)) != 7) return 128;
  const int64_t s = SplitBytes<T>(n, L);
  return s < 0 ? -1 : s + 192;
}

}  // namespace

template <class T>
i32 PlanSize(i32 length) {
  // Short lengths hold just the top record and its three list heads, after room for aligning the
  // start.
  if (KindOf(length) < 6) return 64 + 64 + 3 * 32;
  const int64_t L = length;
  i32 f = 0;
  if (ChooseSplitFactor(&f, length / 2) != StatusOk) return StatusBadSize;
  const i32 m = length / (2 * f);
  // The same conditions under which the planners fail, so a length that gets a size here does not
  // fail in them for these reasons.
  if (m % V<T> != 0 || ColumnVariant(f) == 0) return StatusBadSize;
  const int64_t stage2 = static_cast<int64_t>(E<T>) * L + 352;
  if (f % V<T> != 0) return StatusBadSize;
  const int64_t sub = SubChainBytes<T>(L / f, L);
  if (sub < 0) return StatusBadSize;
  const int64_t stage1 = sub + 192;
  const int64_t top = static_cast<int64_t>(E<T>) * L + 384;
  // For L = 64 in float with f = 8 the sub-transforms have size 8, so the sum is 64 + 640 + 608 +
  // 320 = 1632 bytes.
  const int64_t total = 64 + top + stage2 + stage1;
  if (total > INT32_MAX) return StatusBadSize;
  return static_cast<i32>(total);
}

// ------------------------------------------------------------ checks
namespace {

// Bounds and identity checks for offsets read out of a plan, made before the record at that offset
// is read.
struct Checker {
  const unsigned char* base;
  u32 start;  // arena start: every record lies on a 32-byte boundary from it
  u32 limit;  // plan size for the length: nothing of the plan lies past it
  bool in(u32 off, u32 bytes) const {
    // Comparing bytes with limit - off, after off < limit, avoids the wrap that off + bytes could
    // have. With limit 1632, offset 1600 admits 32 bytes but not 64.
    return off >= start && ((off - start) & 31u) == 0 && off < limit && bytes <= limit - off;
  }
  template <class N>
  const N* node(u32 head, u32 destroy, u32 operation, u32 size) const {
    // Goes from a list head to its first item, checking the range of each before it is read. The
    // item must carry the expected codes and size and name its own offset; otherwise the result is
    // null.
    if (!in(head, kListNodeSize)) return nullptr;
    const u32 item = reinterpret_cast<const ListNode*>(base + head)->item;
    if (!in(item, sizeof(N))) return nullptr;
    const N* n = reinterpret_cast<const N*>(base + item);
    const NodeHeader& h = reinterpret_cast<const NodeHeader&>(*n);
    if (h.destroy != destroy || h.operation != operation || h.size != size || h.arena != item) return nullptr;
    return n;
  }
};

// A planned SubSplit of size n whose fields are what its planning sets.
template <class T>
bool SplitChainLive(const Checker& k, u32 head, i32 n, i32 L, i32 s, i32 g, int depth) {
  const SubSplit* ss = k.node<SubSplit>(head, OpSubSplitDestroy, OpSubSplitPlan, 64);
  i32 r = 0;
  // The order of the tests matters: the null test comes before any field is read, and
  // ChooseSplitFactor must set r before it is compared with radix. The depth limit ends the
  // descent whatever the records say.
  if (!ss || depth > 4 || ss->planned != 1 || ss->subLength != n || ChooseSplitFactor(&r, n / 2) != StatusOk ||
      ss->radix != r || ss->inputStride != s || ss->outputStride != g || ss->workLength != L ||
      !k.in(ss->work, E<T> * static_cast<u32>(L)))
    return false;
  const SplitCombine* c = k.node<SplitCombine>(ss->combineSlot, OpSplitCombineDestroy, OpSplitCombinePlan, 72);
  if (!c || c->variant != RadixVariant(r) || c->variant == 0 || c->workStride != g || c->blockStride != 2 * r * g ||
      c->groups != n / (2 * r) || c->lastIndex != n - 1 || c->outputStride != g || c->subLength != n / r ||
      !k.in(c->table, 32u * static_cast<u32>(r - 1) * static_cast<u32>(c->groups)))
    return false;
  const SplitLoop* l = k.node<SplitLoop>(ss->loopSlot, OpSplitLoopDestroy, OpSplitLoopPlan, 68);
  if (!l || l->variant != SizeVariant(n / r) || l->radix != r || l->inputStride != s ||
      l->subInputStride != r * s || l->outputStride != g || l->subOutputStride != r * g)
    return false;
  // Strides grow by r and the size shrinks by r, the same step SubSplitPlan and SplitLoopPlan
  // take.
  if (l->variant == 7) return SplitChainLive<T>(k, l->splitSlot, n / r, L, r * s, r * g, depth + 1);
  return true;
}

}  // namespace

template <class T>
const DCT4Plan* LivePlan(const void* ptr) {
  // Returns the plan if its records agree with its length and precision, else null. Alignment is
  // tested before the first field is read.
  if (!ptr || (reinterpret_cast<uintptr_t>(ptr) & 31u) != 0) return nullptr;
  const DCT4Plan* p = static_cast<const DCT4Plan*>(ptr);
  if (p->magic != kPlanMagic || p->precision != E<T>) return nullptr;
  if (p->h.destroy != OpPlanDestroy || p->h.operation != OpPlanBuild || p->h.size != kTopNodeSize) return nullptr;
  const u32 self = p->h.arena;
  // The offset is range-checked before it is used to step back to the block's start, and must then
  // match the start computed from that address.
  if (self < 33 || self > 64) return nullptr;
  const unsigned char* base = static_cast<const unsigned char*>(ptr) - self;
  if (ArenaStartOffset(base) != self) return nullptr;
  const i32 L = p->length;
  if (!SupportedLength<T>(L) || p->kind != KindOf(L)) return nullptr;
  if (p->kind < 6) return p->work == 0 ? p : nullptr;

  // Offsets count from the block's start, so the full plan size is the upper limit for them.
  const Checker k{base, self, static_cast<u32>(PlanSize<T>(L))};
  const i32 f = p->columns;
  if (f != 8 && f != 16 && f != 32) return nullptr;
  i32 expect = 0;
  if (ChooseSplitFactor(&expect, L / 2) != StatusOk || expect != f) return nullptr;
  const i32 m = L / (2 * f);
  if (!k.in(p->work, E<T> * static_cast<u32>(L))) return nullptr;

  const CombineStage* cs = k.node<CombineStage>(p->stage2Slot, OpStageDestroy, OpCombineStagePlan, 64);
  if (!cs || cs->planned != 1) return nullptr;
  const CombineKernel* ck = k.node<CombineKernel>(cs->kernelSlot, OpCombineKernelDestroy, OpCombineKernelPlan, 64);
  if (!ck || ck->variant != ColumnVariant(f) || ck->inputStride != 2 * f || ck->tableStride != 2 * f * V<T> ||
      ck->passes != m / V<T> || ck->mirrorSpan != 2 * L - 1 || ck->subLength != L / f ||
      !k.in(ck->table, E<T> * static_cast<u32>(L)))
    return nullptr;

  const SubStage* us = k.node<SubStage>(p->stage1Slot, OpStageDestroy, OpSubStagePlan, 60);
  if (!us || us->planned != 1) return nullptr;
  const SubLoop* sl = k.node<SubLoop>(us->loopSlot, OpSubLoopDestroy, OpSubLoopPlan, 60);
  if (!sl || sl->variant != SizeVariant(L / f) || sl->mirrorSpan != 2 * L - 1 || sl->inputStride != 2 * f ||
      sl->passes != f / V<T> || sl->outputStride != f)
    return nullptr;
  // The first split takes the stage's strides, 2 * f for input and f for output, at depth 1.
  if (sl->variant == 7 && !SplitChainLive<T>(k, sl->splitSlot, L / f, L, 2 * f, f, 1)) return nullptr;
  return p;
}

// The templates are defined in this source only, so code elsewhere can link just these float and
// double instances.
template i32 PlanSize<float>(i32);
template i32 PlanSize<double>(i32);
template const DCT4Plan* LivePlan<float>(const void*);
template const DCT4Plan* LivePlan<double>(const void*);
template Status PlanInit<float>(unsigned char*, i32, u32*);
template Status PlanInit<double>(unsigned char*, i32, u32*);

// ------------------------------------------------------------ exported functions
namespace {

template <class T>
i32 GetSize(i32 length, i32* planSize) {
  // An unsupported length is reported ahead of a null planSize; Init below tests its pointers
  // first.
  if (!SupportedLength<T>(length)) return StatusBadSize;
  if (!planSize) return StatusNullPointer;
  const i32 s = PlanSize<T>(length);
  if (s < 0) return StatusBadSize;
  *planSize = s;
  return StatusOk;
}

// planOut is written only on success. The handle points at the top record inside the block, not at
// the block's start.
template <class T, class Handle>
i32 Init(Handle** planOut, i32 length, unsigned char* block) {
  if (!planOut || !block) return StatusNullPointer;
  if (!SupportedLength<T>(length)) return StatusBadSize;
  u32 top = 0;
  const Status s = PlanInit<T>(block, length, &top);
  if (s != StatusOk) return s;
  *planOut = reinterpret_cast<Handle*>(block + top);
  return StatusOk;
}

template <class T, class Handle>
i32 InitAlloc(Handle** planOut, i32 length) {
  if (!planOut) return StatusNullPointer;
  i32 size = 0;
  i32 s = GetSize<T>(length, &size);
  if (s != StatusOk) return s;
  void* block = qfxMalloc(size);
  // A failed qfxMalloc gives a null block, which Init reports as StatusNullPointer; the qfxFree
  // below then does nothing.
  s = Init<T>(planOut, length, static_cast<unsigned char*>(block));
  if (s != StatusOk) {
    qfxFree(block);
    return s;
  }
  // PlanInit marks every plan as the caller's, so the mark that lets Free release the block can
  // only be set afterwards.
  reinterpret_cast<DCT4Plan*>(*planOut)->owner = kOwnerAllocated;
  return StatusOk;
}

template <class T>
i32 Free(void* plan) {
  if (!plan) return StatusNullPointer;
  const DCT4Plan* live = LivePlan<T>(plan);
  // A plan built by Init in a caller's block is refused with StatusBadPlan, since that block did
  // not come from qfxMalloc here.
  if (!live || live->owner != kOwnerAllocated) return StatusBadPlan;
  DCT4Plan* p = static_cast<DCT4Plan*>(plan);
  // Cleared first, so the handle stops counting as live before its records are taken apart.
  p->magic = 0;
  // Taken before PlanRelease, because the block's start is found through the plan's own record.
  const Block b = block_of(p);
  PlanRelease<T>(p);
  qfxFree(b.base);
  return StatusOk;
}

}  // namespace
}  // namespace qfx::dct4

using namespace qfx::dct4;

// The exported functions only fix the element type and pass the status on; float and double
// handles are distinct types, and LivePlan also compares the stored precision.
QFX_EXPORT int32_t QFX_CALL qfxsDCT4GetSize_32f(int32_t length, int32_t* planSize) {
  return GetSize<float>(length, planSize);
}
QFX_EXPORT int32_t QFX_CALL qfxsDCT4GetSize_64f(int32_t length, int32_t* planSize) {
  return GetSize<double>(length, planSize);
}
QFX_EXPORT int32_t QFX_CALL qfxsDCT4Init_32f(QfxDCT4Spec_32f** planOut, int32_t length, uint8_t* block) {
  return Init<float>(planOut, length, block);
}
QFX_EXPORT int32_t QFX_CALL qfxsDCT4Init_64f(QfxDCT4Spec_64f** planOut, int32_t length, uint8_t* block) {
  return Init<double>(planOut, length, block);
}
QFX_EXPORT int32_t QFX_CALL qfxsDCT4InitAlloc_32f(QfxDCT4Spec_32f** planOut, int32_t length) {
  return InitAlloc<float>(planOut, length);
}
QFX_EXPORT int32_t QFX_CALL qfxsDCT4InitAlloc_64f(QfxDCT4Spec_64f** planOut, int32_t length) {
  return InitAlloc<double>(planOut, length);
}
QFX_EXPORT int32_t QFX_CALL qfxsDCT4Free_32f(QfxDCT4Spec_32f* plan) { return Free<float>(plan); }
QFX_EXPORT int32_t QFX_CALL qfxsDCT4Free_64f(QfxDCT4Spec_64f* plan) { return Free<double>(plan); }
