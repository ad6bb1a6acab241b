"""The sketchbook."""
