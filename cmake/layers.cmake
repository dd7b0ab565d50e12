# rimshot_layer(NAME FOLDERS a b USES x y): one library made of the sources under src/a and src/b.
#
# src/ itself is on no include path. A layer's include folder holds links to its own folders only, so
# an #include that runs against the USES arrows does not compile.
function(rimshot_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;USES")
  set(include_dir ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_dir})
  set(sources)
  foreach(folder ${LAYER_FOLDERS})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_dir}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # Entry points are built apart: main.cpp as a program, *_module.cpp as a module opened at run time.
  list(FILTER sources EXCLUDE REGEX "(/main|_module)\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${include_dir})
  target_link_libraries(${name} ${scope} ${LAYER_USES})
endfunction()
