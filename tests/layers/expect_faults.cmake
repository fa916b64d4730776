# Runs the layer check on a small tree and compares its verdict with the one
# expected: cmake -DCHECK=check_layers -DROOT=tree -DSTATUS=1
#   "-DEXPECTED=first line;second line" -P expect_faults.cmake
execute_process(COMMAND ${CHECK} ${ROOT} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "The check ended with ${status}, not ${STATUS}.")
endif()
foreach(line IN LISTS EXPECTED)
  string(FIND "${output}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check did not say: ${line}")
  endif()
endforeach()
