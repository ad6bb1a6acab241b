"""Finds the modules under sample/book and runs the recipes of those that changed."""
