"""Chapter one: the town by night."""
