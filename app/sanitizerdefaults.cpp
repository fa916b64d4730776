// Built into the program of the sanitizer build only (TARVELLO_SANITIZE=ON),
// so that it runs on a real X display with the same strict options as the
// tests. Each entry names a system library, never Tarvello's own code.

// libxkbcommon-x11, which Qt's X11 platform uses to read the keyboard map,
// calls strndup on names that are not NUL-terminated but carry their length;
// strict_string_checks takes that for a read past the end and stops the
// program before its first window. Only calls made by that library are let
// through; every other string call keeps the strict check.
extern "C" const char *__asan_default_suppressions()
{
    return "interceptor_via_lib:libxkbcommon-x11.so\n";
}

// The session bus connection that Qt opens on a desktop (accessibility,
// desktop services) keeps a buffer in libdbus for the life of the process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
