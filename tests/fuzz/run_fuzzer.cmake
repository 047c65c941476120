# Runs one fuzzer briefly on a fresh copy of its seed corpus: libFuzzer adds the inputs it finds
# to the first corpus folder, and the seeds kept in the repository must stay as they are.
# Called with -DFUZZER=<program> -DSEED=<seed folder> -DWORK=<scratch folder>, and optionally
# -DDICT=<libFuzzer dictionary> and -DSEEDS_FROM=<folders> -DSEED_NAMES=<globs> (each a list
# joined by "|"): the files of the repository below those folders whose names match are seeds too.
# The optional -DSECONDS=<n> sets the length of the run (default 20). Inputs stay within 4096 bytes: small inputs run fast, and
# mutations then land near the structure (larger seeds are cut, which is a case of its own).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
file(COPY "${SEED}/" DESTINATION "${WORK}/corpus")
if(SEEDS_FROM AND SEED_NAMES)
  string(REPLACE "|" ";" folders "${SEEDS_FROM}")
  string(REPLACE "|" ";" names "${SEED_NAMES}")
  set(index 0)
  foreach(folder IN LISTS folders)
    foreach(name IN LISTS names)
      file(GLOB_RECURSE found "${folder}/${name}")
      foreach(file IN LISTS found)
        get_filename_component(base "${file}" NAME)
        math(EXPR index "${index} + 1")
        file(COPY_FILE "${file}" "${WORK}/corpus/repo-${index}-${base}")
      endforeach()
    endforeach()
  endforeach()
endif()
if(NOT SECONDS)
  set(SECONDS 20)
endif()
set(options -max_total_time=${SECONDS} -timeout=5 -rss_limit_mb=2048 -max_len=4096
            "-artifact_prefix=${WORK}/")
if(DICT)
  list(APPEND options "-dict=${DICT}")
endif()
execute_process(COMMAND "${FUZZER}" ${options} "${WORK}/corpus" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the failing input is in ${WORK}")
endif()
