"""Chapter three: dusk."""
