# The solver manifest: each solver's facts are declared once, in its problem's
# CMakeLists.txt, and written to ${CMAKE_BINARY_DIR}/solvers.json, which the
# tests' tools, setter, the bench and the fuzzing campaign read.
#
# The problems are the folders of ${SOLVERS_TREE}/problems (the source tree,
# unless a tree of problems of its own is built against a built source tree,
# as setter's tests do); the validators' reader is the source tree's.
get_filename_component(SOLVERS_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
if(NOT DEFINED SOLVERS_TREE)
  set(SOLVERS_TREE ${CMAKE_SOURCE_DIR})
endif()
#
# add_solver(NAME SOURCE
#   INPUT stdin|files               where the instance comes from (files: roses.in -> roses.out)
#   [REFERENCE]                     the problem's reference solver (exactly one per problem)
#   METHOD "..." COST "..." [MEMORY "..."]
#   ACCEPTED "why" | one or more of WRONG_ANSWER "why", TIME_LIMIT_EXCEEDED "why",
#                    RUN_TIME_ERROR "why"   the verdict expected at the problem's judge limits
#   [SETTING key=value ...])        per-solver settings of the tools (fuzz_timeout_ms=3000)
#
# One program from one source file, standard library only, written to
# ${SOLVER_BIN_DIR}/NAME. The problem's tests depend on it.
function(add_solver name source)
  # the entries travel in CMake lists, which a semicolon would split
  string(FIND "${ARGN}" "\\;" semicolon)
  if(NOT semicolon EQUAL -1)
    message(FATAL_ERROR "add_solver(${name}): no semicolons in the texts, please")
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 S "REFERENCE"
    "INPUT;METHOD;COST;MEMORY;ACCEPTED;WRONG_ANSWER;TIME_LIMIT_EXCEEDED;RUN_TIME_ERROR" "SETTING")
  if(S_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_solver(${name}): unknown arguments: ${S_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT S_INPUT MATCHES "^(stdin|files)$")
    message(FATAL_ERROR "add_solver(${name}): INPUT must be stdin or files")
  endif()
  foreach(key METHOD COST)
    if(NOT S_${key})
      message(FATAL_ERROR "add_solver(${name}): ${key} is required")
    endif()
  endforeach()

  set(classes "{}")
  foreach(class ACCEPTED WRONG_ANSWER TIME_LIMIT_EXCEEDED RUN_TIME_ERROR)
    if(DEFINED S_${class})
      string(TOLOWER ${class} key)
      _json_string(reason "${S_${class}}")
      string(JSON classes SET "${classes}" ${key} "${reason}")
    endif()
  endforeach()
  string(JSON count LENGTH "${classes}")
  if(count EQUAL 0)
    message(FATAL_ERROR "add_solver(${name}): give its verdict class (ACCEPTED, WRONG_ANSWER, ...)")
  endif()
  if(DEFINED S_ACCEPTED AND NOT count EQUAL 1)
    message(FATAL_ERROR "add_solver(${name}): ACCEPTED excludes the other classes")
  endif()

  set(settings "{}")
  foreach(pair IN LISTS S_SETTING)
    if(NOT pair MATCHES "^([a-z_0-9]+)=(.*)$")
      message(FATAL_ERROR "add_solver(${name}): SETTING wants key=value, got ${pair}")
    endif()
    _json_string(value "${CMAKE_MATCH_2}")
    string(JSON settings SET "${settings}" ${CMAKE_MATCH_1} "${value}")
  endforeach()

  set(reference false)
  if(S_REFERENCE)
    set(reference true)
    set_property(DIRECTORY APPEND PROPERTY PROBLEM_REFERENCE ${name})
  endif()

  set(obj "{}")
  foreach(field name source binary input method cost memory)
    if(field STREQUAL "name")
      set(value ${name})
    elseif(field STREQUAL "source")
      set(value ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    elseif(field STREQUAL "binary")
      set(value ${SOLVER_BIN_DIR}/${name})
    else()
      string(TOUPPER ${field} key)
      set(value "${S_${key}}")
    endif()
    _json_string(quoted "${value}")
    string(JSON obj SET "${obj}" ${field} "${quoted}")
  endforeach()
  string(JSON obj SET "${obj}" reference ${reference})
  string(JSON obj SET "${obj}" classes "${classes}")
  string(JSON obj SET "${obj}" settings "${settings}")

  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SOLVER_BIN_DIR})
  set_property(DIRECTORY APPEND PROPERTY PROBLEM_SOLVERS ${name})
  set_property(DIRECTORY APPEND PROPERTY PROBLEM_SOLVER_JSON "${obj}")
endfunction()

# add_validator(SOURCE): the problem's input validator (exit 42 valid, 43
# invalid), standard library only, written to ${SOLVER_BIN_DIR}/validators/<problem>.
# It includes the validators' shared reader, problems/validation.h; the
# manifest names both sources (a package carries them).
function(add_validator source)
  get_filename_component(problem ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  string(MAKE_C_IDENTIFIER "validator_${problem}" target)
  add_executable(${target} ${source})
  target_include_directories(${target} PRIVATE ${SOLVERS_SOURCE_ROOT}/problems)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SOLVER_BIN_DIR}/validators
                                             OUTPUT_NAME ${problem})
  set_property(DIRECTORY PROPERTY PROBLEM_VALIDATOR ${SOLVER_BIN_DIR}/validators/${problem})
  set_property(DIRECTORY PROPERTY PROBLEM_VALIDATOR_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  set_property(DIRECTORY PROPERTY PROBLEM_VALIDATOR_HEADERS ${SOLVERS_SOURCE_ROOT}/problems/validation.h)
  set_property(DIRECTORY APPEND PROPERTY PROBLEM_SOLVERS ${target})
endfunction()

# problem_compare(exact | float_tolerance E [case_sensitive] | validator SOURCE [ARG...]):
# how the problem's answers are compared by setter run, stress, export and
# verify: exact bytes, or as tokens with numbers within E absolute or relative
# (the judges' default output validator with float_tolerance E).
# case_sensitive where the statement fixes the letters' case of an answer: the
# package's comparison then says so (judges ignore case by default).
# `validator SOURCE` for a problem with many right answers: its own output
# validator, standard library only, on problems/output_validation.h, built to
# ${SOLVER_BIN_DIR}/output_validators/<problem> and run as the judges run it
# (`validator input answer feedback_dir ARG... < team_output`, exit 42
# accepted, 43 wrong), the reference's answer as the jury's. One line per problem.
function(problem_compare)
  string(REPLACE ";" " " rule "${ARGN}")
  if(ARGC GREATER 1 AND ARGV0 STREQUAL "validator")
    get_filename_component(problem ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    string(MAKE_C_IDENTIFIER "output_validator_${problem}" target)
    add_executable(${target} ${ARGV1})
    target_include_directories(${target} PRIVATE ${SOLVERS_SOURCE_ROOT}/problems)
    set_target_properties(${target} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${SOLVER_BIN_DIR}/output_validators OUTPUT_NAME ${problem})
    set(args "")
    if(ARGC GREATER 2)
      list(SUBLIST ARGN 2 -1 args)
    endif()
    set_property(DIRECTORY PROPERTY PROBLEM_OUTPUT_VALIDATOR
                 ${SOLVER_BIN_DIR}/output_validators/${problem})
    set_property(DIRECTORY PROPERTY PROBLEM_OUTPUT_VALIDATOR_SOURCE
                 ${CMAKE_CURRENT_SOURCE_DIR}/${ARGV1})
    set_property(DIRECTORY PROPERTY PROBLEM_OUTPUT_VALIDATOR_HEADERS
                 ${SOLVERS_SOURCE_ROOT}/problems/output_validation.h)
    set_property(DIRECTORY PROPERTY PROBLEM_OUTPUT_VALIDATOR_ARGS "${args}")
    set_property(DIRECTORY APPEND PROPERTY PROBLEM_SOLVERS ${target})
    set_property(DIRECTORY PROPERTY PROBLEM_COMPARE "validator")
    return()
  endif()
  if(NOT rule MATCHES "^(exact|float_tolerance [0-9.eE+-]+)( case_sensitive)?$")
    message(FATAL_ERROR "problem_compare(${rule}): exact, float_tolerance E (then case_sensitive or nothing), or validator SOURCE")
  endif()
  set_property(DIRECTORY PROPERTY PROBLEM_COMPARE "${rule}")
endfunction()

# add_shapes(SOURCE): the problem's named instance shapes for setter gen and
# stress, compiled into the generators library. SOURCE defines
# std::vector<gen::Shape> gen::shapes_of_ID(), ID the folder's name with '-'
# as '_'; write_manifest() writes the table that lists them.
function(add_shapes source)
  if(NOT TARGET generators)
    message(FATAL_ERROR "add_shapes(${source}): no generators library in this build")
  endif()
  target_sources(generators PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  set_property(DIRECTORY PROPERTY PROBLEM_SHAPES ${CMAKE_CURRENT_SOURCE_DIR}/${source})
endfunction()

# add_bench(SOURCE): the problem's shapes and plan rows for the bench,
# compiled into the bench's plan library (bench/CMakeLists.txt). SOURCE
# defines bench::ProblemBench bench::bench_of_ID() (see bench/problem.h).
function(add_bench source)
  set_property(DIRECTORY PROPERTY PROBLEM_BENCH ${CMAKE_CURRENT_SOURCE_DIR}/${source})
endfunction()

# add_problem_tests(LABEL SOURCE...): one GoogleTest executable for the
# problem in the current directory, built after all its solvers, every case
# labelled LABEL (so `ctest -L LABEL` runs that problem alone). Test names
# carry the instantiation name, not the printed parameter value.
function(add_problem_tests label)
  if(NOT TARGET harness)  # a tree of problems built against a built source tree: no tests
    return()
  endif()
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

# The manifest entry of the problem in problems/NAME, appended to the global
# list that write_manifest() writes.
function(add_problem_to_manifest problem)
  set(dir ${SOLVERS_TREE}/problems/${problem})
  get_property(solvers DIRECTORY ${dir} PROPERTY PROBLEM_SOLVER_JSON)
  get_property(reference DIRECTORY ${dir} PROPERTY PROBLEM_REFERENCE)
  get_property(validator DIRECTORY ${dir} PROPERTY PROBLEM_VALIDATOR)
  get_property(validator_source DIRECTORY ${dir} PROPERTY PROBLEM_VALIDATOR_SOURCE)
  get_property(validator_headers DIRECTORY ${dir} PROPERTY PROBLEM_VALIDATOR_HEADERS)
  get_property(compare DIRECTORY ${dir} PROPERTY PROBLEM_COMPARE)
  get_property(output_validator DIRECTORY ${dir} PROPERTY PROBLEM_OUTPUT_VALIDATOR)
  get_property(output_validator_source DIRECTORY ${dir} PROPERTY PROBLEM_OUTPUT_VALIDATOR_SOURCE)
  get_property(output_validator_headers DIRECTORY ${dir} PROPERTY PROBLEM_OUTPUT_VALIDATOR_HEADERS)
  get_property(output_validator_args DIRECTORY ${dir} PROPERTY PROBLEM_OUTPUT_VALIDATOR_ARGS)
  get_property(shapes DIRECTORY ${dir} PROPERTY PROBLEM_SHAPES)
  if(shapes)
    set_property(GLOBAL APPEND PROPERTY SOLVER_SHAPE_PROBLEMS ${problem})
  endif()
  get_property(bench DIRECTORY ${dir} PROPERTY PROBLEM_BENCH)
  if(bench)
    set_property(GLOBAL APPEND PROPERTY SOLVER_BENCH_PROBLEMS ${problem})
    set_property(GLOBAL APPEND PROPERTY SOLVER_BENCH_SOURCES ${bench})
  endif()
  if(NOT compare)
    message(FATAL_ERROR "problems/${problem}: no problem_compare(...) line")
  endif()
  list(LENGTH reference references)
  if(NOT references EQUAL 1)
    message(FATAL_ERROR "problems/${problem}: exactly one add_solver(... REFERENCE) wanted, found ${references}")
  endif()
  set(list "[]")
  set(i 0)
  foreach(obj IN LISTS solvers)
    string(JSON list SET "${list}" ${i} "${obj}")
    math(EXPR i "${i} + 1")
  endforeach()
  set(entry "{}")
  foreach(field problem dir reference validator validator_source compare output_validator
                output_validator_source)
    _json_string(quoted "${${field}}")
    if(field STREQUAL "problem")
      string(JSON entry SET "${entry}" name "${quoted}")
    else()
      string(JSON entry SET "${entry}" ${field} "${quoted}")
    endif()
  endforeach()
  foreach(field validator_headers output_validator_headers output_validator_args)
    _json_list(list_json "${${field}}")
    string(JSON entry SET "${entry}" ${field} "${list_json}")
  endforeach()
  string(JSON entry SET "${entry}" solvers "${list}")
  set_property(GLOBAL APPEND PROPERTY SOLVER_MANIFEST_PROBLEMS "${entry}")
endfunction()

# Writes ${CMAKE_BINARY_DIR}/solvers.json, and the generators' table of the
# problems' shapes (each only when its text changes).
function(write_manifest)
  _write_shape_table()
  get_property(problems GLOBAL PROPERTY SOLVER_MANIFEST_PROBLEMS)
  set(list "[]")
  set(i 0)
  foreach(entry IN LISTS problems)
    string(JSON list SET "${list}" ${i} "${entry}")
    math(EXPR i "${i} + 1")
  endforeach()
  set(doc "{}")
  _json_string(src "${SOLVERS_TREE}")
  _json_string(bin "${SOLVER_BIN_DIR}")
  string(JSON doc SET "${doc}" source_dir "${src}")
  string(JSON doc SET "${doc}" bin_dir "${bin}")
  string(JSON doc SET "${doc}" problems "${list}")
  _write_if_changed(${CMAKE_BINARY_DIR}/solvers.json "${doc}\n")
endfunction()

# <build>/generated/shape_table.cpp: gen::registered_shapes() over every
# problem that called add_shapes, in the manifest's order.
function(_write_shape_table)
  if(NOT TARGET generators)
    return()
  endif()
  get_property(problems GLOBAL PROPERTY SOLVER_SHAPE_PROBLEMS)
  set(declarations "")
  set(entries "")
  foreach(problem IN LISTS problems)
    string(MAKE_C_IDENTIFIER "shapes_of_${problem}" id)
    string(APPEND declarations "std::vector<Shape> ${id}();\n")
    string(APPEND entries "        {\"${problem}\", &${id}},\n")
  endforeach()
  string(CONCAT text "// Written by CMake (cmake/solvers.cmake): the problems' shape lists.\n"
           "#include \"generators/shapes.h\"\n\nnamespace gen {\n\n"
           "${declarations}\n"
           "const std::vector<Registered>& registered_shapes() {\n"
           "    static const std::vector<Registered> all = {\n${entries}    };\n"
           "    return all;\n}\n\n}  // namespace gen\n")
  set(path ${CMAKE_BINARY_DIR}/generated/shape_table.cpp)
  _write_if_changed(${path} "${text}")
  target_sources(generators PRIVATE ${path})
endfunction()

# Writes PATH, bench::registered_benches() over every problem that called
# add_bench, in the manifest's order; OUT_SOURCES gets their sources.
function(write_bench_table path out_sources)
  get_property(problems GLOBAL PROPERTY SOLVER_BENCH_PROBLEMS)
  get_property(sources GLOBAL PROPERTY SOLVER_BENCH_SOURCES)
  set(declarations "")
  set(entries "")
  foreach(problem IN LISTS problems)
    string(MAKE_C_IDENTIFIER "bench_of_${problem}" id)
    string(APPEND declarations "ProblemBench ${id}();\n")
    string(APPEND entries "        &${id},\n")
  endforeach()
  string(CONCAT text "// Written by CMake (cmake/solvers.cmake): the problems' benches.\n"
           "#include \"bench/problem.h\"\n\nnamespace bench {\n\n"
           "${declarations}\n"
           "const std::vector<ProblemBench (*)()>& registered_benches() {\n"
           "    static const std::vector<ProblemBench (*)()> all = {\n${entries}    };\n"
           "    return all;\n}\n\n}  // namespace bench\n")
  _write_if_changed(${path} "${text}")
  set(${out_sources} ${sources} PARENT_SCOPE)
endfunction()

# Writes TEXT to PATH unless PATH holds it already (no rebuild for nothing).
function(_write_if_changed path text)
  set(old "")
  if(EXISTS ${path})
    file(READ ${path} old)
  endif()
  if(NOT old STREQUAL "${text}")
    file(WRITE ${path} "${text}")
  endif()
endfunction()

# The CMake list VALUES as a JSON list of strings.
function(_json_list out values)
  set(json "[]")
  set(i 0)
  foreach(v IN LISTS values)
    _json_string(quoted "${v}")
    string(JSON json SET "${json}" ${i} "${quoted}")
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out} "${json}" PARENT_SCOPE)
endfunction()

# VALUE as a JSON string literal, quoted and escaped.
function(_json_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()
