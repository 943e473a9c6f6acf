// A canonical hash of what a generated kernel computes: its graph before
// packing and its constant table. Two kernels with the same fingerprint run
// the same rounded operations on the same operands for every output, so they
// give the same bits; a change of any operation, precision, lane count,
// shuffle selector, operand order, load offset, output slot, scale choice or
// table entry changes it. Node ids, the order in which the builders created
// the nodes, nodes no output depends on, labels, module instances and table names do not
// enter: the hash of a node is formed from what it computes and the hashes of
// its operands only, and the outputs are taken by their offsets.
#ifndef QFXGEN_FINGERPRINT_H
#define QFXGEN_FINGERPRINT_H

#include <cstdint>
#include <string>
#include <vector>

#include "kernel.h"

namespace qfxgen {

// The fingerprint of a kernel's graph (as its recipe built it, before the
// packer runs) with its table and the scale entry of each valid flag.
uint64_t fingerprint(const KernelSpec& k);

// A fingerprint as 16 hexadecimal digits.
std::string fingerprint_hex(uint64_t fp);

// The row of graphs.tsv for a kernel: name, its paths (the twin's name where
// misaligned calls go to one), the fingerprint as 16 hexadecimal digits.
std::string fingerprint_row(const KernelSpec& k, uint64_t fp);
// The whole file, one row per kernel in the given order, after a header line.
std::string fingerprints_tsv(const std::vector<KernelSpec>& kernels, const std::vector<uint64_t>& fps);

}  // namespace qfxgen

#endif
