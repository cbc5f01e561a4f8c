# Copies a data file into the run-time tree and installs it at the same place.
function(mobrix_data_file SOURCE DEST_SUBDIR)
  get_filename_component(_name ${SOURCE} NAME)
  set(_out ${MOBRIX_SHARE_DIR}/${DEST_SUBDIR}/${_name})
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SOURCE} ${_out}
    DEPENDS ${SOURCE}
    COMMENT "Copying ${DEST_SUBDIR}/${_name}")
  set_property(GLOBAL APPEND PROPERTY MOBRIX_DATA_OUTPUTS ${_out})
  install(FILES ${SOURCE} DESTINATION ${MOBRIX_INSTALL_SHARE}/${DEST_SUBDIR})
endfunction()

# A file generated into the run-time tree by a custom command of the caller's
# directory (which also owns the target that builds it): only installs it.
function(mobrix_install_generated OUTPUT DEST_SUBDIR)
  install(FILES ${OUTPUT} DESTINATION ${MOBRIX_INSTALL_SHARE}/${DEST_SUBDIR})
endfunction()
