#!/usr/bin/env python3
"""Turns the benchmark programs' JSON output into a Markdown table and an SVG chart.

    report.py --md OUT.md --svg OUT.svg [--title TEXT] [--note TEXT] [--baseline SIDE=LABEL ...] RESULT.json ...

Pairs of the library and its baseline are recognised in three forms:
  - "qfx/<Family>_<type>/<N>" next to "<baseline>/<Family>_<type>/<N>" (dft_bench);
  - "WHT_<type>/<order>" next to "Plain_<type>/<order>" (wht_bench; the number is the order);
  - one benchmark "<Family>/<type>/<N>" whose counters ns_qfx and ns_<baseline> hold both times
    (dct4_bench).
Times are Google Benchmark's real time per iteration in ns; with repetitions, the least of them.
The ratio is the library's time over the baseline's: below 1, the library is faster.

Where the results hold more than one baseline (the Windows run: FFTW built with SSE2 and AVX code,
side "fftw", and with SSE2 code only, side "fftwsse2"), each --baseline names one side and the label
of its columns, in the order of the columns; the first is the one WHT's plain transform stands beside.
Without --baseline, every baseline side is the one baseline.

In-place chains, "qfxchain/<Family>_<type>/<N>" and "<baseline>chain/<Family>_<type>/<N>" (each call
in place on the previous call's output, dft_bench), get a table of their own beside the out-of-place
times: time per call and the chain's time over the out-of-place time. The baseline's chain of a real
transform is benchmarked once, with the CCS family, and stands beside Pack and Perm too. Where a kernel's
chain reports the counter bound_ns (on a chain row, its chain bound: the least time a call in place on the previous call's output can
take: its longest chain of dependent instructions from a load to a store over the same bytes, plus one
store-to-load round trip, at this processor's measured latencies, bench/bound.h), the chain table also gives
that bound and the chain's time over it.
Where a kernel's benchmark reports the counter bound_ns (the least time its instruction counts allow
at this processor's measured rates, and for the runtime transforms its memory traffic, bench/bound.h),
the table also gives the bound and our time over it.
Standard library only.
"""

import argparse
import json
import math
import os
import re
import sys
from collections import defaultdict
from xml.sax.saxutils import escape

# Families in the order of the report, with their display names and baselines.
FAMILIES = [
    ("DFTFwd_CToC", "complex DFT, forward", "FFTW dft_1d forward"),
    ("DFTInv_CToC", "complex DFT, inverse", "FFTW dft_1d backward"),
    ("DFTFwd_RToCCS", "real forward DFT, CCS", "FFTW r2c"),
    ("DFTFwd_RToPack", "real forward DFT, Pack", "FFTW r2c"),
    ("DFTFwd_RToPerm", "real forward DFT, Perm", "FFTW r2c"),
    ("DFTInv_CCSToR", "real inverse DFT, CCS", "FFTW c2r"),
    ("DFTInv_PackToR", "real inverse DFT, Pack", "FFTW c2r"),
    ("DFTInv_PermToR", "real inverse DFT, Perm", "FFTW c2r"),
    ("Hartley", "Hartley", "FFTW r2r DHT"),
    ("WHT", "Walsh-Hadamard", "plain radix-2"),
    ("DCT4", "DCT-IV", "FFTW r2r REDFT11"),
]
FAMILY_INFO = {f: (name, base) for f, name, base in FAMILIES}
FAMILY_ORDER = {f: i for i, (f, _, _) in enumerate(FAMILIES)}
# Families whose numbers are lengths 2 to 64 (the first panel of the chart).
SHORT_FAMILIES = {f for f, _, _ in FAMILIES[:9]}
COLOURS = ["#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b", "#e377c2", "#7f7f7f",
           "#bcbd22", "#17becf", "#000000"]
UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

PAIR_NAME = re.compile(r"^(?P<side>[A-Za-z0-9]+)/(?P<family>\w+?)_(?P<type>32fc|64fc|32f|64f)/(?P<n>\d+)$")
WHT_NAME = re.compile(r"^(?P<side>WHT|Plain)_(?P<type>32f|64f)/(?P<n>\d+)$")
COUNTER_NAME = re.compile(r"^(?P<family>\w+)/(?P<type>32fc|64fc|32f|64f)/(?P<n>\d+)$")


def precision(t):
    return "single" if t.startswith("32") else "double"


def load_runs(path):
    """The file's context and, per run name, its entry: with repetitions, the one of least time
    (this machine's noise only adds time, so the least of several repetitions is the closest
    estimate of what the code costs); a file with only aggregates gives its median."""
    with open(path) as f:
        data = json.load(f)
    runs = defaultdict(list)
    medians = {}
    for b in data.get("benchmarks", []):
        # Benchmarks that choose their iterations by the clock (the Windows ones) end in "/real_time".
        name = re.sub(r"/real_time$", "", b.get("run_name", b["name"]))
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                medians[name] = b
        else:
            runs[name].append(b)
    out = {}
    for name, entries in runs.items():
        errors = [e for e in entries if e.get("error_occurred")]
        if errors:
            out[name] = errors[0]
            continue
        out[name] = min(entries, key=ns_of)
    for name, b in medians.items():
        out.setdefault(name, b)
    return data.get("context", {}), out


def ns_of(entry):
    return entry["real_time"] * UNIT_NS.get(entry.get("time_unit", "ns"), 1.0)


# The family whose baseline chain stands beside a real format's (dft_bench times it once per length).
CHAIN_FAMILY = {"DFTFwd_RToPack": "DFTFwd_RToCCS", "DFTFwd_RToPerm": "DFTFwd_RToCCS",
                "DFTInv_PackToR": "DFTInv_CCSToR", "DFTInv_PermToR": "DFTInv_CCSToR"}


def collect(paths, sides=None):
    """Returns (contexts, results, errors, more, chains): results[(family, type)][length] =
    (ours_ns, base_ns, bound_ns) for the first baseline; more[side][(family, type)][length] = base_ns
    for the further baselines of `sides` (the baseline sides in column order; None: one baseline,
    whatever its side); chains[(family, type)][length] = {"qfx": ns, side: ns, ...} of the in-place
    chains, the one baseline's keyed "base" where sides is None, and "qfx_bound": the kernel's chain
    bound in ns where its chain reports one."""
    contexts = []
    ours = {}
    first = sides[0] if sides else None
    base = defaultdict(dict)  # side -> key -> ns; None: the one baseline
    chain = defaultdict(dict)  # side ("qfx" or a baseline's) -> key -> ns
    bounds = {}
    chain_bounds = {}
    results = defaultdict(dict)
    errors = []

    def base_side(side):
        return side if sides else None

    def chain_side(side):
        return side if side == "qfx" or sides is not None else "base"
    for path in paths:
        context, runs = load_runs(path)
        context["_file"] = os.path.basename(path)
        contexts.append(context)
        for name, b in runs.items():
            if b.get("error_occurred"):
                errors.append((name, b.get("error_message", "error")))
                continue
            m = PAIR_NAME.match(name)
            if m and m.group("family") in FAMILY_INFO:
                key = (m.group("family"), m.group("type"), int(m.group("n")))
                side = m.group("side")
                if side.endswith("chain"):
                    chain[chain_side(side[:-len("chain")])][key] = ns_of(b)
                    bound = b.get("bound_ns")
                    if side == "qfxchain" and isinstance(bound, (int, float)) and bound > 0:
                        chain_bounds[key] = bound
                    continue
                if side == "qfx":
                    ours[key] = ns_of(b)
                else:
                    base[base_side(side)][key] = ns_of(b)
                if side == "qfx" and isinstance(b.get("bound_ns"), (int, float)) and b["bound_ns"] > 0:
                    bounds[key] = b["bound_ns"]
                continue
            m = WHT_NAME.match(name)
            if m:
                key = ("WHT", m.group("type"), 2 ** int(m.group("n")))
                if m.group("side") == "WHT":
                    ours[key] = ns_of(b)
                else:
                    base[first][key] = ns_of(b)
                if m.group("side") == "WHT" and isinstance(b.get("bound_ns"), (int, float)) and b["bound_ns"] > 0:
                    bounds[key] = b["bound_ns"]
                continue
            m = COUNTER_NAME.match(name)
            counters = {k: v for k, v in b.items() if k.startswith("ns_") and isinstance(v, (int, float))}
            if m and "ns_qfx" in counters and len(counters) >= 2 and (sides or len(counters) == 2):
                key = (m.group("family"), m.group("type"), int(m.group("n")))
                ours[key] = counters.pop("ns_qfx")
                for counter, ns in counters.items():
                    base[base_side(counter[len("ns_"):])][key] = ns
                if isinstance(b.get("bound_ns"), (int, float)) and b["bound_ns"] > 0:
                    bounds[key] = b["bound_ns"]
    primary = base[first]
    for key, t in ours.items():
        if key in primary and t > 0 and primary[key] > 0:
            results[key[:2]][key[2]] = (t, primary[key], bounds.get(key))
    more = {}
    for side in (sides or [])[1:]:
        more[side] = defaultdict(dict)
        for key, t in base[side].items():
            if key[2] in results.get(key[:2], {}) and t > 0:
                more[side][key[:2]][key[2]] = t
    chains = defaultdict(dict)
    for key, t in chain["qfx"].items():
        if key[2] not in results.get(key[:2], {}) or not t > 0:
            continue
        row = {"qfx": t}
        if key in chain_bounds:
            row["qfx_bound"] = chain_bounds[key]
        for side, times in chain.items():
            if side == "qfx":
                continue
            other = (CHAIN_FAMILY.get(key[0], key[0]),) + key[1:]
            if times.get(key, times.get(other, 0)) > 0:
                row[side] = times.get(key, times.get(other))
        chains[key[:2]][key[2]] = row
    return contexts, results, errors, more, chains


def geomean(values):
    values = list(values)
    return math.exp(sum(math.log(v) for v in values) / len(values)) if values else float("nan")


def sorted_groups(results):
    return sorted(results, key=lambda k: (FAMILY_ORDER.get(k[0], 99), k[1]))


def fmt_ns(v):
    return f"{v:.3g}" if v < 100 else f"{v:,.0f}"


def fmt_length(family, n):
    if family in SHORT_FAMILIES or n < 1024:
        return str(n)
    return f"2^{int(round(math.log2(n)))}"


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown CPU"


def baseline_name(fam, label):
    """The baseline's name in the tables: the family's, with the build's label where it is FFTW."""
    base = FAMILY_INFO.get(fam, (fam, "?"))[1]
    return f"{base}, {label}" if label and base.startswith("FFTW") else base


def baseline_times(fam, typ, results, more, baselines):
    """[(label, {length: baseline ns})] of a family and type, the first baseline first; only those
    with times."""
    out = [(baselines[0][1] if baselines else "", {n: b for n, (_, b, _) in results[(fam, typ)].items()})]
    for side, label in baselines[1:]:
        times = more.get(side, {}).get((fam, typ), {})
        if times:
            out.append((label, times))
    return out


def write_markdown(path, contexts, results, errors, note, title="qfxsyn benchmarks", baselines=(),
                   more=None, chains=None):
    more = more or {}
    chains = chains or {}
    baselines = list(baselines)
    ctx = next((c for c in contexts if "fftw" in c), contexts[0] if contexts else {})
    lines = [f"# {title}", ""]
    cores = ctx.get("num_cpus", os.cpu_count())
    lines.append(f"Measured {ctx.get('date', '?')} on {cpu_model()}, {cores} logical cores"
                 f"{', ' + note if note else ''}.")
    facts = []
    if "qfxsyn" in ctx:
        facts.append(f"library: {ctx['qfxsyn']}")
    if "fftw" in ctx:
        if len(baselines) > 1:
            builds = ", ".join(f"{label}: {ctx.get(side, '?')}" for side, label in baselines)
            facts.append(f"FFTW builds ({builds}), planner {ctx.get('fftw_planner', '?')}, planned on the same arrays")
        else:
            facts.append(f"FFTW: {ctx['fftw']}, planner {ctx.get('fftw_planner', '?')}, planned on the same arrays")
    if facts:
        lines.append("; ".join(facts) + ".")
    lines += ["",
              "Time per call in ns (Google Benchmark's real time; the least of the repetitions where runs were repeated, "
              "DCT-IV: the best of three batches). "
              "The ratio is qfxsyn's time over the baseline's: below 1, qfxsyn is faster. "
              "The DFT and Hartley kernels run with flag 8 (no scaling), as FFTW does not scale.", ""]

    # A build without calibration (32-bit) has no bounds: no column for them.
    any_bound = any(c for rows in results.values() for _, _, c in rows.values())
    lines += ["## Summary", "",
              "| family | precision | baseline | lengths | geometric mean of ratios | below 1 | best | worst |"
              + (" geometric mean of time over bound |" if any_bound else ""),
              "|---|---|---:|---:|---:|---:|---:|---:|" + ("---:|" if any_bound else "")]
    short_ratios = defaultdict(list)  # baseline label -> ratios of the DFT and Hartley kernels
    short_bound = []

    def over_bound(rows):
        return [o / c for o, _, c in rows if c]

    for fam, typ in sorted_groups(results):
        rows = results[(fam, typ)]
        tb = over_bound(rows.values())
        name = FAMILY_INFO.get(fam, (fam, "?"))[0]
        for i, (label, times) in enumerate(baseline_times(fam, typ, results, more, baselines)):
            ratios = [rows[n][0] / b for n, b in times.items() if b > 0]
            if fam in SHORT_FAMILIES:
                short_ratios[label] += ratios
                if i == 0:
                    short_bound += tb
            bound_cell = (f" {geomean(tb):.2f} |" if tb and i == 0 else " |") if any_bound else ""
            lines.append(f"| {name} | {precision(typ)} ({typ}) | {baseline_name(fam, label)} | {len(ratios)} | "
                         f"{geomean(ratios):.3f} | {sum(r < 1 for r in ratios)} | {min(ratios):.3f} | "
                         f"{max(ratios):.3f} |{bound_cell}")
    for i, (label, ratios) in enumerate(short_ratios.items()):
        if not ratios:
            continue
        bound_cell = (f" {geomean(short_bound):.2f} |" if short_bound and i == 0 else " |") if any_bound else ""
        lines.append(f"| **all DFT and Hartley kernels** | both | FFTW{', ' + label if label else ''} | "
                     f"{len(ratios)} | **{geomean(ratios):.3f}** | {sum(r < 1 for r in ratios)} | "
                     f"{min(ratios):.3f} | {max(ratios):.3f} |{bound_cell}")
    lines.append("")

    by_family = defaultdict(list)
    for fam, typ in sorted_groups(results):
        by_family[fam].append(typ)
    for fam in sorted(by_family, key=lambda f: FAMILY_ORDER.get(f, 99)):
        types = by_family[fam]
        name, baseline = FAMILY_INFO.get(fam, (fam, "?"))
        lines += [f"## {name} (against {baseline})", ""]
        head = "| length |"
        rule = "|---:|"
        bounded = {t: any(c for _, _, c in results[(fam, t)].values()) for t in types}
        bases = {t: baseline_times(fam, t, results, more, baselines) for t in types}
        for t in types:
            head += f" {t} qfxsyn ns |" + (f" {t} bound ns | {t} time / bound |" if bounded[t] else "")
            for label, _ in bases[t]:
                if label and baseline.startswith("FFTW"):
                    head += f" {t} FFTW {label} ns | {t} ratio to {label} |"
                else:
                    head += f" {t} baseline ns | {t} ratio |"
                rule += "---:|---:|"
            rule += "---:|" + ("---:|---:|" if bounded[t] else "")
        lines += [head, rule]
        lengths = sorted({n for t in types for n in results[(fam, t)]})
        for n in lengths:
            row = f"| {fmt_length(fam, n)} |"
            for t in types:
                if n in results[(fam, t)]:
                    o, b, c = results[(fam, t)][n]
                    row += f" {fmt_ns(o)} |"
                    if bounded[t]:
                        row += f" {fmt_ns(c)} | {o / c:.2f} |" if c else " | |"
                    for _, times in bases[t]:
                        row += f" {fmt_ns(times[n])} | {o / times[n]:.3f} |" if times.get(n) else " | |"
                else:
                    row += " |" + (" | |" if bounded[t] else "") + " | |" * len(bases[t])
            lines.append(row)
        row = "| geometric mean |"
        for t in types:
            rows = results[(fam, t)]
            row += " |"
            if bounded[t]:
                row += f" | **{geomean(over_bound(rows.values())):.2f}** |"
            for _, times in bases[t]:
                row += f" | **{geomean(rows[n][0] / b for n, b in times.items()):.3f}** |"
        lines += [row, ""]

    if chains:
        lines += chain_tables(results, more, baselines, chains)

    if errors:
        lines += ["## Skipped with an error", ""]
        lines += [f"- `{name}`: {msg}" for name, msg in sorted(errors)]
        lines.append("")
    with open(path, "w") as f:
        f.write("\n".join(lines))


def chain_tables(results, more, baselines, chains):
    """The tables of the in-place chains: per family and type, the out-of-place time, the chain's
    time per call and their ratio, for qfxsyn and each baseline that has a chain."""
    # (key in a chain row, label, out-of-place times of a group): qfxsyn first, then the baselines.
    def ours(fam, typ):
        return {n: o for n, (o, _, _) in results[(fam, typ)].items()}

    def first(fam, typ):
        return {n: b for n, (_, b, _) in results[(fam, typ)].items()}

    sides = [("qfx", "qfxsyn", ours)]
    if baselines:
        for i, (side, label) in enumerate(baselines):
            sides.append((side, f"FFTW {label}",
                          first if i == 0 else lambda fam, typ, side=side: more.get(side, {}).get((fam, typ), {})))
    else:
        sides.append(("base", "FFTW", first))

    def ratios(fam, typ, key, out_of_place):
        rows = chains[(fam, typ)]
        times = out_of_place(fam, typ)
        return {n: row[key] / times[n] for n, row in rows.items() if key in row and times.get(n)}

    def over_chain_bound(fam, typ):
        return [row["qfx"] / row["qfx_bound"] for row in chains[(fam, typ)].values() if row.get("qfx_bound")]

    # A build without latency calibration (32-bit) has no chain bounds: no columns for them.
    any_bound = any(row.get("qfx_bound") for rows in chains.values() for row in rows.values())

    lines = ["## In place: each call on the previous call's output", "",
             "A chain of dependent calls: source and destination are one buffer, and each call reads what the call "
             "before it wrote (a real forward transform reads the first N scalars of the spectrum it wrote, a real "
             "inverse one the N reals it wrote and, in CCS, the two scalars past them as they were). The chain "
             "starts from zeros, which it keeps. Time per call in ns and the chain's time over the out-of-place "
             "time of the tables above; FFTW runs an in-place plan (its real chains, one r2c or c2r plan, stand "
             "beside all three formats)."
             + (" The chain bound is the least time one call of qfxsyn's chain can take: the latencies of the "
                "kernel's longest chain of dependent instructions from a load to a store over the bytes it read, "
                "plus one store-to-load round trip, at this processor's measured latencies (bench/bound.h)."
                if any_bound else ""), "",
             "| family | precision | lengths | " + " | ".join(
                 f"{label}: geometric mean of chain / out of place | {label}: worst" for _, label, _ in sides) + " |"
             + (" qfxsyn: geometric mean of chain / chain bound |" if any_bound else ""),
             "|---|---|---:|" + "---:|---:|" * len(sides) + ("---:|" if any_bound else "")]
    for fam, typ in sorted_groups(chains):
        cells = []
        for key, _, out_of_place in sides:
            r = list(ratios(fam, typ, key, out_of_place).values())
            cells.append(f" {geomean(r):.2f} | {max(r):.2f} |" if r else " | |")
        if any_bound:
            tb = over_chain_bound(fam, typ)
            cells.append(f" {geomean(tb):.2f} |" if tb else " |")
        lines.append(f"| {FAMILY_INFO.get(fam, (fam,))[0]} | {precision(typ)} ({typ}) | {len(chains[(fam, typ)])} |"
                     + "".join(cells))
    lines.append("")

    by_family = defaultdict(list)
    for fam, typ in sorted_groups(chains):
        by_family[fam].append(typ)
    for fam in sorted(by_family, key=lambda f: FAMILY_ORDER.get(f, 99)):
        types = by_family[fam]
        lines += [f"### {FAMILY_INFO.get(fam, (fam,))[0]}, in place", ""]
        head, rule = "| length |", "|---:|"
        present = {t: [s for s in sides if any(s[0] in row for row in chains[(fam, t)].values())] for t in types}
        bounded = {t: any(row.get("qfx_bound") for row in chains[(fam, t)].values()) for t in types}
        for t in types:
            for key, label, _ in present[t]:
                head += f" {t} {label} out of place ns | {t} {label} chain ns | {t} {label} chain / out of place |"
                rule += "---:|---:|---:|"
                if key == "qfx" and bounded[t]:
                    head += f" {t} chain bound ns | {t} chain / bound |"
                    rule += "---:|---:|"
        lines += [head, rule]
        for n in sorted({n for t in types for n in chains[(fam, t)]}):
            row = f"| {fmt_length(fam, n)} |"
            for t in types:
                chain = chains[(fam, t)].get(n, {})
                for key, _, out_of_place in present[t]:
                    o = out_of_place(fam, t).get(n)
                    c = chain.get(key)
                    row += f" {fmt_ns(o)} | {fmt_ns(c)} | {c / o:.2f} |" if o and c else " | | |"
                    if key == "qfx" and bounded[t]:
                        cb = chain.get("qfx_bound")
                        row += f" {fmt_ns(cb)} | {c / cb:.2f} |" if c and cb else " | |"
            lines.append(row)
        row = "| geometric mean |"
        for t in types:
            for key, _, out_of_place in present[t]:
                r = list(ratios(fam, t, key, out_of_place).values())
                row += f" | | **{geomean(r):.2f}** |" if r else " | | |"
                if key == "qfx" and bounded[t]:
                    tb = over_chain_bound(fam, t)
                    row += f" | **{geomean(tb):.2f}** |" if tb else " | |"
        lines += [row, ""]
    return lines


# ------------------------------------------------------------------ chart

SUPERSCRIPT = str.maketrans("0123456789", "⁰¹²³⁴⁵⁶⁷⁸⁹")


def log_ticks(lo, hi):
    """Ticks at 1, 2 and 5 times the powers of ten in [lo, hi]: the powers alone if those are many, more
    steps if they are few."""
    steps = [m * 10.0 ** e for e in range(-3, 4) for m in (1, 2, 5)]
    ticks = [t for t in steps if lo <= t <= hi]
    if len(ticks) > 10:
        ticks = [t for t in ticks if round(math.log10(t), 6).is_integer()]
    if len(ticks) < 4:
        steps = [m * 10.0 ** e for e in range(-3, 4) for m in (1, 1.5, 2, 3, 5, 7)]
        ticks = [t for t in steps if lo <= t <= hi]
    return ticks


def panel(out, top, series, x_of, x_ticks, x_label, title, width,
          y_label="time ratio qfxsyn / baseline (log scale)"):
    """Draws one panel: series is a list of (label, colour, dashed, [(x, ratio), ...]); returns its bottom."""
    ratios = [r for _, _, _, pts in series for _, r in pts]
    y_lo = min(ratios + [1.0]) / 1.15
    y_hi = max(ratios + [1.0]) * 1.15
    left, plot_w, plot_h, legend_x = 70, width - 320, 300, width - 230
    bottom = top + plot_h
    x_lo, x_hi = x_ticks[0][0], x_ticks[-1][0]

    def px(x):
        return left + (x_of(x) - x_of(x_lo)) / (x_of(x_hi) - x_of(x_lo)) * plot_w

    def py(r):
        return bottom - (math.log(r) - math.log(y_lo)) / (math.log(y_hi) - math.log(y_lo)) * plot_h

    out.append(f'<text x="{left}" y="{top - 12}" font-size="15" font-weight="bold">{escape(title)}</text>')
    out.append(f'<rect x="{left}" y="{top}" width="{plot_w}" height="{plot_h}" fill="#fafafa" stroke="#999"/>')
    for t in log_ticks(y_lo, y_hi):
        y = py(t)
        out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{left + plot_w}" y2="{y:.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{left - 6}" y="{y + 4:.1f}" font-size="11" text-anchor="end">{t:g}</text>')
    for x, label in x_ticks:
        X = px(x)
        out.append(f'<line x1="{X:.1f}" y1="{top}" x2="{X:.1f}" y2="{bottom}" stroke="#eee"/>')
        out.append(f'<text x="{X:.1f}" y="{bottom + 15}" font-size="11" text-anchor="middle">{label}</text>')
    y1 = py(1.0)
    out.append(f'<line x1="{left}" y1="{y1:.1f}" x2="{left + plot_w}" y2="{y1:.1f}" stroke="#000" '
               'stroke-width="1.5"/>')
    out.append(f'<text x="{left + plot_w - 4}" y="{y1 - 5:.1f}" font-size="11" text-anchor="end">ratio 1</text>')
    out.append(f'<text x="{left + plot_w / 2}" y="{bottom + 34}" font-size="12" text-anchor="middle">'
               f'{escape(x_label)}</text>')
    out.append(f'<text x="18" y="{top + plot_h / 2}" font-size="12" text-anchor="middle" '
               f'transform="rotate(-90 18 {top + plot_h / 2})">{escape(y_label)}</text>')
    for i, (label, colour, dashed, points) in enumerate(series):
        dash = ' stroke-dasharray="6 3"' if dashed else ""
        coords = " ".join(f"{px(x):.1f},{py(r):.1f}" for x, r in points)
        out.append(f'<polyline points="{coords}" fill="none" stroke="{colour}" stroke-width="1.6"{dash}/>')
        for x, r in points:
            out.append(f'<circle cx="{px(x):.1f}" cy="{py(r):.1f}" r="2.2" fill="{colour}"/>')
        ly = top + 8 + i * 16
        out.append(f'<line x1="{legend_x}" y1="{ly}" x2="{legend_x + 26}" y2="{ly}" stroke="{colour}" '
                   f'stroke-width="2"{dash}/>')
        out.append(f'<text x="{legend_x + 32}" y="{ly + 4}" font-size="11">{escape(label)}</text>')
    return bottom + 50


def write_svg(path, contexts, results, note, baselines=(), more=None):
    width = 1000
    baselines = list(baselines)
    more = more or {}

    def series_for(families, which=0):
        """The ratios to baseline `which` (its index in baselines) of the families given."""
        out = []
        for fam, typ in sorted_groups(results):
            if fam not in families:
                continue
            times = baseline_times(fam, typ, results, more, baselines)
            if which > 0 and (which >= len(baselines) or baselines[which][1] not in [l for l, _ in times[1:]]):
                continue
            label, base = times[0] if which == 0 else next(t for t in times[1:] if t[0] == baselines[which][1])
            rows = results[(fam, typ)]
            colour = COLOURS[FAMILY_ORDER.get(fam, len(COLOURS) - 1) % len(COLOURS)]
            name = FAMILY_INFO.get(fam, (fam, "?"))[0]
            pts = [(n, rows[n][0] / b) for n, b in sorted(base.items()) if b > 0]
            out.append((f"{name}, {typ}", colour, typ.startswith("64"), pts))
        return out

    def against(i):
        return f"FFTW {baselines[i][1]}" if baselines and baselines[i][1] else "FFTW"

    def bound_series():
        out = []
        for fam, typ in sorted_groups(results):
            if fam not in SHORT_FAMILIES:
                continue
            rows = results[(fam, typ)]
            pts = [(n, o / c) for n, (o, _, c) in sorted(rows.items()) if c]
            if pts:
                colour = COLOURS[FAMILY_ORDER.get(fam, len(COLOURS) - 1) % len(COLOURS)]
                out.append((f"{FAMILY_INFO.get(fam, (fam,))[0]}, {typ}", colour, typ.startswith("64"), pts))
        return out

    short = series_for(SHORT_FAMILIES)
    long_ = series_for(set(FAMILY_INFO) - SHORT_FAMILIES)
    parts = []
    y = 40
    if short:
        ticks = [(2, "2")] + [(n, str(n)) for n in range(8, 65, 8)]
        y = panel(parts, y, short, float, ticks, "length (solid: single precision, dashed: double)",
                  f"DFT and Hartley kernels against {against(0)}", width)
        y += 20
        for i in range(1, len(baselines)):
            further = series_for(SHORT_FAMILIES, i)
            if further:
                y = panel(parts, y, further, float, ticks, "length (solid: single precision, dashed: double)",
                          f"DFT and Hartley kernels against {against(i)}", width)
                y += 20
        bound = bound_series()
        if bound:
            y = panel(parts, y, bound, float, ticks, "length (solid: single precision, dashed: double)",
                      "DFT and Hartley kernels: time over their bound (bench/bound.h)", width,
                      "time over bound (log scale)")
            y += 20
    if long_:
        ns = [n for _, _, _, pts in long_ for n, _ in pts]
        k_hi = max(2, int(round(math.log2(max(ns)))))
        step = 1 if k_hi <= 13 else 2
        ticks = [(2 ** k, "2" + str(k).translate(SUPERSCRIPT)) for k in range(1, k_hi + 1, step)]
        if ticks[-1][0] != 2 ** k_hi:
            ticks.append((2 ** k_hi, "2" + str(k_hi).translate(SUPERSCRIPT)))
        long_families = sorted({fam for fam, _ in results if fam not in SHORT_FAMILIES},
                               key=lambda f: FAMILY_ORDER.get(f, 99))
        title = " and ".join(f"{FAMILY_INFO[f][0]} against {baseline_name(f, baselines[0][1] if baselines else '')}"
                             for f in long_families)
        y = panel(parts, y, long_, math.log2, ticks, "length (log scale; solid: single precision, dashed: double)",
                  title, width)
        for i in range(1, len(baselines)):
            further = series_for(set(FAMILY_INFO) - SHORT_FAMILIES, i)
            if further:
                y += 20
                fams = sorted({s[0].rsplit(",", 1)[0] for s in further})
                y = panel(parts, y, further, math.log2, ticks,
                          "length (log scale; solid: single precision, dashed: double)",
                          " and ".join(f"{f} against {against(i)}" for f in fams), width)
    ctx = next((c for c in contexts if "fftw" in c), contexts[0] if contexts else {})
    caption = f"{cpu_model()}, {ctx.get('num_cpus', os.cpu_count())} logical cores, {ctx.get('date', '')[:10]}"
    if note:
        caption += ", " + note
    parts.append(f'<text x="70" y="{y}" font-size="11" fill="#555">{escape(caption)}</text>')
    height = y + 14
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}" font-family="sans-serif">\n')
        f.write(f'<rect width="{width}" height="{height}" fill="#fff"/>\n')
        f.write("\n".join(parts))
        f.write("\n</svg>\n")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--md", required=True)
    p.add_argument("--svg", required=True)
    p.add_argument("--note", default="", help="added to the machine line (mode, pinning)")
    p.add_argument("--title", default="qfxsyn benchmarks", help="the table's heading")
    p.add_argument("--baseline", action="append", default=[], metavar="SIDE=LABEL",
                   help="a baseline side and the label of its columns, in column order (repeatable)")
    p.add_argument("json", nargs="+")
    args = p.parse_args()
    baselines = [tuple(b.split("=", 1)) if "=" in b else (b, b) for b in args.baseline]
    contexts, results, errors, more, chains = collect(args.json, [side for side, _ in baselines] or None)
    if not results:
        print("report.py: no pairs of benchmarks found", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.md)), exist_ok=True)
    os.makedirs(os.path.dirname(os.path.abspath(args.svg)), exist_ok=True)
    write_markdown(args.md, contexts, results, errors, args.note, args.title, baselines, more, chains)
    write_svg(args.svg, contexts, results, args.note, baselines, more)
    short = [o / b for (fam, _), rows in results.items() if fam in SHORT_FAMILIES for o, b, _ in rows.values()]
    if short:
        print(f"DFT and Hartley kernels: {len(short)} pairs, geometric mean of ratios {geomean(short):.3f}, "
              f"{sum(r < 1 for r in short)} below 1")
    in_place = [row["qfx"] / results[group][n][0] for group, rows in chains.items() for n, row in rows.items()]
    if in_place:
        print(f"in-place chains: {len(in_place)} kernels, geometric mean of chain / out of place "
              f"{geomean(in_place):.2f}")
    over_bound = [row["qfx"] / row["qfx_bound"] for rows in chains.values() for row in rows.values()
                  if row.get("qfx_bound")]
    if over_bound:
        print(f"in-place chains: {len(over_bound)} with a chain bound, geometric mean of chain / chain bound "
              f"{geomean(over_bound):.2f}")
    for msg in errors:
        print(f"skipped with an error: {msg[0]}: {msg[1]}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
