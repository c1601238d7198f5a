// The contestant's statement: statement.md read (and refused where it lacks
// its title or a section), and its Markdown as LaTeX, as HTML through
// CommonMark and its formulas as readable HTML, snippet by snippet.
#include "package/statement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The HTML with each space no line breaks at (&nbsp;) shown as ~.
std::string shown(std::string html) {
    // Each pass searches from the start again; the loop ends because the ~ put in never forms a
    // new match. The 6 is the length of &nbsp;, so 1&nbsp;≤ n becomes 1~≤ n. A ~ already in the
    // HTML would look the same afterwards.
    for (size_t at; (at = html.find("&nbsp;")) != std::string::npos;) html.replace(at, 6, "~");
    return html;
}

// One row of a table-driven test: md goes in and the whole result must equal out, not just contain
// it. In the formula test md is the bare formula, without its dollars.
struct Conversion {
    const char* name;
    const char* md;
    const char* out;
};

TEST(Statement, MarkdownToLatex) {
    // Rows that hang on a limit or a LaTeX rule: 13 digits get a break point between each two
    // while 12 stay whole; a list starting at 3 sets enumi to 2, since \item adds one before
    // printing; the {} before [1, n] and after a hard break keeps LaTeX from taking the bracket as
    // an optional argument. In x*y*z CommonMark alone would emphasise y, so formulas must be kept
    // from it. The private-use literals are split before the 0 because a \x escape would take that
    // digit in as well.
    const std::vector<Conversion> rows = {
        {"formulas_as_they_are", "For $1 \\le n \\le 10^5$, print $a_i$.\n",
         "For $1 \\le n \\le 10^5$, print $a_i$.\n"},
        {"no_emphasis_inside_a_formula", "$a_{i}$ and $b_{j}$, $x*y*z$ and *x*\n",
         "$a_{i}$ and $b_{j}$, $x*y*z$ and \\emph{x}\n"},
        {"formula_inside_emphasis", "**at most $k$ moves**\n", "\\textbf{at most $k$ moves}\n"},
        {"specials_escaped", "50% & #1 costs \\$5, {x} a_b ~ ^ <>|\n",
         "50\\% \\& \\#1 costs \\$5, \\{x\\} a\\_b \\textasciitilde{} \\textasciicircum{} "
         "$<$$>$$|$\n"},
        {"quotes_opening_and_closing", "\"a\" and 'b' (\"c\")\n", "``a'' and `b' (``c'')\n"},
        {"long_number_breaks", "1234567890123 or 123456789012\n",
         "1\\penalty100{}2\\penalty100{}3\\penalty100{}4\\penalty100{}5\\penalty100{}"
         "6\\penalty100{}7\\penalty100{}8\\penalty100{}9\\penalty100{}0\\penalty100{}"
         "1\\penalty100{}2\\penalty100{}3 or 123456789012\n"},
        {"long_word_left_to_hyphenation", "incomprehensibilities\n", "incomprehensibilities\n"},
        {"html_as_typed", "a <b>c</b>\n\n<div>\nd\n</div>\n",
         "a $<$b$>$c$<$/b$>$\n\n$<$div$>$\nd\n$<$/div$>$\n"},
        {"dollars_that_open_no_formula", "costs $5 and $6, a $ b\n",
         "costs \\$5 and \\$6, a \\$ b\n"},
        {"unicode_signs", "a ≤ b — c…\n", "a $\\le$ b --- c\\ldots{}\n"},
        {"code_span_by_char_codes", "`a_b{}<>` and `\\~^$%|`\n",
         "\\texttt{a\\char95{}b\\char123{}\\char125{}\\char60{}\\char62{}} and "
         "\\texttt{\\char92{}\\char126{}\\char94{}\\$\\%\\char124{}}\n"},
        {"code_span_spaces_and_minus", "`1 -2  3`\n", "\\texttt{1\\ -{}2\\ \\ 3}\n"},
        {"code_span_quotes_upright", "`\"a\" 'b'` and `` ` ``\n",
         "\\texttt{\\char34{}a\\char34{}\\ \\textquotesingle{}b\\textquotesingle{}} and "
         "\\texttt{\\textasciigrave{}}\n"},
        {"long_code_token_breaks", "`0123456789_abc`\n",
         "\\texttt{0\\penalty100{}1\\penalty100{}2\\penalty100{}3\\penalty100{}4\\penalty100{}"
         "5\\penalty100{}6\\penalty100{}7\\penalty100{}8\\penalty100{}9\\allowbreak{}"
         "\\char95{}\\allowbreak{}a\\penalty100{}b\\penalty100{}c}\n"},
        {"formula_inside_code_stays_code", "`$x$`\n", "\\texttt{\\$x\\$}\n"},
        {"bullet_list", "- one\n- two $x$\n",
         "\\begin{itemize}\n\\item one\n\\item two $x$\n\\end{itemize}\n"},
        {"ordered_list_from_3", "3. a\n4. b\n",
         "\\begin{enumerate}\n\\setcounter{enumi}{2}\n\\item a\n\\item b\n\\end{enumerate}\n"},
        {"sections", "## Input\n\nText.\n\n### Limits\n\nMore.\n",
         "\\section*{Input}\n\nText.\n\n\\subsection*{Limits}\n\nMore.\n"},
        {"code_block_keeps_its_spaces", "```\n1 2\n  3\n```\n",
         "\\begin{flushleft}\\ttfamily\n\\mbox{}1\\ 2\\\\\n\\mbox{}\\ \\ 3\n\\end{flushleft}\n"},
        {"soft_and_hard_breaks", "one\ntwo  \n[three]\n", "one\ntwo\\\\{}\n[three]\n"},
        {"item_opening_with_a_bracket", "- [1, n]\n",
         "\\begin{itemize}\n\\item {}[1, n]\n\\end{itemize}\n"},
        {"private_use_characters_of_the_text",
         "a \xEE\x80\x80"
         "0\xEE\x80\x81 $x$\n",
         "a \xEE\x80\x80"
         "0\xEE\x80\x81 $x$\n"},
        {"no_table_markup", "| a | b |\n|---|---|\n", "$|$ a $|$ b $|$\n$|$---$|$---$|$\n"},
    };
    for (const auto& r : rows) {
        // Names the row in a failure message; as the check below is not fatal, the rows after a
        // failing one still run.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(package::markdown_to_latex(r.md), r.out);
    }
}

TEST(Statement, MarkdownToHtml) {
    // Here ~ stands for &nbsp;, as the result goes through shown before it is compared. A relation
    // has the fixed space before it and an ordinary one after, so a line may break after ≤ but not
    // before it. Tags typed in the Markdown must come out escaped, as text.
    const std::vector<Conversion> rows = {
        {"formula", "For $1 \\le n \\le 10^5$.\n",
         "<p>For <span class=\"math\">1~≤ <i>n</i>~≤ 10<sup>5</sup></span>.</p>\n"},
        {"no_emphasis_inside_formulas", "$a_i$ and $b_i$ *x*\n",
         "<p><span class=\"math\"><i>a</i><sub><i>i</i></sub></span> and <span "
         "class=\"math\"><i>b</i><sub><i>i</i></sub></span> <em>x</em></p>\n"},
        {"code_escaped_and_no_formula", "`a<b & $x$`\n", "<p><code>a&lt;b &amp; $x$</code></p>\n"},
        {"escaped_dollar", "a \\$5 and $x \\bmod 7$\n",
         "<p>a $5 and <span class=\"math\"><i>x</i>~mod 7</span></p>\n"},
        {"list_and_strong", "- **one**\n- two\n",
         "<ul>\n<li><strong>one</strong></li>\n<li>two</li>\n</ul>\n"},
        {"heading", "## Output\n", "<h2>Output</h2>\n"},
        {"html_as_typed", "a <b>c</b>\n\n<div>\nd\n</div>\n",
         "<p>a &lt;b&gt;c&lt;/b&gt;</p>\n<p>&lt;div&gt;\nd\n&lt;/div&gt;</p>\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(shown(package::markdown_to_html(r.md)), r.out);
    }
}

TEST(Statement, FormulaToHtml) {
    // The minus sign depends on its place: between operands, as in 2^{63} - 1, it is spaced, while
    // in 10^{-6} it stands tight against the 6. Space after a comma follows the source, so \min(a,
    // b) has one and \max(a,b) none. Malformed input is not refused: an unknown command prints its
    // name upright and a stray brace stays.
    const std::vector<Conversion> rows = {
        {"floor", "\\lfloor n / 2 \\rfloor", "⌊~<i>n</i>~/~2~⌋"},
        {"sum_with_limits", "\\sum_{i=1}^{n} a_i",
         "Σ<sub><i>i</i>~= 1</sub><sup><i>n</i></sup>~<i>a</i><sub><i>i</i></sub>"},
        {"products", "a \\cdot b \\times c", "<i>a</i>~· <i>b</i>~× <i>c</i>"},
        {"words_upright", "\\min(a, b) \\ne \\max(a,b)",
         "min(<i>a</i>,~<i>b</i>)~≠ max(<i>a</i>,<i>b</i>)"},
        {"minus_sign", "2^{63} - 1", "2<sup>63</sup>~− 1"},
        {"negative_exponent", "10^{-6}", "10<sup>−6</sup>"},
        {"mod", "x \\bmod m", "<i>x</i>~mod <i>m</i>"},
        {"log_base", "\\log_2 n", "log<sub>2</sub>~<i>n</i>"},
        {"relations_escaped", "a<b", "<i>a</i>~&lt; <i>b</i>"},
        {"dots", "r_1, r_2, \\dots, r_n",
         "<i>r</i><sub>1</sub>,~<i>r</i><sub>2</sub>,~…,~<i>r</i><sub><i>n</i></sub>"},
        {"relations_of_the_input", "0 \\le a, b \\ge 1, c \\neq 0",
         "0~≤ <i>a</i>,~<i>b</i>~≥ 1,~<i>c</i>~≠ 0"},
        {"unknown_command_by_name", "\\foo{x}", "foo<i>x</i>"},
        {"stray_brace", "a}b", "<i>a</i>}<i>b</i>"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(shown(package::math_to_html(r.md)), r.out);
    }
}

// One statement to parse. Rows without a fault share one expected title and body, so a new
// readable row must use the same text.
struct Parse {
    const char* name;
    const char* text;
    const char* fault;  // a part of the one line, or null: read as below
};

TEST(Statement, ReadWithItsTitleAndSectionsOrRefused) {
    // What both readable rows must give: the title line and the blank line after it are gone, CRLF
    // has become LF, and the extra newline ending the first row is dropped.
    const std::string body = "The task.\n\n## Input\n\nIn.\n\n## Output\n\nOut.\n";
    // Each refused row is meant to break one rule, so that its message can't come from another.
    // The byte-order mark and the bad byte stand in texts that have a title and both sections. A
    // heading inside a code fence doesn't count as a section, nor does one with three hashes. In
    // output_first the number is 3 because the blank line counts.
    const std::vector<Parse> rows = {
        {"read", "# A title\n\nThe task.\n\n## Input\n\nIn.\n\n## Output\n\nOut.\n\n", nullptr},
        {"crlf_read",
         "# A title\r\n\r\nThe task.\r\n\r\n## Input\r\n\r\nIn.\r\n\r\n## Output\r\n"
         "\r\nOut.\r\n",
         nullptr},
        {"no_title", "A title\n\n## Input\n\n## Output\n",
         "s.md:1: the first line is not the title"},
        {"title_without_space", "#Title\n\n## Input\n\n## Output\n",
         "s.md:1: the first line is not the title"},
        {"title_not_first", "\n# Title\n\n## Input\n\n## Output\n",
         "s.md:1: the first line is not the title"},
        {"empty", "", "s.md:1: the first line is not the title"},
        {"no_input", "# T\n\n## Output\n", "s.md: no section \"## Input\""},
        {"input_only_as_subsection", "# T\n\n### Input\n\n## Output\n",
         "s.md: no section \"## Input\""},
        {"input_only_in_code", "# T\n\n```\n## Input\n```\n\n## Output\n",
         "s.md: no section \"## Input\""},
        {"no_output", "# T\n\n## Input\n\nIn.\n", "s.md: no section \"## Output\""},
        {"output_first", "# T\n\n## Output\n\n## Input\n",
         "s.md:3: \"## Output\" comes before \"## Input\""},
        {"byte_order_mark", "\xEF\xBB\xBF# T\n\n## Input\n\n## Output\n",
         "s.md: starts with a byte-order mark"},
        {"not_utf8", "# T\xFF\n\n## Input\n\n## Output\n", "s.md: not UTF-8"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (!r.fault) {
            // Called outside the try, so a refusal here escapes and fails the test.
            auto s = package::parse_statement(r.text, "s.md");
            EXPECT_EQ(s.title, "A title");
            EXPECT_EQ(s.body, body);
            // Needed because below this point a successful read counts as a failure and the fault
            // must not be null.
            continue;
        }
        try {
            package::parse_statement(r.text, "s.md");
            // Reached only when the parse did not throw.
            ADD_FAILURE() << "read";
        } catch (const package::StatementError& e) {
            // Only part of the message is compared; an exception of another type is not caught
            // here and fails the test.
            EXPECT_NE(std::string(e.what()).find(r.fault), std::string::npos) << e.what();
        }
    }
}

TEST(Statement, EachFormatsFile) {
    // The title holds both an ampersand and a formula, so each format below has to escape and
    // convert in the title as well as in the body.
    auto s = package::parse_statement(
        "# Sums & $n$\n\nAdd $a + b$.\n\n## Input\n\nTwo numbers.\n\n## Output\n\nThe sum.\n",
        "s.md");
    // The Markdown form leaves the title out.
    EXPECT_EQ(package::statement_markdown(s),
              "Add $a + b$.\n\n## Input\n\nTwo numbers.\n\n## Output\n\nThe sum.\n");
    EXPECT_EQ(package::statement_latex(s),
              "\\problemname{Sums \\& $n$}\n\nAdd $a + b$.\n\n\\section*{Input}\n\nTwo "
              "numbers.\n\n\\section*{Output}\n\nThe sum.\n");
    // The samples are pairs of input and output; the < in the first shows that sample text is
    // escaped too.
    std::string html = package::statement_html(s, {{"1 < 2\n", "3\n"}, {"0 0\n", "0\n"}});
    // With start position 0, rfind can match only at the very beginning, which makes this a
    // starts-with test.
    EXPECT_EQ(
        html.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n", 0),
        0u)
        << html;
    // Each part is looked up on its own, so the order between parts is not checked. The title
    // element takes the formula as plain n, while h1 keeps its markup. This HTML does not pass
    // through shown, hence the literal &nbsp;.
    for (const char* part :
         {"<title>Sums &amp; n</title>\n",
          "<h1>Sums &amp; <span class=\"math\"><i>n</i></span></h1>\n<p>Add <span "
          "class=\"math\"><i>a</i>&nbsp;+ <i>b</i></span>.</p>\n<h2>Input</h2>\n",
          "<h2>Samples</h2>\n<h3>Sample 1</h3>\n", "<h4>Input</h4>\n<pre>1 &lt; 2\n</pre>",
          "<h4>Output</h4>\n<pre>3\n</pre>", "<h3>Sample 2</h3>\n"})
        EXPECT_NE(html.find(part), std::string::npos) << part << "\n" << html;
    EXPECT_EQ(html.find('\r'), std::string::npos);
    // The closing tag with its newline is 8 characters, so nothing may follow it.
    EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
    // One sample: no numbered heading; none: no section.
    EXPECT_EQ(package::statement_html(s, {{"1\n", "1\n"}}).find("Sample 1"), std::string::npos);
    // The statement's own text never says Samples, so a match could come only from the generated
    // section.
    EXPECT_EQ(package::statement_html(s, {}).find("Samples"), std::string::npos);
}

}  // namespace
