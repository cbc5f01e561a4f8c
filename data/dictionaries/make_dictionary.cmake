# Builds one ".mbd" dictionary and its ".nfo" description, run by the build
# with cmake -P:
#   CLI       mobrix-cli
#   INPUTS    word lists, separated by "|", one word a line
#   LOWERCASE ON to lowercase the lists first (A..Z only)
#   WORK      a scratch file for the merged list
#   OUTPUT    the ".mbd" file; the ".nfo" goes beside it
#   TITLE, ABOUT, SOURCE, LICENCE   lines of the description
foreach(_var CLI INPUTS WORK OUTPUT TITLE SOURCE LICENCE)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "make_dictionary.cmake: ${_var} is not set")
  endif()
endforeach()

set(_list "")
string(REPLACE "|" ";" _inputs "${INPUTS}")
foreach(_input ${_inputs})
  file(READ "${_input}" _text)
  if(LOWERCASE)
    string(TOLOWER "${_text}" _text)
  endif()
  string(APPEND _list "${_text}\n")
endforeach()
file(WRITE "${WORK}" "${_list}")

execute_process(COMMAND "${CLI}" build-dict "${WORK}" "${OUTPUT}"
  RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "Building ${OUTPUT} failed: ${_err}")
endif()
if(NOT _out MATCHES "^([0-9]+) words, ([0-9]+) nodes")
  message(FATAL_ERROR "Unexpected output of build-dict: ${_out}")
endif()
set(_words ${CMAKE_MATCH_1})
set(_nodes ${CMAKE_MATCH_2})
message(STATUS "${TITLE}: ${_out}")

get_filename_component(_dir "${OUTPUT}" DIRECTORY)
get_filename_component(_name "${OUTPUT}" NAME_WE)
file(WRITE "${_dir}/${_name}.nfo"
"${TITLE}
${ABOUT}

Source: ${SOURCE}
Licence: ${LICENCE}
Words: ${_words}
Word graph: ${_nodes} nodes
")
