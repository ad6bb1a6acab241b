"""Runs the recipes of a set of modules side by side."""

import importlib
import multiprocessing
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor

from sample.builder.sources import label
from sample.kit.output import Output
from sample.kit.recipe import RECIPES


def build(fingerprints, manifest, jobs, previews):
    """Makes each module of `fingerprints` afresh. One that fails does not stop the others."""
    started = time.monotonic()
    manifest.discard(fingerprints.keys())
    modules = [module for module in fingerprints if _load(module)]
    succeeded = len(modules) == len(fingerprints)

    # Forked workers inherit the loaded recipes, so none of them imports anything.
    with ProcessPoolExecutor(jobs, multiprocessing.get_context("fork")) as pool:
        running = {module: [pool.submit(_run, module, index, manifest.folder, previews)
                            for index in range(len(RECIPES[module]))] for module in modules}
        for done, (module, futures) in enumerate(running.items(), 1):
            succeeded &= _record(manifest, module, fingerprints[module], [future.result() for future in futures])
            _show_progress(done, len(modules), module)
    print(f"Sample book: {len(modules)} modules in {time.monotonic() - started:.1f} s", file=sys.stderr)
    return succeeded


def _load(module):
    try:
        return importlib.import_module(module)
    except Exception:
        _complain(module, traceback.format_exc())
        return None


def _run(module, index, folder, previews):
    output = Output(folder, previews)
    try:
        RECIPES[module][index](output)
        return output.files, None
    except Exception:
        return output.files, traceback.format_exc()


def _record(manifest, module, fingerprint, results):
    files = [file for written, _ in results for file in written]
    errors = [error for _, error in results if error]
    errors += [f"It writes a file that {other} writes too." for other in manifest.makers_of(files)]
    for error in errors:
        _complain(module, error)
    manifest.record(module, None if errors else fingerprint, files)
    return not errors


def _complain(module, error):
    print(f"\n{module} failed:\n{error}", file=sys.stderr)


def _show_progress(done, total, module):
    line = f"[{done}/{total}] {label(module)}"
    if sys.stderr.isatty():
        print(f"\x1b[K{line}", end="\r", file=sys.stderr, flush=True)
    elif done % 10 == 0:
        print(line, file=sys.stderr)
