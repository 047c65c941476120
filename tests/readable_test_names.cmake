# Fails when a test that ctest lists is named by a dump of its case's bytes, which GoogleTest
# prints for a parameter it cannot print otherwise (and which holds addresses that change from
# run to run): each table of cases names its cases.
#   cmake -DCTEST=ctest -DBUILD_DIR=folder -P readable_test_names.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR}
  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed")
endif()
string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" dumps "${listed}")
if(dumps)
  list(JOIN dumps "\n" lines)
  message(FATAL_ERROR "tests named by their bytes:\n${lines}")
endif()
