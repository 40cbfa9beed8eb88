# One static library per layer, made of every .cpp of its folder and of the
# folders of its parts one level below, so that a new file needs no CMake
# edit. Our own code is built with warnings; the project's own builds (the
# check script, CI) make them errors with BV_WERROR, while a user's or
# packager's build of any type is not stopped by a new compiler's new warning.
option(BV_WERROR "Treat compiler warnings on the project's own code as errors" OFF)
function(bv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(BV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12 at -O3 reports copies inside the standard library's own string
    # and vector code that cannot happen (overlaps in "x" + s, GCC bug 105651;
    # bounds of inlined vector inserts); they stay warnings so that Release
    # builds with BV_WERROR.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=array-bounds
                                               -Wno-error=stringop-overflow
                                               -Wno-error=stringop-overread)
    endif()
  endif()
endfunction()

# bv_layer(NAME DEPENDS dep...) in a layer folder.
function(bv_layer name)
  cmake_parse_arguments(L "" "" "DEPENDS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp)
  # A part with a CMakeLists.txt of its own is a library of its own (the
  # printing's parts); its sources are not built into the layer's again.
  foreach(src ${srcs})
    get_filename_component(dir ${src} DIRECTORY)
    if(NOT dir STREQUAL CMAKE_CURRENT_SOURCE_DIR AND EXISTS ${dir}/CMakeLists.txt)
      list(REMOVE_ITEM srcs ${src})
    endif()
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPENDS})
    bv_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPENDS})
  endif()
  bv_include_folder(${name})
endfunction()
