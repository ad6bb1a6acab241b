"""The generator of the sample book. README.md tells how to describe a page."""
