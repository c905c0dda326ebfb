// Linked into sanitized programs only. A graphics driver keeps a few blocks in its globals for good; were it unloaded,
// the leak check would report them, with no names to tell them from leaks of ours.
extern "C" int dlclose(void*) {
    return 0;
}
