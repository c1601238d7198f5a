// setter gen PROBLEM [--shape S] [--size N] [--seed K] [--edges]: one instance of a
// generator shape on standard output, the same bytes for the same arguments
// on every machine (the generators use their own seeded source and sampling).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "commands.h"
#include "generators/shapes.h"
#include "programs.h"

namespace setter {
namespace {

// Makes one instance of a generator shape and writes it to standard output. CLI11 fills a
// GenOptions, find picks the shape from the problem and shape names, and gen_command checks the
// size against that shape before it seeds a source and calls make. Bad names and sizes leave as a
// UsageError, a failed write as status 1.
struct GenOptions {
    std::string problem, shape;
    int64_t size = 10;
    uint64_t seed = 1;
    bool edges = false;  // from an edge-heavy source, as a plan's `gen ... edges`
};

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

// Returns a reference, so the shape must outlive this call. The empty check has to come first,
// because front() on an empty list is undefined.
const gen::Shape& find(const GenOptions& o) {
    const auto& all = gen::shapes(o.problem);
    if (all.empty())
        throw UsageError(
            "no problem named '" + o.problem +
            "' with generator shapes; the problems are: " + joined(gen::problems_with_shapes()));
    if (o.shape.empty()) return all.front();
    if (const auto* s = gen::find_shape(o.problem, o.shape)) return *s;
    std::vector<std::string> names;
    for (const auto& s : all) names.push_back(s.name);
    throw UsageError("no shape named '" + o.shape + "' for " + o.problem +
                     "; the shapes are: " + joined(names));
}

int gen_command(const GenOptions& o) {
    const gen::Shape& shape = find(o);
    // Both ends are allowed: with a max_size of 50, sizes 1 and 50 pass while 0 and 51 are
    // refused.
    if (o.size < 1 || o.size > shape.max_size)
        throw UsageError("--size " + std::to_string(o.size) + " outside 1.." +
                         std::to_string(shape.max_size) + " for the shape " + shape.name);
    gen::Source src = gen::Source::live(o.seed, o.edges);
    const std::string text = shape.make(src, o.size);
    // fwrite may leave bytes in stdout's buffer, so a full disk or a closed pipe may show up no
    // earlier than the flush; both results are needed to report success.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        std::cerr << "setter: cannot write the instance: " << std::strerror(errno) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

void add_gen_command(CLI::App& app) {
    auto o = std::make_shared<GenOptions>();
    auto* sub = app.add_subcommand(
        "gen",
        "One instance of a generator shape on standard output (setter list PROBLEM "
        "names the shapes); the same bytes for the same arguments on every machine");
    sub->add_option("PROBLEM", o->problem, "The problem (its folder name)")->required();
    sub->add_option("--shape", o->shape, "The shape (default: the problem's first)");
    // capture_default_str copies the field's present value into the help text, so the initialisers
    // in GenOptions set both the default and what the help shows.
    sub->add_option("--size", o->size, "The shape's size: a length, a count or a bound")
        ->capture_default_str();
    sub->add_option("--seed", o->seed, "The seed")->capture_default_str();
    sub->add_flag("--edges", o->edges,
                  "Draw from an edge-heavy source: an edge of a value's range one draw in " +
                      std::to_string(gen::kEdgeHeavyOdds) + " (a plan's gen ... edges)");
    // A zero status returns normally and just a failure throws, unlike the export callback.
    sub->callback([o] {
        if (int status = gen_command(*o); status != 0) throw CLI::RuntimeError(status);
    });
}

}  // namespace setter
