# One static library per engine folder, so a module is built and tested on its own.
# qv_engine_module(<name> [DIRS <folders...>] [DEPS <targets...>] [LIBS <targets...>]) compiles
# engine/<folder>/*.cpp (default: engine/<name>) into engine_<name>. DEPS are other engine modules,
# passed on to users; LIBS are third-party libraries, linked privately so their headers stay
# within the module.
function(qv_engine_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;LIBS" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS ${name})
  endif()
  set(srcs "")
  foreach(d IN LISTS M_DIRS)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(engine_${name} STATIC ${srcs})
  target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC ${M_DEPS} PRIVATE ${M_LIBS})
endfunction()

# qv_test(<name> <dir> <libs...>): one GoogleTest executable from tests/<dir>/*.cpp.
function(qv_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  # GoogleTest's assertions are safe after an unbraced `if`; GCC cannot see that and warns.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-dangling-else>)
  target_compile_definitions(${name} PRIVATE
    QV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QV_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR} PROPERTIES TIMEOUT 120 ${QV_TEST_USER_DATA})
endfunction()
