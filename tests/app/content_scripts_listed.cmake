# Every script of content/scripts has its ContentScriptTest (tests/app/CMakeLists.txt lists them).
cmake_minimum_required(VERSION 3.25)
file(GLOB scripts RELATIVE ${FOLDER} ${FOLDER}/*.json)
foreach(file ${scripts})
  string(REGEX REPLACE "\\.json$" "" name ${file})
  if(NOT name IN_LIST LISTED)
    message(FATAL_ERROR "content/scripts/${file} has no ContentScriptTest: add '${name}' to NAREI_CONTENT_SCRIPTS in tests/app/CMakeLists.txt")
  endif()
endforeach()
