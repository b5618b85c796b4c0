// Fontconfig keeps its configuration for the life of the process and links it by offsets, which the leak checker
// can't follow and so reports as lost. SDL connects to the desktop's message bus when its video starts and, on
// quitting, leaves libdbus's shared buffers alone, since another part of the process may still use the bus. libdbus has
// no frame pointers, so the checker sees no more of the stack than the library's name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the checker's hook
    return "leak:libfontconfig\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
