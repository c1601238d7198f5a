#include "statement.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "package.h"

namespace package {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\n");
    return s.substr(a, b - a + 1);
}

// "[text](target)" becomes "text".
std::string without_links(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '[') {
            size_t close = line.find("](", i);
            size_t end = close == std::string::npos ? close : line.find(')', close);
            if (end != std::string::npos && line.find('[', i + 1) > close) {
                out += line.substr(i + 1, close - i - 1);
                i = end;
                continue;
            }
        }
        out += line[i];
    }
    return out;
}

// The section's lines without its shell examples.
std::string cleaned(const std::vector<std::string>& lines) {
    std::string out;
    bool in_shell = false, in_code = false;
    for (const auto& line : lines) {
        if (line.rfind("```", 0) == 0) {
            if (!in_code && line.rfind("```sh", 0) == 0) {
                in_shell = !in_shell;
                continue;
            }
            if (in_shell) {
                in_shell = false;
                continue;
            }
            in_code = !in_code;
        }
        if (in_shell) continue;
        out += (in_code ? line : without_links(line)) + "\n";
    }
    return trimmed(out) + "\n";
}

// LaTeX for one character outside a code span.
std::string latex_char(const std::string& text, size_t& i) {
    static const std::vector<std::pair<std::string, std::string>> unicode = {
        {"−", "$-$"},       {"–", "--"},         {"—", "---"},        {"…", "\\ldots{}"},
        {"≤", "$\\le$"},    {"≥", "$\\ge$"},     {"≠", "$\\neq$"},    {"·", "$\\cdot$"},
        {"×", "$\\times$"}, {"π", "$\\pi$"},     {"√", "$\\surd$"},   {"→", "$\\to$"},
        {"²", "$^2$"},      {"⌊", "$\\lfloor$"}, {"⌋", "$\\rfloor$"}, {"“", "``"},
        {"”", "''"},        {"’", "'"},          {"≈", "$\\approx$"}, {"∞", "$\\infty$"},
    };
    for (const auto& [from, to] : unicode)
        if (text.compare(i, from.size(), from) == 0) {
            i += from.size() - 1;
            return to;
        }
    char c = text[i];
    switch (c) {
        case '\\':
            return "\\textbackslash{}";
        case '{':
            return "\\{";
        case '}':
            return "\\}";
        case '$':
            return "\\$";
        case '&':
            return "\\&";
        case '#':
            return "\\#";
        case '%':
            return "\\%";
        case '_':
            return "\\_";
        case '^':
            return "\\^{}";
        case '~':
            return "\\~{}";
        case '<':
            return "$<$";
        case '>':
            return "$>$";
        case '|':
            return "$|$";
        default:
            return std::string(1, c);
    }
}

std::string latex_code(const std::string& code) {
    std::string out = "\\texttt{";
    for (size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (c == ' ')
            out += "~";
        else if (c == '\\')
            out += "\\textbackslash{}";
        else if (c == '<' || c == '>' || c == '|')
            out += std::string("\\char") + std::to_string(static_cast<int>(c)) + "{}";
        else if (c == '-')
            out += "-{}";  // no ligature
        else
            out += latex_char(code, i);
    }
    return out + "}";
}

// Inline Markdown: `code`, **bold**, *emphasis*.
std::string latex_inline(const std::string& text) {
    std::string out;
    bool bold = false, em = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '`') {
            size_t end = text.find('`', i + 1);
            if (end != std::string::npos) {
                out += latex_code(text.substr(i + 1, end - i - 1));
                i = end;
                continue;
            }
        }
        if (text.compare(i, 2, "**") == 0) {
            out += bold ? "}" : "\\textbf{";
            bold = !bold;
            ++i;
            continue;
        }
        if (text[i] == '*' && (em || (i + 1 < text.size() && text[i + 1] != ' '))) {
            out += em ? "}" : "\\emph{";
            em = !em;
            continue;
        }
        out += latex_char(text, i);
    }
    if (bold) out += "}";
    if (em) out += "}";
    return out;
}

std::vector<std::string> table_cells(const std::string& row) {
    std::vector<std::string> cells;
    std::string t = trimmed(row);
    if (!t.empty() && t.front() == '|') t.erase(0, 1);
    if (!t.empty() && t.back() == '|') t.pop_back();
    std::string cell;
    bool code = false;
    for (char c : t) {
        if (c == '`') code = !code;
        if (c == '|' && !code) {
            cells.push_back(trimmed(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(trimmed(cell));
    return cells;
}

// A plain conversion of the Markdown this project's READMEs use: paragraphs,
// bullet lists, code blocks, tables, inline code and emphasis.
std::string markdown_to_latex(const std::string& md) {
    std::string out;
    auto lines = lines_of(md);
    bool in_list = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        bool bullet = line.rfind("- ", 0) == 0;
        bool continued = in_list && line.rfind("  ", 0) == 0 && !trimmed(line).empty();
        if (in_list && !bullet && !continued) {
            out += "\\end{itemize}\n";
            in_list = false;
        }
        if (line.rfind("```", 0) == 0) {
            out += "\\begin{verbatim}\n";
            for (++i; i < lines.size() && lines[i].rfind("```", 0) != 0; ++i)
                out += lines[i] + "\n";
            out += "\\end{verbatim}\n";
        } else if (line.rfind("### ", 0) == 0) {
            out += "\\subsection*{" + latex_inline(line.substr(4)) + "}\n";
        } else if (line.rfind("## ", 0) == 0) {
            out += "\\section*{" + latex_inline(line.substr(3)) + "}\n";
        } else if (line.rfind("|", 0) == 0) {
            std::vector<std::vector<std::string>> rows;
            for (; i < lines.size() && lines[i].rfind("|", 0) == 0; ++i) {
                if (lines[i].find("---") != std::string::npos &&
                    lines[i].find_first_not_of("|-: ") == std::string::npos)
                    continue;
                rows.push_back(table_cells(lines[i]));
            }
            --i;
            size_t columns = 0;
            for (const auto& r : rows) columns = std::max(columns, r.size());
            out += "\\begin{tabular}{" + std::string(columns, 'l') + "}\n\\hline\n";
            for (size_t r = 0; r < rows.size(); ++r) {
                for (size_t c = 0; c < columns; ++c)
                    out += (c ? " & " : "") +
                           (c < rows[r].size() ? latex_inline(rows[r][c]) : std::string());
                out += r == 0 ? " \\\\\n\\hline\n" : " \\\\\n";
            }
            out += "\\hline\n\\end{tabular}\n";
        } else if (bullet) {
            if (!in_list) out += "\\begin{itemize}\n";
            in_list = true;
            out += "\\item " + latex_inline(line.substr(2)) + "\n";
        } else {
            out += latex_inline(continued ? trimmed(line) : line) + "\n";
        }
    }
    if (in_list) out += "\\end{itemize}\n";
    return out;
}

}  // namespace

Statement read_statement(const std::string& readme_path) {
    std::ifstream in(readme_path, std::ios::binary);
    if (!in) throw Error(readme_path + ": cannot read the problem's README");
    std::stringstream text;
    text << in.rdbuf();
    auto lines = lines_of(text.str());
    Statement s;
    std::vector<std::string> question, io;
    enum { Before, Question, Io, Other } part = Before;
    for (const auto& line : lines) {
        if (line.rfind("# ", 0) == 0 && part == Before) {
            s.title = trimmed(line.substr(2));
            part = Question;
        } else if (line.rfind("## ", 0) == 0) {
            part = trimmed(line.substr(3)) == "Input and output" ? Io : Other;
        } else if (part == Question) {
            question.push_back(line);
        } else if (part == Io) {
            io.push_back(line);
        }
    }
    if (s.title.empty()) throw Error(readme_path + ": no title line \"# ...\"");
    if (io.empty()) throw Error(readme_path + ": no section \"## Input and output\"");
    s.question = cleaned(question);
    s.io = cleaned(io);
    return s;
}

std::string file_io_note() {
    return "The programs of this problem read the instance from the file `roses.in` in their "
           "working folder and write the answer to the file `roses.out` there; they read nothing "
           "from standard input and write nothing to standard output. The judge runs each "
           "program through a wrapper that copies the case (its standard input) to `roses.in` "
           "in a fresh working folder of that run alone, runs the program there, and takes "
           "`roses.out` as its output.\n";
}

std::string statement_markdown(const Statement& s, bool files) {
    std::string md = s.question + "\n## Input and output\n\n" + s.io;
    if (files) md += "\n## Files\n\n" + file_io_note();
    return md;
}

std::string statement_latex(const Statement& s, bool files) {
    std::string tex = "\\problemname{" + latex_inline(s.title) + "}\n\n";
    tex += markdown_to_latex(s.question);
    tex += "\n\\section*{Input and output}\n\n" + markdown_to_latex(s.io);
    if (files) tex += "\n\\section*{Files}\n\n" + markdown_to_latex(file_io_note());
    return tex;
}

}  // namespace package
