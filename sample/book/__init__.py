"""The contents of the book. Every module below this package is found and built."""
