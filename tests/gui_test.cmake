# A Qt Test program run on the offscreen platform, so plain ctest needs no display. Qt wants
# its runtime folder private to the user.
set(KAVO_GUI_RUNTIME_DIR ${CMAKE_BINARY_DIR}/tests/xdg-runtime)
file(MAKE_DIRECTORY ${KAVO_GUI_RUNTIME_DIR})
file(CHMOD ${KAVO_GUI_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(kavo_add_qt_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${KAVO_GUI_RUNTIME_DIR}")
endfunction()
