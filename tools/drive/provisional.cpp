// An empty main for the linker, which an ordinary definition overrides.
__attribute__((weak)) int main() {}
