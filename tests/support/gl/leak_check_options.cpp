// These tests open OpenGL contexts on Mesa's software driver, whose worker threads are still
// shutting down when the process exits; LeakSanitizer's exit-time scan then sometimes crashes in
// its own thread tracer ("Tracer caught signal 11") after every test has passed. The scan is
// turned off for this program only; the sanitizers' other checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
