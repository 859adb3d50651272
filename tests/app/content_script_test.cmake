# One content script played by the runner on a fresh data folder: the script's own expect steps are
# the checks, and the strict exit status reports them. Run by CTest as
# `cmake -DNAREI=... -DSCRIPT=... -DWORK=... -P content_script_test.cmake`.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${NAREI} --script ${SCRIPT} ${ARGS} --data ${WORK}/data --log ${WORK}/log.txt --trace ${WORK}/trace.jsonl
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "narei --script ${SCRIPT}: exit ${rc}\n${out}\n${err}")
endif()
# a script that ran no expectation would pass without showing anything
file(STRINGS ${WORK}/trace.jsonl checks REGEX "\"action\":\"expect(Log)?\"")
if(NOT checks)
  message(FATAL_ERROR "${SCRIPT} checks nothing: give it expect steps")
endif()
if(FORBID AND out MATCHES "${FORBID}")
  message(FATAL_ERROR "${SCRIPT} printed \"${FORBID}\":\n${out}")
endif()
