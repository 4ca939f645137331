# Fails when a header or source of a layer includes a layer above it, or Qt
# outside src/ui/qt. Linking catches calls into a higher layer, but not a
# header that only uses its types or inline functions; this catches those.
# Run as: cmake -DSOURCE_DIR=<folder holding src/> -P layers.cmake
cmake_minimum_required(VERSION 3.22)

# What each layer may include, lowest first; src/ui/qt may include them all.
set(may_game game)
set(may_engine game engine)
set(may_ui game engine ui)
set(may_reference game engine reference)
# Headers of a permitted layer that a layer still must not include: the
# engine knows positions and values; the game alone talks to the window.
set(never_engine game/window.h)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" layer ${file})
  if(file MATCHES "^ui/qt/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    foreach(header ${never_${layer}})
      if(line MATCHES "\"${header}\"")
        list(APPEND faults "src/${file}: layer ${layer} must not include ${header}")
      endif()
    endforeach()
    if(line MATCHES "#[ \t]*include[ \t]*<Q")
      list(APPEND faults "src/${file}: Qt outside src/ui/qt: ${line}")
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
      set(target ${CMAKE_MATCH_1})
      if(line MATCHES "\"ui/qt/")
        set(target qt)
      endif()
      if(NOT target IN_LIST may_${layer})
        list(APPEND faults "src/${file}: layer ${layer} includes ${target}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that cross the layers upwards:\n${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} files of src/ keep to their layers")
