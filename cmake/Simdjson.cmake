# simdjson for the ball-by-ball reader: its single-file form from Debian's source package
# (unpacked by tools/setup.sh), compiled here into a static library for every program, so that
# none loads a shared simdjson, and the libstdc++ it brings, as it starts.
set(STUMPLINE_SIMDJSON_SOURCE ${PROJECT_SOURCE_DIR}/build/deps/simdjson
    CACHE PATH "simdjson's singleheader folder from Debian's source package, unpacked by tools/setup.sh")
if(NOT EXISTS ${STUMPLINE_SIMDJSON_SOURCE}/simdjson.cpp)
  message(FATAL_ERROR "simdjson's source is missing: run tools/setup.sh")
endif()
# The folder holds the one header and its source, and nothing of the host's /usr/include.
add_library(stumpline_thirdparty_simdjson STATIC ${STUMPLINE_SIMDJSON_SOURCE}/simdjson.cpp)
target_include_directories(stumpline_thirdparty_simdjson SYSTEM PUBLIC $<BUILD_INTERFACE:${STUMPLINE_SIMDJSON_SOURCE}>)
# Windows aligns the stack to 16 bytes only, and mingw's g++ spills 32-byte AVX registers there
# with aligned stores: the SSE 4.2 kernel alone is safe.
if(WIN32)
  target_compile_definitions(stumpline_thirdparty_simdjson PUBLIC
    SIMDJSON_IMPLEMENTATION_HASWELL=0 SIMDJSON_IMPLEMENTATION_ICELAKE=0)
endif()
target_compile_options(stumpline_thirdparty_simdjson PRIVATE -w)
