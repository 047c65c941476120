# Runs one fuzzer briefly on a fresh copy of its seed corpus: libFuzzer adds the inputs it finds
# to the first corpus folder, and the seeds kept in the repository must stay as they are.
# Called with -DFUZZER=<program> -DSEED=<seed folder> -DWORK=<scratch folder>, and optionally
# -DDICT=<libFuzzer dictionary>. Inputs stay within 4096 bytes: small inputs run fast, and
# mutations then land near the structure (larger seeds are cut, which is a case of its own).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
file(COPY "${SEED}/" DESTINATION "${WORK}/corpus")
set(options -max_total_time=20 -timeout=5 -rss_limit_mb=2048 -max_len=4096
            "-artifact_prefix=${WORK}/")
if(DICT)
  list(APPEND options "-dict=${DICT}")
endif()
execute_process(COMMAND "${FUZZER}" ${options} "${WORK}/corpus" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the failing input is in ${WORK}")
endif()
