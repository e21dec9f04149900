# The build names every source and header it uses, folder by folder. A .cpp
# or .h in the tree that no CMakeLists.txt names fails the configure step, so
# a file added on one branch is never left out of the build without a word.

# The program's own sources; includes name their files relative to it.
set(CORVANE_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

# corvane_listed(<file>...): marks files as named by the build. Relative
# paths are taken from the current folder.
function(corvane_listed)
  foreach(file ${ARGN})
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${path} in_tree)
    # Files the build writes itself (under the build folder) exist only once built.
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${path} generated)
    if(in_tree AND NOT generated AND NOT EXISTS ${path})
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} names ${file}, which does not exist")
    endif()
    set_property(GLOBAL APPEND PROPERTY corvane_listed_files ${path})
  endforeach()
endfunction()

# corvane_owned(<target> <file>...): records which target builds each file
# under src/, by the name an include spells it with ("model/kinds.h"), for the
# layer test (corvane_write_owners).
function(corvane_owned target)
  foreach(file ${ARGN})
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX CORVANE_SOURCE_ROOT ${path} in_src)
    if(in_src)
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CORVANE_SOURCE_ROOT})
      set_property(GLOBAL APPEND PROPERTY corvane_owners "${target} ${path}")
    endif()
  endforeach()
endfunction()

# corvane_write_owners([ALL]): writes the record of corvane_owned to
# <build>/layer_owners.txt, one "<target> <file>" a line, and the links
# between its targets to <build>/layer_links.txt. With ALL (the
# configuration that builds every folder), a .cpp or .h of src/ that no
# corvane_library or corvane_executable builds fails the configure step: the
# layer test could not place it.
function(corvane_write_owners)
  get_property(owners GLOBAL PROPERTY corvane_owners)
  if("ALL" IN_LIST ARGN)
    set(owned)
    foreach(line ${owners})
      string(REGEX REPLACE "^[^ ]+ " "" path "${line}")
      list(APPEND owned ${path})
    endforeach()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CORVANE_SOURCE_ROOT}
      ${CORVANE_SOURCE_ROOT}/*.cpp ${CORVANE_SOURCE_ROOT}/*.h)
    list(REMOVE_ITEM found ${owned})
    if(found)
      list(JOIN found "\n  src/" lines)
      message(FATAL_ERROR "These files are built by no corvane_library or corvane_executable, so the layer "
        "test cannot place them:\n  src/${lines}")
    endif()
  endif()
  list(JOIN owners "\n" lines)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layer_owners.txt CONTENT "${lines}\n" @ONLY)

  # The links between those targets, one "<target> <linked target>" a line in
  # <build>/layer_links.txt: what each target links of the program's own
  # libraries, however target_link_libraries was given it.
  set(targets)
  foreach(line ${owners})
    string(REGEX REPLACE " .*$" "" target "${line}")
    list(APPEND targets ${target})
  endforeach()
  list(REMOVE_DUPLICATES targets)
  set(links)
  foreach(target ${targets})
    get_target_property(linked ${target} LINK_LIBRARIES)
    if(NOT linked)
      continue()
    endif()
    foreach(library ${linked})
      if(library IN_LIST targets)
        list(APPEND links "${target} ${library}")
      endif()
    endforeach()
  endforeach()
  list(JOIN links "\n" lines)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layer_links.txt CONTENT "${lines}\n" @ONLY)
endfunction()

# corvane_library(<name> SOURCES ... [HEADERS ...] [LINKS ...]): a static
# library of the listed files, linking LINKS. Its users see only its own
# headers of src/ (and those of what it links): each is linked under the
# library's own include folder in the build tree by the path it is included
# with, so including a header of a library one does not link fails to compile.
function(corvane_library name)
  cmake_parse_arguments(L "" "" "SOURCES;HEADERS;LINKS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES} ${L_HEADERS})
  set(exports ${CMAKE_BINARY_DIR}/exports/${name})
  file(REMOVE_RECURSE ${exports})
  foreach(header ${L_HEADERS})
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX CORVANE_SOURCE_ROOT ${path} in_src)
    if(in_src)
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CORVANE_SOURCE_ROOT} OUTPUT_VARIABLE spelled)
      cmake_path(GET spelled PARENT_PATH folder)
      file(MAKE_DIRECTORY ${exports}/${folder})
      file(CREATE_LINK ${path} ${exports}/${spelled} SYMBOLIC)
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${exports})
  target_include_directories(${name} PUBLIC ${exports})
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  corvane_listed(${L_SOURCES} ${L_HEADERS})
  corvane_owned(${name} ${L_SOURCES} ${L_HEADERS})
endfunction()

# corvane_executable(<name> SOURCES ... [LINKS ...]): a program of the
# listed files (a build tool or the program itself).
function(corvane_executable name)
  cmake_parse_arguments(E "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${E_SOURCES})
  target_link_libraries(${name} PRIVATE ${E_LINKS})
  corvane_listed(${E_SOURCES})
  corvane_owned(${name} ${E_SOURCES})
endfunction()

# corvane_check_listed(<folder>...): fails when a .cpp or .h under one of the
# folders (relative to the source tree) is named by no CMakeLists.txt. The
# search is redone before each build, so a file added later is caught too.
function(corvane_check_listed)
  get_property(listed GLOBAL PROPERTY corvane_listed_files)
  set(unlisted)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(file ${found})
      if(NOT file IN_LIST listed)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        list(APPEND unlisted ${file})
      endif()
    endforeach()
  endforeach()
  if(unlisted)
    list(JOIN unlisted "\n  " lines)
    message(FATAL_ERROR "These files are named in no CMakeLists.txt; add each to the list of its folder:\n  ${lines}")
  endif()
endfunction()
