/*
 * Judges a finished run against the outcome a test case expects and words the failure. The static
 * makers fill an Outcome; gives() then compares a Run with it, after ended_cleanly() has ruled out
 * hangs, signals and sanitizer reports. Both begin with the skip check, so a run that was never
 * staged is not judged by its empty outputs. Answers go through answer_differs(), byte for byte
 * or, with a tolerance, by value and then by printed form.
 */
#include "outcome.h"

#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

#include "compare/compare.h"
#include "text.h"

namespace harness {
namespace {

// Searches the text of standard error, so a report is found whatever exit status the run ended
// with.
bool has_sanitizer_report(const std::string& err) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                             "UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL"})
        if (err.find(mark) != std::string::npos) return true;
    return false;
}

// A run that could not be staged here skips the test that checks it.
bool skips(const Run& r) {
    if (r.skipped.empty()) return false;
    // GTEST_SKIP() returns from the function it stands in and so needs a void one; the lambda is
    // that function. The caller must still return by itself, hence the true below.
    [&] { GTEST_SKIP() << r.solver << ": " << r.skipped; }();
    return true;
}

// Splits at white space; runs of it yield no empty words. The views point into `text`, which must
// outlive them.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> w;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j > i) w.push_back(text.substr(i, j - i));
        i = j;
    }
    return w;
}

// A decimal numeral's form, as printf writes one: whether it has a minus sign,
// and its count of digits after the point (-1: no point). Nullopt for any other
// token, a leading zero included.
std::optional<std::pair<bool, int>> numeral_form(std::string_view t) {
    // "-3.50" gives (true, 2), "7" gives (false, -1); "07", "5.", ".5", "+1" and "1e3" give
    // nullopt.
    const bool minus = !t.empty() && t[0] == '-';
    size_t i = minus ? 1 : 0, start = i;
    auto digits = [&] {
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    };
    digits();
    // A lone zero before the point passes, as in "0.5"; only a longer run of digits may not start
    // with 0.
    if (i == start || (i - start > 1 && t[start] == '0')) return std::nullopt;
    if (i == t.size()) return std::make_pair(minus, -1);
    if (t[i] != '.') return std::nullopt;
    const size_t point = ++i;
    digits();
    if (i != t.size() || i == point) return std::nullopt;
    return std::make_pair(minus, static_cast<int>(i - point));
}

// Why the answer output is not what `want` states; empty when it is.
std::string answer_differs(const Outcome& want, const std::string& got) {
    if (!want.near) return got == want.out ? "" : "must be " + shown(want.out);
    cmp::Rule rule = cmp::Rule::tokens();
    rule.case_sensitive = true;
    rule.space_change_sensitive = true;
    rule.float_relative_tolerance = want.near->relative;
    rule.float_absolute_tolerance = want.near->absolute;
    const std::string as = "must be " + shown(want.out) + ", " + rule.describe();
    // Values and spacing are settled first, so the loop below compares only how matching tokens
    // are printed.
    if (cmp::Verdict v = cmp::compare(want.out, got, rule); !v.same) return as + ": " + v.reason;
    const auto a = words(want.out), b = words(got);
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        auto form = numeral_form(a[i]);
        // Expected "0.50" against "0.5" passes by value but fails here: (false, 2) is not (false,
        // 1). Expected tokens that are no numerals are left to the comparison above.
        if (form && numeral_form(b[i]) != form)
            return as + ": token " + std::to_string(i + 1) + " is printed as " +
                   shown(std::string(b[i])) + ", not in the form of " + shown(std::string(a[i]));
    }
    return "";
}

}  // namespace

Outcome Outcome::answer(std::string out, std::string err) {
    Outcome o;
    o.kind = Answer;
    o.out = std::move(out);
    o.err = std::move(err);
    return o;
}

Outcome Outcome::diagnostic() {
    Outcome o;
    o.kind = Diagnostic;
    o.any_message = true;
    return o;
}

Outcome Outcome::diagnostic(std::string message) {
    Outcome o;
    o.kind = Diagnostic;
    o.err = std::move(message);
    return o;
}

Outcome Outcome::diagnostic_after(std::string out, std::string message) {
    Outcome o;
    o.kind = Diagnostic;
    o.out = std::move(out);
    // Must be read before the next line moves `message` away.
    o.any_message = message.empty();
    o.err = std::move(message);
    return o;
}

// Works on a copy, so one exact outcome can serve several tolerances.
Outcome Outcome::within(Tolerance tolerance) const {
    Outcome o = *this;
    o.near = tolerance;
    return o;
}

::testing::AssertionResult ended_cleanly(const Run& r) {
    if (skips(r)) return ::testing::AssertionSuccess();
    // Tested before the signal, so that a run killed at its time limit is reported as hung.
    if (r.timed_out) return ::testing::AssertionFailure() << "the run hung\n" << r.describe();
    if (r.signal)
        return ::testing::AssertionFailure() << "the run was killed by a signal\n" << r.describe();
    if (has_sanitizer_report(r.err))
        return ::testing::AssertionFailure() << "sanitizer report\n" << r.describe();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult gives(const Run& r, const Outcome& want) {
    if (skips(r)) return ::testing::AssertionSuccess();
    // The skip check above cannot be left to this call: it returns success for a skipped run, and
    // the checks below would then fail on status -1.
    if (auto clean = ended_cleanly(r); !clean) return clean;
    // Gathers every mismatch, so one failure message shows them all.
    std::vector<std::string> wrong;
    const bool to_file = !r.io.answer.empty();
    // An absent answer file counts as empty text. That suits a diagnostic, which need not create
    // the file; for an answer its absence is reported separately below.
    const std::string answer = to_file ? r.answer_file.value_or("") : r.out;
    const std::string differs = answer_differs(want, answer);
    if (to_file && !r.out.empty()) wrong.push_back("standard output must stay empty");
    if (want.kind == Outcome::Answer) {
        if (r.status != 0) wrong.push_back("exit status must be 0");
        if (to_file && !r.answer_file) wrong.push_back(r.io.answer + " must exist");
        if (!differs.empty()) wrong.push_back("answer " + differs);
        if (r.err != want.err) wrong.push_back("standard error must be " + shown(want.err));
    } else {
        if (r.status != 1) wrong.push_back("exit status must be 1");
        if (!differs.empty())
            wrong.push_back(want.out.empty() ? std::string("answer output must stay empty")
                                             : "answer output " + differs);
        const std::string prefix = r.solver + ": ";
        if (want.any_message) {
            // The size test demands at least one character between prefix and newline: for solver
            // "abc" the shortest line accepted is "abc: x\n", 7 > 5 + 1. The first newline must
            // also be the last character, which rules out a second line or a missing end.
            bool one_line = r.err.size() > prefix.size() + 1 && r.err.rfind(prefix, 0) == 0 &&
                            r.err.find('\n') == r.err.size() - 1;
            if (!one_line) wrong.push_back("standard error must be one line \"" + prefix + "...\"");
        } else if (r.err != prefix + want.err + "\n") {
            wrong.push_back("standard error must be " + shown(prefix + want.err + "\n"));
        }
    }
    if (wrong.empty()) return ::testing::AssertionSuccess();
    auto fail = ::testing::AssertionFailure();
    for (const auto& w : wrong) fail << "- " << w << "\n";
    return fail << r.describe();
}

// Holds neither solver name nor newline, since gives() adds both around a diagnostic's message.
std::string cannot_write(int error) {
    return std::string("cannot write the answer: ") + std::strerror(error);
}

std::string cannot_read(int error) {
    return std::string("cannot read the input: ") + std::strerror(error);
}

}  // namespace harness
