// Provisional.
