// setter stress PROBLEM: random instances, small sizes first and growing, each
// run by every chosen program; the first instance on which one of them
// disagrees with the first is shrunk by its generator draws and shown.
//
// The instances are search::Schedule's (lib/search/schedule.h), each
// shape's sizes capped at --max-size (or the shape's largest). Parallel
// workers take instances in order, and a disagreement stops the search at the least such i, so a
// run is the same whatever -j is (with --count; --time ends where it ends).
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "commands.h"
#include "compare/compare.h"
#include "generators/shapes.h"
#include "package/output_validator.h"
#include "programs.h"
#include "search/schedule.h"
#include "search/shrink.h"

namespace setter {
namespace {

// The options as the command line left them. A zero or an empty value mostly means "not given" and
// is resolved later: time 0 becomes 60 s, jobs 0 the machine's cores, time_limit 0 the problem's
// default. The seed is optional instead, because 0 is itself a usable seed.
struct StressOptions {
    std::string problem;
    std::vector<std::string> solvers, against;
    std::string shape;
    int64_t max_size = 0;
    std::optional<uint64_t> seed;
    double time = 0;
    long count = 0;
    int jobs = 0;
    std::string out;
    double time_limit = 0;
    long memory_mib = 1024;
    long shrink_limit = 3000;
    double shrink_time = 120;
};

// The leading digits of x, zero-padded to 16, so digits may be at most 16 to have an effect:
// 0x0123456789abcdef with 12 gives "0123456789ab". The buffer must hold all 16 and the terminator
// even when fewer are wanted.
std::string hex(uint64_t x, int digits) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(x));
    return std::string(buf).substr(0, static_cast<size_t>(digits));
}

// Text for a report: as it is when short and printable, else shortened.
std::string shown(const std::optional<std::string>& text, size_t limit = 2000) {
    if (!text) return "(none)\n";
    // The head gets two thirds of the limit and the tail one third: with 2000, the first 1333
    // bytes and the last 666. The limit counts raw bytes, before the escaping below, which can
    // make a byte four characters long.
    std::string t = text->size() <= limit
                        ? *text
                        : text->substr(0, limit * 2 / 3) + "\n... (" +
                              std::to_string(text->size() - limit) + " more bytes) ...\n" +
                              text->substr(text->size() - limit / 3);
    std::string r;
    // Unsigned, so that a byte from 0x80 up is not negative and prints as two hex digits. Byte
    // 0x0d becomes \x0d, and a multi-byte character shows as its separate bytes.
    for (unsigned char c : t) {
        if (c == '\n' || (c >= 32 && c < 127) || c == '\t') {
            r += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            r += buf;
        }
    }
    // A missing last line end is told to the reader, as it may be the very thing that differs.
    // Empty text takes this path too, and the short-circuit keeps back() off an empty string.
    if (r.empty() || r.back() != '\n') r += "\n(no line end)\n";
    return r;
}

// What one run works with, filled by prepare and then read by all workers at once, so it must not
// change during the search. The problem and the shapes are borrowed pointers: the manifest has to
// outlive this.
struct Setup {
    const manifest::Problem* problem = nullptr;
    std::vector<Program> programs;  // the first is the one the others are held against
    // The shapes chosen by --shape. A shape number in the schedule or in Found is an index into
    // this list, not into the problem's full one.
    std::vector<const gen::Shape*> shapes;
    package::Checker checker;  // the problem's comparison or its own output validator
    double time_limit = 10;
    long memory_mib = 1024;
};

// The time limit is on CPU time, as the judges count it, so that a loaded
// machine does not make a time-out; a run is killed only at this much wall time.
double wall_guard(double cpu_limit) {
    // A limit of 10 s gives 21 s. The added second matters for small limits: at 0.1 s a run still
    // has 1.2 s to get started on a busy machine.
    return 2 * cpu_limit + 1;
}

// Takes KiB, the unit of proc::Result::peak_kib: 1536 gives "1.5 MiB".
std::string mib(long kib) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f MiB", static_cast<double>(kib) / 1024);
    return buf;
}

// %g drops trailing zeros, so 60 gives "60 s" and 0.25 gives "0.25 s".
std::string seconds(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g s", x);
    return buf;
}

// How program k disagrees with program 0 on an instance. The shrink keeps
// the kind: a candidate on which the program fails another way (a refusal
// that became a time-out) is not the same disagreement.
struct Disagreement {
    enum Kind { Answer, Status, Signal, TimeOut, Memory } kind;
    std::string why;
};

// Whether program k disagrees with program 0 on this instance. Program 0's
// own failure (a signal, a time-out) counts as its disagreement.
std::optional<Disagreement> disagreement(const Setup& s, const std::string& text,
                                         const std::vector<proc::Result>& r, size_t k) {
    using D = Disagreement;
    // Failures that need no other program to be seen as such. The order picks the kind when
    // several hold: a killed run is a time-out whatever signal it shows, and a crash after passing
    // the memory limit counts as memory. A nonzero exit status is not among them, since it may be
    // a rightful refusal.
    auto badly = [&](size_t i) -> std::optional<D> {
        if (r[i].timed_out)
            return D{D::TimeOut, "still running at " + seconds(wall_guard(s.time_limit)) +
                                     " of wall time, killed"};
        // A run that ended by itself within the wall guard can still be over the CPU limit.
        // Exactly at the limit passes, here and for memory.
        if (r[i].cpu_seconds > s.time_limit)
            return D{D::TimeOut, "took " + seconds(r[i].cpu_seconds) + " of CPU time, past the " +
                                     "time limit of " + seconds(s.time_limit)};
        // The limit is in MiB and the peak in KiB: 1024 MiB allows a peak of up to 1048576 KiB.
        if (r[i].peak_kib > s.memory_mib * 1024)
            return D{D::Memory, "peak resident memory " + mib(r[i].peak_kib) + ", over the " +
                                    "memory limit of " + std::to_string(s.memory_mib) + " MiB"};
        if (r[i].signal) return D{D::Signal, "ended by " + r[i].ending()};
        return std::nullopt;
    };
    // Program 0 has nothing to be held against, so it is judged on its own failures alone.
    if (k == 0) return badly(0);
    if (auto b = badly(k)) return b;
    // Program 0 gave nothing to compare with, so k is not blamed. The failure is not lost: search
    // asks about program 0 before the others.
    if (badly(0)) return std::nullopt;
    bool a0 = r[0].status == 0, ak = r[k].status == 0;
    if (a0 && !ak)
        return D{D::Status, "exit status " + std::to_string(r[k].status) + " where " +
                                s.programs[0].name + " answers"};
    if (!a0 && ak)
        return D{D::Status, "answers where " + s.programs[0].name + " ends with exit status " +
                                std::to_string(r[0].status)};
    // Both refused the input, and that is agreement even when the statuses differ, such as 1 and
    // 3.
    if (!a0) return std::nullopt;
    auto want = answer_of(s.programs[0], r[0]), got = answer_of(s.programs[k], r[k]);
    // An answer is absent when a program did not write its output file. Both absent is agreement;
    // otherwise the message names the one without: program 0 if k has an answer, else k.
    if (!want || !got) {
        if (!want && !got) return std::nullopt;
        return D{D::Answer, std::string(got ? s.programs[0].name : s.programs[k].name) +
                                " wrote no " + kOutputFile};
    }
    // With the problem's own validator: program k's answer judged, program 0's as the jury's.
    auto v = package::check(s.checker, cmp::Source::text(text), cmp::Source::text(*want),
                            cmp::Source::text(*got));
    if (v.same) return std::nullopt;
    // The reason from the problem's own validator stands by itself; the prefix is for the built-in
    // comparison.
    return D{D::Answer, (s.checker.validator ? "" : "a different answer: ") + v.reason};
}

// Everything needed to make the instance again: the shape, the bound and the draws replay to the
// same text. The shrink starts from the draws, and the report prints the seed and index.
struct Found {
    long index = -1;
    size_t shape = 0;
    uint64_t seed = 0;
    // bound is the size limit handed to the shape, size what the shape then made under it.
    int64_t bound = 0, size = 0;
    shrink::Draws draws;
    std::string text;
    size_t culprit = 0;  // the program that disagrees
    Disagreement how;
};

using search::make;

std::vector<proc::Result> run_all(const Setup& s, const std::string& text, const std::string& dir,
                                  const std::vector<size_t>& which) {
    // Sized for all the programs, not just those in which, so that r[k] is program k's for every
    // caller. Entries not asked for stay default results, which report_shrunk recognises by status
    // -1. The programs run one after another and share dir.
    std::vector<proc::Result> r(s.programs.size());
    for (size_t k : which) r[k] = run_on(s.programs[k], text, dir, wall_guard(s.time_limit));
    return r;
}

// Turns the options into a Setup and refuses bad ones with a UsageError before any program is run.
// The order in which programs are added matters, as the first becomes the one the others are
// judged by.
Setup prepare(const StressOptions& o, const manifest::Manifest& m) {
    Setup s;
    s.problem = &find_problem(m, o.problem);
    const auto& problem = *s.problem;
    bool files = problem.files();

    const auto& known = gen::problems_with_shapes();
    if (std::find(known.begin(), known.end(), problem.name) == known.end())
        throw UsageError("no generator shapes for " + problem.name);
    const auto& all = gen::shapes(problem.name);
    for (const auto& shape : all)
        if (o.shape.empty() || shape.name == o.shape) s.shapes.push_back(&shape);
    // With no --shape every shape is taken, so an empty list here points to a misspelt name; the
    // message lists the valid ones.
    if (s.shapes.empty()) {
        std::string names;
        for (const auto& shape : all) names += (names.empty() ? "" : ", ") + shape.name;
        throw UsageError("no shape named '" + o.shape + "' for " + problem.name +
                         "; the shapes are: " + names);
    }

    for (const auto& name : o.solvers) {
        if (!problem.solver(name)) {
            std::string names;
            for (const auto& v : problem.solvers) names += (names.empty() ? "" : ", ") + v.name;
            throw UsageError("no solver named '" + name + "' in " + problem.name +
                             "; the solvers are: " + names);
        }
        // The first name in --solvers takes place 0. Programs from --against are added after all
        // of these.
        s.programs.push_back(find_program(m, &problem, name, files));
    }
    // Without --solvers the reference takes place 0. The other accepted solvers join only if
    // --against is absent too, so "--against x" alone runs just the reference and x.
    if (o.solvers.empty()) {
        const auto* ref = problem.solver(problem.reference);
        s.programs.push_back(Program{ref->name, ref->binary, ref->files()});
        if (o.against.empty())
            for (const auto& v : problem.solvers)
                if (!v.reference && v.accepted())
                    s.programs.push_back(Program{v.name, v.binary, v.files()});
    }
    for (const auto& arg : o.against) s.programs.push_back(find_program(m, &problem, arg, files));
    // Reached by "--solvers a" alone, or by a problem whose reference is its one accepted solver.
    // At least one program was added above, so programs[0] exists for the message.
    if (s.programs.size() < 2)
        throw UsageError("only " + s.programs[0].name + " to run: name the programs to set " +
                         "against it with --against PROGRAM or --solvers A,B");

    // Zero passes in these checks because it stands for an option not given. --memory has a real
    // default, 1024, so there zero is refused.
    if (o.max_size < 0) throw UsageError("--max-size must be positive");
    if (o.jobs < 0) throw UsageError("-j must be positive");
    if (o.time < 0 || o.count < 0) throw UsageError("--time and --count must be positive");
    if (o.time_limit < 0) throw UsageError("--time-limit must be positive");
    s.checker = package::checker_of(problem);
    s.time_limit = o.time_limit > 0 ? o.time_limit : default_time_limit(problem);
    if (o.memory_mib <= 0) throw UsageError("--memory must be positive");
    s.memory_mib = o.memory_mib;
    return s;
}

// The largest peak seen of each program, over every run of the search.
class Peaks {
  public:
    // The size is fixed here because atomics can be neither copied nor moved, so the vector could
    // not grow later.
    explicit Peaks(size_t n) : kib_(n) {}
    void see(const std::vector<proc::Result>& r) {
        for (size_t k = 0; k < r.size() && k < kib_.size(); ++k) {
            long seen = kib_[k].load();
            // Raises the stored maximum without a lock. A failed exchange reloads seen, so the
            // condition is tested against the newer value: with 300 in hand and 100 read, if
            // another worker stores 400 first, seen becomes 400 and the loop ends.
            while (r[k].peak_kib > seen && !kib_[k].compare_exchange_weak(seen, r[k].peak_kib)) {
            }
        }
    }
    long of(size_t k) const { return kib_[k].load(); }

  private:
    std::vector<std::atomic<long>> kib_;
};

// What the search saw: the least disagreeing instance, if any.
struct Search {
    std::optional<Found> found;
    // done counts instances that were run to the end; those too long for their turn are counted in
    // skipped instead.
    long done = 0, skipped = 0;
    int64_t largest = 0;  // the largest size run
    double seconds = 0;
};

// Instances in order on `jobs` workers, each in its own scratch directory,
// until the budget ends or an instance disagrees (the least such one kept).
Search search(const StressOptions& o, const Setup& s, uint64_t seed, int jobs,
              const std::vector<std::unique_ptr<proc::Scratch>>& dirs, Peaks& peaks) {
    std::vector<size_t> everyone(s.programs.size());
    for (size_t k = 0; k < everyone.size(); ++k) everyone[k] = k;
    search::Schedule schedule(search::caps_of(s.shapes, o.max_size), seed, o.count,
                              o.time > 0 ? o.time : 60);
    std::atomic<long> done{0}, skipped{0};
    std::atomic<bool> stop{false};
    std::atomic<int64_t> largest{0};
    std::mutex lock;
    std::optional<Found> found;
    std::string failure;  // a run that could not be started

    // Runs on its own thread, so every std::exception is caught inside: one leaving the thread
    // would end the whole process.
    auto worker = [&](int w) {
        try {
            // stop is looked at only between instances. A worker that already holds a lower index
            // than the one found therefore finishes it and can still replace the find, which is
            // what makes the result independent of the number of workers.
            while (!stop && !interrupted) {
                auto in = schedule.next();
                if (!in) break;
                long i = in->index;
                size_t sh = in->shape;
                const gen::Shape& shape = *s.shapes[sh];
                int64_t bound = in->bound;
                uint64_t instance_seed = in->seed;
                gen::Source src(instance_seed);
                int64_t n = 0;
                std::string text = make(shape, src, bound, &n);
                if (text.size() > in->length) {
                    // Skipped before anything runs, so it adds nothing to done, the peaks or the
                    // largest size.
                    ++skipped;
                    continue;
                }
                // The directory belongs to this worker alone; a shared one would let parallel runs
                // overwrite each other's files.
                auto r = run_all(s, text, dirs[static_cast<size_t>(w)]->path(), everyone);
                // After an interrupt the results may come from runs that were cut short, and would
                // look like failures. They are dropped uncounted.
                if (interrupted) break;
                ++done;
                peaks.see(r);
                int64_t seen = largest.load();
                while (n > seen && !largest.compare_exchange_weak(seen, n)) {
                }
                // Program 0 comes first, so its own failure makes it the culprit. The loop ends at
                // the first program that disagrees; later ones show up in the final report.
                for (size_t k = 0; k < s.programs.size(); ++k) {
                    auto how = disagreement(s, text, r, k);
                    if (!how) continue;
                    std::lock_guard<std::mutex> g(lock);
                    // Finds can arrive in any order: if 9 is found first and then 7, 7 replaces
                    // it; if 7 came first, 9 is ignored.
                    if (!found || i < found->index)
                        found = Found{i, sh, instance_seed, bound, n, src.draws(), text, k, *how};
                    stop = true;
                    break;
                }
            }
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> g(lock);
            failure = e.what();
            stop = true;
        }
    };
    std::vector<std::thread> threads;
    for (int w = 0; w < jobs; ++w) threads.emplace_back(worker, w);
    // Once all are joined, found and failure can be read without the lock.
    for (auto& t : threads) t.join();
    // A failure to run outweighs a disagreement found by another worker. It is thrown here, on the
    // caller's thread, because the workers could not pass it on themselves.
    if (!failure.empty()) throw UsageError(failure);
    return Search{std::move(found), done.load(), skipped.load(), largest.load(),
                  schedule.elapsed()};
}

// What the shrink made of the instance found, and every program's run on it.
struct Shrunk {
    shrink::Result result;
    long runs = 0;  // candidates run (the others were seen before)
    double seconds = 0;
    std::string text;
    int64_t size = 0;
    std::vector<proc::Result> r;  // every program on it; after an interrupt, what is known
};

// Shrinks the instance by its draws: the disagreeing program against the
// first (or the first alone), keeping the kind of disagreement.
Shrunk shrink_found(const StressOptions& o, const Setup& s, const Found& f,
                    const std::string& dir) {
    const gen::Shape& shape = *s.shapes[f.shape];
    // Each candidate is run on these programs only, which keeps the shrink fast when many were
    // chosen. A culprit of 0 is judged alone.
    std::vector<size_t> pair = {0};
    if (f.culprit != 0) pair.push_back(f.culprit);
    // Candidates already run, by the hash and length of their text (an
    // instance can be megabytes), with the runs of those that still fail.
    std::unordered_map<std::string, std::optional<std::vector<proc::Result>>> seen;
    auto key = [](const std::string& text) {
        return hex(fnv1a(text), 16) + ":" + std::to_string(text.size());
    };
    Shrunk out;
    auto shrink_start = std::chrono::steady_clock::now();
    auto shrinking = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - shrink_start)
            .count();
    };
    // Replays the candidate draws under the original bound and says whether the same disagreement
    // remains. used gets the draws the generator really took, which can differ from d, and is set
    // on every path.
    shrink::Test test = [&](const shrink::Draws& d, shrink::Draws& used) {
        gen::Source src = gen::Source::replay(d);
        std::string text = make(shape, src, f.bound, nullptr);
        used = src.draws();
        auto it = seen.find(key(text));
        // Different draws can lead to the same text. The earlier verdict is reused, and the hit
        // does not count towards the limit on runs.
        if (it != seen.end()) return it->second.has_value();
        ++out.runs;
        auto r = run_all(s, text, dir, pair);
        auto how = disagreement(s, text, r, f.culprit);
        // A run cut short by an interrupt must not pass for a failure, or the shrink would accept
        // a wrong candidate. The kind must match too: a wrong answer that turns into a time-out is
        // rejected.
        bool fails = !interrupted && how && how->kind == f.how.kind;
        seen[key(text)] = fails ? std::optional(std::move(r)) : std::nullopt;
        return fails;
    };
    auto out_of_budget = [&] {
        return out.runs >= o.shrink_limit || shrinking() >= o.shrink_time || interrupted;
    };
    out.result = shrink::shrink(f.draws, test, out_of_budget);
    out.seconds = shrinking();

    // The shrink hands back draws, not text, so the instance is generated once more, this time
    // with its size.
    gen::Source src = gen::Source::replay(out.result.draws);
    out.text = make(shape, src, f.bound, &out.size);
    std::vector<size_t> everyone(s.programs.size());
    for (size_t k = 0; k < everyone.size(); ++k) everyone[k] = k;
    // The candidates ran only the pair, while the report shows every program, so all of them run
    // on the final text.
    if (!interrupted) out.r = run_all(s, out.text, dir, everyone);
    // A separate test, not an else, because the interrupt may also come during the runs just
    // above. The pair's stored results are then used if this text was among the failing
    // candidates, and the resize gives report_shrunk an entry for each program.
    if (interrupted) {
        auto it = seen.find(key(out.text));
        if (it != seen.end() && it->second) out.r = *it->second;
        out.r.resize(s.programs.size());
    }
    return out;
}

// "a 3.1 MiB, b 4.0 MiB": the largest peak of each program over the run.
std::string peaks_text(const Setup& s, const Peaks& peaks) {
    std::string text;
    for (size_t k = 0; k < s.programs.size(); ++k)
        text += (k ? ", " : "") + s.programs[k].name + " " + mib(peaks.of(k));
    return text;
}

int report_none(const Setup& s, const Search& found, const Peaks& peaks) {
    char rate[64];
    // The floor of 1e-9 avoids dividing by zero when the search ended at once.
    std::snprintf(rate, sizeof rate, "%.1f s, %.0f instances/s", found.seconds,
                  static_cast<double>(found.done) / std::max(found.seconds, 1e-9));
    std::cout << (interrupted ? "interrupted: " : "") << "no disagreement in " << found.done
              << " instances (" << rate << "), sizes up to " << found.largest;
    if (found.skipped)
        std::cout << "; " << found.skipped << " more made and skipped, too long for their turn";
    std::cout << "\nlargest peak resident memory: " << peaks_text(s, peaks) << " (limit "
              << s.memory_mib << " MiB)\n";
    // 130 is the shell's usual status for a program ended by Ctrl-C (128 + 2), so a script does
    // not take a search cut short for a finished one.
    return interrupted ? 130 : 0;
}

void report_found(const Setup& s, const Found& f, double search_time) {
    char when[64];
    std::snprintf(when, sizeof when, "%.2f s", search_time);
    // Indices start at 0, so instance 41 is reported as found after 42. This number comes from the
    // index, not from done, which varies with the timing of the workers. The flush shows the find
    // before a shrink that can take minutes.
    std::cout << "found after " << f.index + 1 << " instances (" << when << "): instance "
              << f.index << ", shape " << s.shapes[f.shape]->name << ", instance seed " << f.seed
              << ", size " << f.size << " (bound " << f.bound << "), " << f.text.size()
              << " bytes\n  " << s.programs[f.culprit].name << ": " << f.how.why
              << "\nshrinking ...\n"
              << std::flush;
}

int report_shrunk(const StressOptions& o, const Setup& s, uint64_t seed, const Found& f,
                  const Shrunk& sh, const Peaks& peaks) {
    const gen::Shape& shape = *s.shapes[f.shape];
    const auto& r = sh.r;
    char when[64];
    std::snprintf(when, sizeof when, "%.2f s", sh.seconds);
    std::cout << "shrunk in " << when << ": " << sh.result.tried << " candidates replayed, "
              << sh.runs << " of them run, " << sh.result.steps.size() << " kept";
    // A stop has two possible causes, the user or the budget, and the message tells them apart.
    if (sh.result.stopped_early)
        std::cout << (interrupted
                          ? "; interrupted before a fixed point"
                          : "; stopped early at the bound of " + std::to_string(o.shrink_limit) +
                                " candidate runs or " + seconds(o.shrink_time));
    std::cout << "\n  draws " << f.draws.size() << " -> " << sh.result.draws.size() << ", size "
              << f.size << " -> " << sh.size << ", " << f.text.size() << " -> " << sh.text.size()
              << " bytes\n";
    for (const auto& step : sh.result.steps) std::cout << "  " << step << "\n";

    // The default name holds 12 digits of the text's hash, so different inputs get different files
    // in practice and the same input found again reuses its file.
    std::string path =
        o.out.empty() ? "stress-" + s.problem->name + "-" + hex(fnv1a(sh.text), 12) + ".in" : o.out;
    std::cout << "\nsmallest differing input (" << sh.text.size() << " bytes, size " << sh.size
              << "), written to " << path << ":\n"
              << shown(sh.text);
    for (size_t k = 0; k < s.programs.size(); ++k) {
        const auto& p = s.programs[k];
        // The mark of a result no run has filled in, as left by the resize in shrink_found.
        if (r[k].status == -1 && !r[k].signal && !r[k].timed_out) {
            std::cout << "\n" << p.name << ": not run again (interrupted)\n";
            continue;
        }
        std::cout << "\n"
                  << p.name << ": " << r[k].ending() << "; peak resident " << mib(r[k].peak_kib);
        // Judged afresh on the final runs, so programs other than the culprit can show a
        // disagreement too. For memory the reason is shortened, as the peak has just been printed.
        if (auto how = disagreement(s, sh.text, r, k))
            std::cout << "; "
                      << (how->kind == Disagreement::Memory
                              ? "over the memory limit of " + std::to_string(s.memory_mib) + " MiB"
                              : how->why);
        std::cout << "\n" << shown(answer_of(p, r[k]));
        if (!r[k].err.empty()) std::cout << "standard error:\n" << shown(r[k].err, 600);
    }
    if (!interrupted && !disagreement(s, sh.text, r, f.culprit))
        std::cout << "\n(on this last run " << s.programs[f.culprit].name
                  << " agreed: a time-out or a crash may depend on the machine and its load)\n";
    std::cout << "\nlargest peak resident memory of the search: " << peaks_text(s, peaks)
              << " (limit " << s.memory_mib << " MiB)\n";
    std::cout << "\nseed " << seed << ", instance " << f.index << " (seed " << f.seed << ", shape "
              << shape.name << ")\nrerun: setter run " << s.programs[f.culprit].name << " " << path
              << " --problem " << s.problem->name << " --check\n"
              << std::flush;

    // Binary mode writes the bytes exactly as the programs got them. The file comes after the
    // printed report, so a path that cannot be written does not cost the user the report.
    std::ofstream file(path, std::ios::binary);
    file.write(sh.text.data(), static_cast<std::streamsize>(sh.text.size()));
    // Closed before the check, since an error such as a full disk may appear only when the buffer
    // is flushed.
    file.close();
    if (!file) throw UsageError("cannot write " + path);
    return 1;
}

int stress_command(const StressOptions& o, const manifest::Manifest& m) {
    Setup s = prepare(o, m);
    // Without --seed the clock is mixed into one. It is printed in the opening line, so the run
    // can be repeated with --seed.
    const uint64_t seed = o.seed
                              ? *o.seed
                              : mix(static_cast<uint64_t>(
                                    std::chrono::system_clock::now().time_since_epoch().count()));
    // hardware_concurrency may return 0 when it cannot tell, hence at least one worker.
    const int jobs =
        o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::string names, shape_names;
    for (const auto& p : s.programs) names += (names.empty() ? "" : ", ") + p.name;
    for (const auto* sh : s.shapes) shape_names += (shape_names.empty() ? "" : ", ") + sh->name;
    std::cout << "stress " << s.problem->name << ": " << names << "; shapes " << shape_names
              << "; seed " << seed << "; -j " << jobs << "; "
              << (o.count ? std::to_string(o.count) + " instances"
                          : seconds(o.time > 0 ? o.time : 60))
              << "; compared by " << s.checker.describe() << "; memory limit " << s.memory_mib
              << " MiB\n"
              << std::flush;

    // Set up before the first run, so that from here on an interrupt is seen through interrupted
    // and the search and the shrink wind down with a report.
    catch_interrupts();

    std::vector<std::unique_ptr<proc::Scratch>> dirs;
    // One directory per worker, indexed by its number in search. The shrink takes over the first
    // once the workers have been joined.
    for (int w = 0; w < jobs; ++w) dirs.push_back(std::make_unique<proc::Scratch>("setter-stress"));
    Peaks peaks(s.programs.size());
    Search found = search(o, s, seed, jobs, dirs, peaks);
    if (!found.found) return report_none(s, found, peaks);
    report_found(s, *found.found, found.seconds);
    Shrunk sh = shrink_found(o, s, *found.found, dirs[0]->path());
    return report_shrunk(o, s, seed, *found.found, sh, peaks);
}

}  // namespace

void add_stress_command(CLI::App& app, const ManifestSource& manifest) {
    // Shared, because the callback runs during parsing, after this function has returned; the
    // options and the callback must refer to the same object.
    auto o = std::make_shared<StressOptions>();
    auto* sub = app.add_subcommand(
        "stress",
        "Run programs on random instances, small ones first, until two disagree; "
        "shrink the instance and show it (status 0: none found, 1: found)");
    sub->add_option("PROBLEM", o->problem, "The problem (its folder name)")->required();
    // The names are split at commas, as in "--solvers a,b", while --against takes its programs as
    // separate arguments.
    sub->add_option("--solvers", o->solvers,
                    "Solvers to run, the first the one the others are held against "
                    "(default: the reference and, without --against, every accepted solver)")
        ->delimiter(',');
    sub->add_option("--against", o->against,
                    "Programs (solver names or paths) to set against the reference");
    sub->add_option("--shape", o->shape, "Only this generator shape (default: all in turn)");
    sub->add_option("--max-size", o->max_size, "The largest size (default: the shape's largest)");
    sub->add_option("--seed", o->seed, "The seed (default: from the clock, printed)");
    auto* t = sub->add_option("--time", o->time, "Search for this many seconds (default 60)");
    auto* c = sub->add_option("--count", o->count, "Search this many instances");
    // A search is bounded either by time or by count; giving both is a parse error.
    t->excludes(c);
    sub->add_option("-j,--jobs", o->jobs, "Parallel runs (default: the machine's cores)");
    sub->add_option("--out", o->out,
                    "Where to write the smallest input (default: stress-PROBLEM-HASH.in)");
    sub->add_option("--time-limit", o->time_limit,
                    "Seconds of CPU time a run may take (default 10); one still running at twice "
                    "that and a second more of wall time is killed");
    sub->add_option("--memory", o->memory_mib,
                    "MiB of peak resident memory a run may take (default 1024); a run over it "
                    "is a failure, shrunk like any other");
    sub->add_option("--shrink-limit", o->shrink_limit,
                    "The most candidate instances run while shrinking (default 3000)");
    sub->add_option("--shrink-time", o->shrink_time,
                    "The most seconds spent shrinking (default 120)");
    // The exit status travels as a CLI::RuntimeError, status 0 included, so whoever parses the
    // command line must turn it into the process's status. The manifest is asked for only when
    // this command is really run.
    sub->callback([o, manifest] { throw CLI::RuntimeError(stress_command(*o, manifest())); });
}

}  // namespace setter
