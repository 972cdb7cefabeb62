#!/usr/bin/env python3
"""The Debian package as a user gets it: built by cpack from the build folder into a scratch
folder, passed by lintian without an error or a warning, its dependencies naming what the program
loads at run time, and its files unpacked into a throwaway root where the desktop end-to-end
test (tests/e2e/test_desktop.py --root) runs the packaged program.

usage: test_package.py <build folder> <fake_notifications>"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(SOURCE, "tests/e2e"))
from harness import check, run_tests  # noqa: E402

if len(sys.argv) != 3:
    print(__doc__, file=sys.stderr)
    sys.exit(2)
BUILD, FAKE_NOTIFICATIONS = sys.argv[1:3]


def run_packages():
    """The run-time packages scripts/install-deps.sh installs, which no linked library names."""
    with open(os.path.join(SOURCE, "scripts/install-deps.sh"), encoding="utf-8") as script:
        listed = re.search(r"^run_packages=\((.*?)^\)", script.read(), re.S | re.M)
    return listed.group(1).split()


def test_the_package():
    scratch = tempfile.mkdtemp(prefix="vantel-package-")
    try:
        cpack = subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                                "-B", scratch], capture_output=True, text=True)
        check(cpack.returncode == 0, f"cpack: {cpack.stdout}{cpack.stderr}")
        deb, = glob.glob(os.path.join(scratch, "*.deb"))

        # Informational tags (I:) are printed for the log; errors and warnings fail the test.
        lintian = subprocess.run(["lintian", "--display-info", "--fail-on", "error,warning", deb],
                                 capture_output=True, text=True)
        print(lintian.stdout, end="", flush=True)
        check(lintian.returncode == 0, f"lintian: status {lintian.returncode}: {lintian.stdout}{lintian.stderr}")

        depends = subprocess.run(["dpkg-deb", "--field", deb, "Depends"], capture_output=True, text=True,
                                 check=True).stdout
        named = {re.split(r"[ (]", item.strip())[0] for item in depends.split(",")}
        # Run-time packages and what dpkg-shlibdeps finds from the linked libraries.
        for package in run_packages() + ["libqt6quick6", "libqcoro6network0", "libpulse0", "libc6"]:
            check(package in named, f"{package} not in Depends: {depends}")

        root = os.path.join(scratch, "root")
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        desktop = subprocess.run([sys.executable, os.path.join(SOURCE, "tests/e2e/test_desktop.py"),
                                  "--root", root, FAKE_NOTIFICATIONS])
        check(desktop.returncode == 0, "the desktop test failed on the package's files")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    run_tests([("test_the_package", test_the_package)])
