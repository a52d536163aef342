"""The counting of the Python tests: each check passes quietly or prints a
line "FAIL name: detail", and summary() prints the closing line
"N passed, M failed" and gives the test's exit status.

A test script next to this folder imports it after
sys.path.insert(0, <the tests folder>).
"""

_counts = {"passed": 0, "failed": 0}


def check(name, condition, detail=""):
    if condition:
        _counts["passed"] += 1
    else:
        _counts["failed"] += 1
        print(f"FAIL {name}" + (f": {detail}" if detail else ""))


def check_equal(name, got, want):
    check(name, got == want, f"\n  got:  {got!r}\n  want: {want!r}")


def summary():
    """Prints the closing line; the exit status of the test."""
    print(f"{_counts['passed']} passed, {_counts['failed']} failed")
    return 1 if _counts["failed"] else 0
