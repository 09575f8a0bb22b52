// The switches of the lobby flavour.
