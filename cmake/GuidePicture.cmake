# Draws one diagram of the rules guide with Kavo's own board drawing: the actions of the
# diagram's file played by kavo-tool, saved as a record, and that record shown as an SVG picture
# with every move's number. Run as: cmake -DTOOL=kavo-tool -DACTIONS=file -DSVG=out -P this
cmake_minimum_required(VERSION 3.25)
# @guide@ in an action stands for the diagram's own folder (where an SGF file beside it lies).
file(READ "${ACTIONS}" actions)
get_filename_component(guide "${ACTIONS}" DIRECTORY)
string(REPLACE "@guide@" "${guide}" actions "${actions}")
separate_arguments(actions UNIX_COMMAND "${actions}")
# The record's name is the diagram's, which the picture's information line shows.
string(REGEX REPLACE "\\.svg$" ".kvo" record "${SVG}")
execute_process(COMMAND "${TOOL}" play --force ${actions} "save:${record}"
  OUTPUT_QUIET RESULT_VARIABLE played)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "kavo-tool play of ${ACTIONS} failed (${played})")
endif()
execute_process(COMMAND "${TOOL}" show --force --numbers all --svg "${SVG}" "${record}"
  OUTPUT_QUIET RESULT_VARIABLE shown)
file(REMOVE "${record}")
if(NOT shown EQUAL 0)
  message(FATAL_ERROR "kavo-tool show of ${ACTIONS} failed (${shown})")
endif()
