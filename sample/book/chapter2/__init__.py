"""Chapter two: the town by day."""
