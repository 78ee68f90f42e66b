# Compares the symbols a shared library exports (as `nm -DC --defined-only`
# prints them, names only, one a line, sorted) with its committed list, or
# rewrites the list with UPDATE.
#   cmake -DLIB=<library> -DLIST=<committed list> -DBUILD_DIR=<build dir>
#         [-DUPDATE=ON] -P check_exports.cmake
# The version scripts keep the exports of sanitizer builds the same, so
# every build compares against the same list.
execute_process(COMMAND nm -DC --defined-only ${LIB} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(names "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]+ [A-Za-z] " "" sym "${line}")
  if(NOT sym STREQUAL "")
    list(APPEND names "${sym}")
  endif()
endforeach()
list(SORT names)
list(JOIN names "\n" actual)
string(APPEND actual "\n")

get_filename_component(libname ${LIB} NAME)
if(UPDATE)
  file(WRITE ${LIST} "${actual}")
  message(STATUS "wrote ${LIST} from ${libname}")
  return()
endif()

file(READ ${LIST} expected)
if(NOT actual STREQUAL expected)
  get_filename_component(listname ${LIST} NAME)
  set(found ${BUILD_DIR}/${listname}.found)
  file(WRITE ${found} "${actual}")
  execute_process(COMMAND diff -u ${LIST} ${found} OUTPUT_VARIABLE diff)
  message(NOTICE "the exports of ${libname} differ from ${LIST}:\n${diff}\n"
    "If the change is meant, rewrite the lists and commit them:\n"
    "  cmake --build ${BUILD_DIR} --target update_symbol_lists\n")
  message(FATAL_ERROR "unexpected exports")
endif()
list(LENGTH names count)
message(STATUS "${libname}: ${count} exports, as listed in ${LIST}")
