#!/usr/bin/env python3
"""Turns the benchmark programs' JSON output into a Markdown table and an SVG chart.

    report.py --md OUT.md --svg OUT.svg [--note TEXT] RESULT.json ...

Pairs of the library and its baseline are recognised in three forms:
  - "qfx/<Family>_<type>/<N>" next to "<baseline>/<Family>_<type>/<N>" (dft_bench);
  - "WHT_<type>/<order>" next to "Plain_<type>/<order>" (wht_bench; the number is the order);
  - one benchmark "<Family>/<type>/<N>" whose counters ns_qfx and ns_<baseline> hold both times
    (dct4_bench).
Times are Google Benchmark's real time per iteration in ns; with repetitions, the least of them.
The ratio is the library's time over the baseline's: below 1, the library is faster.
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
        name = b.get("run_name", b["name"])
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


def collect(paths):
    """Returns (contexts, results, errors): results[(family, type)][length] = (ours_ns, base_ns)."""
    contexts = []
    ours = {}
    base = {}
    bounds = {}
    results = defaultdict(dict)
    errors = []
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
                (ours if m.group("side") == "qfx" else base)[key] = ns_of(b)
                if m.group("side") == "qfx" and isinstance(b.get("bound_ns"), (int, float)) and b["bound_ns"] > 0:
                    bounds[key] = b["bound_ns"]
                continue
            m = WHT_NAME.match(name)
            if m:
                key = ("WHT", m.group("type"), 2 ** int(m.group("n")))
                (ours if m.group("side") == "WHT" else base)[key] = ns_of(b)
                if m.group("side") == "WHT" and isinstance(b.get("bound_ns"), (int, float)) and b["bound_ns"] > 0:
                    bounds[key] = b["bound_ns"]
                continue
            m = COUNTER_NAME.match(name)
            counters = {k: v for k, v in b.items() if k.startswith("ns_") and isinstance(v, (int, float))}
            if m and "ns_qfx" in counters and len(counters) == 2:
                key = (m.group("family"), m.group("type"), int(m.group("n")))
                ours[key] = counters.pop("ns_qfx")
                base[key] = next(iter(counters.values()))
                if isinstance(b.get("bound_ns"), (int, float)) and b["bound_ns"] > 0:
                    bounds[key] = b["bound_ns"]
    for key, t in ours.items():
        if key in base and t > 0 and base[key] > 0:
            results[key[:2]][key[2]] = (t, base[key], bounds.get(key))
    return contexts, results, errors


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


def write_markdown(path, contexts, results, errors, note):
    ctx = next((c for c in contexts if "fftw" in c), contexts[0] if contexts else {})
    lines = ["# qfxsyn benchmarks", ""]
    cores = ctx.get("num_cpus", os.cpu_count())
    lines.append(f"Measured {ctx.get('date', '?')} on {cpu_model()}, {cores} logical cores"
                 f"{', ' + note if note else ''}.")
    facts = []
    if "qfxsyn" in ctx:
        facts.append(f"library: {ctx['qfxsyn']}")
    if "fftw" in ctx:
        facts.append(f"FFTW: {ctx['fftw']}, planner {ctx.get('fftw_planner', '?')}, planned on the same arrays")
    if facts:
        lines.append("; ".join(facts) + ".")
    lines += ["",
              "Time per call in ns (Google Benchmark's real time; the least of the repetitions where runs were repeated, "
              "DCT-IV: the best of three batches). "
              "The ratio is qfxsyn's time over the baseline's: below 1, qfxsyn is faster. "
              "The DFT and Hartley kernels run with flag 8 (no scaling), as FFTW does not scale.", ""]

    lines += ["## Summary", "",
              "| family | precision | baseline | lengths | geometric mean of ratios | below 1 | best | worst | "
              "geometric mean of time over bound |",
              "|---|---|---:|---:|---:|---:|---:|---:|---:|"]
    short_ratios, short_bound = [], []

    def over_bound(rows):
        return [o / c for o, _, c in rows if c]

    for fam, typ in sorted_groups(results):
        rows = results[(fam, typ)]
        ratios = [o / b for o, b, _ in rows.values()]
        tb = over_bound(rows.values())
        if fam in SHORT_FAMILIES:
            short_ratios += ratios
            short_bound += tb
        name, baseline = FAMILY_INFO.get(fam, (fam, "?"))
        lines.append(f"| {name} | {precision(typ)} ({typ}) | {baseline} | {len(rows)} | {geomean(ratios):.3f} | "
                     f"{sum(r < 1 for r in ratios)} | {min(ratios):.3f} | {max(ratios):.3f} | "
                     f"{geomean(tb):.2f} |" if tb else
                     f"| {name} | {precision(typ)} ({typ}) | {baseline} | {len(rows)} | {geomean(ratios):.3f} | "
                     f"{sum(r < 1 for r in ratios)} | {min(ratios):.3f} | {max(ratios):.3f} | |")
    if short_ratios:
        lines.append(f"| **all DFT and Hartley kernels** | both | FFTW | {len(short_ratios)} | "
                     f"**{geomean(short_ratios):.3f}** | {sum(r < 1 for r in short_ratios)} | "
                     f"{min(short_ratios):.3f} | {max(short_ratios):.3f} | "
                     f"{geomean(short_bound):.2f} |" if short_bound else "")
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
        for t in types:
            head += f" {t} qfxsyn ns |" + (f" {t} bound ns | {t} time / bound |" if bounded[t] else "")
            head += f" {t} baseline ns | {t} ratio |"
            rule += "---:|" + ("---:|---:|" if bounded[t] else "") + "---:|---:|"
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
                    row += f" {fmt_ns(b)} | {o / b:.3f} |"
                else:
                    row += " |" + (" | |" if bounded[t] else "") + " | |"
            lines.append(row)
        row = "| geometric mean |"
        for t in types:
            rows = results[(fam, t)].values()
            row += " |"
            if bounded[t]:
                row += f" | **{geomean(over_bound(rows)):.2f}** |"
            row += f" | **{geomean(o / b for o, b, _ in rows):.3f}** |"
        lines += [row, ""]

    if errors:
        lines += ["## Skipped with an error", ""]
        lines += [f"- `{name}`: {msg}" for name, msg in sorted(errors)]
        lines.append("")
    with open(path, "w") as f:
        f.write("\n".join(lines))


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


def write_svg(path, contexts, results, note):
    width = 1000

    def series_for(families):
        out = []
        for fam, typ in sorted_groups(results):
            if fam not in families:
                continue
            rows = results[(fam, typ)]
            colour = COLOURS[FAMILY_ORDER.get(fam, len(COLOURS) - 1) % len(COLOURS)]
            name, baseline = FAMILY_INFO.get(fam, (fam, "?"))
            pts = [(n, o / b) for n, (o, b, _) in sorted(rows.items())]
            out.append((f"{name}, {typ}", colour, typ.startswith("64"), pts))
        return out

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
                  "DFT and Hartley kernels against FFTW", width)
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
        title = " and ".join(f"{FAMILY_INFO[f][0]} against {FAMILY_INFO[f][1]}" for f in long_families)
        y = panel(parts, y, long_, math.log2, ticks, "length (log scale; solid: single precision, dashed: double)",
                  title, width)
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
    p.add_argument("json", nargs="+")
    args = p.parse_args()
    contexts, results, errors = collect(args.json)
    if not results:
        print("report.py: no pairs of benchmarks found", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.md)), exist_ok=True)
    os.makedirs(os.path.dirname(os.path.abspath(args.svg)), exist_ok=True)
    write_markdown(args.md, contexts, results, errors, args.note)
    write_svg(args.svg, contexts, results, args.note)
    short = [o / b for (fam, _), rows in results.items() if fam in SHORT_FAMILIES for o, b, _ in rows.values()]
    if short:
        print(f"DFT and Hartley kernels: {len(short)} pairs, geometric mean of ratios {geomean(short):.3f}, "
              f"{sum(r < 1 for r in short)} below 1")
    for msg in errors:
        print(f"skipped with an error: {msg[0]}: {msg[1]}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
