// Subsequence counting, each solver on its own: the documented differences
// from the reference (pinned where they differ, and shown to agree elsewhere
// by the contract table), its outcome on bad input and on the shared battery,
// and what memory that cannot be had ends in.

#include <array>
#include <cerrno>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "subsequence_common.h"
#include "tables.h"

namespace subsequence_tests {
namespace {

using harness::Outcome;
namespace gen = ::gen::subsequence;

const auto kZeroedBuilds = {"subseq_dp_zeroed", "subseq_dp_synced", "subseq_dp32"};
const auto kLastOccurrence = {"subseq_last_stream", "subseq_last_stdio"};

using harness::Expectation;

void add(std::vector<Expectation>& table, std::initializer_list<const char*> solvers,
         const std::string& name, std::optional<std::string> roses_in, const Outcome& outcome,
         const harness::Staging& staging = {}) {
    for (const char* s : solvers) table.push_back({s, name, roses_in, outcome, staging});
}

class Differences : public ::testing::TestWithParam<Expectation> {};
class BadInput : public ::testing::TestWithParam<Expectation> {};

TEST_P(Differences, GivesItsOwnAnswer) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e, kRoses), e.outcome));
}

TEST_P(BadInput, GivesItsOutcome) {
    const auto& e = GetParam();
    const auto r = harness::run_expectation(e, kRoses);
    EXPECT_TRUE(harness::gives(r, e.outcome));
    // No answer of an earlier run survives a failed one: roses.out is there, emptied.
    if (e.staging.answer_before && e.outcome.kind == Outcome::Diagnostic && r.skipped.empty()) {
        EXPECT_EQ(r.answer_file, std::optional<std::string>("")) << r.describe();
    }
}

// ---------------------------------------------------------------------------
// Documented differences. The reference gives the diagnostic on every input
// below (BadInput); these solvers answer it by their own rules.

std::vector<Expectation> differences() {
    std::vector<Expectation> t;
    auto ans = [](const std::string& out) { return Outcome::answer(out); };

    // The zeroed builds: the length starts at 0 and every value is set to 0
    // before its read, so input that falls short reads as zeros.
    add(t, kZeroedBuilds, "empty_roses_in_prints_0", "", ans("0\n"));
    add(t, kZeroedBuilds, "white_space_only_prints_0", " \n\t\n", ans("0\n"));
    add(t, kZeroedBuilds, "length_not_a_number_prints_0", "x 1 2 1\n", ans("0\n"));
    add(t, kZeroedBuilds, "missing_values_are_zeros", "3\n5\n", ans("5\n"));  // 5 0 0
    add(t, kZeroedBuilds, "text_and_all_after_it_are_zeros", "4\n1 x 1 2\n",
        ans("7\n"));  // 1 0 0 0
    add(t, kZeroedBuilds, "largest_length_no_values", "1000004\n", ans("1000004\n"));

    // The quadratic solver: a start position holding 0 precedes every chain,
    // so no counted subsequence begins with an input 0.
    for (const auto& [name, in, out] : std::vector<std::array<std::string, 3>>{
             {"zero_alone_prints_0", "1\n0\n", "0\n"},
             {"one_then_zero", "2\n1 0\n", "2\n"},
             {"zero_one_zero", "3\n0 1 0\n", "2\n"},
             {"only_zeros", "5\n0 0 0 0 0\n", "0\n"},
             {"zero_between_others", "4\n0 1000004 0 1000004\n", "4\n"},  // reference: 11
             {"negative_values", "2\n-5 -5\n", "2\n"},
             {"values_beyond_the_reference", "3\n1000005 -1 1000005\n", "6\n"},
             {"extremes_of_64_bits",
              "3\n9223372036854775807 -9223372036854775808 9223372036854775807\n", "6\n"},
             {"length_0_or_less_prints_0", "-1\n1 2\n", "0\n"},
             {"most_negative_length_prints_0", "-9223372036854775808\n", "0\n"},
             {"missing_values_count_as_zeros", "3\n5\n", "3\n"},  // 5 0 0: 5, 5 0, 5 0 0
             {"text_and_all_after_it_count_as_zeros", "4\n1 x 1 2\n", "4\n"},
             {"reading_stops_at_a_lone_sign", "3\n1 - 2\n", "3\n"},  // 1 0 0, not 1 0 2
         })
        add(t, {"subseq_quadratic"}, name, in, ans(out));

    // The exhaustive solver takes any 32-bit value and prints its count in
    // full; below its length cap every count is under the modulus, so the
    // lengths where the full count would differ are refused (BadInput).
    for (const auto& [name, in, out] : std::vector<std::array<std::string, 3>>{
             {"empty_roses_in_prints_0", "", "0\n"},
             {"white_space_only_prints_0", " \n\t\n", "0\n"},
             {"negative_and_zero", "3\n-1 0 -1\n", "6\n"},
             {"equal_values_from_other_positions", "4\n2 2 2 2\n", "4\n"},
             {"extremes_of_32_bits", "3\n2147483647 -2147483648 2147483647\n", "6\n"},
             {"values_beyond_the_reference", "2\n1000005 -7\n", "3\n"},
         })
        add(t, {"subseq_exhaustive"}, name, in, ans(out));
    return t;
}

INSTANTIATE_TEST_SUITE_P(Table, Differences, ::testing::ValuesIn(differences()),
                         harness::expectation_name);

// The last-occurrence solvers take any length that can be allocated.
TEST(Differences, LastOccurrenceTakesLengthsBeyondTheTables) {
    const std::string text = gen::format(gen::repeated(1200000, 1000000));
    for (const char* s : kLastOccurrence)
        EXPECT_TRUE(harness::gives(run_roses(s, text), Outcome::answer("1200000\n")));
}

// ---------------------------------------------------------------------------
// Bad input that every solver named refuses with the diagnostic.

std::vector<Expectation> bad_input() {
    std::vector<Expectation> t;
    const auto diag = Outcome::diagnostic();
    const auto everyone = {"subseq_dp",        "subseq_dp_zeroed",   "subseq_dp_synced",
                           "subseq_dp32",      "subseq_last_stream", "subseq_last_stdio",
                           "subseq_quadratic", "subseq_exhaustive"};
    const auto fixed_tables = {"subseq_dp", "subseq_dp_zeroed", "subseq_dp_synced", "subseq_dp32",
                               "subseq_quadratic"};
    const auto strict = {"subseq_dp", "subseq_last_stream", "subseq_last_stdio",
                         "subseq_exhaustive"};  // missing or non-numeric values
    const auto value_range = {"subseq_dp",   "subseq_dp_zeroed",   "subseq_dp_synced",
                              "subseq_dp32", "subseq_last_stream", "subseq_last_stdio"};

    add(t, everyone, "no_roses_in", std::nullopt,
        Outcome::diagnostic("cannot open roses.in: No such file or directory"));

    // roses.in, then roses.out, are opened before anything is read, so a
    // roses.out from an earlier run is emptied whatever the input holds; a
    // fault of roses.in is reported before one of roses.out.
    harness::Staging stale;
    stale.answer_before = "6\n";
    add(t, everyone, "stale_roses_out_no_roses_in", std::nullopt,
        Outcome::diagnostic("cannot open roses.in: No such file or directory"), stale);
    harness::Staging stale_dir_in = stale;
    stale_dir_in.input = harness::Place::Directory;
    add(t, everyone, "stale_roses_out_roses_in_a_directory", std::nullopt,
        Outcome::diagnostic(harness::cannot_read(EISDIR)), stale_dir_in);
    add(t, everyone, "stale_roses_out_length_beyond_every_table", "1000005\n1\n", diag, stale);
    harness::Staging out_dir;
    out_dir.answer = harness::Place::Directory;
    add(t, everyone, "roses_out_a_directory", "3\n1 2 1\n",
        Outcome::diagnostic("cannot create roses.out: Is a directory"), out_dir);
    add(t, everyone, "no_roses_in_and_roses_out_a_directory", std::nullopt,
        Outcome::diagnostic("cannot open roses.in: No such file or directory"), out_dir);
    harness::Staging read_only;
    read_only.read_only_dir = true;
    add(t, everyone, "read_only_dir", "3\n1 2 1\n",
        Outcome::diagnostic("cannot create roses.out: Permission denied"), read_only);
    // A roses.out that is there can be emptied and written in a read-only folder.
    harness::Staging read_only_stale = read_only;
    read_only_stale.answer_before = "stale answer from before\n";
    add(t, everyone, "read_only_dir_roses_out_there", "3\n1 2 1\n", Outcome::answer("6\n"),
        read_only_stale);
    // Digits up to the end of the file: the stream stops there too, but the
    // value is beyond 32 bits, not missing.
    add(t, {"subseq_dp", "subseq_last_stream", "subseq_exhaustive"}, "value_beyond_32_bits_at_end",
        "2\n1 4294967297", Outcome::diagnostic("value 2 is not an integer that fits in 32 bits"));
    add(t, {"subseq_dp_zeroed", "subseq_dp_synced", "subseq_dp32", "subseq_last_stdio"},
        "value_beyond_32_bits_at_end", "2\n1 4294967297",
        Outcome::diagnostic("value 2 does not fit in 32 bits"));
    add(t, everyone, "length_beyond_64_bits", "99999999999999999999\n1\n", diag);

    add(t, fixed_tables, "length_beyond_table", "1000005\n1\n", diag);
    add(t, {"subseq_quadratic"}, "empty_roses_in", "", diag);
    add(t, {"subseq_quadratic"}, "length_not_a_number", "x\n", diag);
    add(t, {"subseq_quadratic"}, "value_beyond_64_bits", "2\n1 99999999999999999999\n", diag);
    add(t, {"subseq_quadratic"}, "value_below_64_bits", "2\n1 -99999999999999999999\n", diag);

    for (const char* s : {"subseq_dp", "subseq_dp_zeroed", "subseq_dp_synced", "subseq_dp32",
                          "subseq_last_stream", "subseq_last_stdio", "subseq_exhaustive"}) {
        add(t, {s}, "negative_length", "-1\n", diag);
        add(t, {s}, "length_beyond_32_bits", "2147483648\n", diag);
        add(t, {s}, "value_beyond_32_bits", "2\n1 4294967297\n", diag);  // wraps to 1 in "%d"
        add(t, {s}, "value_below_32_bits", "2\n1 -2147483649\n", diag);
    }

    for (const char* s : strict) {
        add(t, {s}, "length_not_a_number", "x\n", diag);
        add(t, {s}, "fewer_values", "3\n1 2\n", diag);
        add(t, {s}, "value_not_a_number", "3\n1 x 2\n", diag);
        add(t, {s}, "lone_sign_for_a_value", "3\n1 - 2\n", diag);
    }
    add(t, {"subseq_dp"}, "largest_length_no_values", "1000004\n", diag);
    add(t, kLastOccurrence, "huge_length_no_values", "2000000000\n", diag);
    add(t, kLastOccurrence, "largest_length_few_values", "2147483647\n1 2 3\n", diag);

    for (const char* s : value_range) add(t, {s}, "negative_value", "2\n1 -1\n", diag);
    add(t, {"subseq_dp", "subseq_dp_zeroed", "subseq_dp_synced", "subseq_dp32"},
        "value_beyond_table", "2\n1 1000005\n", diag);
    add(t, kLastOccurrence, "value_beyond_1000000", "2\n1 1000001\n", diag);
    add(t, kLastOccurrence, "reference_value_1000004", "2\n1 1000004\n", diag);

    // Beyond the length cap the exhaustive solver refuses before it
    // allocates: at 30 its full count (2^30 - 1) would also exceed the modulus.
    add(t, {"subseq_exhaustive"}, "length_beyond_the_cap", distinct_then(27, {}), diag);
    add(t, {"subseq_exhaustive"}, "thirty_distinct_count_beyond_mod", distinct_then(30, {}), diag);
    add(t, {"subseq_exhaustive"}, "length_beyond_32_bit_count", "31\n", diag);
    return t;
}

// The shared battery: what each solver gives for each malformed text. Its rows
// that need no text are the same for all: roses.out a link to the full device,
// and roses.in a directory, which is no empty file (the zeroed builds included).
const harness::BatteryOutcomes& battery_outcomes() {
    static const harness::BatteryOutcomes table = [] {
        harness::BatteryOutcomes t;
        // Leading zeros, plus signs and white space around the numbers still
        // give the instance "3, then 1 2 1" everywhere.
        for (const auto& s : kSolvers) {
            for (const auto& bad : harness::malformed_battery())
                t[s.name].emplace(bad.name, Outcome::diagnostic());
            for (const char* ok : {"leading_zeros", "plus_signs", "space_around"})
                t[s.name][ok] = Outcome::answer("6\n");
        }
        // No length reads as 0 in the zeroed builds, and "3 1" as 1 0 0.
        for (const char* s : kZeroedBuilds) {
            for (const char* none : {"empty", "lone_line_end", "lone_crlf", "not_text", "letters"})
                t[s][none] = Outcome::answer("0\n");
            t[s]["missing_token"] = Outcome::answer("5\n");
        }
        // The quadratic solver: a length below 1 prints 0; "3 1" reads as
        // 1 0 0, whose subsequences not beginning with 0 are 1, 1 0, 1 0 0.
        t["subseq_quadratic"]["minus_signs"] = Outcome::answer("0\n");
        t["subseq_quadratic"]["missing_token"] = Outcome::answer("3\n");
        // The exhaustive solver: a roses.in holding no length prints 0.
        for (const char* none : {"empty", "lone_line_end", "lone_crlf"})
            t["subseq_exhaustive"][none] = Outcome::answer("0\n");
        return t;
    }();
    return table;
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput,
                         ::testing::ValuesIn(harness::with_battery(bad_input(),
                                                                   battery_outcomes())),
                         harness::expectation_name);

// ---------------------------------------------------------------------------
// Memory that cannot be had ends in the diagnostic, not in a kill. The
// address-space limit works on release builds only (sanitizers reserve
// terabytes of it).

harness::Run run_limited(const std::string& solver, const std::string& roses_in, long mib) {
    harness::Job job = harness::reading(solver, roses_in, kRoses);
    job.address_space_mib = mib;
    return harness::run(job);
}

TEST(Memory, PositionsThatCannotBeAllocated) {
    if (harness::sanitized()) GTEST_SKIP() << "address-space limits need a release build";
    for (const char* s : kLastOccurrence) {
        // 400 MB of positions under a 256 MiB limit; the values are never read.
        EXPECT_TRUE(harness::gives(run_limited(s, "100000000\n1 2 1\n", 256),
                                   Outcome::diagnostic("no memory for 100000000 positions")));
        // The same limit leaves room for an ordinary instance.
        EXPECT_TRUE(harness::gives(run_limited(s, "3\n1 2 1\n", 256), Outcome::answer("6\n")));
    }
}

TEST(Memory, SubsequencesThatCannotBeHeld) {
    if (harness::sanitized()) GTEST_SKIP() << "address-space limits need a release build";
    // 2^18 - 1 subsequences take about 20 MB.
    const std::string text = distinct_then(18, {});
    EXPECT_TRUE(harness::gives(run_limited("subseq_exhaustive", text, 16),
                               Outcome::diagnostic("no memory for the 262143 subsequences")));
    EXPECT_TRUE(harness::gives(run_limited("subseq_exhaustive", text, 64),
                               Outcome::answer(line(pow2(18) - 1))));
}

}  // namespace
}  // namespace subsequence_tests
