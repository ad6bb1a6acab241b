"""What surrounds the pages: buttons, the intro, the menu."""
