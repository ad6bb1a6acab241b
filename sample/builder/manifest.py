"""The record, kept in the book's folder, of which module made which files from which sources."""

import json


class Manifest:
    def __init__(self, folder):
        self.folder = folder
        self.path = folder / ".manifest.json"
        try:
            self.entries = json.loads(self.path.read_text())
        except (OSError, ValueError):
            self.entries = {}

    def is_current(self, module, fingerprint):
        entry = self.entries.get(module)
        return (entry is not None and entry["fingerprint"] == fingerprint
                and all((self.folder / file).exists() for file in entry["files"]))

    def keep_only(self, modules):
        self.discard(self.entries.keys() - set(modules))

    def discard(self, modules):
        """Deletes what these modules made."""
        known = self.entries.keys() & modules
        for module in known:
            for file in self.entries.pop(module)["files"]:
                (self.folder / file).unlink(missing_ok=True)
        if known:
            self._save()

    def makers_of(self, files):
        return sorted(module for module, entry in self.entries.items() if not set(files).isdisjoint(entry["files"]))

    def record(self, module, fingerprint, files):
        """A fingerprint of None marks a module that failed, and so is tried again."""
        self.entries[module] = {"fingerprint": fingerprint, "files": sorted(set(files))}
        self._save()

    def _save(self):
        self.folder.mkdir(parents=True, exist_ok=True)
        draft = self.path.with_suffix(".draft")
        draft.write_text(json.dumps(self.entries, sort_keys=True))
        draft.replace(self.path)
