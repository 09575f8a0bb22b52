// The switches of the basic flavour.
