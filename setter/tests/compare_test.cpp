// The one output comparison: exact bytes, and the default validator's tokens
// with and without a float tolerance.
#include "compare/compare.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "package/judge.h"
#include "process/process.h"

namespace {

TEST(Compare, Rules) {
    cmp::Rule bytes = cmp::Rule::bytes(), tokens = cmp::Rule::tokens(),
              floats = cmp::Rule::floats(1e-6), exact_case = cmp::Rule::tokens();
    // The token rule ignores case unless told otherwise, so this flag alone makes "drel" differ
    // from "Drel".
    exact_case.case_sensitive = true;
    // A number passes when either its absolute or its relative error is within 1e-6. 1000000.9 is
    // off by 0.9 but only 9e-07 relative, 0.0000009 against zero is near enough absolutely, and
    // 1000002 fails both with 2 and 2e-06.
    struct Case {
        const char* name;
        cmp::Rule rule;
        std::string want, got;
        std::string reason;  // empty: the same
    } cases[] = {
        {"bytes_same", bytes, "2\n", "2\n", ""},
        {"bytes_no_line_end", bytes, "2\n", "2",
         "byte 1 (line 1): the output ends where \"\\n\" stands"},
        {"bytes_space", bytes, "2\n", "2 \n", "byte 1 (line 1): \"\\n\" expected, \" \\n\" given"},
        {"bytes_second_line", bytes, "Drel\nOmvik\n", "Drel\nOmvi\n", "byte 9 (line 2): "},
        {"tokens_spaces_and_case", tokens, "Drel\nOmvik\n", " drel  OMVIK", ""},
        {"tokens_case_sensitive", exact_case, "Drel\n", "drel\n",
         "token 1: \"Drel\" expected, \"drel\" given"},
        {"tokens_short", tokens, "1 2\n", "1\n",
         "the output ends after 1 tokens, 2 expected (next \"2\")"},
        {"tokens_extra", tokens, "1\n", "1 2\n", "extra token 2: \"2\""},
        {"tokens_no_tolerance", tokens, "1.0\n", "1\n", "token 1: \"1.0\" expected, \"1\" given"},
        {"floats_digits", floats, "44.44655356128664891457", "44.4465535613\n", ""},
        {"floats_relative", floats, "1000000.0", "1000000.9", ""},
        {"floats_beyond", floats, "1000000", "1000002",
         "token 1: \"1000002\" given, \"1000000\" expected: off by 2 (2e-06 relative)"},
        {"floats_absolute_near_zero", floats, "0.0000000", "0.0000009", ""},
        {"floats_minus_one", floats, "-1", "-1\n", ""},
        {"floats_not_a_number", floats, "3.5", "abc",
         "token 1: \"abc\" is not a number, \"3.5\" expected"},
        {"floats_text_token", floats, "-1 x", "-1 y", "token 2: \"x\" expected, \"y\" given"},
    };
    for (const auto& c : cases) {
        auto v = cmp::compare(c.want, c.got, c.rule);
        EXPECT_EQ(v.same, c.reason.empty()) << c.name << ": " << v.reason;
        // Only a prefix is compared, so a case may stop before the quoted bytes, as
        // bytes_second_line does. An empty reason matches anything here, which leaves the check of
        // the verdict above to decide those cases.
        EXPECT_EQ(v.reason.substr(0, c.reason.size()), c.reason) << c.name;
    }
}

// The same comparison over files read in pieces: tokens past what is kept of
// them, a token across the reader's buffer, the messages as for texts.
TEST(Compare, FilesGiveTheVerdictsOfTexts) {
    cmp::Rule tokens = cmp::Rule::tokens(), floats = cmp::Rule::floats(1e-6),
              spaces = cmp::Rule::tokens();
    // With this flag a run of blanks is a token of its own: in "1  2" the two spaces are token 2
    // and the digit 2 is token 3.
    spaces.space_change_sensitive = true;
    // Messages show the first 40 characters of a longer token and then "...", so two tokens that
    // differ only at character 701 read alike in the reason.
    const std::string a40(40, 'a'), a1000(1000, 'a');
    std::string many;
    for (int i = 0; i < 40000; ++i) many += "x ";
    // Equal tokens match under the float rule even at 501 characters, while 3.5 followed by 450
    // zeros is refused as a number.
    struct Case {
        const char* name;
        cmp::Rule rule;
        std::string want, got;
        std::string reason;  // empty: the same
    } cases[] = {
        {"long_same", tokens, a1000 + "\n", a1000, ""},
        {"long_other_case", tokens, std::string(1000, 'A'), a1000, ""},
        {"long_differs_late", tokens, a1000, std::string(700, 'a') + "b" + std::string(299, 'a'),
         "token 1: \"" + a40 + "...\" expected, \"" + a40 + "...\" given"},
        {"long_longer", tokens, a1000, a1000 + "a",
         "token 1: \"" + a40 + "...\" expected, \"" + a40 + "...\" given"},
        {"long_against_short", tokens, std::string(500, 'a'), "a",
         "token 1: \"" + a40 + "...\" expected, \"a\" given"},
        {"floats_too_long_a_number", floats, "3.5", "3.5" + std::string(450, '0'),
         "token 1: \"3.5" + std::string(37, '0') + "...\" is not a number, \"3.5\" expected"},
        {"floats_long_text", floats, "1" + std::string(500, '0'), "1" + std::string(500, '0'), ""},
        {"spaces", spaces, "1  2\n", "1 2\n", "token 2: \"  \" expected, \" \" given"},
        {"ends_early", tokens, "1 2 3 4\n", "1 2",
         "the output ends after 2 tokens, 4 expected "
         "(next \"3\")"},
        {"past_the_buffer", tokens, many + "y\n", many + "z\n",
         "token 40001: \"y\" expected, \"z\" given"},
        {"bytes", cmp::Rule::bytes(), "abc\n", "abd\n",
         "byte 2 (line 1): \"c\\n\" expected, \"d\\n\" given"},
        {"bytes_past_the_buffer", cmp::Rule::bytes(), many + "\n", many,
         "byte 80000 (line 1): the output ends where \"\\n\" stands"},
    };
    proc::Scratch dir("compare-test");
    auto file = [&](const std::string& name, const std::string& text) {
        std::string path = dir.path() + "/" + name;
        // The temporary stream closes at the end of this statement, so the text is written out
        // before anything reads the path. Binary mode keeps the line ends as given, which the byte
        // offsets rely on.
        std::ofstream(path, std::ios::binary) << text;
        return cmp::Source::file(path);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same two files; they need separate names because both are read
        // in one comparison.
        cmp::Source want = file("want", c.want), got = file("got", c.got);
        // The same pair goes through as two texts, two files, and a file against a text, and all
        // three must agree.
        for (auto v : {cmp::compare(c.want, c.got, c.rule), cmp::compare(want, got, c.rule),
                       cmp::compare(want, cmp::Source::text(c.got), c.rule)}) {
            EXPECT_EQ(v.same, c.reason.empty()) << v.reason;
            // The whole reason is compared here, so equal outputs must also leave it empty.
            EXPECT_EQ(v.reason, c.reason);
        }
    }
    try {
        // Both calls sit inside the try, so the test holds whether the missing file is noticed on
        // naming it or on reading it.
        cmp::compare(cmp::Source::file(dir.path() + "/none"), cmp::Source::text("1"), tokens);
        ADD_FAILURE() << "no error for a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot read " + dir.path() + "/none");
    }
}

// A problem's rule as its manifest entry states it, and the default output
// validator's flags that give it in a package.
TEST(Compare, RulesFromTheirTextAndTheirValidatorFlags) {
    auto floats = cmp::parse_rule("float_tolerance 1e-6");
    // The assertion leaves the test when parsing fails, before the result is dereferenced below.
    ASSERT_TRUE(floats);
    // The tolerance is printed anew from its number, so 1e-6 comes back as 1e-06, and flag and
    // value are separate arguments.
    EXPECT_EQ(floats->validator_flags(), (std::vector<std::string>{"float_tolerance", "1e-06"}));
    EXPECT_EQ(floats->describe(), "tokens, numbers within 1e-06 absolute or relative");
    auto exact = cmp::parse_rule("exact");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->describe(), "exact bytes");
    EXPECT_TRUE(exact->validator_flags().empty());
    // Without case_sensitive a package's comparison ignores case, as judges do.
    EXPECT_TRUE(package::package_rule(*exact).validator_flags().empty());
    EXPECT_FALSE(package::package_rule(*exact).case_sensitive);
    // Exact bytes already tell case apart, so the extra word changes neither the description nor
    // the verdicts. It counts once package_rule turns the rule into a token comparison, where it
    // keeps case significant.
    auto words = cmp::parse_rule("exact case_sensitive");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->describe(), "exact bytes");
    EXPECT_TRUE(cmp::compare("Drel\n", "Drel\n", *words).same);
    EXPECT_FALSE(cmp::compare("Drel\n", "drel\n", *words).same);
    EXPECT_EQ(package::package_rule(*words).validator_flags(),
              (std::vector<std::string>{"case_sensitive"}));
    EXPECT_EQ(package::package_rule(*words).describe(), "tokens, case-sensitive");
    auto both = cmp::parse_rule("float_tolerance 1e-6 case_sensitive");
    ASSERT_TRUE(both);
    // The flags come in a fixed order, case_sensitive first, although the entry names it last.
    EXPECT_EQ(both->validator_flags(),
              (std::vector<std::string>{"case_sensitive", "float_tolerance", "1e-06"}));
    // Refused are an empty entry, a missing, non-numeric or negative tolerance, a stray argument,
    // an unknown rule, and case_sensitive when it stands alone, comes first or is repeated.
    for (const char* bad :
         {"", "float_tolerance", "float_tolerance x", "float_tolerance -1", "exact 1", "fuzzy",
          "case_sensitive", "case_sensitive exact", "exact case_sensitive case_sensitive"})
        EXPECT_FALSE(cmp::parse_rule(bad)) << bad;
}

}  // namespace
