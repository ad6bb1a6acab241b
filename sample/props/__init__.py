"""Scenery, props and people that several pages share. Nothing here writes a file."""
