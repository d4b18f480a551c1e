#!/usr/bin/env python3
"""Writes the minimised malformed design files of this folder, one for each reader error code a
file can produce, and copies them as seeds for the design file fuzzer.

File names are <type>_<code>_<what>.<extension>; the test reads the expected code from the name.
Codes 7 to 10 cannot come from a file: the checks before them bound every count by the file's
size, so only a failed allocation or a failed read of the disk raises them.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE.parents[2] / "fuzz" / "corpus"
SEEDS = CORPUS / "design_file_fuzzer"
# The fuzzer's first byte chooses the type: 0 QST, 1 QST+, 2 QSI, 3 TLY. DST and EXP files have
# fuzzers of their own, which take the file as it is.
TYPE_BYTE = {"qst": 0, "qst+": 1, "qsi": 2, "tly": 3}
EXCHANGE_SEEDS = {"dst": CORPUS / "dst_file_fuzzer", "exp": CORPUS / "exp_file_fuzzer"}

STITCH = struct.pack("<bb", 1, 1)
END = struct.pack("<BB", 0x80, 0x10)


def i32(*values):
    return struct.pack("<%di" % len(values), *values)


def long_header(offset, version, colors, records, hoop=43):
    h = i32(offset, version) + b"20260307090503" + b"\0\0" + i32(colors, records, hoop)
    return h + i32(*[0] * 4) + i32(*[-1] * 16)


def qsi_header(offset, colors, records, hoop=43):
    return (i32(offset, 1, 0, 0) + b"20260307090503" + bytes([0x40, 3]) +
            i32(colors, records, hoop) + i32(*[0] * 4))


def tables(colors):
    return i32(*range(1, colors + 1)) + i32(*[13] * colors)


def corvel(offset):
    return b"CORVEL\0\0" + i32(1, offset)


def qst(colors=1, records=2, offset=None, stream=STITCH + END, version=20):
    offset = 116 + 8 * colors if offset is None else offset
    return long_header(offset, version, colors, records) + tables(colors) + stream


def qst_plus(colors=1, records=2, offset=None, stream=STITCH + END, chart=i32(0)):
    base = 140 + 8 * colors
    offset = base if offset is None else offset
    head = long_header(offset, 1, colors, records) + tables(colors) + chart + i32(0)
    return head + corvel(base + len(stream)) + stream


def qsi(colors=1, records=2, offset=None, stream=STITCH + END, chart=i32(0)):
    base = 80 + 8 * colors
    offset = base if offset is None else offset
    return qsi_header(offset, colors, records) + tables(colors) + chart + corvel(
        base + len(stream)) + stream


def color_entry(layer):
    return i32(layer) + bytes([10, 200, 33, 4]) + i32(1000) + b"Red".ljust(32, b"\0")


def common(kind, make, header_size):
    """The checks every format shares, codes 1 to 6, 11 and 12."""
    valid = make()
    return {
        "01_short_header": valid[:header_size - 1],
        "02_offset_inside_header": make(offset=header_size - 4),
        "02_offset_beyond_end": make(offset=len(valid) + 1),
        "03_no_colors": make(colors=0),
        "04_no_records": make(records=0),
        "05_offset_inside_tables": make(colors=2, records=6, offset=len(make(colors=1)) - 4),
        "06_three_colors_five_records": make(colors=3, records=5,
                                             stream=(STITCH * 3 + END) * 2),
        "11_stream_short": make(records=3),
        "11_two_billion_records": make(records=2_000_000_000),
        "12_stream_without_end": make(stream=STITCH + STITCH),
    }


def dst(body):
    header = b"LA:crasher        \rST:      1\rCO:  0\r"
    return header.ljust(512, b" ") + body


def exchange_cases():
    """DST and EXP: a short header, and a file that stops inside a record."""
    stitch = bytes([0x01, 0x00, 0x03])
    return {
        "dst_01_short_header.dst": dst(b"")[:511],
        "dst_14_cut_record.dst": dst(stitch + stitch[:2]),
        "exp_14_cut_record.exp": bytes([5, 5, 1]),
        "exp_14_command_without_displacement.exp": bytes([5, 5, 0x80, 0x04]),
    }


def main():
    cases = exchange_cases()
    for name, data in common("qst", qst, 116).items():
        cases["qst_" + name + ".qst"] = data
    plus = common("qst+", qst_plus, 116)
    plus["13_chart_count_negative"] = qst_plus(chart=i32(-1))
    plus["13_chart_entry_short"] = qst_plus(chart=i32(5) + color_entry(0))[:150]
    plus["13_corvel_short"] = qst_plus(chart=i32(1) + color_entry(0))[:176]
    for name, data in plus.items():
        cases["qstplus_" + name + ".qst+"] = data
    qsi_cases = common("qsi", qsi, 60)
    qsi_cases["13_corvel_short"] = qsi(chart=i32(1) + color_entry(0))[:120]
    for name, data in qsi_cases.items():
        cases["qsi_" + name + ".qsi"] = data
        cases["tly_" + name + ".tly"] = data

    for old in HERE.glob("*_*_*.*"):
        if old.suffix != ".py":
            old.unlink()
    SEEDS.mkdir(parents=True, exist_ok=True)
    for name, data in sorted(cases.items()):
        (HERE / name).write_bytes(data)
        extension = name.rsplit(".", 1)[1]
        if extension in EXCHANGE_SEEDS:
            EXCHANGE_SEEDS[extension].mkdir(parents=True, exist_ok=True)
            (EXCHANGE_SEEDS[extension] / ("crasher_" + name)).write_bytes(data)
            continue
        (SEEDS / ("crasher_" + name.replace("+", "plus"))).write_bytes(
            bytes([TYPE_BYTE[extension]]) + data)


if __name__ == "__main__":
    main()
