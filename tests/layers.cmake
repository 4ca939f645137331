# Fails when a file includes a layer above its own, or Qt outside src/ui/qt
# and tests/ui/qt. Linking catches calls into a higher layer, but not a
# header that only uses its types or inline functions; this catches those.
# It covers src/, tools/ (quorb-engine) and the tests, whose folders are
# held to the layer they test; a shared helper of tests/support counts as
# the layers it includes itself.
# Run as: cmake -DSOURCE_DIR=<folder holding src/> -P layers.cmake
cmake_minimum_required(VERSION 3.22)

# What each layer may include, lowest first; src/ui/qt may include them all.
set(may_game game)
set(may_engine game engine)
set(may_ui game engine ui)
set(may_reference game engine reference)
set(may_tools game engine reference tools)
# The tests of a layer, and the helpers they share.
set(may_tests/game game support)
set(may_tests/engine game engine reference support)
set(may_tests/ui game engine ui support)
set(may_tests/tools game engine reference tools support)
set(may_tests/fuzz game engine reference ui tools)
set(may_tests/support game engine ui support)
# Headers of a permitted layer that a layer still must not include: the
# engine knows positions and values; the game alone talks to the window.
set(never_engine game/window.h)

set(faults "")

# The folder an include names ("game", "ui/qt" as qt), or "" for a header
# of the includer's own folder or of the system.
function(included_layer line out)
  set(target "")
  if(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
    set(target ${CMAKE_MATCH_1})
    if(line MATCHES "\"ui/qt/")
      set(target qt)
    endif()
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()

# The layers a tests/support helper includes, itself and through other
# helpers, in support_<name>.
file(GLOB helpers RELATIVE ${SOURCE_DIR}/tests/support ${SOURCE_DIR}/tests/support/*.h)
foreach(pass 1 2)
  foreach(helper ${helpers})
    file(STRINGS ${SOURCE_DIR}/tests/support/${helper} lines REGEX "^[ \t]*#[ \t]*include")
    set(layers ${support_${helper}})
    foreach(line ${lines})
      included_layer("${line}" target)
      if(target STREQUAL "support" AND line MATCHES "\"support/([^\"]+)\"")
        list(APPEND layers ${support_${CMAKE_MATCH_1}})
      elseif(target)
        list(APPEND layers ${target})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES layers)
    set(support_${helper} ${layers})
  endforeach()
endforeach()

# Checks `file` (relative to SOURCE_DIR) against what `layer` may include.
macro(check_file file layer)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    foreach(header ${never_${layer}})
      if(line MATCHES "\"${header}\"")
        list(APPEND faults "${file}: layer ${layer} must not include ${header}")
      endif()
    endforeach()
    included_layer("${line}" target)
    if(line MATCHES "#[ \t]*include[ \t]*<Q")
      list(APPEND faults "${file}: Qt outside src/ui/qt: ${line}")
    elseif(target AND NOT target IN_LIST may_${layer})
      list(APPEND faults "${file}: layer ${layer} includes ${target}: ${line}")
    elseif(target STREQUAL "support" AND line MATCHES "\"support/([^\"]+)\"")
      set(helper ${CMAKE_MATCH_1})
      foreach(through ${support_${helper}})
        if(NOT through IN_LIST may_${layer})
          list(APPEND faults
               "${file}: layer ${layer} includes ${through} through support/${helper}")
        endif()
      endforeach()
    endif()
  endforeach()
endmacro()

set(count 0)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(file ${files})
  if(file MATCHES "^src/ui/qt/")
    continue()
  endif()
  string(REGEX REPLACE "^src/([^/]+)/.*" "\\1" layer ${file})
  check_file(${file} ${layer})
  math(EXPR count "${count} + 1")
endforeach()
foreach(folder tools tests/game tests/engine tests/ui tests/tools tests/fuzz tests/support)
  file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp
       ${SOURCE_DIR}/${folder}/*.cpp.in)
  set(layer ${folder})
  if(folder STREQUAL "tools")
    set(layer tools)
  endif()
  foreach(file ${files})
    check_file(${file} ${layer})
    math(EXPR count "${count} + 1")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that cross the layers upwards:\n${text}")
endif()
message(STATUS "${count} files of src/, tools/ and tests/ keep to their layers")
