# Fails when any C++ source of the project differs from its clang-format form.
# The sources are the files git tracks or would track (so build and scratch
# folders, which .gitignore names, are left out); outside a git checkout, every
# C++ file below the project's own folders.
cmake_policy(SET CMP0007 NEW)
find_program(GIT git)
set(sources "")
if(GIT AND EXISTS ${ROOT}/.git)
  execute_process(COMMAND ${GIT} ls-files --cached --others --exclude-standard -- *.cpp *.h
                  WORKING_DIRECTORY ${ROOT} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    string(REPLACE "\n" ";" sources "${listing}")
    list(FILTER sources EXCLUDE REGEX "^$")
  endif()
endif()
if(NOT sources)
  file(GLOB_RECURSE sources RELATIVE ${ROOT}
       ${ROOT}/problems/*.cpp ${ROOT}/problems/*.h ${ROOT}/testing/*.cpp ${ROOT}/testing/*.h
       ${ROOT}/lib/*.cpp ${ROOT}/lib/*.h ${ROOT}/setter/*.cpp ${ROOT}/setter/*.h
       ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h ${ROOT}/fuzz/*.cpp ${ROOT}/fuzz/*.h)
  list(FILTER sources EXCLUDE REGEX "^(fuzz/out|bench/scratch)/")
endif()
list(SORT sources)
set(bad "")
foreach(f IN LISTS sources)
  if(NOT EXISTS ${ROOT}/${f})
    continue()  # deleted in the work tree, not yet in the index
  endif()
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${f}
                  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    list(APPEND bad ${f})
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n  " listing)
  message(FATAL_ERROR "not formatted (run clang-format -i on them):\n  ${listing}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files formatted")
