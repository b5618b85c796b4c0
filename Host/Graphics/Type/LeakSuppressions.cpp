// Fontconfig keeps its configuration for the life of the process and links it by offsets, which the leak checker
// can't follow and so reports as lost.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the checker's hook
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
