#!/usr/bin/python3
"""Tables that python3-dbf writes, with field names of their own and
numeric, date, logical and memo fields, import into an address database
through vellumo-cli import: paired by name, or by a map.

usage: dbf_import_test.py VELLUMO_CLI WORK_DIR
"""
import csv
import datetime
import decimal
import io
import os
import shutil
import subprocess
import sys

import dbf

SPECS = "SURNAME C(30); zip C(10); city C(20); AMOUNT N(10,2); JOINED D; ACTIVE L; NOTES M"
MEMO = "Zoë’s note\r\nsecond line “quoted”"
RECORDS = [
    (False, ("Müller", "02134", "Boston", decimal.Decimal("12.5"), datetime.date(1999, 12, 31), True, MEMO)),
    (True, ("Deleted", "99999", "Nowhere", decimal.Decimal("1"), datetime.date(2000, 1, 1), False, "gone")),
    (False, ("", "", "", None, None, None, "")),
]
FIELDS = ["LNAME", "ZIP", "CITY", "USER1", "DATE", "USER2", "MEMO"]


def write_source(path, kind):
    table = dbf.Table(path, SPECS, dbf_type=kind, codepage="cp1252")
    table.open(dbf.READ_WRITE)
    try:
        for deleted, values in RECORDS:
            table.append(values)
            if deleted:
                dbf.delete(table[-1])
    finally:
        table.close()


def run(cli, *args):
    done = subprocess.run([cli, *args], capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError("%s failed (%d): %s" % (" ".join(args), done.returncode, done.stderr))
    return done.stdout


def records(cli, db):
    text = run(cli, "dump", db, "--fields", ",".join(FIELDS))
    rows = list(csv.reader(io.StringIO(text)))
    return [[value.replace("\r\n", "\n") for value in row] for row in rows[1:]]


def check(what, got, expected):
    if got == expected:
        print("ok: %s" % what)
        return True
    print("MISMATCH: %s\n  expected %r\n  got      %r" % (what, expected, got))
    return False


def main():
    cli, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    memo = MEMO.replace("\r\n", "\n")
    ok = True
    for kind in ("fp", "db3"):
        source = os.path.join(work, "SRC_%s.DBF" % kind)
        write_source(source, kind)

        # By name: zip and city pair with ZIP and CITY whatever their case,
        # the memo goes into the memo, SURNAME pairs with nothing.
        db = os.path.join(work, "auto_%s.DBF" % kind)
        run(cli, "create", db, "--home", work)
        out = run(cli, "import", db, source)
        ok &= check("%s: completion message" % kind, out.strip(), "Import complete. Imported 2 records.")
        ok &= check("%s: paired by name" % kind, records(cli, db),
                    [["", "02134", "Boston", "", "", "", memo], ["", "", "", "", "", "", ""]])

        # By a map: numbers, dates and logicals as text, the date as a date
        # key, the memo by its stored name.
        db = os.path.join(work, "mapped_%s.DBF" % kind)
        run(cli, "create", db, "--home", work)
        run(cli, "import", db, source, "--map",
            "Last Name=SURNAME,USER1=AMOUNT,DATE=JOINED,Comment 2=ACTIVE,MEMO=NOTES,ZIP=2")
        ok &= check("%s: paired by a map" % kind, records(cli, db),
                    [["Müller", "02134", "", "12.50", "19991231", "T", memo], ["", "", "", "", "", "", ""]])

        # A map that puts a text into the memo is refused and changes nothing.
        refused = subprocess.run([cli, "import", db, source, "--map", "MEMO=SURNAME"], capture_output=True, text=True)
        ok &= check("%s: text into the memo refused" % kind, refused.returncode, 2)
        ok &= check("%s: refusal changed nothing" % kind, len(records(cli, db)), 2)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
