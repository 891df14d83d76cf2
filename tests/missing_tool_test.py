# SPDX-License-Identifier: MIT
"""Configures a preset with some programs hidden from PATH and checks what a
newcomer reads first: the missing program and the Debian package to install.

usage: missing_tool_test.py SOURCE_DIR PRESET EXPECTED HIDDEN... [-- CMAKE_ARG...]

HIDDEN are shell patterns of program names. PATH becomes one scratch folder
of links to every other program on it, and CMake is told to ignore the
folders they are in, as if the hidden ones were not installed; nothing is
uninstalled. EXPECTED is
the first line of the configure error, or, prefixed with "ok: ", a line that
a successful configure must print instead.
"""
import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77


# Where CMake looks for programs besides PATH.
SYSTEM_BIN = ["/usr/local/bin", "/usr/local/sbin", "/usr/bin", "/usr/sbin", "/bin", "/sbin"]


def folders():
    return [f for f in os.environ.get("PATH", "").split(os.pathsep) if f] + SYSTEM_BIN


def farm(bin_dir, hidden):
    """Links every program on PATH into bin_dir, but those matching hidden."""
    for folder in folders():
        if not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            path = os.path.join(folder, name)
            link = os.path.join(bin_dir, name)
            if any(fnmatch.fnmatch(name, h) for h in hidden) or os.path.lexists(link):
                continue
            if os.path.isfile(path) and os.access(path, os.X_OK):
                os.symlink(path, link)


def first_error(output):
    """The first line of CMake's first error message."""
    lines = output.splitlines()
    for i, line in enumerate(lines):
        if line.startswith("CMake Error") and i + 1 < len(lines):
            return lines[i + 1].strip()
    return None


def main(argv):
    args, extra = (argv[: argv.index("--")], argv[argv.index("--") + 1 :]) if "--" in argv else (argv, [])
    if len(args) < 4:
        sys.exit(__doc__)
    source, preset, expected, hidden = args[0], args[1], args[2], args[3:]
    cmake = shutil.which("cmake")
    with tempfile.TemporaryDirectory() as work:
        bin_dir = os.path.join(work, "bin")
        os.mkdir(bin_dir)
        farm(bin_dir, hidden)
        env = {k: v for k, v in os.environ.items() if k not in ("CHROMIUM", "EMSDK", "EMSCRIPTEN")}
        env["PATH"] = bin_dir
        build = os.path.join(work, "build")
        ignored = "-DCMAKE_IGNORE_PATH=" + ";".join(folders())
        run = subprocess.run([cmake, "-S", source, "-B", build, "--preset", preset, ignored, *extra], env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        output = run.stdout
        if expected.startswith("ok: "):
            if run.returncode == 0 and expected[4:] in output.splitlines():
                print(f"ok: with {' '.join(hidden)} hidden, {preset} configures and says: {expected[4:]}")
                return 0
        else:
            line = first_error(output)
            if line == expected:
                print(f"ok: with {' '.join(hidden)} hidden, {preset} says first: {line}")
                return 0
            # Another program this one needs is missing on this machine, and named.
            if line and "(apt-get install " in line and not any(h.rstrip("*") in line for h in hidden):
                print(f"SKIP: this machine lacks more than {' '.join(hidden)}: {line}")
                return SKIP
        print(output)
        print(f"FAIL: with {' '.join(hidden)} hidden, {preset} did not say: {expected}")
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
