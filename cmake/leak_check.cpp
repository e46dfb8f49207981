// Linked into whatever uses SDL under AddressSanitizer, so that only our own leaks are reported.

// The graphics driver keeps a few things for good. Unloading it would make leaks of them, in a
// module that can no longer even be named.
extern "C" int dlclose(void*) {
  return 0;
}

// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
