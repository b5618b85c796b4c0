// Fontconfig keeps its configuration for the life of the process and links it by offsets, which the leak checker
// can't follow and so reports as lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
