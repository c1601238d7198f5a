// A problem's own output validator: the protocol as the tools run it (on the
// fixture validator: accepted, wrong with its message, a crash, another exit
// status, a hang), the reader's refusal of malformed team output, and the
// one check every tool judges an answer by.
#include "package/output_validator.h"

#include <gtest/gtest.h>

#include <string>

#include "generators/random.h"
#include "package/files.h"
#include "process/process.h"

namespace {

package::OutputValidator fixture(std::vector<std::string> args = {}, double wall_limit = 60) {
    // The values fill the validator's fields in order: program path, its arguments, and the
    // wall-clock limit in seconds. Calls that leave the limit out get 60 s, while Protocol passes
    // 2 so that its hanging row ends soon.
    return {FIXTURE_OUTPUT_VALIDATOR_PATH, std::move(args), wall_limit};
}

// Flattens a verdict into one string that begins with "accepted", "wrong: " or "fault: ", so a row
// can pin both the kind and the message. Input, answer and output are all plain strings, so a call
// that swaps two of them still compiles; keep the order.
std::string outcome(const package::OutputValidator& v, const std::string& input,
                    const std::string& answer, const std::string& output) {
    return package::outcome_of(v, cmp::Source::text(input), cmp::Source::text(answer),
                               cmp::Source::text(output));
}

// With input 5, an output passes when its two numbers add up to 5, whatever pair the jury gave: "2
// 3" is accepted against "1 4". A bad jury answer is told apart from a bad team output by the exit
// status: 1 makes it a fault, where 43 would blame the team.
TEST(OutputValidator, Protocol) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input, answer, output;
        // Only this many leading characters are compared, so a row may stop before text that
        // varies or does not matter, such as what follows the exit status in other_exit_status.
        std::string want;  // the start of outcome()
    } cases[] = {
        {"accepted", {}, "5\n", "1 4\n", "2 3\n", "accepted"},
        {"accepted_free_white_space", {}, "5\n", "1 4\n", "\n  2\t\r\n3  ", "accepted"},
        {"accepted_the_jury_answer", {}, "5\n", "1 4\n", "1 4\n", "accepted"},
        {"accepted_as_the_default_comparison_reads_numbers",
         {},
         "5\n",
         "1 4\n",
         "+2 003\n",
         "accepted"},
        {"wrong_names_the_token",
         {},
         "5\n",
         "1 4\n",
         "2 2\n",
         "wrong: wrong answer: token 2 (line 1, column 3) '2': 2 + 2 = 4, not 5"},
        {"wrong_on_the_second_line",
         {},
         "5\n",
         "1 4\n",
         "3\n3\n",
         "wrong: wrong answer: token 2 (line 2, column 1) '3': 3 + 3 = 6, not 5"},
        {"jury_answer_wrong",
         {},
         "5\n",
         "1 1\n",
         "2 3\n",
         "fault: the output validator exits with status 1, neither 42 (accepted) nor 43 (wrong "
         "answer): judge fault: the jury's answer: 1 + 1 = 2, not 5"},
        {"jury_answer_malformed",
         {},
         "5\n",
         "one\n",
         "2 3\n",
         "fault: the output validator exits with status 1, neither 42 (accepted) nor 43 (wrong "
         "answer): judge fault: the jury's answer: token 1 (line 1, column 1) 'one': a is not an "
         "integer"},
        {"crash",
         {"crash"},
         "5\n",
         "1 4\n",
         "2 3\n",
         "fault: the output validator crashes: signal 6"},
        {"other_exit_status",
         {"exit-7"},
         "5\n",
         "1 4\n",
         "2 3\n",
         "fault: the output validator exits with status 7, neither 42 (accepted) nor 43 (wrong "
         "answer)"},
        {"hang_under_the_limit",
         {"hang"},
         "5\n",
         "1 4\n",
         "2 3\n",
         "fault: the output validator hangs: killed after 2 s of wall time"},
    };
    // The 2 s limit applies to each row and appears in the hang row's expected text, so the two
    // change together. The streamed part is evaluated only when the comparison fails; it then runs
    // the validator a second time to show the whole outcome.
    for (const auto& c : cases)
        EXPECT_EQ(outcome(fixture(c.args, 2), c.input, c.answer, c.output).substr(0, c.want.size()),
                  c.want)
            << c.name << ": " << outcome(fixture(c.args, 2), c.input, c.answer, c.output);
}

// Malformed team output is a wrong answer (43) whose message says it is
// malformed and names the token, never a fault of the validator.
TEST(OutputValidator, RefusesMalformedOutput) {
    // Longer than the message quotes: the row expects the first 40 digits, then "... (100 bytes)".
    // The reason must still be the range and not "not an integer", so shortening the token must
    // not change how it is classed.
    const std::string long_digits(100, '7');
    struct Case {
        const char* name;
        // The wanted text leaves out the "wrong: " prefix, which the loop adds. The row
        // bytes_not_text gives its length explicitly because a string built from the bare literal
        // would end at the NUL inside it.
        std::string output, want;
    } cases[] = {
        {"empty", "", "malformed output: the team's output: it ends after 0 tokens, before a"},
        {"white_space_only", " \n\n\t",
         "malformed output: the team's output: it ends after 0 tokens, before a"},
        {"one_number", "5\n",
         "malformed output: the team's output: it ends after 1 tokens, before b"},
        {"not_a_number", "two 3\n",
         "malformed output: the team's output: token 1 (line 1, column 1) 'two': a is not an "
         "integer"},
        {"sign_alone", "- 3\n",
         "malformed output: the team's output: token 1 (line 1, column 1) '-': a is not an "
         "integer"},
        {"number_and_text", "2x 3\n",
         "malformed output: the team's output: token 1 (line 1, column 1) '2x': a is not an "
         "integer"},
        {"beyond_64_bits", "99999999999999999999999 3\n",
         "malformed output: the team's output: token 1 (line 1, column 1) "
         "'99999999999999999999999': a is outside 1..5"},
        {"longer_than_kept", long_digits + " 3\n",
         "malformed output: the team's output: token 1 (line 1, column 1) '" +
             long_digits.substr(0, 40) + "... (100 bytes)': a is outside 1..5"},
        {"least_long_long", "-9223372036854775808 3\n",
         "malformed output: the team's output: token 1 (line 1, column 1) '-9223372036854775808': "
         "a is outside 1..5"},
        {"two_to_the_63", "9223372036854775808 3\n",
         "malformed output: the team's output: token 1 (line 1, column 1) "
         "'9223372036854775808': a is outside 1..5"},
        {"below_the_least_long_long", "-9223372036854775809 3\n",
         "malformed output: the team's output: token 1 (line 1, column 1) "
         "'-9223372036854775809': a is outside 1..5"},
        {"zero", "0 5\n",
         "malformed output: the team's output: token 1 (line 1, column 1) '0': a is outside 1..5"},
        {"bytes_not_text", std::string("\xff\x01\x00 3", 6),
         "malformed output: the team's output: token 1 (line 1, column 1) '\\xff\\x01\\x00': a is "
         "not an integer"},
        {"text_after_the_answer", "2 3 4\n",
         "malformed output: the team's output: token 3 (line 1, column 5) '4': text after the end "
         "of the answer"},
    };
    for (const auto& c : cases) {
        std::string got = outcome(fixture(), "5\n", "1 4\n", c.output);
        // Compares the whole outcome, unlike Protocol, so anything added to the end of a message
        // fails here too.
        EXPECT_EQ(got, "wrong: " + c.want) << c.name;
    }
}

// Arbitrary bytes as the team's output: always a verdict, never a fault (a
// crash, a sanitizer report under the sanitize preset).
TEST(OutputValidator, ArbitraryOutputGetsAVerdict) {
    // The fixed seed lets a failing index be reproduced. All draws come from this one stream, so
    // adding or reordering a draw changes every later output.
    gen::Source rng(37);
    // Ten of the eighteen characters are digits, and the rest are mostly separators and signs, so
    // the outputs often come close to well-formed numbers, which uniform bytes seldom do.
    const std::string alphabet = "0123456789 \n\t-+x\r\xff";
    for (int i = 0; i < 200; ++i) {
        std::string output;
        // The first hundred outputs have 0 to 7 bytes, so empty and nearly valid ones occur; the
        // others have up to 199. Odd rounds then draw raw bytes, NUL included, and even rounds
        // draw from the alphabet.
        const size_t length = rng.below(i < 100 ? 8 : 200);
        for (size_t k = 0; k < length; ++k)
            output +=
                i % 2 ? static_cast<char>(rng.below(256)) : alphabet[rng.below(alphabet.size())];
        std::string got = outcome(fixture(), "5\n", "1 4\n", output);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. An outcome beginning with "fault: " fails it.
        EXPECT_TRUE(got == "accepted" || got.rfind("wrong: ", 0) == 0) << i << ": " << got;
    }
}

// The one check: the default comparison where the problem has no validator,
// else the validator's verdict with its message as the reason; files and
// texts alike.
TEST(OutputValidator, CheckByEitherKind) {
    package::Checker by_rule{cmp::Rule::tokens(), std::nullopt};
    package::Checker by_validator{cmp::Rule::tokens(), fixture()};
    auto text = [](const char* t) { return cmp::Source::text(t); };
    // The same three texts get opposite results: "2 3" differs from "1 4" token by token, yet adds
    // up to 5. Both checkers carry the tokens rule, so the second result also shows that a
    // validator, when present, takes precedence over the rule.
    EXPECT_FALSE(package::check(by_rule, text("5\n"), text("1 4\n"), text("2 3\n")).same);
    EXPECT_TRUE(package::check(by_validator, text("5\n"), text("1 4\n"), text("2 3\n")).same);
    proc::Scratch dir;
    package::write_text(dir.path() + "/in", "5\n");
    package::write_text(dir.path() + "/ans", "1 4\n");
    package::write_text(dir.path() + "/out", "4 4\n");
    // Here the three sources are paths instead of texts. The output "4 4" adds up to 8, so the
    // validator refuses it at the second token.
    auto v = package::check(by_validator, cmp::Source::file(dir.path() + "/in"),
                            cmp::Source::file(dir.path() + "/ans"),
                            cmp::Source::file(dir.path() + "/out"));
    EXPECT_FALSE(v.same);
    // The validator's own message follows a fixed lead-in, where outcome() would put "wrong: "
    // before the same kind of message.
    EXPECT_EQ(v.reason,
              "rejected by the output validator: wrong answer: token 2 (line 1, column "
              "3) '4': 4 + 4 = 8, not 5");
    EXPECT_EQ(by_validator.describe(), "the problem's output validator");
}

}  // namespace
