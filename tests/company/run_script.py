#!/usr/bin/env python3
"""Runs a VBScript under Wine against a new stand-in company. The script's first argument is the connection string.

WINEPREFIX must name a started prefix in which the DLL is registered; `./dev demo` and `./dev test` see to that.
"""
import argparse
import difflib
import os
import signal
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

import relay
from company import Company

WINE32 = Path(__file__).resolve().parents[2] / "scripts" / "wine32"
SECONDS = 120
# Wine's cscript ends silently and with success at a script error, so the script gets a last line that says it ran.
END = "-- the script has run to its end --"


def run(source, connection):
    """Shows the script's output as it comes and returns its lines; exits unless the script runs to its end."""
    lines = []
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "script.vbs").write_text(f'{source}\nWScript.Echo "{END}"\n')
        # Wine takes its locale from the environment, and scripts print dates and numbers in it.
        with subprocess.Popen([WINE32, "cscript", "//nologo", "script.vbs", connection], cwd=folder,
                              env=os.environ | {"LC_ALL": "C.UTF-8"}, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              text=True, errors="replace", start_new_session=True) as process:
            def stop():
                os.killpg(process.pid, signal.SIGKILL)

            limit = threading.Timer(SECONDS, stop)
            limit.start()
            try:
                for line in process.stdout:
                    lines.append(line.rstrip("\n"))
                    if lines[-1] != END:
                        print(lines[-1], flush=True)
            except BaseException:
                stop()
                raise
            finally:
                limit.cancel()
    if process.returncode == -signal.SIGKILL:
        sys.exit(f"The script was stopped after {SECONDS} seconds; it may have been waiting at a message box.")
    if process.returncode != 0 or lines[-1:] != [END]:
        sys.exit("The script failed before its end.")
    return lines[:-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("scripts", nargs="+", type=Path, help="the script; several files are joined into one")
    parser.add_argument("--expect", type=Path, help="a file with the output that the script must give")
    arguments = parser.parse_args()

    with relay.serving(Company()) as connection:
        output = run("\n".join(script.read_text() for script in arguments.scripts), connection)
    if arguments.expect and output != (expected := arguments.expect.read_text().splitlines()):
        sys.exit("\n".join(difflib.unified_diff(expected, output, str(arguments.expect), "output", lineterm="")))


if __name__ == "__main__":
    main()
