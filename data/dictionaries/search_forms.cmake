# The computer's search form of each shipped dictionary ("<name>.mbs"
# beside "<name>.mbd"), read by the game instead of converting the word
# graph in every new process. Written by mobrix-cli from the dictionary
# file; the game checks it against the dictionary and converts the graph
# itself when the form is missing, stale or damaged.
file(GLOB _search_form_sources
  ${CMAKE_SOURCE_DIR}/src/ai/search_graph.cpp
  ${CMAKE_SOURCE_DIR}/src/ai/prefix_index.cpp
  ${CMAKE_SOURCE_DIR}/src/ai/search_form.cpp
  ${CMAKE_SOURCE_DIR}/src/ai/stored_file.cpp
  ${CMAKE_SOURCE_DIR}/src/ai/mobrix/ai/search_graph.h
  ${CMAKE_SOURCE_DIR}/src/ai/mobrix/ai/prefix_index.h
  ${CMAKE_SOURCE_DIR}/src/dictionary/*.cpp)

set(_search_forms "")
foreach(_dictionary ${_outputs})
  if(NOT _dictionary MATCHES "\\.mbd$")
    continue()
  endif()
  string(REGEX REPLACE "\\.mbd$" ".mbs" _form ${_dictionary})
  get_filename_component(_dir ${_dictionary} DIRECTORY)
  get_filename_component(_folder ${_dir} NAME)
  get_filename_component(_name ${_form} NAME)
  add_custom_command(OUTPUT ${_form}
    COMMAND mobrix-cli search-form ${_dictionary} ${_form}
    DEPENDS ${_dictionary} ${_search_form_sources}
    COMMENT "Storing the search form ${_folder}/${_name}"
    VERBATIM)
  mobrix_install_generated(${_form} Dictionaries/${_folder})
  list(APPEND _search_forms ${_form})
endforeach()

add_custom_target(mobrix_search_forms ALL DEPENDS ${_search_forms})
add_dependencies(mobrix_search_forms mobrix-cli mobrix_dictionaries)
