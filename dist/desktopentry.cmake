# Run by `cmake --install`: writes the desktop entry, whose Exec and TryExec
# name the installed executable, into <prefix>/share/applications. It has to
# be written at install time, because the prefix may be chosen only then
# (cmake --install <build> --prefix <folder>).
#
# Set by the install rule: tarvello_program_dir (the program folder, relative
# to the prefix or absolute), tarvello_desktop_template, tarvello_desktop_scratch.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(ABSOLUTE_PATH tarvello_program_dir BASE_DIRECTORY "${prefix}" NORMALIZE
           OUTPUT_VARIABLE program_dir)
cmake_path(APPEND program_dir tarvello OUTPUT_VARIABLE executable)

if(executable MATCHES "[\n\r]")
  message(FATAL_ERROR "A desktop entry cannot name a path with a line break: ${executable}")
endif()

# TryExec is a plain string: only the backslash needs escaping.
string(REPLACE "\\" "\\\\" tarvello_tryexec "${executable}")

# Exec is a command line: the path is always quoted, so that blanks and the
# shell's special characters stay part of it; inside the quotes ", `, $ and \
# take a backslash. The string escape then doubles every backslash, and a
# literal % is written %% (a % starts a field code).
set(arg "${executable}")
string(REPLACE "\\" "\\\\" arg "${arg}")
string(REPLACE "\"" "\\\"" arg "${arg}")
string(REPLACE "`" "\\`" arg "${arg}")
string(REPLACE "$" "\\$" arg "${arg}")
string(REPLACE "\\" "\\\\" arg "${arg}")
string(REPLACE "%" "%%" arg "${arg}")
set(tarvello_exec "\"${arg}\"")

configure_file("${tarvello_desktop_template}" "${tarvello_desktop_scratch}" @ONLY)
file(INSTALL "${tarvello_desktop_scratch}" DESTINATION "${prefix}/share/applications")
