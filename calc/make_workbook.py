#!/usr/bin/python3
"""The example workbook: the tool's demo as a Calc spreadsheet.

    make_workbook.py --tool BOILERKIT [--out docs/examples/boiler.fods] [--check]

Reads the worked boiler calculation from `boilerkit demo` (its sections,
labels, units and calls; the named fuel vector) and writes it as a flat ODF
spreadsheet: each line's value as a formula of the Calc extension, next to its
unit and the formula's text, with the tool's value stored as the cell's value.
--check compares instead of writing (exit status 1 when the file is stale).
"""

import argparse
import json
import os
import re
import subprocess
import sys
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from addin_names import SERVICE  # noqa: E402

SHEET = "boiler"
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(os.path.dirname(HERE), "docs", "examples", "boiler.fods")

# "Fuel: coal = [W, A, ...] = [0.10, 0.20, ...]"
FUEL = re.compile(r"^Fuel: (\w+) = \[([^\]]*)\] = \[([^\]]*)\]")
# A demo line: "  %-44s %-28s %s" of label, "value unit" and call.
CALL = re.compile(r"[A-Za-z]\w*\([^()]*\)$")
LABEL_WIDTH, VALUE_WIDTH = 44, 28


def split_line(line):
    """(label, shown value, unit, call) of a demo line, or None."""
    m = CALL.search(line)
    if not m:
        return None
    at = m.start()
    value_at = 2 + LABEL_WIDTH + 1
    if at > value_at + VALUE_WIDTH + 1 and line[at - 2] == " ":
        # A label longer than its column pushes the padded value column right.
        value_at = at - VALUE_WIDTH - 1
    value_text = line[value_at:at].split(None, 1)
    if len(value_text) != 2:
        return None
    try:
        float(value_text[0])
    except ValueError:
        return None
    return line[2:value_at - 1].rstrip(), value_text[0], value_text[1].strip(), m.group(0)



def read_demo(tool):
    out = subprocess.run([tool, "demo"], capture_output=True, text=True, check=True,
                         timeout=120).stdout.splitlines()
    title, fuel, notes, sections = out[0], None, [], []
    for line in out[1:]:
        m = FUEL.match(line)
        if not line.strip():
            continue
        if m:
            fuel = (m.group(1), [s.strip() for s in m.group(2).split(",")],
                    [s.strip() for s in m.group(3).split(",")])
            notes.append(line)
        elif line.startswith("  "):
            parts = split_line(line)
            if parts is None or not sections:
                sys.exit("make_workbook.py: cannot read the demo line %r" % line)
            sections[-1][1].append(parts)
        elif not sections and line.startswith("("):
            notes.append(line)
        else:
            sections.append((line, []))
    if fuel is None:
        sys.exit("make_workbook.py: the demo names no fuel vector")
    return title, fuel, notes, sections


def values(tool, calls):
    text = "\n".join(calls) + "\n"
    out = subprocess.run([tool, "eval", "--json", "-"], input=text, capture_output=True,
                         text=True, timeout=120).stdout.splitlines()
    results = [json.loads(l) for l in out]
    if len(results) != len(calls) or any(r["status"] != 0 for r in results):
        sys.exit("make_workbook.py: the tool does not compute every demo call")
    return [r["value"] for r in results]


def split_call(call):
    name, _, rest = call.partition("(")
    return name, [a.strip() for a in rest[:-1].split(",")]


def odf_formula(call):
    # Calc stores an add-in function under its service's name; arguments are
    # separated by semicolons.
    name, args = split_call(call)
    return "of:=%s.%s(%s)" % (SERVICE.upper(), name.upper(), ";".join(args))


def shown_formula(call):
    name, args = split_call(call)
    return "=%s(%s)" % (name, "; ".join(args))


def text_cell(text, style=None):
    s = ' table:style-name="%s"' % style if style else ""
    return '<table:table-cell office:value-type="string"%s><text:p>%s</text:p></table:table-cell>' % (
        s, escape(text))


def number_format(shown):
    """(name, ODF number style) that shows a value as the demo shows it: the
    same decimals, in exponent form where the demo uses one."""
    mantissa, _, exponent = shown.lower().partition("e")
    decimals = len(mantissa.partition(".")[2])
    if exponent:
        return "E%d" % decimals, (
            '<number:scientific-number number:decimal-places="%d" number:min-decimal-places="%d"'
            ' number:min-integer-digits="1" number:min-exponent-digits="2"/>' % (decimals, decimals))
    return "F%d" % decimals, (
        '<number:number number:decimal-places="%d" number:min-decimal-places="%d"'
        ' number:min-integer-digits="1"/>' % (decimals, decimals))


def number_cell(value, formula=None, style=None, shown=None):
    f = " table:formula=%s" % quoteattr(formula) if formula else ""
    st = ' table:style-name="%s"' % style if style else ""
    v = repr(float(value))
    return '<table:table-cell%s%s office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>' % (
        f, st, v, shown or v)


def row(cells):
    return "   <table:table-row>" + "".join(cells) + "</table:table-row>\n"


def workbook(tool):
    title, (fuel_name, fuel_labels, fuel_values), notes, sections = read_demo(tool)
    calls = [c for _, lines in sections for _, _, _, c in lines]
    fuel_vector = "[" + ", ".join(fuel_values) + "]"
    named = re.compile(r"\b%s\b" % re.escape(fuel_name))
    results = values(tool, [named.sub(fuel_vector, c) for c in calls])
    rows = [row([text_cell(title, "head")]), row([])]
    rows += [row([text_cell(n)]) for n in notes]
    rows.append(row([text_cell("fuel " + fuel_name)] + [text_cell(l) for l in fuel_labels]))
    fuel_row = len(rows) + 1
    rows.append(row([text_cell("")] + [number_cell(v) for v in fuel_values]))
    last_col = chr(ord("A") + len(fuel_values))
    formats = {}
    k = 0
    for heading, lines in sections:
        rows.append(row([]))
        rows.append(row([text_cell(heading, "head")]))
        rows.append(row([text_cell(t, "head") for t in ("quantity", "value", "unit", "formula")]))
        for label, shown, unit, call in lines:
            name, style = number_format(shown)
            formats[name] = style
            rows.append(row([text_cell(label.strip()),
                             number_cell(results[k], odf_formula(call), "ce" + name, shown),
                             text_cell(unit), text_cell(shown_formula(call))]))
            k += 1
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        "<!-- Generated by calc/make_workbook.py from the boilerkit demo; needs the Calc "
        "extension boilerkit.oxt. -->\n"
        '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"'
        ' xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"'
        ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
        ' xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"'
        ' xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"'
        ' xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"'
        ' xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"'
        ' office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">\n'
        " <office:automatic-styles>\n"
        '  <style:style style:name="wide" style:family="table-column">'
        '<style:table-column-properties style:column-width="7cm"/></style:style>\n'
        '  <style:style style:name="narrow" style:family="table-column">'
        '<style:table-column-properties style:column-width="3.2cm"/></style:style>\n'
        '  <style:style style:name="head" style:family="table-cell">'
        '<style:text-properties fo:font-weight="bold"/></style:style>\n'
        "%s"
        " </office:automatic-styles>\n"
        " <office:body>\n  <office:spreadsheet>\n"
        '   <table:table table:name="%s">\n'
        '   <table:table-column table:style-name="wide"/>\n'
        '   <table:table-column table:style-name="narrow" table:number-columns-repeated="3"/>\n'
        '   <table:table-column table:style-name="narrow" table:number-columns-repeated="6"/>\n'
        "%s"
        "   </table:table>\n"
        "   <table:named-expressions>\n"
        '    <table:named-range table:name=%s table:base-cell-address="$%s.$A$1"'
        ' table:cell-range-address="$%s.$B$%d:.$%s$%d"/>\n'
        "   </table:named-expressions>\n"
        "  </office:spreadsheet>\n </office:body>\n</office:document>\n"
        % ("".join('  <number:number-style style:name="%s">%s</number:number-style>\n'
                   '  <style:style style:name="ce%s" style:family="table-cell"'
                   ' style:data-style-name="%s"/>\n'
                   % (n, formats[n], n, n) for n in sorted(formats)),
           SHEET, "".join(rows), quoteattr(fuel_name), SHEET, SHEET, fuel_row, last_col,
           fuel_row))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tool", required=True)
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--check", action="store_true")
    a = ap.parse_args()
    text = workbook(a.tool)
    if a.check:
        with open(a.out, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("%s is not what calc/make_workbook.py makes of the demo now: "
                         "run it to regenerate the workbook" % a.out)
        return
    os.makedirs(os.path.dirname(a.out), exist_ok=True)
    with open(a.out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
