// setter list [PROBLEM]: the problems of the manifest; for one problem its
// solvers (input mode, expected verdict classes with their reasons, method,
// cost) and its generator shapes.
#include <iostream>
#include <memory>
#include <string>

#include "commands.h"
#include "generators/shapes.h"
#include "programs.h"

namespace setter {
namespace {

// Prints either a summary line per problem or the details of one problem, joining the manifest's
// solvers with the shapes the generators offer. The callback chooses between list_problems and
// list_problem by whether a name was given, and both write to std::cout without checking it; the
// callback tests the stream once at the end.
std::string input_mode(bool files) {
    return files ? "roses.in -> roses.out" : "standard input";
}

// Pads on the right and never cuts: "ab" to width 5 gains three spaces, while a longer string
// comes back whole. It counts bytes, so columns line up for ASCII names.
std::string padded(std::string s, size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

void list_problems(const manifest::Manifest& m) {
    // The widest name must be known before the first line is printed, hence two passes. With a
    // longest name of 8, a name of 3 gets 7 spaces and the longest gets 2.
    size_t width = 0;
    for (const auto& p : m.problems) width = std::max(width, p.name.size());
    for (const auto& p : m.problems) {
        size_t shapes = gen::shapes(p.name).size();
        std::cout << padded(p.name, width + 2) << p.solvers.size()
                  << (p.solvers.size() == 1 ? " solver, " : " solvers, ") << input_mode(p.files())
                  << ", reference " << p.reference << ", " << shapes
                  << (shapes == 1 ? " shape" : " shapes") << "\n";
    }
}

void list_problem(const manifest::Problem& p) {
    std::cout << p.name << ": " << p.solvers.size()
              << (p.solvers.size() == 1 ? " solver" : " solvers") << ", input "
              << input_mode(p.files()) << "\n\nsolvers:\n";
    for (const auto& s : p.solvers) {
        std::cout << "  " << s.name << (s.reference ? " (reference)" : "") << "\n"
                  << "    input   " << input_mode(s.files()) << "\n";
        // A class with an empty reason is printed without the colon.
        for (const auto& [c, why] : s.classes)
            std::cout << "    class   " << c << (why.empty() ? "" : ": " + why) << "\n";
        std::cout << "    method  " << s.method << "\n"
                  << "    cost    " << s.cost << (s.memory.empty() ? "" : "; memory " + s.memory)
                  << "\n";
    }
    // Printed in the order gen::shapes gives, since setter gen falls back on the first entry when
    // --shape is absent.
    const auto& shapes = gen::shapes(p.name);
    std::cout << "\nshapes (" << (shapes.empty() ? "none" : "the first is the default")
              << "; setter gen " << p.name << " --shape NAME --size N --seed K):\n";
    for (const auto& sh : shapes)
        std::cout << "  " << sh.name << " (size 1.." << sh.max_size << ")\n"
                  << "    " << sh.help << "\n";
}

}  // namespace

void add_list_command(CLI::App& app, const ManifestSource& manifest) {
    auto problem = std::make_shared<std::string>();
    auto* sub = app.add_subcommand(
        "list",
        "The problems; with PROBLEM, its solvers (input, verdict class, method, cost) and its "
        "generator shapes");
    sub->add_option("PROBLEM", *problem, "A problem (its folder name)");
    // An empty string stands for no PROBLEM argument. The manifest is fetched here, when the
    // subcommand runs, and not at registration.
    sub->callback([problem, manifest] {
        const auto& m = manifest();
        if (problem->empty())
            list_problems(m);
        else
            list_problem(find_problem(m, *problem));
        // Flushing before the test brings out write errors that buffering would otherwise hide
        // until after the status is decided.
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "setter: cannot write the list\n";
            throw CLI::RuntimeError(1);
        }
    });
}

}  // namespace setter
