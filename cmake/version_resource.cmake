# A version resource for a Windows build target: file and product version from
# the project's version, product name, file name and a one-line description,
# so that the file's properties tell a user what is installed.
#   boilerkit_version_resource(TARGET FILE_NAME DESCRIPTION)
function(boilerkit_version_resource target file_name description)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(rc_file_type VFT_APP)
  else()
    set(rc_file_type VFT_DLL)
  endif()
  set(rc_file_name "${file_name}")
  set(rc_description "${description}")
  set(rc ${CMAKE_BINARY_DIR}/version/${target}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
