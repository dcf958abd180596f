#!/usr/bin/env python3
"""Mutation fuzzing of the readers through lyravox-cli.

Takes the seed files of tests/data/fuzz/<kind>/, damages copies of them (bit flips, cuts,
inserted and deleted bytes, hostile tokens, repeated chunks) and runs each through the commands
that read that kind of file, under a timeout. An input that crashes a command, makes it run past
the timeout or say "done" without writing its output is kept in the findings folder with a line
in findings.txt. See docs/FUZZING.md.
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CORPUS = ROOT / "tests" / "data" / "fuzz"

# Tokens that mean something to a reader: markup, reserved markers, directives, record and
# value bytes, broken UTF-8.
TOKENS = {
    "db": [b"TPF0", b"\x0bTGridCellIO", b"\x00\x00", b"\x14\xff\xff\xff\x7f", b"\xc3",
           b"\x12\x00\x00\x00\x80", b"FullGrid", b"\x09\x08"],
    "ini": [b"\x00", b"\xff\xfe", b"\r\n", b"["],
    "chordpro": [b"<$", b"$>", b"~~", b"~.", b".~", b"<Hide:", b"<Tab:", b">", b"<", b"[C]",
                 b"{new_song}", b"{end_of_tab}", b"{start_of_tab}", b"{title: {x}}", b"\xc3",
                 b"\xff", b"\x0c", b"{start_of_verse: }", b"---NewPage---", b"$VAR01"],
    "xml": [b"<![CDATA[", b"]]>", b"]]]]><![CDATA[>", b"<song>", b"</song>", b"<song/>", b"&amp;",
            b"&", b"&#13;", b"&#x0;", b"<!-- c -->", b"<!DOCTYPE r [<!ENTITY e \"x\">]>", b"&e;",
            b"\r\n", b"\r", b" a=\"1\"", b"<?pi?>", b"\xc3", b"\xef\xbf\xbf", b"\x00"],
    "mp3": [b"Xing", b"Info", b"\xff\xff\xff\xff", b"\xff\xfb", b"ID3\x04\x00\x00\x7f\x7f\x7f\x7f",
            b"TLEN"],
}


def mutate(rng, data, kind):
    data = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        op = rng.randrange(6)
        pos = rng.randrange(len(data) + 1) if data else 0
        if op == 0 and data:  # bit flip
            i = min(pos, len(data) - 1)
            data[i] ^= 1 << rng.randrange(8)
        elif op == 1:  # cut
            del data[pos:]
        elif op == 2:  # inserted random bytes
            data[pos:pos] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 8)))
        elif op == 3 and data:  # deleted bytes
            del data[pos:pos + rng.randint(1, 16)]
        elif op == 4:  # a hostile token
            data[pos:pos] = rng.choice(TOKENS[kind])
        else:  # a chunk repeated many times (growth)
            chunk = bytes(data[pos:pos + rng.randint(1, 8)]) or rng.choice(TOKENS[kind])
            data[pos:pos] = chunk * rng.choice([10, 100, 1000, 10000])
    return bytes(data)


def commands(kind, path, work):
    """The command lines that read a file of this kind."""
    out = str(work / "out")
    if kind == "db":
        return [["db", "check", path], ["db", "dump", path],
                ["render", path, "--id", "1", "--out", out + ".pdf"],
                ["render", path, "--id", "1", "--batch", "--out", out + ".png"]]
    if kind == "ini":
        return [["ini", "dump", path], ["ini", "get", path, "Nastaveni", "Jazyk"],
                ["ini", "set", path, "Nastaveni", "Fuzz", "1"]]
    if kind == "chordpro":
        database = str(work / "import.db2")
        shutil.copy(CORPUS / "db" / "template.db2", database)
        return [["chordpro", "import", database, path]]
    if kind == "mp3":
        return [["audio", path, "--out", out + ".wav"]]
    if kind == "xml":
        lines = []
        for n, options in enumerate([[], ["--repair"],
                                     ["--song", "lied", "--text", "text", "--title", "name",
                                      "--artist", "interpret"]]):
            database = str(work / ("import%d.db2" % n))
            shutil.copy(CORPUS / "db" / "template.db2", database)
            lines.append(["xml", "import", database, path] + options)
        return lines
    raise ValueError(kind)


def run(cli, arguments, timeout):
    started = time.monotonic()
    try:
        done = subprocess.run([cli] + arguments, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "timeout", time.monotonic() - started, b""
    spent = time.monotonic() - started
    if done.returncode < 0:
        return "crash (signal %d)" % -done.returncode, spent, done.stderr
    if done.returncode > 1:
        return "crash (exit %d)" % done.returncode, spent, done.stderr
    return ("ok" if done.returncode == 0 else "refused"), spent, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cli", default=str(ROOT / "build" / "bin" / "lyravox-cli"),
                        help="the lyravox-cli to run (default: build/bin/lyravox-cli)")
    parser.add_argument("--kinds", default="db,ini,chordpro,mp3,xml",
                        help="comma-separated kinds of the corpus to fuzz")
    parser.add_argument("--runs", type=int, default=200, help="mutated inputs per kind")
    parser.add_argument("--seed", type=int, default=1, help="random seed (runs repeat exactly)")
    parser.add_argument("--timeout", type=float, default=10.0,
                        help="seconds one command may take before it counts as a hang")
    parser.add_argument("--findings", default=str(ROOT / "build" / "fuzz-findings"),
                        help="folder for the inputs that failed")
    args = parser.parse_args()

    if not os.access(args.cli, os.X_OK):
        sys.exit("No lyravox-cli at %s: build it first or pass --cli." % args.cli)
    rng = random.Random(args.seed)
    findings = Path(args.findings)
    findings.mkdir(parents=True, exist_ok=True)
    log = open(findings / "findings.txt", "a", encoding="utf-8")
    failures = 0
    slowest = (0.0, "")
    for kind in args.kinds.split(","):
        seeds = sorted(p for p in (CORPUS / kind).iterdir() if p.is_file())
        if not seeds:
            sys.exit("No seed files in %s" % (CORPUS / kind))
        for n in range(args.runs):
            seed = rng.choice(seeds)
            data = mutate(rng, seed.read_bytes(), kind)
            with tempfile.TemporaryDirectory() as folder:
                work = Path(folder)
                path = work / ("input" + seed.suffix)
                path.write_bytes(data)
                for arguments in commands(kind, str(path), work):
                    outcome, spent, stderr = run(args.cli, arguments, args.timeout)
                    if spent > slowest[0]:
                        slowest = (spent, "%s %s run %d" % (kind, arguments[0], n))
                    written = [p for p in work.glob("out.*")]
                    silent_empty = outcome == "ok" and any(p.stat().st_size == 0 for p in written)
                    if outcome.startswith(("crash", "timeout")) or silent_empty:
                        failures += 1
                        kept = findings / ("%s-%d-%d%s" % (kind, args.seed, n, seed.suffix))
                        kept.write_bytes(data)
                        what = "empty output with exit 0" if silent_empty else outcome
                        line = "%s: %s from %s: lyravox-cli %s (%.1f s) %s" % (
                            kept.name, what, seed.name, " ".join(arguments[:2]), spent,
                            stderr.decode("utf-8", "replace").strip()[:200])
                        print(line)
                        log.write(line + "\n")
                    for p in written:
                        p.unlink()
            if (n + 1) % 50 == 0:
                print("%s: %d inputs" % (kind, n + 1), flush=True)
    print("%d failures; slowest command %.2f s (%s)" % (failures, slowest[0], slowest[1]))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
