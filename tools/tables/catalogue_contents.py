#!/usr/bin/env python3
"""Writes dsp/catalogue/FilterCatalogueContents.cpp from the Markdown tables that describe the catalogue.

    python3 tools/tables/catalogue_contents.py <document.md>

The document holds the category table, the shared scale lists, the records in menu order, the slider
descriptors and the information-pane texts, as Markdown tables and one bullet per record. Texts are copied
character for character; lists are stored joined by '|', and a missing list as nullptr.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "dsp/catalogue/FilterCatalogueContents.cpp"

CATEGORY_IDS = {
    "Classic": "classic", "Multi Peak": "multiPeak", "Phasers": "phasers", "Comb": "comb",
    "Non Filters": "nonFilters", "Delay": "delay", "Granular": "granular",
}
SCALE_LISTS = {
    "cutoff scale": "cutoff", "resonance scale to 12": "resonanceTo12", "resonance scale to 10": "resonanceTo10",
    'time scale ending "0"': "timeEnding0", 'time scale ending "128"': "timeEnding128",
    "cabinet scale": "cabinet",
}
MARKERS = {None: "plain", 35: "time", 32: "offAtStart"}


def table_after(lines, header_prefix):
    """The rows (lists of stripped cells) of the first table whose header starts with header_prefix."""
    for i, line in enumerate(lines):
        if line.startswith(header_prefix):
            rows = []
            for row in lines[i + 2:]:
                if not row.startswith("|"):
                    break
                rows.append([cell.strip() for cell in row.strip().strip("|").split("|")])
            return rows
    raise SystemExit(f"no table starting with {header_prefix!r}")


def quoted_list(cell):
    """A cell's comma-separated quoted texts, with (empty) standing for an empty text."""
    result = []
    for match in re.finditer(r'"([^"]*)"|\(empty\)', cell):
        result.append(match.group(1) if match.group(1) is not None else "")
    return result


def unquote(cell):
    match = re.fullmatch(r'"(.*)"', cell)
    if not match:
        raise SystemExit(f"expected a quoted text: {cell!r}")
    return match.group(1)


def cpp_string(text):
    if text is None:
        return "nullptr"
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def joined(texts):
    if not texts:
        return "nullptr"
    for text in texts:
        if "|" in text:
            raise SystemExit(f"a list text holds the separator: {text!r}")
    return cpp_string("|".join(texts))


def parse_list(part):
    """One information-pane list: (title, texts)."""
    part = part.strip()
    if part == "an empty title with no texts":
        return "", []
    if part == "an empty title with a list of one empty text":
        return "", [""]
    match = re.fullmatch(r'"([^"]*)": (.*)', part)
    if not match:
        raise SystemExit(f"unreadable list: {part!r}")
    return match.group(1), quoted_list(match.group(2))


def main():
    lines = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8").splitlines()

    categories = []
    for number, name, colour, icon in table_after(lines, "| # | name | colour | icon |"):
        categories.append((unquote(name), colour, int(re.search(r"type (\d+)", icon).group(1))))

    scale_lists = {}
    for name, texts in table_after(lines, "| list | texts |"):
        scale_lists[SCALE_LISTS[name]] = quoted_list(re.sub(r"\(\d+(; used once)?\)$", "", texts))

    records = []
    for row in table_after(lines, "| # | type | name | category | saturating |"):
        _, type_id, name, category, saturating, cutoff, resonance, ticks, self_ticks = row

        def knob(cell):
            label, scale = re.fullmatch(r'"([^"]*)", (.*)', cell).groups()
            return label, "none" if scale == "no scale texts" else SCALE_LISTS[scale]

        records.append(dict(type=int(type_id), name=unquote(name), category=CATEGORY_IDS[unquote(category)],
                            saturating=saturating == "yes", cutoff=knob(cutoff), resonance=knob(resonance),
                            ticks=int(ticks), self_ticks=int(self_ticks)))

    sliders = []
    for row in table_after(lines, "| type | slider | label | start | end | steps |"):
        type_cell, slider, label, start, end, steps, scale, values = row
        type_id = int(type_cell.split()[0])
        value_texts = None
        if values.startswith("value texts:"):
            value_texts = quoted_list(values[len("value texts:"):])
        marker = re.search(r"marker (\d+)", values)
        sliders.append(dict(type=type_id, slider="ABCD".index(slider), label=unquote(label), start=float(start),
                            end=float(end), steps=int(steps), scale=quoted_list(scale), values=value_texts,
                            marker=MARKERS[int(marker.group(1)) if marker else None]))

    texts = {}
    bullet = re.compile(r'- "(.+?)" \(type (\d+)\)\. Description: "(.*?)" First list: (.*?)\. Second list: (.*)\.$')
    for line in lines:
        match = bullet.match(line)
        if match:
            texts[int(match.group(2))] = (match.group(3), parse_list(match.group(4)), parse_list(match.group(5)))

    if len(records) != 26 or len(texts) != 26 or len(categories) != 7:
        raise SystemExit(f"found {len(records)} records, {len(texts)} texts, {len(categories)} categories")

    out = ["// Generated by tools/tables/catalogue_contents.py; edit the generator's input, not this file.", "",
           '#include "dsp/catalogue/FilterCatalogueContents.h"', "", "// clang-format off",
           "const std::array<CategoryRow, 7> categoryRows { {"]
    for name, colour, icon in categories:
        out.append(f"    {{ {cpp_string(name)}, {colour}, {icon} }},")
    out += ["} };", "", "const std::array<ScaleListRow, 6> scaleListRows { {"]
    for key, values in scale_lists.items():
        out.append(f"    {{ ScaleList::{key}, {joined(values)} }},")
    out += ["} };", "", f"const std::array<RecordRow, {len(records)}> recordRows {{ {{"]
    for r in records:
        description, (title1, texts1), (title2, texts2) = texts[r["type"]]
        out.append(f"    {{ {r['type']}, {cpp_string(r['name'])}, FilterCategory::Id::{r['category']}, "
                   f"{'true' if r['saturating'] else 'false'},")
        out.append(f"      {cpp_string(r['cutoff'][0])}, ScaleList::{r['cutoff'][1]}, "
                   f"{cpp_string(r['resonance'][0])}, ScaleList::{r['resonance'][1]}, {r['ticks']}, {r['self_ticks']},")
        out.append(f"      {cpp_string(description)},")
        out.append(f"      {cpp_string(title1)}, {joined(texts1)}, {cpp_string(title2)}, {joined(texts2)} }},")
    out += ["} };", "", f"const std::array<SliderRow, {len(sliders)}> sliderRows {{ {{"]
    for s in sliders:
        out.append(f"    {{ {s['type']}, {s['slider']}, {cpp_string(s['label'])}, {s['start']!r}, {s['end']!r}, "
                   f"{s['steps']}, {joined(s['scale'])}, {joined(s['values'])}, SliderDisplay::{s['marker']} }},")
    out += ["} };", "// clang-format on", ""]
    OUTPUT.write_text("\n".join(out), encoding="utf-8")


if __name__ == "__main__":
    main()
