# add_solver(NAME SOURCE): one program from one source file, standard library
# only, written to ${SOLVER_BIN_DIR}/NAME. The problem's tests depend on it.
function(add_solver name source)
  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SOLVER_BIN_DIR})
  set_property(DIRECTORY APPEND PROPERTY PROBLEM_SOLVERS ${name})
endfunction()

# add_problem_tests(LABEL SOURCE...): one GoogleTest executable for the
# problem in the current directory, built after all its solvers, every case
# labelled LABEL (so `ctest -L LABEL` runs that problem alone). Test names
# carry the instantiation name, not the printed parameter value.
function(add_problem_tests label)
  set(target ${label}_tests)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE harness GTest::gtest_main)
  get_property(solvers DIRECTORY PROPERTY PROBLEM_SOLVERS)
  if(solvers)
    add_dependencies(${target} ${solvers})
  endif()
  gtest_discover_tests(${target}
    TEST_PREFIX "${label}."
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()
