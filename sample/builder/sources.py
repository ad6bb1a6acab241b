"""The generator's own source files, and what each depends on."""

import ast
import hashlib
import re
from functools import cache

# Parsing these statements alone, not whole files, is what keeps a run with nothing to do quick.
STATEMENT = re.compile(r"^(?:from sample\S* import (?:\([^)]*\)|.*)|import sample.*|INPUTS = .*)", re.MULTILINE)
# Every module writes its files through these, whether or not it imports them.
WRITERS = "sample.kit.output"


def label(module):
    """The short name of a book module: sample.book.chapter1.p3 is chapter1_p3."""
    return "_".join(module.split(".")[2:])


class Sources:
    """A file depends on the modules that it imports, by absolute name at its top level, and on the files
    that match its `INPUTS = [pattern, ...]`, relative to the project."""

    def __init__(self, package):
        self.project = package.parent
        self.files = {self._module_name(path): path for path in sorted(package.rglob("*.py"))}

    def book_modules(self):
        return [name for name, path in self.files.items()
                if name.startswith("sample.book.") and path.stem != "__init__"]

    def fingerprint(self, module):
        """A hash of the contents of everything the module depends on, the writers that it is handed included."""
        reached, waiting = set(), [self.files[module], self.files[WRITERS]]
        while waiting:
            path = waiting.pop()
            if path not in reached:
                reached.add(path)
                waiting += self._dependencies(path)
        return hashlib.sha256(b"".join(sorted(map(self._digest, reached)))).hexdigest()

    def _module_name(self, path):
        return ".".join(path.relative_to(self.project).with_suffix("").parts).removesuffix(".__init__")

    @cache
    def _digest(self, path):
        return hashlib.sha256(path.relative_to(self.project).as_posix().encode() + path.read_bytes()).digest()

    @cache
    def _dependencies(self, path):
        if path.suffix != ".py":
            return []
        names, inputs = [self._module_name(path).rpartition(".")[0]], []
        for statement in ast.parse("\n".join(STATEMENT.findall(path.read_text("utf-8"))), path).body:
            match statement:
                case ast.ImportFrom(module=module, names=aliases):
                    names += [module, *(f"{module}.{alias.name}" for alias in aliases)]
                case ast.Import(names=aliases):
                    names += [alias.name for alias in aliases]
                case ast.Assign(value=patterns):
                    inputs += [file for pattern in ast.literal_eval(patterns) for file in self.project.glob(pattern)]
        return inputs + [self.files[name] for name in names if name in self.files]
