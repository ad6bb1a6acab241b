"""Recipes: the functions that write the book's files."""

import inspect
from collections import defaultdict

RECIPES = defaultdict(list)


def recipe(make):
    """Has `make(output)` run whenever the module now being imported is built."""
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    module = frame.f_globals["__name__"]
    if not module.startswith("sample.book."):
        raise ValueError(f"{module}: pages, skeletons, sounds and other recipes belong under sample/book")
    RECIPES[module].append(make)
    return make
