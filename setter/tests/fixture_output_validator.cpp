// A fixture output validator on the output validators' reader: the input is
// n, a right answer two positive integers a and b with a + b = n, and the
// jury's answer must be one. Told by its argument, it ends as no validator
// should instead: `crash` (abort), `exit-7`, `hang`.
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "output_validation.h"

using namespace output_validation;

// Reads one answer of `text` and whether it is right; the fault of a wrong
// one is the text's own (the team's wrong answer, or the jury's fault).
void judge_answer(Text& text, long long n, bool team) {
    const long long a = text.integer("a", 1, n);
    const long long b = text.integer("b", 1, n);
    if (a + b != n) {
        const std::string why = std::to_string(a) + " + " + std::to_string(b) + " = " +
                                std::to_string(a + b) + ", not " + std::to_string(n);
        if (team) wrong(text.last(), why);
        judge_fault("the jury's answer: " + why);
    }
    text.end();
}

int main(int argc, char** argv) {
    const int first = init(argc, argv);
    const std::string how = first < argc ? argv[first] : "";
    if (how == "crash") std::abort();
    if (how == "exit-7") return 7;
    if (how == "hang")
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    const long long n = input().integer("n", 2, 2000000000);
    input().end();
    judge_answer(answer(), n, false);
    judge_answer(team(), n, true);
    accept();
}
