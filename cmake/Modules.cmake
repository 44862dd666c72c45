# Helpers that turn a folder into a library or a test program.

function(rr_warnings target)
  # -Wrestrict: GCC 12 reports false overlaps in std::string concatenation at -O2 and above.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict)
endfunction()

# rr_module(NAME dir... DEPS lib... [EXCLUDE file...])
# Builds every .cpp below the folders into a static library; a folder with no
# sources yet gives an interface library so that dependents still link.
function(rr_module name)
  cmake_parse_arguments(M "" "" "DEPS;EXCLUDE" ${ARGN})
  set(srcs "")
  foreach(dir ${M_UNPARSED_ARGUMENTS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(ex ${M_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    rr_warnings(${name})
    # An unoptimised sanitizer build spends most of each test painting the
    # scene's textures; -O1 on the game's own libraries keeps stacks readable
    # and runs the suite several times faster. Test programs stay at -O0.
    if(RR_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
      target_compile_options(${name} PRIVATE -O1)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# rr_test_dir(NAME dir... LIBS lib... [EXCLUDE subfolder...]): one gtest program
# from the folders' sources, leaving out the subfolders named (relative to the
# source root) that build a program of their own.
function(rr_test_dir name)
  cmake_parse_arguments(T "" "" "LIBS;EXCLUDE" ${ARGN})
  set(srcs "")
  foreach(dir ${T_UNPARSED_ARGUMENTS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(ex ${T_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}/")
  endforeach()
  if(srcs)
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    rr_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
  endif()
endfunction()
