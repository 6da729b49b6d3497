# Fails when an include points up the layers, or when code outside the physics folder includes a physics internal.
# Run as: cmake -DSOURCE_DIR=<repo> -P cmake/check_layers.cmake
#
# Layers, lowest first: engine <- services <- framework <- game (shell, missions) <- content <- players <- app. A
# library's files may include headers of their own layer and the layers below it; the framework reaches the game
# only through its table of game hooks (framework/core/game_hooks.h), which the game fills. tests/ and bench/ may
# include anything.
# engine/physics keeps its internals in engine/physics/detail/, to itself and to its own tests in tests/engine/physics:
# no public header of engine/physics (those beside detail/) includes one, nor does any code outside the folder.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: give -DSOURCE_DIR=<the source folder>")
endif()

# Folder -> rank of its layer; folders sharing a rank are one layer.
set(rank_engine 0)
set(rank_services 1)
set(rank_framework 2)
set(rank_shell 3)
set(rank_missions 3)
set(rank_content 4)
set(rank_players 5)
set(rank_app 6)
set(layer_folders engine services framework shell missions content players app)
set(layer_names_0 "engine")
set(layer_names_1 "services")
set(layer_names_2 "framework")
set(layer_names_3 "game (shell, missions)")
set(layer_names_4 "content")
set(layer_names_5 "players")
set(layer_names_6 "app")

set(problems "")
set(checked 0)
foreach(folder IN LISTS layer_folders)
  set(own_rank ${rank_${folder}})
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
       ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(file_dir ${file} DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
      # A name that is not rooted at a layer folder is taken relative to the including file.
      string(REGEX MATCH "^[^/]+" top "${target}")
      if(NOT DEFINED rank_${top} AND NOT top STREQUAL "tests" AND NOT top STREQUAL "bench")
        if(NOT EXISTS ${SOURCE_DIR}/${file_dir}/${target})
          continue()
        endif()
        file(REAL_PATH ${SOURCE_DIR}/${file_dir}/${target} resolved)
        file(RELATIVE_PATH target ${SOURCE_DIR} ${resolved})
        string(REGEX MATCH "^[^/]+" top "${target}")
      endif()
      if(top STREQUAL "tests" OR top STREQUAL "bench")
        list(APPEND problems "${file}: includes \"${target}\": test and benchmark code is for tests and benchmarks only")
        continue()
      endif()
      if(NOT DEFINED rank_${top})
        continue()
      endif()
      set(target_rank ${rank_${top}})
      if(target_rank GREATER own_rank)
        list(APPEND problems
             "${file}: includes \"${target}\" of the layer ${layer_names_${target_rank}}, above its own layer ${layer_names_${own_rank}}")
      endif()
      if(target MATCHES "^engine/physics/detail/")
        if(NOT file MATCHES "^engine/physics/")
          list(APPEND problems "${file}: includes \"${target}\", internal to engine/physics (use its public headers)")
        elseif(file MATCHES "^engine/physics/[^/]+\\.h$")
          list(APPEND problems "${file}: a public header, includes the physics internal \"${target}\"")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# Tests and benchmarks may reach across layers, but physics internals only from the physics tests. The small trees
# in tests/layer_check test this check itself, each by a run of its own.
file(GLOB_RECURSE outside LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp
     ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp)
foreach(file IN LISTS outside)
  if(file MATCHES "^tests/engine/physics/" OR file MATCHES "^tests/layer_check/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"engine/physics/detail/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
    list(APPEND problems "${file}: includes \"${target}\", internal to engine/physics (use its public headers)")
  endforeach()
endforeach()

list(LENGTH problems count)
if(count GREATER 0)
  list(JOIN problems "\n  " shown)
  message(FATAL_ERROR "layer check: ${count} include(s) break the layers (engine <- services <- "
                      "framework <- game <- content <- players <- app):\n  ${shown}\n")
endif()
message(STATUS "layer check: ${checked} files, every include points down the layers")
