// Linked into sanitizer builds only.

// A graphics driver keeps some memory for as long as the process lives; were the driver unloaded, the leak check
// would find that memory without an owner.
extern "C" int dlclose(void*) {
    return 0;
}

// The leak check learns where each thread keeps the variables of libraries loaded later by watching the calls
// that find them. Where the C library took such a block from the heap and the block starts 16 bytes into a page,
// the check guesses its bounds from the 16 bytes before it, which under the address checker are the checker's own
// record of the chunk: the guess sends the check into unmapped memory, and a test that passed crashes at exit on a
// machine whose heap happens to fall that way. For every other heap block it records no bounds at all and scans
// nothing, so the check loses nothing when it does not watch those calls.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
