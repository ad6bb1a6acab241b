"""Makes the sample book: /usr/bin/python3 -m sample build/book"""

import argparse
import os
import re
import sys
from pathlib import Path

from sample.builder.manifest import Manifest
from sample.builder.sources import Sources, label


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 -m sample", description="Makes the sample book.")
    parser.add_argument("folder", type=Path, help="where the book goes")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), metavar="N", help="processes to use")
    parser.add_argument("--only", type=re.compile, default="", metavar="PATTERN",
                        help="only the modules that match: book/chapter1/p3.py is chapter1_p3")
    parser.add_argument("--preview", type=Path, metavar="FOLDER",
                        help="remake the modules, and draw their pages and skeletons into this folder")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    sources = Sources(Path(__file__).parent)
    modules = sources.book_modules()
    manifest = Manifest(arguments.folder)
    manifest.keep_only(modules)

    chosen = {module: sources.fingerprint(module) for module in modules if arguments.only.search(label(module))}
    if not chosen:
        sys.exit(f"No module matches {arguments.only.pattern}")
    stale = {module: fingerprint for module, fingerprint in chosen.items()
             if arguments.preview or not manifest.is_current(module, fingerprint)}
    if stale:
        from sample.builder.runner import build  # slow to import, and most runs have nothing to do
        if not build(stale, manifest, arguments.jobs, arguments.preview):
            sys.exit("The sample book is incomplete.")


main()
