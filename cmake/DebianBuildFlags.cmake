# The compiler and linker flags that Debian builds its packages with, from dpkg-buildflags, with
# every hardening feature: PIE, RELRO with immediate binding, fortified functions and the stack
# protector. They come before the build type's flags, so that a Release build keeps its -O3.
# dpkg-buildflags maps the source folder to "." in debug information and __FILE__, which it
# takes from the folder it runs in; the build folder is mapped to "." as well, so that the
# binaries (their build ids, which hash the debug information) do not depend on where the build
# folder is.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS
  " ${debian_CPPFLAGS} ${debian_CXXFLAGS} -ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${debian_LDFLAGS}")
endforeach()
