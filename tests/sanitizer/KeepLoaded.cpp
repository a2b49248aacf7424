// Linked into every program of the sanitizer tree (make test-asan): libraries are never
// unloaded. LeakSanitizer looks for leaks at exit; blocks a library allocated once it has been
// unloaded (SDL loads and drops the graphics drivers) are unreachable and their stacks unnamed.
// Kept loaded, what they still hold is reachable, and a real leak names the library it is in.
extern "C" int dlclose(void*) {
  return 0;
}
