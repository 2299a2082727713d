# The score-sheet's one face, Liberation Serif, goes with every program that draws a sheet with
# cairo: in ../share/stumpline/ from the program's folder, where the cairo device loads it
# (sheet/SheetFace.cpp), in the build tree as in the install. The face is Debian's
# fonts-liberation2 (tools/setup.sh); the installed package gives the copy it installed.
if(NOT DEFINED STUMPLINE_SHEET_FACE_FILE)
  set(STUMPLINE_SHEET_FACE_FILE /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf)
endif()

function(stumpline_put_sheet_face target)
  if(NOT EXISTS ${STUMPLINE_SHEET_FACE_FILE})
    message(FATAL_ERROR "the sheet's face ${STUMPLINE_SHEET_FACE_FILE} is missing: run tools/setup.sh")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/../share/stumpline
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${STUMPLINE_SHEET_FACE_FILE}
            $<TARGET_FILE_DIR:${target}>/../share/stumpline/LiberationSerif-Regular.ttf
    VERBATIM)
endfunction()
