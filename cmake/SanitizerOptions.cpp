// Defaults of the sanitizer build for every program it links (the tests, the
// database writer that runs during the build, the program). ASAN_OPTIONS and
// UBSAN_OPTIONS set in the environment still come after these.
extern "C" {

// Leak checking is off: Qt, fontconfig and the platform plugin keep what
// they allocate until exit.
const char* __asan_default_options() { return "detect_leaks=0"; }

// Every report stops the program, so the test that made it fails.
const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
}
