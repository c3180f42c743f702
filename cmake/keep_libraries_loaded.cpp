// Linked into sanitizer builds only. A graphics driver keeps some memory for as long as the process lives; were the
// driver unloaded, the leak check would find that memory without an owner.
extern "C" int dlclose(void*) {
    return 0;
}
