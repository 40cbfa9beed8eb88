# The include rules follow the targets' link dependencies: the files of a
# target's folder may include the headers of that folder and of the folders
# of the targets it links, directly or through another, and a header of the
# window toolkit only when it links the toolkit. bv_write_include_rules()
# writes them for tests/include_rules.sh, one line a folder:
#   <folder>/ qt|noqt <folder>/ <linked folder>/ ...

# The files below folder (relative to the source root; the current folder
# when none is given) belong to target.
function(bv_include_folder target)
  if(ARGC GREATER 1)
    set(rel ${ARGV1})
  else()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set_property(GLOBAL APPEND PROPERTY BV_INCLUDE_TARGETS ${target})
  set_property(TARGET ${target} PROPERTY BV_INCLUDE_FOLDER ${rel})
endfunction()

# The targets target links, directly or through another, in out.
function(bv_linked_targets target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    get_target_property(kind ${t} TYPE)
    set(libs "")
    if(NOT kind STREQUAL "INTERFACE_LIBRARY")
      get_target_property(imported ${t} IMPORTED)
      if(NOT imported)
        get_target_property(libs ${t} LINK_LIBRARIES)
      endif()
    endif()
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS libs ilibs)
      if(TARGET "${l}" AND NOT l IN_LIST seen)
        list(APPEND seen ${l})
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Writes the rules of every target bv_include_folder named to file; called
# once every target is defined.
function(bv_write_include_rules file)
  get_property(targets GLOBAL PROPERTY BV_INCLUDE_TARGETS)
  set(text "")
  foreach(t IN LISTS targets)
    get_target_property(own ${t} BV_INCLUDE_FOLDER)
    bv_linked_targets(${t} linked)
    set(folders "${own}/")
    set(qt noqt)
    foreach(l IN LISTS linked)
      if(l MATCHES "^Qt6::")
        set(qt qt)
      endif()
      if(l IN_LIST targets)
        get_target_property(f ${l} BV_INCLUDE_FOLDER)
        list(APPEND folders "${f}/")
      endif()
    endforeach()
    list(JOIN folders " " allowed)
    string(APPEND text "${own}/ ${qt} ${allowed}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
