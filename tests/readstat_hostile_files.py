#!/usr/bin/env python3
"""Write crafted .sav/.zsav/.dta files that are valid except for one fault.

Usage: readstat_hostile_files.py [--items] OUT_DIR

Each file is named for the fault it carries. With the ReadStat patches
under third_party/readstat/patches, each is either refused with a parse
error or read within its bounds (the unknown case count: all cases).
With --items each also holds the 36 items q1..q36, numeric and of the
same answers in every case, so that sf36-score meets the fault while
scoring rather than refusing the file for want of items.
"""

import os
import struct
import sys
import zlib

SAV_BIAS = 100.0
SYSMIS = b"\xff\xff\xff\xff\xff\xff\xef\xff"  # -DBL_MAX, little-endian
# Every case's answers to q1..q36 where the items are asked for.
ANSWERS = [2, 5, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 2,
           2, 2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2]


# --- SPSS .sav ---------------------------------------------------------------

def sav_header(ncases, ncols, compression=0):
    return (b"$FL2" + b"@(#) SPSS DATA FILE hostile-files".ljust(60)
            + struct.pack("<iiiii", 2, ncols, compression, 0, ncases)
            + struct.pack("<d", SAV_BIAS)
            + b"01 Jan 24" + b"00:00:00" + b"crafted".ljust(64) + b"\0" * 3)


def sav_var(name, width=0):
    """Variable record(s): numeric if width is 0, else an Aw string with its continuations."""
    if width == 0:
        fmt = (5 << 16) | (8 << 8) | 2  # F8.2
    else:
        fmt = (1 << 16) | (min(width, 255) << 8)  # Aw
    rec = struct.pack("<iiiiii", 2, width, 0, 0, fmt, fmt) + name.ljust(8).encode()
    for _ in range((width + 7) // 8 - 1):
        rec += struct.pack("<iiiiii", 2, -1, 0, 0, 0, 0) + b" " * 8
    return rec


def sav_cols(width):
    return 1 if width == 0 else (width + 7) // 8


def sav_ext(subtype, size, count, data):
    assert len(data) == size * count
    return struct.pack("<iiii", 7, subtype, size, count) + data


def sav_integer_info(codepage=65001):
    return sav_ext(3, 4, 8, struct.pack("<8i", 20, 0, 0, -1, 1, 1, 2, codepage))


def sav_float_info():
    return sav_ext(4, 8, 3, SYSMIS + struct.pack("<d", 1.7976931348623157e308)
                   + b"\xfe\xff\xff\xff\xff\xff\xef\xff")


def sav_items(items):
    """Variable records of q1..q36 and the bytes of one case's answers, or nothing."""
    if not items:
        return b"", 0, b""
    return (b"".join(sav_var("q%d" % k) for k in range(1, 37)), 36,
            struct.pack("<36d", *ANSWERS))


def sav_dict_end():
    return struct.pack("<ii", 999, 0)


def sav_very_long_string_segments(name, length):
    """Variable records of a very long string: 255-byte segments, then the rest."""
    n_segments = (length + 251) // 252
    recs, cols = b"", 0
    for k in range(n_segments):
        width = 255 if k < n_segments - 1 else length - 252 * (n_segments - 1)
        recs += sav_var(name if k == 0 else (name[:5] + str(k)), width)
        cols += sav_cols(width)
    return recs, cols, n_segments


def sav_very_long_string_nul_segment(items=False):
    """UTF-8 very long string with 8 all-NUL segments, then "EVILBYTE" (ReadStat #285, #311)."""
    length = 252 * 8 + 10  # 9 segments
    segs, seg_cols, n_segments = sav_very_long_string_segments("LONGSTR", length)
    item_vars, item_cols, answers = sav_items(items)
    ncols = 1 + seg_cols + item_cols
    vls = b"LONGSTR=%05d\0\t" % length
    out = (sav_header(2, ncols) + sav_var("X") + segs + item_vars + sav_integer_info(65001)
           + sav_float_info() + sav_ext(14, 1, len(vls), vls) + sav_dict_end())
    for case in range(2):
        row = struct.pack("<d", case + 1.0)
        row += b"\0" * (256 * (n_segments - 1))
        row += b"EVILBYTE" + b"\0" * 8 + answers
        assert len(row) == 8 * ncols
        out += row
    return out


def sav_long_names_key_without_value(items=False):
    """Long-variable-names record over 4096 bytes ending in a key without "=" (ReadStat #389)."""
    rec = b"X=LongNameOfX"
    k = 0
    while len(rec) < 4200:
        rec += b"\tQ%07d=" % k + b"v" * 60
        k += 1
    rec += b"\tDANGLING"
    item_vars, item_cols, answers = sav_items(items)
    out = (sav_header(2, 1 + item_cols) + sav_var("X") + item_vars + sav_integer_info(65001) + sav_float_info()
           + sav_ext(13, 1, len(rec), rec) + sav_dict_end())
    out += struct.pack("<d", 1.0) + answers + struct.pack("<d", 2.0) + answers
    return out


def sav_unknown_case_count(items=False):
    """Uncompressed file, case count -1 (unknown, legal), 3 cases of a number and a string."""
    item_vars, item_cols, answers = sav_items(items)
    out = (sav_header(-1, 2 + item_cols) + sav_var("X") + sav_var("S", 8) + item_vars + sav_integer_info(65001)
           + sav_float_info() + sav_dict_end())
    for case in range(3):
        out += struct.pack("<d", case + 1.0) + (b"case%d" % (case + 1)).ljust(8) + answers
    return out


def sav_very_long_string_without_segments(items=False):
    """Very-long-string record gives an 8-byte string 4,000,000 bytes it has no segments for."""
    vls = b"S=4000000\0\t"
    item_vars, item_cols, answers = sav_items(items)
    out = (sav_header(2, 2 + item_cols) + sav_var("X") + sav_var("S", 8) + item_vars + sav_integer_info(65001)
           + sav_float_info() + sav_ext(14, 1, len(vls), vls) + sav_dict_end())
    for case in range(2):
        out += struct.pack("<d", case + 1.0) + b"abcdefgh" + answers
    return out


# --- SPSS .zsav --------------------------------------------------------------

def zsav(n_cases_per_block, entries, items=False):
    """A .zsav of one numeric variable whose trailer entries come from entries(zheader_ofs, usize, block)."""
    item_vars, item_cols, _ = sav_items(items)
    dictionary = (sav_header(-1, 1 + item_cols, compression=2) + sav_var("X") + item_vars + sav_integer_info(65001)
                  + sav_float_info() + sav_dict_end())
    # X is 1, 2, 3, ...; each answer is its own bytecode too (value + bias)
    answers = bytes(int(SAV_BIAS) + a for a in ANSWERS) if items else b""
    opcodes = b"".join(bytes([101 + (i % 3)]) + answers for i in range(n_cases_per_block))
    opcodes += b"\0" * (-len(opcodes) % 8)
    block = zlib.compress(opcodes)
    zheader_ofs = len(dictionary)
    table = entries(zheader_ofs, len(opcodes), block)
    ztrailer_ofs = zheader_ofs + 24 + len(block)
    ztrailer_len = 24 + 24 * len(table)
    out = dictionary + struct.pack("<QQQ", zheader_ofs, ztrailer_ofs, ztrailer_len) + block
    out += struct.pack("<qqii", -100, 0, 0x3FF000, len(table))
    for e in table:
        out += struct.pack("<qqii", *e)
    return out


def zsav_repeated_block(items=False):
    """Trailer names its one block (3000 cases) 600 times: ~15 KB for 1.8 million cases."""
    return zsav(3000, lambda zh, usize, block:
                [(zh, zh + 24, usize, len(block))] * 600, items)


def zsav_block_size_past_ratio(items=False):
    """Trailer claims 15 MB uncompressed for a block of a few dozen deflated bytes."""
    return zsav(30, lambda zh, usize, block:
                [(zh, zh + 24, 0xF00000, len(block))], items)


# --- Stata .dta (format 118) -------------------------------------------------

DTA_DOUBLE, DTA_BYTE, DTA_STRL = 0xFFF6, 0xFFFA, 0x8000


def dta118(variables, rows, strls=b"", value_labels=b"", nvar=None):
    """A format-118 file; variables are (name, type code, format, value-label name), rows are bytes."""
    k = len(variables) if nvar is None else nvar
    nobs = len(rows)
    data = b"".join(rows)
    label = b"crafted"
    stamp = b"01 Jan 2024 12:00"
    head = (b"<stata_dta><header><release>118</release><byteorder>LSF</byteorder>"
            + b"<K>" + struct.pack("<H", k) + b"</K><N>" + struct.pack("<Q", nobs) + b"</N>"
            + b"<label>" + struct.pack("<H", len(label)) + label + b"</label>"
            + b"<timestamp>" + bytes([len(stamp)]) + stamp + b"</timestamp></header>")
    sections = [
        b"<variable_types>" + b"".join(struct.pack("<H", v[1]) for v in variables) + b"</variable_types>",
        b"<varnames>" + b"".join(v[0].encode().ljust(129, b"\0") for v in variables) + b"</varnames>",
        b"<sortlist>" + b"\0" * (2 * (len(variables) + 1)) + b"</sortlist>",
        b"<formats>" + b"".join(v[2].encode().ljust(57, b"\0") for v in variables) + b"</formats>",
        b"<value_label_names>" + b"".join(v[3].ljust(129, b"\0")[:129] for v in variables)
        + b"</value_label_names>",
        b"<variable_labels>" + b"\0" * (321 * len(variables)) + b"</variable_labels>",
        b"<characteristics></characteristics>",
        b"<data>" + data + b"</data>",
        b"<strls>" + strls + b"</strls>",
        b"<value_labels>" + value_labels + b"</value_labels>",
    ]
    map_len = len(b"<map>") + 14 * 8 + len(b"</map>")
    offsets = [0, len(head)]
    pos = len(head) + map_len
    for s in sections:
        offsets.append(pos)
        pos += len(s)
    offsets.append(pos)               # </stata_dta>
    offsets.append(pos + len(b"</stata_dta>"))  # end of file
    assert len(offsets) == 14
    return (head + b"<map>" + b"".join(struct.pack("<Q", o) for o in offsets) + b"</map>"
            + b"".join(sections) + b"</stata_dta>")


def dta_strl_ref(v, o):
    return struct.pack("<H", v) + struct.pack("<Q", o)[:6]


def dta_items(items, variables, rows, labelled=None):
    """variables and rows with q1..q36 (bytes) after them, q1 under the value labels labelled where given."""
    if not items:
        return variables, rows
    names = [("q%d" % k, DTA_BYTE, "%8.0g", labelled if k == 1 and labelled else b"") for k in range(1, 37)]
    return variables + names, [row + bytes(ANSWERS) for row in rows]


def dta_gso(v, o, payload):
    return b"GSO" + struct.pack("<IQBI", v, o, 0x82, len(payload)) + payload


def dta_strl_missing_nul(items=False):
    """strL whose ASCII GSO lacks its terminating NUL."""
    variables = [("id", DTA_DOUBLE, "%9.0g", b""), ("note", DTA_STRL, "%9s", b"")]
    rows = [struct.pack("<d", 1.0) + dta_strl_ref(2, 1), struct.pack("<d", 2.0) + dta_strl_ref(2, 2)]
    variables, rows = dta_items(items, variables, rows)
    strls = dta_gso(2, 1, b"NO-NUL-HERE") + dta_gso(2, 2, b"fine\0")
    return dta118(variables, rows, strls=strls)


def dta_strl_length_past_end(items=False):
    """strL GSO claiming 15 MB in a file of 2 KB."""
    variables = [("id", DTA_DOUBLE, "%9.0g", b""), ("note", DTA_STRL, "%9s", b"")]
    rows = [struct.pack("<d", 1.0) + dta_strl_ref(2, 1)]
    variables, rows = dta_items(items, variables, rows)
    strls = b"GSO" + struct.pack("<IQBI", 2, 1, 0x82, 0xF00000) + b"short\0"
    return dta118(variables, rows, strls=strls)


def dta_value_label_name_129_bytes(items=False):
    """Value-label name of the full 129 bytes with no NUL, in the variable and in its table."""
    name = b"L" * 129
    if items:  # an id, then the items with q1 under the labels
        variables, rows = dta_items(True, [("id", DTA_DOUBLE, "%9.0g", b"")],
                                    [struct.pack("<d", 1.0), struct.pack("<d", 2.0)], labelled=name)
    else:
        variables = [("q1", DTA_BYTE, "%8.0g", name)]
        rows = [bytes([1]), bytes([2])]
    txt = b"yes\0no\0"
    table = struct.pack("<ii", 2, len(txt)) + struct.pack("<ii", 0, 4) + struct.pack("<ii", 1, 2) + txt
    lbl = b"<lbl>" + struct.pack("<i", len(table)) + name + b"\0" * 3 + table + b"</lbl>"
    return dta118(variables, rows, value_labels=lbl)


def dta_variable_count_past_end(items=False):
    """Header claims 60000 variables in a file of about 1 KB."""
    variables, rows = dta_items(items, [("id", DTA_DOUBLE, "%9.0g", b"")], [struct.pack("<d", 1.0)])
    return dta118(variables, rows, nvar=60000)


FILES = {
    "sav-very-long-string-nul-segment.sav": sav_very_long_string_nul_segment,
    "sav-long-names-key-without-value.sav": sav_long_names_key_without_value,
    "dta-strl-missing-nul.dta": dta_strl_missing_nul,
    "dta-value-label-name-129-bytes.dta": dta_value_label_name_129_bytes,
    "zsav-repeated-block.zsav": zsav_repeated_block,
    "sav-unknown-case-count.sav": sav_unknown_case_count,
    "sav-very-long-string-without-segments.sav": sav_very_long_string_without_segments,
    "zsav-block-size-past-ratio.zsav": zsav_block_size_past_ratio,
    "dta-strl-length-past-end.dta": dta_strl_length_past_end,
    "dta-variable-count-past-end.dta": dta_variable_count_past_end,
}


def main(argv):
    items = argv[1:2] == ["--items"]
    if items:
        argv = argv[:1] + argv[2:]
    if len(argv) != 2:
        sys.stderr.write("usage: %s [--items] OUT_DIR\n" % argv[0])
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for name, make in FILES.items():
        with open(os.path.join(argv[1], name), "wb") as f:
            f.write(make(items))
        print(name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
