// setter new NAME [--root DIR]: a new problem folder, problems/NAME of the
// source tree (the manifest's, or DIR), that builds and passes its own tests
// as written: a placeholder problem (the sum of two integers) with its
// reference solver, a strict validator on problems/validation.h, one
// generator shape, a plan with a sample and a generated secret case, invalid
// inputs, a statement, a README and a test file; with --validator a problem
// with many right answers, judged by its own output validator. The top-level
// CMakeLists.txt takes every folder of problems/ with a CMakeLists.txt, so the
// next configure puts the problem in the manifest and every command takes it.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "programs.h"

namespace setter {
namespace {

namespace fs = std::filesystem;

// What the command line gives `setter new`. add_new_command binds the options to these fields and
// new_command reads them after the parse has filled them; an empty root stands for the source tree
// of the manifest.
struct NewOptions {
    std::string name, root;
    bool validator = false;  // the skeleton of a problem with many right answers
};

// The folder name rule: lowercase letters, digits and '-', beginning and
// ending with a letter or a digit, no "--", at most 40 bytes (so the name is
// a package's short name, and with '-' written '_' a C++ identifier's tail
// and a CMake target's).
std::string name_problem(const std::string& name) {
    // The result is worded to follow "the problem name 'X'" in new_command's message, and "" means
    // the name is good. The empty name is refused first because front() and back() below need at
    // least one byte.
    if (name.empty()) return "is empty";
    if (name.size() > 40) return "is longer than 40 bytes";
    // Plain ranges rather than islower or isalnum, so the locale plays no part and the bytes of a
    // non-ASCII letter are refused whether char is signed or not. '/' and '.' fall here too, which
    // keeps the name a single path component under problems/, and so does '@', which keeps
    // placeholders out of the values that filled puts in. '_' is refused as well, so identifier
    // can't map two names to one.
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return "has a byte other than a lowercase letter, a digit or '-'";
    // A leading '-' would turn into problem__x in the C++ templates, and C++ reserves identifiers
    // with a double underscore.
    if (name.front() == '-' || name.back() == '-') return "begins or ends with '-'";
    // The same rule inside the name: "a--b" would become a__b.
    if (name.find("--") != std::string::npos) return "has two '-' in a row";
    return "";
}

// "two-sums" -> "two_sums". A name may begin with a digit, so the result is not an identifier by
// itself: "3-sum" gives "3_sum". The C++ templates therefore use it only behind a prefix, as in
// problem_3_sum and shapes_of_3_sum.
std::string identifier(std::string name) {
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

// "two-sums" -> "Two sums".
std::string title(std::string name) {
    for (char& c : name)
        if (c == '-') c = ' ';
    // Only a lowercase letter is raised; a leading digit stays, so "3-sum" becomes "3 sum". The
    // arithmetic relies on the ASCII letters being in one run, as name_problem's ranges do.
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string filled(std::string text, const std::vector<std::pair<std::string, std::string>>& by) {
    // The keys are taken in order, so a value put in for one key is scanned for the keys after it;
    // this does no harm as long as no value holds an '@'. After each replacement the search goes
    // on behind the new value, so a value containing its own key could not make the loop run for
    // ever.
    for (const auto& [key, value] : by)
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
            text.replace(at, key.size(), value), at += value.size();
    return text;
}

// The end of CMakeLists.txt, after the add_solver lines: shapes, validator,
// the comparison and the tests.
std::string cmake_end(const std::string& compare) {
    // `compare` becomes the whole argument list of problem_compare: "exact" in the default
    // skeleton, "validator output_validator.cpp" in the other. The placeholders are left in the
    // text, since the result is part of a template that filled goes through later.
    return "\nadd_shapes(shapes.cpp)\nadd_validator(validator.cpp)\nproblem_compare(" + compare +
           ")\n\nadd_problem_tests(@NAME@\n  tests/@ID@_test.cpp)\n";
}

// shapes.cpp around the entries of its shape list.
std::string shapes_file(const std::string& entries) {
    // `entries` lands between the braces of the returned list, so it must be whole initializers,
    // each with its trailing comma and line end and indented by eight spaces. Inside them `p` is
    // the problem's own namespace, which is how both skeletons reach p::format from generator.h.
    return R"~(// @TITLE@: the named instance shapes.
// For `setter gen` and `setter stress` (see generators/shapes.h for what a
// shape must keep: every draw through the source, any draws a valid
// instance). Registered by add_shapes in this folder's CMakeLists.txt.
#include "generators/shapes.h"

#include <cstdint>

#include "generator.h"

namespace gen {

std::vector<Shape> shapes_of_@ID@() {
    namespace p = problem_@ID@;
    return {
)~" + entries +
           R"~(    };
}

}  // namespace gen
)~";
}

// The end of tests/<name>_test.cpp: the input validator's tests registered,
// `battery` the shared battery texts that are instances of the problem.
std::string validator_tests_end(const std::string& battery) {
    // `battery` is C++ source for a braced list, not the texts themselves. The padding lines its
    // comment up with the one on the row above: {"missing_token"} has 17 bytes and gets 15 spaces,
    // {} has 2 and gets 30. It must not be longer than 32 bytes, since the unsigned subtraction
    // would wrap and std::string would throw. The text also closes the unnamed namespace and calls
    // rows(), so the test file has to open the one and define the other before it.
    return R"~(const bool registered = harness::register_validator_tests({
    "@NAME@",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    )~" + battery +
           "," + std::string(32 - battery.size(), ' ') +
           R"~(// the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
)~";
}

// The files of the folder, @NAME@ the folder's name, @ID@ it with '_' for
// '-', @TITLE@ its title, @REF@ the reference solver's name.
const std::vector<std::pair<std::string, std::string>>& skeleton() {
    // Pairs of path and text, both templates for filled. The parts have to agree for the new
    // folder to pass its own tests: the files of invalid/ have the names and texts of the refused
    // rows in the test file, and the bound 1000000000 stands in the validator, the shape, the
    // plan, the statement and the expected messages, so a change to one means a change to the
    // others. The raw strings need the ~ delimiter because the CMake text holds "O(1)", whose )"
    // would end a plain raw string.
    static const std::vector<std::pair<std::string, std::string>> files = {
        {"CMakeLists.txt", R"~(# @TITLE@: what the build and the tools know of the problem (see
# cmake/solvers.cmake). Add a solver with one more add_solver line: its
# expected verdict (ACCEPTED, WRONG_ANSWER, TIME_LIMIT_EXCEEDED,
# RUN_TIME_ERROR) and why.
add_solver(@REF@ solutions/@REF@.cpp INPUT stdin REFERENCE
  METHOD "a + b in 64-bit integers" COST "O(1)" MEMORY "O(1)"
  ACCEPTED "the reference")
)~" + cmake_end("exact")},
        {"solutions/@REF@.cpp",
         R"~(// @TITLE@: the reference solver.
// It reads a and b and prints a + b. Input that is not two integers: one
// line on standard error, nothing on standard output, exit status 1.
#include <cstdio>

int main() {
    long long a = 0, b = 0;
    if (std::scanf("%lld %lld", &a, &b) != 2) {
        std::fprintf(stderr, "@REF@: not two integers\n");
        return 1;
    }
    std::printf("%lld\n", a + b);
    return 0;
}
)~"},
        {"validator.cpp", R"~(// @TITLE@: the input validator.
// One line, two decimal integers a and b in -10^9..10^9 separated by one
// space, then one LF and nothing more. Exit 42 when valid, else 43 and one
// line on stderr.
#include "validation.h"

using namespace validation;

const char* const validation::NAME = "@NAME@";

namespace {

constexpr long long kLimit = 1000000000;

}  // namespace

int main() {
    read(named("a"), -kLimit, kLimit);
    space();
    read(named("b"), -kLimit, kLimit);
    line_end();
    expect_end();
    return 42;
}
)~"},
        {"generator.h", R"~(// Instances of @TITLE@: the two numbers "a b" on one line.
#pragma once

#include <string>
#include <utility>

#include "generators/random.h"

namespace gen::problem_@ID@ {

inline std::string format(long long a, long long b) {
    return std::to_string(a) + " " + std::to_string(b) + "\n";
}

// a and b drawn uniformly from lo..hi each (all draws 0: both lo).
inline std::pair<long long, long long> random_pair(Rng& rng, long long lo, long long hi) {
    long long a = rng.range(lo, hi);
    return {a, rng.range(lo, hi)};
}

}  // namespace gen::problem_@ID@
)~"},
        {"shapes.cpp",
         shapes_file(R"~(        {"random", "a and b uniform over -size..size", 1000000000,
         [](Source& src, int64_t size) {
             auto [a, b] = p::random_pair(src, -size, size);
             return p::format(a, b);
         }},
)~")},
        {"tests.plan", R"~(# @TITLE@: the cases of the judge package, read by `setter export`.
# <group> <name> gen SHAPE SIZE SEED | file PATH | text "C-escaped text"
# The answers are @REF@'s; the comment right above a case is its description.

# The worked instance: 1 + 2 = 3.
sample worked text "1 2\n"

# Both numbers at their least: the least sum.
secret least text "-1000000000 -1000000000\n"
# A random pair over the whole range.
secret random-1 gen random 1000000000 1
)~"},
        {"tests.quick.plan",
         R"~(# @TITLE@: the quick plan (small cases), read by `setter export --quick`.
# The full plan is tests.plan.

# The worked instance: 1 + 2 = 3.
sample worked text "1 2\n"

secret random-1 gen random 1000 1
)~"},
        {"invalid/a_above_max.in", "1000000001 2\n"},
        {"invalid/b_below_min.in", "1 -1000000001\n"},
        {"invalid/missing_b.in", "1\n"},
        {"invalid/two_spaces.in", "1  2\n"},
        {"invalid/no_final_line_end.in", "1 2"},
        {"invalid/text_after_b.in", "1 2 3\n"},
        {"statement.md", R"~(# @TITLE@

Given two integers $a$ and $b$, print their sum.

## Input

One line with two integers $a$ and $b$ ($-10^9 \le a, b \le 10^9$), separated by one space.

## Output

One line with the integer $a + b$.
)~"},
        {"README.md", R"~(# @TITLE@

Given two integers a and b, print their sum a + b.

## Input and output

Standard input: one line, two integers a and b, −10^9 ≤ a, b ≤ 10^9, separated
by one space. Standard output: one line, a + b, then a line end. Exit status 0.

## This folder

`setter new` wrote it with a placeholder problem (the sum of two integers);
replace each part with the problem's own:

- `statement.md`: the statement for contestants (`# Title`, the task, `## Input`,
  `## Output`, math as `$...$`);
- `CMakeLists.txt`: the solvers (`add_solver`: the one `REFERENCE`, then the
  others with their expected verdicts), the comparison rule;
- `solutions/@REF@.cpp`: the reference solver;
- `validator.cpp`: the strict input validator on `problems/validation.h`;
- `generator.h`, `shapes.cpp`: the instance generator and its named shapes
  (`setter list @NAME@`, `setter gen @NAME@`, `setter stress @NAME@`);
- `tests.plan`, `tests.quick.plan`: the package's cases; `invalid/`: inputs the
  validator refuses (each a refused row of the validator's test);
- `tests/@ID@_test.cpp`: the tests (`ctest -L @NAME@`).

A bench entry (its shapes and plan rows) goes in `bench.cpp`, registered with
`add_bench(bench.cpp)` (see `bench/problem.h`).
)~"},
        {"tests/@ID@_test.cpp",
         R"~(// @TITLE@: the tests.
// The reference on a few instances and on random pairs, and the input
// validator, run as a judge runs it, on its table of rows. The refused rows
// are the files of ../invalid/.
#include <string>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "validator.h"

namespace {

using harness::Outcome;
using harness::run_stdin;
namespace p = gen::problem_@ID@;

const std::string kReference = "@REF@";

TEST(Reference, Answers) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"1 2\n", "3\n"},
        {"-1000000000 -1000000000\n", "-2000000000\n"},
        {"1000000000 1000000000\n", "2000000000\n"},
        {"0 0\n", "0\n"},
    };
    for (const auto& [input, answer] : rows)
        EXPECT_TRUE(harness::gives(run_stdin(kReference, input), Outcome::answer(answer))) << input;
}

TEST(Reference, SumsRandomPairs) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        gen::Rng rng(seed);
        auto [a, b] = p::random_pair(rng, -1000000000, 1000000000);
        EXPECT_TRUE(harness::gives(run_stdin(kReference, p::format(a, b)),
                                   Outcome::answer(std::to_string(a + b) + "\n")))
            << a << " " << b;
    }
}

std::vector<harness::ValidatorRow> rows() {
    return {
        {"worked", "1 2\n", ""},
        {"least", "-1000000000 -1000000000\n", ""},
        {"largest", "1000000000 1000000000\n", ""},
        {"a_above_max", "1000000001 2\n",
         "token 1 (line 1, column 1): a = 1000000001 is above 1000000000"},
        {"b_below_min", "1 -1000000001\n",
         "token 2 (line 1, column 3): b = -1000000001 is below -1000000000"},
        {"missing_b", "1\n",
         "token 2 (line 1, column 2): a line end where a space and more of the line should be"},
        {"two_spaces", "1  2\n",
         "token 2 (line 1, column 3): a space after a space: one space separates two numbers"},
        {"no_final_line_end", "1 2",
         "token 3 (line 1, column 4): the input ends without a line end after the last line"},
        {"text_after_b", "1 2 3\n", "token 3 (line 1, column 5): '3' where the line should end"},
    };
}

)~" + validator_tests_end(R"~({"missing_token"})~")},
    };
    // The list is built at the first call and lives until the program ends, so new_command can
    // hold it by reference.
    return files;
}

// The skeleton of a problem with many right answers (--validator): its own
// output validator on problems/output_validation.h, and outputs it must
// reject in invalid_output/. The placeholder splits n into two positive parts,
// the reference and a second accepted solver each its own way.
const std::vector<std::pair<std::string, std::string>>& validator_skeleton() {
    // Here too the parts depend on each other. The two solvers must differ for some n, or the
    // tests would show the output validator nothing but the jury's own answer: for 5 they print "1
    // 4" and "2 3", while for 2 and 3 they agree, which the test allows for with n <= 3. The shape
    // draws from 2..size + 1, so size 999999999 covers 2..1000000000, the input validator's range.
    // In invalid_output/ each .in has its .out of the same stem: for n = 5, "2 2" has the wrong
    // sum, "0 5" the right sum with a part that is not positive, and "5" lacks a part.
    static const std::vector<std::pair<std::string, std::string>> files = {
        {"CMakeLists.txt", R"~(# @TITLE@: what the build and the tools know of the problem (see
# cmake/solvers.cmake). Any two positive parts of n are a right answer, so the
# answers are judged by the problem's own output validator (problem_compare
# validator), the reference's answer as the jury's. Add a solver with one
# more add_solver line: its expected verdict and why.
add_solver(@REF@ solutions/@REF@.cpp INPUT stdin REFERENCE
  METHOD "1 and n - 1" COST "O(1)" MEMORY "O(1)"
  ACCEPTED "the reference")
add_solver(@ID@_half solutions/@ID@_half.cpp INPUT stdin
  METHOD "the halves, n / 2 and n - n / 2" COST "O(1)" MEMORY "O(1)"
  ACCEPTED "another right answer: other parts than the reference's from n = 4 on")
)~" + cmake_end("validator output_validator.cpp")},
        {"solutions/@ID@_half.cpp",
         R"~(// @TITLE@: the halves, another right answer.
// It reads n and prints n / 2 and n - n / 2: other parts than the
// reference's from n = 4 on, judged right by the output validator all the
// same. Input that is not an integer: one line on standard error, exit 1.
#include <cstdio>

int main() {
    long long n = 0;
    if (std::scanf("%lld", &n) != 1) {
        std::fprintf(stderr, "@ID@_half: not an integer\n");
        return 1;
    }
    std::printf("%lld %lld\n", n / 2, n - n / 2);
    return 0;
}
)~"},
        {"solutions/@REF@.cpp",
         R"~(// @TITLE@: the reference solver.
// It reads n and prints 1 and n - 1, one right answer of many. Input that is
// not an integer: one line on standard error, nothing on standard output,
// exit status 1.
#include <cstdio>

int main() {
    long long n = 0;
    if (std::scanf("%lld", &n) != 1) {
        std::fprintf(stderr, "@REF@: not an integer\n");
        return 1;
    }
    std::printf("1 %lld\n", n - 1);
    return 0;
}
)~"},
        {"validator.cpp", R"~(// @TITLE@: the input validator.
// One line, one decimal integer n in 2..10^9, then one LF and nothing more.
// Exit 42 when valid, else 43 and one line on stderr.
#include "validation.h"

using namespace validation;

const char* const validation::NAME = "@NAME@";

int main() {
    read(named("n"), 2, 1000000000);
    line_end();
    expect_end();
    return 42;
}
)~"},
        {"output_validator.cpp", R"~(// @TITLE@: the output validator, run as
//     output_validator input answer feedback_dir < team_output
// A right answer is two positive integers a and b with a + b = n, any such
// pair. The jury's answer must be one (else a judge fault, exit 1); the
// team's is read token by token, white space free: exit 42 accepted, 43
// wrong or malformed, the message in feedback_dir/judgemessage.txt.
#include <string>

#include "output_validation.h"

using namespace output_validation;

namespace {

// The parts a and b that `text` gives for n; a pair that is no split of n
// is the team's wrong answer, or a fault of the jury's.
void judge_parts(Text& text, long long n, bool team) {
    const long long a = text.integer("the first part", 1, n);
    const long long b = text.integer("the second part", 1, n);
    if (a + b != n) {
        const std::string why =
            "the parts add up to " + std::to_string(a + b) + ", not to n = " + std::to_string(n);
        if (team) wrong(text.last(), why);
        judge_fault("the jury's answer: " + why);
    }
    text.end();
}

}  // namespace

int main(int argc, char** argv) {
    init(argc, argv);
    const long long n = input().integer("n", 2, 1000000000);
    judge_parts(answer(), n, false);
    judge_parts(team(), n, true);
    accept();
}
)~"},
        {"generator.h", R"~(// Instances of @TITLE@: the number n on one line.
#pragma once

#include <string>

#include "generators/random.h"

namespace gen::problem_@ID@ {

inline std::string format(long long n) {
    return std::to_string(n) + "\n";
}

}  // namespace gen::problem_@ID@
)~"},
        {"shapes.cpp", shapes_file(R"~(        {"random", "n uniform over 2..size + 1", 999999999,
         [](Source& src, int64_t size) { return p::format(src.range(2, size + 1)); }},
)~")},
        {"tests.plan", R"~(# @TITLE@: the cases of the judge package, read by `setter export`.
# The answers are @REF@'s, one right answer of many each; the output
# validator judges every other.

# The worked instance: 5 = 1 + 4 = 2 + 3.
sample worked text "5\n"

# The least n: its one split, 1 + 1.
secret least text "2\n"
# The largest n.
secret largest text "1000000000\n"
# A random n over the whole range.
secret random-1 gen random 999999999 1
)~"},
        {"tests.quick.plan",
         R"~(# @TITLE@: the quick plan (small cases), read by `setter export --quick`.

# The worked instance: 5 = 1 + 4 = 2 + 3.
sample worked text "5\n"

secret random-1 gen random 1000 1
)~"},
        {"invalid/n_below_min.in", "1\n"},
        {"invalid/n_above_max.in", "1000000001\n"},
        {"invalid/leading_zero.in", "05\n"},
        {"invalid/no_final_line_end.in", "5"},
        {"invalid/text_after_n.in", "5 1\n"},
        {"invalid_output/sum_too_small.in", "5\n"},
        {"invalid_output/sum_too_small.out", "2 2\n"},
        {"invalid_output/zero_part.in", "5\n"},
        {"invalid_output/zero_part.out", "0 5\n"},
        {"invalid_output/one_part.in", "5\n"},
        {"invalid_output/one_part.out", "5\n"},
        {"statement.md", R"~(# @TITLE@

Given an integer $n$, split it into two positive integers $a$ and $b$ with $a + b = n$.

## Input

One line with an integer $n$ ($2 \le n \le 10^9$).

## Output

One line with two positive integers $a$ and $b$ with $a + b = n$. Any such pair is a right answer.
)~"},
        {"README.md", R"~(# @TITLE@

Given an integer n, 2 ≤ n ≤ 10^9, print two positive integers a and b with
a + b = n: any such pair is a right answer.

`setter new --validator` wrote this folder with that placeholder, a problem
with many right answers. Its answers are judged by its own output validator,
`output_validator.cpp` on `problems/output_validation.h`
(`problem_compare(validator output_validator.cpp)`), which every tool runs
as the judges do; `invalid_output/` holds outputs it must reject (NAME.in
with NAME.out). Replace each part with the problem's own, as the default
skeleton's README lists them (`setter new NAME` without `--validator`).
)~"},
        {"tests/@ID@_test.cpp",
         R"~(// @TITLE@: the tests.
// The accepted solvers' answers, unequal and judged right by the output
// validator; the output validator on right, wrong and malformed answers; the
// input validator on its table of rows (the refused rows are the files of
// ../invalid/).
#include <string>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "validator.h"

namespace {

namespace p = gen::problem_@ID@;

const std::string kProblem = "@NAME@";
const std::string kReference = "@REF@";
const std::string kHalves = "@ID@_half";

// Both accepted solvers' answers, each judged with the reference's as the
// jury's: right, and not the same answer.
TEST(AcceptedSolvers, AnswersAreAccepted) {
    std::vector<long long> ns = {2, 3, 5, 1000000000};
    for (uint64_t seed = 1; seed <= 10; ++seed) ns.push_back(gen::Rng(seed).range(2, 1000000000));
    for (long long n : ns) {
        auto jury = harness::run_stdin(kReference, p::format(n));
        auto half = harness::run_stdin(kHalves, p::format(n));
        ASSERT_EQ(jury.status, 0) << n << jury.err;
        ASSERT_EQ(half.status, 0) << n << half.err;
        for (const auto& run : {jury, half})
            EXPECT_EQ(harness::judge_output(kProblem, p::format(n), jury.out, run.out), "accepted")
                << n << ": " << run.out;
        EXPECT_EQ(jury.out == half.out, n <= 3) << n;  // 1 1 and 1 2 either way
    }
}

TEST(OutputValidator, JudgesAnswers) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"1 4\n", "accepted"},
        {"3 2\n", "accepted"},
        {"  2\n\n 3", "accepted"},
        {"2 2\n",
         "wrong: wrong answer: token 2 (line 1, column 3) '2': the parts add up to 4, "
         "not to n = 5"},
        {"0 5\n",
         "wrong: malformed output: the team's output: token 1 (line 1, column 1) '0': "
         "the first part is outside 1..5"},
        {"5\n",
         "wrong: malformed output: the team's output: it ends after 1 tokens, before the "
         "second part"},
        {"2 3 0\n",
         "wrong: malformed output: the team's output: token 3 (line 1, column 5) '0': "
         "text after the end of the answer"},
        {"two 3\n",
         "wrong: malformed output: the team's output: token 1 (line 1, column 1) "
         "'two': the first part is not an integer"},
    };
    for (const auto& [output, verdict] : rows)
        EXPECT_EQ(harness::judge_output(kProblem, "5\n", "1 4\n", output), verdict) << output;
    EXPECT_EQ(harness::judge_output(kProblem, "5\n", "2 2\n", "1 4\n").substr(0, 60),
              "fault: the output validator exits with status 1, neither 42 ");
}

std::vector<harness::ValidatorRow> rows() {
    return {
        {"worked", "5\n", ""},
        {"least", "2\n", ""},
        {"largest", "1000000000\n", ""},
        {"n_below_min", "1\n", "token 1 (line 1, column 1): n = 1 is below 2"},
        {"n_above_max", "1000000001\n",
         "token 1 (line 1, column 1): n = 1000000001 is above 1000000000"},
        {"leading_zero", "05\n", "token 1 (line 1, column 1): n: '05' has a leading zero"},
        {"no_final_line_end", "5",
         "token 2 (line 1, column 2): the input ends without a line end after the last line"},
        {"text_after_n", "5 1\n", "token 2 (line 1, column 3): '1' where the line should end"},
    };
}

)~" + validator_tests_end("{}")},
    };
    // Built once and returned by reference, with the same type as skeleton()'s list, so that
    // new_command can choose between the two with one expression.
    return files;
}

// Writes one file of the folder and throws when that fails. The result is the exact bytes of
// `text`: some of the invalid inputs are wrong just because they lack the last line end, so
// nothing may be added here.
void write_file(const fs::path& path, const std::string& text) {
    // Makes the folders on the way as well, such as solutions/ and invalid/; the first file
    // written thereby creates the problem folder itself. An existing folder is no error, while a
    // failure throws a filesystem_error.
    fs::create_directories(path.parent_path());
    // Binary mode keeps each "\n" a single LF on any platform, the only line end the generated
    // validators' inputs are written with.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closed by hand before the test, because buffered text may reach the disk only now and the
    // destructor would swallow a failure. The stream's error state sticks, so the one test below
    // covers the opening, the writing and the closing.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
}

// Checks everything the user can get wrong before the first write, each as a UsageError, then
// writes the chosen skeleton and says what to do next. It returns 0 when the folder is complete;
// failures leave as exceptions.
int new_command(const NewOptions& o, const ManifestSource& manifest) {
    // The name is judged before it becomes part of a path: once it has passed, it can't hold a '/'
    // or be "..", so problems / o.name is a direct child of problems/.
    if (std::string why = name_problem(o.name); !why.empty())
        throw UsageError("the problem name '" + o.name + "' " + why +
                         " (a name is lowercase letters, digits and '-', begins and ends with a "
                         "letter or a digit, at most 40 bytes)");
    // The manifest is asked for only when --root is absent, so with --root the command does not
    // depend on it.
    const fs::path root = o.root.empty() ? fs::path(manifest().source_dir) : fs::path(o.root);
    const fs::path problems = root / "problems";
    // The folder problems/ is the sign of a source tree and is never created here: a mistyped
    // --root is refused instead of growing a new tree. The hint about --root is added only when
    // the user gave one.
    if (!fs::is_directory(problems))
        throw UsageError(root.string() + " is no source tree: it has no folder problems/" +
                         (o.root.empty() ? "" : " (--root names the tree's top folder)"));
    const fs::path dir = problems / o.name;
    std::error_code ec;
    // symlink_status does not follow a link, so even a dangling link of that name counts as
    // existing. The check has to come before the first write, because the cleanup below removes
    // the whole folder: it may only run on a folder that was not there when the command began.
    if (fs::exists(fs::symlink_status(dir, ec)))
        throw UsageError("problems/" + o.name + " exists already in " + root.string());
    const std::string id = identifier(o.name);
    // For "two-sums" the values are "two-sums", "two_sums", "Two sums" and "two_sums_ref". A new
    // placeholder in a template needs its row here, or it reaches the written files unfilled.
    const std::vector<std::pair<std::string, std::string>> by = {
        {"@NAME@", o.name}, {"@ID@", id}, {"@TITLE@", title(o.name)}, {"@REF@", id + "_ref"}};
    // Both branches are references to lists of the same type, so nothing is copied.
    const auto& files = o.validator ? validator_skeleton() : skeleton();
    // The try covers the whole loop: if the tenth file fails, the nine before it go as well. A
    // folder left behind would make the next attempt fail with "exists already", and one with its
    // CMakeLists.txt would be taken into the next configure.
    try {
        // The path is filled as well as the text, since names like solutions/@REF@.cpp hold
        // placeholders.
        for (const auto& [rel, text] : files) write_file(dir / filled(rel, by), filled(text, by));
    } catch (...) {
        // The error_code overload reports a failed removal in ec instead of throwing, so the
        // exception that says why the writing failed is the one that goes on.
        fs::remove_all(dir, ec);  // no half-written folder
        throw;
    }
    // Reached only with all files on disk. The count is that of the templates, 16 for the default
    // skeleton and 23 with --validator. The problem is not known to the manifest until the next
    // configure, hence the order of the steps printed.
    std::cout << "setter: wrote " << dir.string() << " (" << files.size()
              << " files); configure again (cmake --preset release) and build, then:\n"
              << "  ctest --preset release -L " << o.name << "\n"
              << "  setter list " << o.name << "\n";
    return 0;
}

}  // namespace

// Registers the subcommand; nothing runs until CLI11 has parsed the command line and calls the
// callback.
void add_new_command(CLI::App& app, const ManifestSource& manifest) {
    // CLI11 keeps references to the fields and fills them during the parse, after this function
    // has returned. The options therefore live on the heap, and the callback's copy of the pointer
    // keeps them alive.
    auto o = std::make_shared<NewOptions>();
    auto* sub = app.add_subcommand(
        "new",
        "A new problem folder, problems/NAME, with a placeholder problem that builds and passes "
        "its tests: reference solver, validator, generator shape, plans, invalid inputs, "
        "statement, README and tests");
    sub->add_option("NAME", o->name,
                    "The folder's name: lowercase letters, digits and '-' (not at either end)")
        ->required();
    // A plain flag: it leaves o->validator false when absent, and then new_command takes the
    // default skeleton.
    sub->add_flag("--validator", o->validator,
                  "A problem with many right answers: its own output validator (on "
                  "problems/output_validation.h) judges them, invalid_output/ holds outputs it "
                  "must reject");
    sub->add_option("--root", o->root,
                    "The source tree (default: the manifest's, where the build was configured)");
    // `o` and `manifest` are captured by value, as the locals of this function are gone when the
    // callback runs.
    sub->callback([o, manifest] {
        // CLI::RuntimeError carries an exit status out of the parser to the code that called it;
        // status 0 needs no exception and lets the callback return.
        if (int status = new_command(*o, manifest); status != 0) throw CLI::RuntimeError(status);
    });
}

}  // namespace setter
