# One target for each row of the module table, and `plugins` for all of them.

set(resources ${PROJECT_SOURCE_DIR}/resources)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${resources}/modules.txt ${resources}/modules.py)
execute_process(
  COMMAND ${PYTHON} ${resources}/modules.py ${PROJECT_BINARY_DIR}/generated/module_table.h
  OUTPUT_VARIABLE MODULES COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE generators CONFIGURE_DEPENDS ${resources}/*)
list(FILTER generators EXCLUDE REGEX __pycache__)

# The sample pictures in a module's artwork are rendered by its native twin.
function(add_resources module)
  set(folder ${PROJECT_BINARY_DIR}/resources/${module})
  add_custom_command(
    OUTPUT ${folder}.o
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${PYTHON} ${resources}/make_artwork.py --module ${module} --out ${folder}
            --host ${NATIVE_DIR}/bin/testhost --plugins ${NATIVE_DIR}/plugins --photos ${PHOTO_DIR}
    COMMAND ${PYTHON} ${resources}/make_resources.py ${module} ${folder}
    COMMAND ${CMAKE_RC_COMPILER} --include-dir ${folder} ${folder}/module.rc ${folder}.o
    DEPENDS ${generators} ${NATIVE_DIR}/plugins/${module}.so
    COMMENT "Making the resources of ${module}"
    VERBATIM)
  target_sources(${module} PRIVATE ${folder}.o)
endfunction()

add_custom_target(plugins)
foreach(module IN LISTS MODULES)
  list(FIND MODULES ${module} index)
  add_library(${module} MODULE shell/entry_point.cpp)
  target_compile_definitions(${module} PRIVATE MODULE_INDEX=${index})
  target_link_libraries(${module} PRIVATE filters)
  set_target_properties(${module} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PLUGIN_DIR})
  add_dependencies(plugins ${module})
  if(WIN32)
    set_target_properties(${module} PROPERTIES SUFFIX .8bf)
    target_sources(${module} PRIVATE platform/win32/exports.def)
    add_resources(${module})
  else()
    target_link_options(${module} PRIVATE -Wl,--no-undefined,--exclude-libs,ALL)
  endif()
endforeach()
