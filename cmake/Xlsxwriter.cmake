# libxlsxwriter for the XLSX workbook: the static builds that tools/setup.sh makes from Debian's
# source package with the mends in tools/patches/ (a header's "&&" is no image placeholder): on Linux
# against the machine's zlib and minizip, for the Windows program with mingw-w64's zlib, for the web
# page the WebAssembly build of both from Debian's sources, never the host's through pkg-config.
if(EMSCRIPTEN)
  set(STUMPLINE_XLSXWRITER_PREFIX ${PROJECT_SOURCE_DIR}/build/deps/xlsxwriter-wasm
      CACHE PATH "zlib and libxlsxwriter built for WebAssembly by tools/build-xlsxwriter-wasm.sh")
  if(NOT EXISTS ${STUMPLINE_XLSXWRITER_PREFIX}/lib/libxlsxwriter.a)
    message(FATAL_ERROR "libxlsxwriter for WebAssembly is missing: run tools/build-xlsxwriter-wasm.sh")
  endif()
  add_library(stumpline_thirdparty_xlsxwriter STATIC IMPORTED)
  set_target_properties(stumpline_thirdparty_xlsxwriter PROPERTIES
    IMPORTED_LOCATION ${STUMPLINE_XLSXWRITER_PREFIX}/lib/libxlsxwriter.a
    INTERFACE_INCLUDE_DIRECTORIES ${STUMPLINE_XLSXWRITER_PREFIX}/include
    INTERFACE_LINK_LIBRARIES ${STUMPLINE_XLSXWRITER_PREFIX}/lib/libz.a)
elseif(WIN32)
  set(STUMPLINE_XLSXWRITER_PREFIX ${PROJECT_SOURCE_DIR}/build/deps/xlsxwriter-mingw
      CACHE PATH "libxlsxwriter built for mingw-w64 by tools/setup.sh")
  set(xlsxwriter_library ${STUMPLINE_XLSXWRITER_PREFIX}/lib/libxlsxwriter.a)
  if(NOT EXISTS ${xlsxwriter_library})
    message(FATAL_ERROR "libxlsxwriter for mingw-w64 is missing: run tools/setup.sh")
  endif()
  find_library(STUMPLINE_MINGW_ZLIB NAMES libz.a z REQUIRED)
  add_library(stumpline_thirdparty_xlsxwriter STATIC IMPORTED)
  set_target_properties(stumpline_thirdparty_xlsxwriter PROPERTIES
    IMPORTED_LOCATION ${xlsxwriter_library}
    INTERFACE_INCLUDE_DIRECTORIES ${STUMPLINE_XLSXWRITER_PREFIX}/include
    INTERFACE_LINK_LIBRARIES ${STUMPLINE_MINGW_ZLIB})
else()
  set(STUMPLINE_XLSXWRITER_PREFIX ${PROJECT_SOURCE_DIR}/build/deps/xlsxwriter-linux
      CACHE PATH "libxlsxwriter built for Linux by tools/setup.sh")
  if(NOT EXISTS ${STUMPLINE_XLSXWRITER_PREFIX}/lib/libxlsxwriter.a)
    message(FATAL_ERROR "libxlsxwriter for Linux is missing: run tools/setup.sh")
  endif()
  find_package(ZLIB REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(XLSXWRITER_MINIZIP REQUIRED IMPORTED_TARGET minizip)
  # Installed beside the core's libraries with the package, which links its copy there.
  add_library(stumpline_thirdparty_xlsxwriter INTERFACE)
  target_include_directories(stumpline_thirdparty_xlsxwriter INTERFACE
    $<BUILD_INTERFACE:${STUMPLINE_XLSXWRITER_PREFIX}/include>)
  target_link_libraries(stumpline_thirdparty_xlsxwriter INTERFACE
    $<BUILD_INTERFACE:${STUMPLINE_XLSXWRITER_PREFIX}/lib/libxlsxwriter.a>
    $<INSTALL_INTERFACE:$<INSTALL_PREFIX>/${CMAKE_INSTALL_LIBDIR}/libxlsxwriter.a>
    PkgConfig::XLSXWRITER_MINIZIP ZLIB::ZLIB)
  install(FILES ${STUMPLINE_XLSXWRITER_PREFIX}/lib/libxlsxwriter.a DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
