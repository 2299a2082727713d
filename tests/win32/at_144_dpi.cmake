# Runs the tests named by FILTER in TESTS with the wine prefix's screen at 144 dpi, which a
# process reads as it starts, and sets it back to 96 however the run ends.
set(key "HKCU\\Control Panel\\Desktop")
execute_process(COMMAND wine reg add ${key} /v LogPixels /t REG_DWORD /d 144 /f OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND wine ${TESTS} --gtest_filter=${FILTER} RESULT_VARIABLE result)
execute_process(COMMAND wine reg add ${key} /v LogPixels /t REG_DWORD /d 96 /f OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The tests at 144 dpi failed: ${result}")
endif()
