# GoogleTest, nlohmann-json and CLI11 as Debian installs them: CMake config packages. The cross
# builds cannot take those: the installed GoogleTest is built for the host, and the header-only
# packages name the host's whole /usr/include, whose C library would stand in front of the
# target's. They build GoogleTest from Debian's source package, and take each header-only library
# from an include folder of its own that holds only that library's folder.
if(NOT CMAKE_CROSSCOMPILING)
  if(STUMPLINE_BUILD_TESTS)
    find_package(GTest CONFIG REQUIRED)
  endif()
  find_package(nlohmann_json 3 CONFIG REQUIRED)
  add_library(stumpline_thirdparty_json INTERFACE)
  target_link_libraries(stumpline_thirdparty_json INTERFACE nlohmann_json::nlohmann_json)
  if(STUMPLINE_BUILD_TOOLS)
    find_package(CLI11 2 CONFIG REQUIRED)
    add_library(stumpline_thirdparty_cli11 INTERFACE)
    target_link_libraries(stumpline_thirdparty_cli11 INTERFACE CLI11::CLI11)
  endif()
  return()
endif()

if(STUMPLINE_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# An INTERFACE target `name` whose include folder holds only `folder` of the host's /usr/include.
function(stumpline_header_only_library name folder)
  set(include_dir ${CMAKE_BINARY_DIR}/thirdparty/${name})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK /usr/include/${folder} ${include_dir}/${folder} SYMBOLIC)
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${include_dir})
endfunction()
stumpline_header_only_library(stumpline_thirdparty_json nlohmann)
if(STUMPLINE_BUILD_TOOLS)
  stumpline_header_only_library(stumpline_thirdparty_cli11 CLI)
endif()
