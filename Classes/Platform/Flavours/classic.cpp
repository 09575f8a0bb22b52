// The switches of the classic flavour.
