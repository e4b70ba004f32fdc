# Helpers shared by every subsystem's CMakeLists: tests (native and under Wine) and GoogleTest.

if(QX_WIN32)
  # GoogleTest built from Debian's sources with the cross compiler.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Sources of the toolkit's tests use -Werror; gtest's own code is not ours.
  target_compile_options(gtest PRIVATE -w)
  target_compile_options(gtest_main PRIVATE -w)
  set(QX_GTEST_LIBS gtest gtest_main)
else()
  find_package(GTest REQUIRED)
  set(QX_GTEST_LIBS GTest::gtest GTest::gtest_main)
endif()

# qx_test(NAME SOURCES src... LIBS lib... [DISPLAY] [TIMEOUT s])
# One GoogleTest executable, one CTest entry. DISPLAY gives the run a virtual X display
# (win32 only: the Wine runner starts Xvfb); every run has a timeout.
function(qx_test name)
  cmake_parse_arguments(T "DISPLAY" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${QX_GTEST_LIBS})
  # What tests share lives in tests/support.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set(env "QX_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
  if(T_DISPLAY)
    list(APPEND env "QX_WINE_DISPLAY=1")
  endif()
  list(APPEND env "QX_WINE_TIMEOUT=${T_TIMEOUT}")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
  if(T_DISPLAY)
    # Windows of two tests on one display take each other's focus and keys: one at a time.
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK qx_display)
  endif()
endfunction()

# qx_library(NAME src... [LIBS lib...]): a static library of one subsystem.
function(qx_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  add_library(${name} STATIC ${L_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(L_LIBS)
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  endif()
endfunction()

# qx_glob_library(NAME [LIBS lib...]): a subsystem library from every .cpp of the current folder;
# files ending in _win32.cpp are compiled only in the win32 build.
function(qx_glob_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT QX_WIN32)
    list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
  endif()
  if(NOT sources)
    # A subsystem whose first sources are still to come: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_LIBS})
    return()
  endif()
  qx_library(${name} ${sources} LIBS ${L_LIBS})
endfunction()

# qx_glob_tests(PREFIX [LIBS lib...] [DISPLAY_REGEX re]): one test executable per *_test.cpp of the
# current folder, named PREFIX_<file>; *_win32_test.cpp only in the win32 build. Tests whose file
# name matches DISPLAY_REGEX get a virtual display.
function(qx_glob_tests prefix)
  cmake_parse_arguments(G "" "DISPLAY_REGEX" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT QX_WIN32)
    list(FILTER tests EXCLUDE REGEX "_win32_test\\.cpp$")
  endif()
  foreach(src ${tests})
    get_filename_component(stem ${src} NAME_WE)
    set(display "")
    if(G_DISPLAY_REGEX AND stem MATCHES "${G_DISPLAY_REGEX}")
      set(display DISPLAY)
    endif()
    qx_test(${prefix}_${stem} SOURCES ${src} LIBS ${G_LIBS} ${display})
  endforeach()
endfunction()

# qx_add_subfolders(): adds every subfolder of the current folder that has a CMakeLists.txt, in
# name order (one folder per subsystem or tool).
function(qx_add_subfolders)
  file(GLOB subdirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT subdirs)
  foreach(sub ${subdirs})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endfunction()

# qx_fuzz(NAME SOURCE LIBS lib...): one libFuzzer target (fuzz preset only).
function(qx_fuzz name source)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
endfunction()

# qx_glob_fuzz(PREFIX LIBS lib...): one fuzz target per *_fuzz.cpp of the current folder, named
# PREFIX_<file>.
function(qx_glob_fuzz prefix)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  file(GLOB targets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fuzz.cpp)
  foreach(src ${targets})
    get_filename_component(stem ${src} NAME_WE)
    qx_fuzz(${prefix}_${stem} ${src} LIBS ${F_LIBS})
  endforeach()
endfunction()
