// Under ThreadSanitizer: Qt is not built with it, so its own mutexes and atomics (futexes) are
// invisible to it and every hand-over between Qt's threads (its thread pools, the raster
// painter) reads as a race. Races inside Qt's libraries are left out; the program's are not.

// GCC names ThreadSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_THREAD__)
#define TESSARY_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESSARY_UNDER_TSAN 1
#endif
#endif

#if defined(TESSARY_UNDER_TSAN)
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libQt6Core.so.6\n"
         "called_from_lib:libQt6Gui.so.6\n"
         "called_from_lib:libQt6Widgets.so.6\n"
         "called_from_lib:libglib-2.0.so.0\n"
         "race:libQt6Core.so.6\n"
         "race:libQt6Gui.so.6\n"
         "race:libQt6Widgets.so.6\n";
}
#endif
