# The filled leave table of each shipped leave file ("<name>.mbl" beside
# "<name>.leaves"), read by the game instead of filling the table of every
# multiset in every new process. Written by mobrix-cli from the copied text;
# the game checks it against that text and fills the table itself when the
# form is missing, stale or damaged.
set(_leave_form_sources
  ${CMAKE_SOURCE_DIR}/src/ai/leave_table.cpp
  ${CMAKE_SOURCE_DIR}/src/ai/leave_form.cpp
  ${CMAKE_SOURCE_DIR}/src/ai/leave_model.cpp
  ${CMAKE_SOURCE_DIR}/src/ai/stored_file.cpp
  ${CMAKE_SOURCE_DIR}/src/ai/mobrix/ai/leave_table.h)

set(_leave_forms "")
foreach(_text ${_outputs})
  if(NOT _text MATCHES "\\.leaves$")
    continue()
  endif()
  string(REGEX REPLACE "\\.leaves$" ".mbl" _form ${_text})
  get_filename_component(_name ${_form} NAME)
  add_custom_command(OUTPUT ${_form}
    COMMAND mobrix-cli leave-form ${_text} ${_form}
    DEPENDS ${_text} ${_leave_form_sources}
    COMMENT "Storing the filled leave table ${_name}"
    VERBATIM)
  mobrix_install_generated(${_form} leaves)
  list(APPEND _leave_forms ${_form})
endforeach()

add_custom_target(mobrix_leave_forms ALL DEPENDS ${_leave_forms})
add_dependencies(mobrix_leave_forms mobrix-cli mobrix_data)
