"""The pages after the end."""
