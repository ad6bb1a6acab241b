"""The biography."""
