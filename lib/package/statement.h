// The problem statement of a package, taken from the problem's README: its
// title, the question (the text before the first section) and the section
// "Input and output", shell examples left out, links reduced to their text.
#pragma once

#include <string>

namespace package {

struct Statement {
    std::string title;
    std::string question;  // Markdown
    std::string io;        // Markdown
};

Statement read_statement(const std::string& readme_path);

// What a program of the file problem reads and writes, and how a judge runs it.
std::string file_io_note();

// statement/problem.en.md (2025-09): Markdown, the title left to problem.yaml.
std::string statement_markdown(const Statement& s, bool files);

// problem_statement/problem.en.tex (legacy): a plain conversion to LaTeX.
std::string statement_latex(const Statement& s, bool files);

}  // namespace package
