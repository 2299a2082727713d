# The core as a CMake package for other projects: `find_package(stumpline)` gives stumpline::core
# (the model and its open, the plan, the composer, the workbooks and the JSON) and stumpline::cairo
# (PDF documents and PNG pages), their public headers and the static libraries behind them.
include(CMakePackageConfigHelpers)

set(STUMPLINE_PACKAGE_TARGETS stumpline_headers stumpline_core stumpline_match stumpline_scoring stumpline_sheet
    stumpline_export_values stumpline_export stumpline_files stumpline_cairo
    # What the static libraries link privately, which their users' programs link in turn.
    stumpline_thirdparty_simdjson stumpline_thirdparty_xlsxwriter)
foreach(target IN LISTS STUMPLINE_PACKAGE_TARGETS)
  string(REPLACE "stumpline_" "" export_name ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
endforeach()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/stumpline)
install(TARGETS ${STUMPLINE_PACKAGE_TARGETS} EXPORT stumpline ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/stumpline ${PROJECT_BINARY_DIR}/include/stumpline
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT stumpline NAMESPACE stumpline:: FILE stumplineTargets.cmake DESTINATION ${package_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/stumplineConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/package/stumplineConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/stumplineConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/stumplineConfig.cmake ${PROJECT_BINARY_DIR}/package/stumplineConfigVersion.cmake
        ${CMAKE_CURRENT_LIST_DIR}/SheetFace.cmake DESTINATION ${package_dir})
