// The contestant's statement of a package, read from the problem's
// statement.md (a title line "# ...", the task, the sections "## Input" and
// "## Output", maybe "## Notes"; formulas inline as $...$), and written the
// ways the judges show it: the 2025-09 Markdown, the legacy LaTeX, and the
// HTML page (through CommonMark) that DOMjudge shows, with the samples.
#pragma once

#include <string>
#include <vector>

#include "package.h"

namespace package {

// A statement.md that is missing or lacks its title or a section: one line
// naming the file; export stops with status 1 (the problem's own file failed
// a check, the command was right).
struct StatementError : Error {
    using Error::Error;
};

struct Statement {
    std::string title;  // the text of the "# " line
    std::string body;   // the Markdown after it, ending in one line end
};

// `path` is named in every fault. parse_statement takes the file's text.
Statement read_statement(const std::string& path);
Statement parse_statement(const std::string& text, const std::string& path);

struct Sample {
    std::string input, answer;
};

// statement/problem.en.md (2025-09): the body as it is; problem.yaml gives the
// name and the judge adds the samples from data/sample.
std::string statement_markdown(const Statement& s);

// problem_statement/problem.en.tex (legacy): \problemname, then the body in
// LaTeX; the judge adds the samples.
std::string statement_latex(const Statement& s);

// problem_statement/problem.html (legacy, for DOMjudge, which adds nothing):
// a whole page with the samples.
std::string statement_html(const Statement& s, const std::vector<Sample>& samples);

// The conversions of a piece of the Markdown, each formula kept as a formula.
std::string markdown_to_latex(const std::string& md);
std::string markdown_to_html(const std::string& md);
// A formula's TeX (without the dollars) as readable HTML.
std::string math_to_html(const std::string& tex);

}  // namespace package
