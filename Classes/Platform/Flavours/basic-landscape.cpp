// The switches of the basic-landscape flavour.
