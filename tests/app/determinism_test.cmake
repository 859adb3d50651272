# The main job twice, each on its own data folder: the same content, seed, frame time and script must
# give the same state dump byte for byte. Run by CTest as `cmake -P determinism_test.cmake`; with
# -DSCRIPT=file a content script's run is compared instead of the main job's.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

foreach(run first second)
  set(script_args)
  if(SCRIPT)
    set(script_args --script ${SCRIPT})
  endif()
  execute_process(COMMAND ${NAREI} --content ${CONTENT} --data ${WORK}/${run}-data --dump ${WORK}/${run}.json ${script_args}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "narei (${run} run) exit ${rc}\n${out}\n${err}")
  endif()
  if(NOT SCRIPT AND NOT EXISTS ${WORK}/${run}-data/Data/SavedGame/Save0.sav)
    message(FATAL_ERROR "the ${run} run saved no game, so its background write was never awaited:\n${out}")
  endif()
endforeach()

file(SHA256 ${WORK}/first.json first)
file(SHA256 ${WORK}/second.json second)
if(NOT first STREQUAL second)
  # name the first line that differs, so the failure says what drifted
  file(STRINGS ${WORK}/first.json a)
  file(STRINGS ${WORK}/second.json b)
  list(LENGTH a count)
  set(line 0)
  foreach(x IN LISTS a)
    list(GET b ${line} y)
    if(NOT x STREQUAL y)
      break()
    endif()
    math(EXPR line "${line} + 1")
  endforeach()
  math(EXPR shown "${line} + 1")
  list(GET a ${line} x)
  list(GET b ${line} y)
  message(FATAL_ERROR "the two runs' dumps differ at line ${shown} of ${count}:\n  first:  ${x}\n  second: ${y}")
endif()
message(STATUS "two runs gave identical dumps")
