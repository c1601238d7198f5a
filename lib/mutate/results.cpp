/*
 * Turns the outcome of a mutation run into JSON text and back, and joins the results of a run
 * split into shards into one. The static helpers come in pairs, a writer and a reader that must
 * agree on every key and array position, and strings that may hold raw bytes pass through text and
 * text_of. trial_text, coverage_text and record_text with their readers handle single pieces as
 * strings, while write_results and read_results handle a whole run as a file. merge_results
 * expects what read_results gives: it checks that the shards belong together and are complete,
 * adds them up, then sorts and marks the entries anew.
 */
#include "results.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "package/files.h"
#include "package/package.h"

namespace mutate {
namespace {

using json = nlohmann::json;

// JSON holds UTF-8 only, and a mutant's output in a verdict's reason can be
// any bytes: those from 0x80 (and '%') are written %HH, which reads back
// byte for byte.
json text(const std::string& s) {
    // "50%" followed by the byte 0xE9 becomes "50%25%E9". Valid UTF-8 is escaped byte by byte as
    // well, so a two-byte letter such as C3 A9 is written "%C3%A9" and the file stays plain ASCII
    // in these fields.
    std::string r;
    // The unsigned type matters: as a signed char, 0xE9 would be negative, pass the test below
    // 0x80 and reach the JSON unescaped.
    for (unsigned char c : s) {
        if (c < 0x80 && c != '%') {
            r += static_cast<char>(c);
            continue;
        }
        // Room for '%', two hex digits and the closing zero.
        char buf[4];
        std::snprintf(buf, sizeof buf, "%%%02X", c);
        r += buf;
    }
    return r;
}

// The inverse of text. Throws when the value is not a JSON string, when an escape is cut short, or
// when no hex number follows the '%'.
std::string text_of(const json& j) {
    const std::string& s = j.get_ref<const std::string&>();
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            r += s[i];
            continue;
        }
        // Both digits must lie inside the string: "%41" has size 3 and passes with i = 0, while
        // "%4" has size 2 and throws.
        if (i + 2 >= s.size()) throw std::runtime_error("a broken % escape");
        r += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        // Skips the two digits; the loop's own step then moves past the '%'.
        i += 2;
    }
    return r;
}

json texts(const std::vector<std::string>& v) {
    // Starts as an array so that an empty list is written as [] and not null. run_json relies on
    // this: null there means no output validator, [] one without arguments.
    json j = json::array();
    for (const auto& s : v) j.push_back(text(s));
    return j;
}

std::vector<std::string> texts_of(const json& j) {
    std::vector<std::string> v;
    for (const auto& s : j) v.push_back(text_of(s));
    return v;
}

package::Verdict verdict_of(const std::string& name) {
    // Inverts verdict_name by trying the verdicts listed here. One missing from the list can be
    // written but not read back, so a new verdict must be added here too.
    for (auto v : {package::Verdict::AC, package::Verdict::WA, package::Verdict::TLE,
                   package::Verdict::RTE, package::Verdict::OLE})
        if (package::verdict_name(v) == name) return v;
    throw std::runtime_error("no verdict named " + name);
}

// trial_from reads each of these keys with at(), which throws when one is absent. A field added to
// only one of the two functions is lost or makes reading fail, and text written before a new key
// existed no longer loads.
json trial_json(const TrialOutcome& t) {
    return {{"stressed", t.stressed},
            {"told_apart", t.told_apart},
            {"at_largest", t.at_largest},
            {"at_edges", t.at_edges},
            {"gap_edges", t.gap_edges},
            {"gap_input", text(t.gap_input)},
            {"gap_reason", text(t.gap_reason)},
            {"gap_shape", text(t.gap_shape)},
            {"gap_size", t.gap_size},
            {"gap_seed", t.gap_seed},
            {"gap_literal", t.gap_literal},
            {"gap_planned", t.gap_planned},
            {"slow", t.slow},
            {"slow_over_limit", t.slow_over_limit},
            {"slow_cpu", t.slow_cpu},
            {"slow_original_cpu", t.slow_original_cpu},
            {"stress_instances", t.stress_instances},
            {"largest_instances", t.largest_instances},
            {"edge_instances", t.edge_instances},
            {"stress_disputed", t.stress_disputed},
            {"time_limit", t.time_limit},
            {"max_cpu", t.max_cpu},
            {"saw_tle", t.saw_tle}};
}

TrialOutcome trial_from(const json& j) {
    TrialOutcome t;
    t.stressed = j.at("stressed").get<bool>();
    t.told_apart = j.at("told_apart").get<bool>();
    t.at_largest = j.at("at_largest").get<bool>();
    t.at_edges = j.at("at_edges").get<bool>();
    t.gap_edges = j.at("gap_edges").get<bool>();
    t.gap_input = text_of(j.at("gap_input"));
    t.gap_reason = text_of(j.at("gap_reason"));
    t.gap_shape = text_of(j.at("gap_shape"));
    t.gap_size = j.at("gap_size").get<int64_t>();
    t.gap_seed = j.at("gap_seed").get<uint64_t>();
    t.gap_literal = j.at("gap_literal").get<bool>();
    t.gap_planned = j.at("gap_planned").get<bool>();
    t.slow = j.at("slow").get<bool>();
    t.slow_over_limit = j.at("slow_over_limit").get<bool>();
    t.slow_cpu = j.at("slow_cpu").get<double>();
    t.slow_original_cpu = j.at("slow_original_cpu").get<double>();
    t.stress_instances = j.at("stress_instances").get<long>();
    t.largest_instances = j.at("largest_instances").get<long>();
    t.edge_instances = j.at("edge_instances").get<long>();
    t.stress_disputed = j.at("stress_disputed").get<long>();
    t.time_limit = j.at("time_limit").get<double>();
    t.max_cpu = j.at("max_cpu").get<double>();
    t.saw_tle = j.at("saw_tle").get<bool>();
    return t;
}

// Each unexecuted line is an array of number, text and refusal, read back by position in
// coverage_from.
json coverage_json(const Coverage& c) {
    json lines = json::array();
    for (const auto& l : c.unexecuted) lines.push_back({l.number, text(l.text), l.refusal});
    return {{"measured", c.measured}, {"why_not", text(c.why_not)}, {"unexecuted", lines}};
}

Coverage coverage_from(const json& j) {
    Coverage c;
    c.measured = j.at("measured").get<bool>();
    c.why_not = text_of(j.at("why_not"));
    for (const auto& l : j.at("unexecuted"))
        c.unexecuted.push_back({l.at(0).get<int>(), text_of(l.at(1)), l.at(2).get<bool>()});
    return c;
}

// The mode is stored as one bool, so rule_from gives Tokens for whatever is not Bytes. A third
// mode would need a different encoding.
json rule_json(const cmp::Rule& r) {
    return {{"bytes", r.mode == cmp::Rule::Mode::Bytes},
            {"case_sensitive", r.case_sensitive},
            {"space_change_sensitive", r.space_change_sensitive},
            {"float_absolute_tolerance", r.float_absolute_tolerance},
            {"float_relative_tolerance", r.float_relative_tolerance}};
}

cmp::Rule rule_from(const json& j) {
    cmp::Rule r;
    r.mode = j.at("bytes").get<bool>() ? cmp::Rule::Mode::Bytes : cmp::Rule::Mode::Tokens;
    r.case_sensitive = j.at("case_sensitive").get<bool>();
    r.space_change_sensitive = j.at("space_change_sensitive").get<bool>();
    r.float_absolute_tolerance = j.at("float_absolute_tolerance").get<double>();
    r.float_relative_tolerance = j.at("float_relative_tolerance").get<double>();
    return r;
}

// What the shards of one run must agree on: the problem, the settings that
// choose and judge the mutants, the cases and the limits.
json run_json(const Results& r) {
    // merge_results compares this object between shards, so only values equal in all of them
    // belong here. The shard's own number, its times, jobs and paths are written outside it by
    // write_results; a value put here that varies by shard would make every merge fail.
    const Settings& s = r.settings;
    const Data& d = r.outcome.data;
    json cases = json::array();
    for (const auto& c : d.cases) cases.push_back({text(c.group), text(c.base), c.key});
    return {{"problem", text(r.problem)},
            {"solvers", texts(r.outcome.solvers)},
            {"operators", texts(s.operators)},
            {"limit", s.limit},
            {"seed", s.seed},
            {"stress_seconds", s.stress_seconds},
            {"largest_seeds", s.largest_seeds},
            {"edge_trials", s.edge_trials},
            {"shards", s.shards},
            {"cases", cases},
            {"time_limit", d.time_limit},
            {"memory_mib", d.memory_mib},
            {"format", package::format_name(d.format)},
            {"rule", rule_json(d.checker.rule)},
            {"output_validator",
             d.checker.validator ? json(texts(d.checker.validator->args)) : json()}};
}

// The mutant's edits are not written. Kills are keyed by the key of killed_by, with the case
// index, the verdict's name and the reason in that order.
json entry_json(const Entry& e) {
    json kills = json::object();
    for (const auto& [g, k] : e.killed_by)
        kills[g] = {k.c, package::verdict_name(k.verdict), text(k.reason)};
    json j = {{"solver", text(e.solver)},
              {"number", e.number},
              {"op", text(e.m.op)},
              {"line", e.m.line},
              {"what", text(e.m.what)},
              {"built", e.built},
              {"build_error", text(e.build_error)},
              {"digest", e.digest},
              {"compiler_equivalent", e.compiler_equivalent},
              {"killed_by", kills},
              {"trial", trial_json(e.trial)},
              {"cost", {e.cost.build, e.cost.judge, e.cost.stress, e.cost.largest, e.cost.edges}}};
    // --strengthen after a merge builds a gap's mutant again.
    if (e.gap()) j["source"] = text(e.m.source);
    return j;
}

// Reads what entry_json wrote. The order of the kill and cost arrays is the only thing that tells
// their numbers apart, so both functions must change together.
Entry entry_from(const json& j) {
    Entry e;
    e.solver = text_of(j.at("solver"));
    e.number = j.at("number").get<size_t>();
    e.m.op = text_of(j.at("op"));
    e.m.line = j.at("line").get<int>();
    e.m.what = text_of(j.at("what"));
    e.built = j.at("built").get<bool>();
    e.build_error = text_of(j.at("build_error"));
    e.digest = j.at("digest").get<std::string>();
    e.compiler_equivalent = j.at("compiler_equivalent").get<bool>();
    for (const auto& [g, k] : j.at("killed_by").items())
        e.killed_by[g] =
            Kill{k.at(0).get<size_t>(), verdict_of(k.at(1).get<std::string>()), text_of(k.at(2))};
    e.trial = trial_from(j.at("trial"));
    const json& c = j.at("cost");
    e.cost = {c.at(0).get<double>(), c.at(1).get<double>(), c.at(2).get<double>(),
              c.at(3).get<double>(), c.at(4).get<double>()};
    // Present only for entries that were gaps when written; for the others m.source stays empty.
    if (j.contains("source")) e.m.source = text_of(j.at("source"));
    return e;
}

}  // namespace

std::string trial_text(const TrialOutcome& t) {
    return trial_json(t).dump();
}

// Malformed text or a missing key throws the JSON library's exception as it is; only read_results
// turns such errors into a package::Error.
TrialOutcome trial_of(const std::string& text) {
    return trial_from(json::parse(text));
}

std::string coverage_text(const Coverage& c) {
    return coverage_json(c).dump();
}

Coverage coverage_of(const std::string& text) {
    return coverage_from(json::parse(text));
}

// Writes verdicts and trials as two objects under their own keys. A verdict is an array of six
// values, the name first and the cap last, in the order record_of reads them.
std::string record_text(const Record& r) {
    json v = json::object(), t = json::object();
    for (const auto& [k, c] : r.verdicts)
        v[k] = {package::verdict_name(c.verdict),
                text(c.reason),
                c.cpu_seconds,
                c.wall_seconds,
                c.stopped,
                c.cap};
    // A trial is held as JSON text. Parsing it here nests it as an object instead of a quoted,
    // escaped string, and throws if the text is not valid JSON.
    for (const auto& [k, x] : r.trials) t[k] = json::parse(x);
    return json{{"verdicts", v}, {"trials", t}}.dump();
}

Record record_of(const std::string& s) {
    json j = json::parse(s);
    Record r;
    for (const auto& [k, c] : j.at("verdicts").items())
        r.verdicts[k] = {verdict_of(c.at(0).get<std::string>()),
                         text_of(c.at(1)),
                         c.at(2).get<double>(),
                         c.at(3).get<double>(),
                         c.at(4).get<bool>(),
                         c.at(5).get<double>()};
    // Back to text, the form record_text expects. The library keeps object keys sorted, so text
    // made by trial_text comes back the same.
    for (const auto& [k, x] : j.at("trials").items()) r.trials[k] = x.dump();
    return r;
}

// Writes one shard's results. The "run" part is what must match between shards; the rest describes
// this shard's own work.
void write_results(const std::string& path, const Results& r) {
    const Outcome& o = r.outcome;
    const Settings& s = r.settings;
    json entries = json::array();
    for (const auto& e : o.entries) entries.push_back(entry_json(e));
    json costs = json::array();
    for (const auto& c : o.case_costs) costs.push_back({c.runs, c.seconds});
    json coverage = json::object();
    for (const auto& [name, c] : o.coverage) coverage[text(name)] = coverage_json(c);
    // The key and the number 1 mark the file's kind and format, and read_results refuses any other
    // number.
    json j = {{"setter-mutate-results", 1},
              {"run", run_json(r)},
              {"shard", s.shard},
              {"source", text(s.source)},
              {"plan", text(o.plan_path)},
              {"jobs", s.jobs},
              {"times",
               {o.export_seconds, o.build_seconds, o.judge_seconds, o.stress_seconds,
                o.largest_answer_seconds, o.edge_answer_seconds}},
              {"largest_instances", o.largest_instances},
              {"edge_instances", o.edge_instances},
              {"case_costs", costs},
              {"cache",
               {o.cache.builds, o.cache.builds_cached, o.cache.verdicts, o.cache.verdicts_cached,
                o.cache.trials, o.cache.trials_cached, o.cache.coverage, o.cache.coverage_cached}},
              {"cache_dir", text(o.cache_dir)},
              {"coverage", coverage},
              {"coverage_seconds", o.coverage_seconds},
              {"entries", entries}};
    package::write_text(path, j.dump(1) + "\n");
}

// Loads a file of write_results, or throws a package::Error that names the path. Only what the
// file holds is restored: a case gets its group, base and key, and an entry that was no gap has no
// source.
Results read_results(const std::string& path) {
    try {
        json j = json::parse(package::read_text(path));
        // A JSON object without the marker gives the default 0 and is refused here, before any
        // field is read.
        if (j.value("setter-mutate-results", 0) != 1)
            throw package::Error(path + ": not a results file of setter mutate --shard");
        Results r;
        const json& run = j.at("run");
        r.problem = text_of(run.at("problem"));
        Settings& s = r.settings;
        s.operators = texts_of(run.at("operators"));
        s.limit = run.at("limit").get<size_t>();
        s.seed = run.at("seed").get<uint64_t>();
        s.stress_seconds = run.at("stress_seconds").get<double>();
        s.largest_seeds = run.at("largest_seeds").get<int>();
        s.edge_trials = run.at("edge_trials").get<bool>();
        s.shards = run.at("shards").get<size_t>();
        s.shard = j.at("shard").get<size_t>();
        s.source = text_of(j.at("source"));
        s.jobs = j.at("jobs").get<int>();
        Outcome& o = r.outcome;
        o.solvers = texts_of(run.at("solvers"));
        // The order of the cases must be kept: case_costs and the case index of a kill refer to
        // them by position.
        for (const auto& c : run.at("cases")) {
            Data::Case k;
            k.group = text_of(c.at(0));
            k.base = text_of(c.at(1));
            k.key = c.at(2).get<std::string>();
            o.data.cases.push_back(k);
        }
        o.data.time_limit = run.at("time_limit").get<double>();
        o.data.memory_mib = run.at("memory_mib").get<long>();
        // A format name that parse_format does not know leaves the default of Data in place.
        o.data.format = package::parse_format(text_of(run.at("format"))).value_or(o.data.format);
        o.data.checker.rule = rule_from(run.at("rule"));
        // A validator's arguments only: a merge runs no validator, the
        // report names it.
        if (!run.at("output_validator").is_null())
            o.data.checker.validator =
                package::OutputValidator{"", texts_of(run.at("output_validator"))};
        // The file holds one checker for the whole run, so every case gets a copy of it. This has
        // to follow the rule and the validator being filled in above.
        for (auto& c : o.data.cases) c.checker = o.data.checker;
        o.plan_path = text_of(j.at("plan"));
        const json& t = j.at("times");
        o.export_seconds = t.at(0).get<double>();
        o.build_seconds = t.at(1).get<double>();
        o.judge_seconds = t.at(2).get<double>();
        o.stress_seconds = t.at(3).get<double>();
        o.largest_answer_seconds = t.at(4).get<double>();
        o.edge_answer_seconds = t.at(5).get<double>();
        o.largest_instances = j.at("largest_instances").get<long>();
        o.edge_instances = j.at("edge_instances").get<long>();
        for (const auto& c : j.at("case_costs"))
            o.case_costs.push_back({c.at(0).get<long>(), c.at(1).get<double>()});
        const json& c = j.at("cache");
        o.cache = {c.at(0).get<long>(), c.at(1).get<long>(), c.at(2).get<long>(),
                   c.at(3).get<long>(), c.at(4).get<long>(), c.at(5).get<long>(),
                   c.at(6).get<long>(), c.at(7).get<long>()};
        o.cache_dir = text_of(j.at("cache_dir"));
        // The solver's name is an object key and was escaped with text; items() hands it out as a
        // plain string, so it is wrapped in json again for text_of.
        for (const auto& [name, c] : j.at("coverage").items())
            o.coverage[text_of(json(name))] = coverage_from(c);
        o.coverage_seconds = j.at("coverage_seconds").get<double>();
        for (const auto& e : j.at("entries")) o.entries.push_back(entry_from(e));
        // The marks are not in the file but worked out again, which needs both the entries and the
        // coverage loaded.
        mark_unreached(o.entries, o.coverage);
        return r;
    } catch (const package::Error&) {
        // An error already made for the user, such as the wrong marker above, passes on without a
        // second prefix.
        throw;
    } catch (const std::exception& e) {
        // Broken JSON, a missing key, a wrong type, an unknown verdict or a bad escape all end
        // here, with the cause in brackets.
        throw package::Error(path + ": not a results file of setter mutate --shard (" +
                             std::string(e.what()) + ")");
    }
}

// names[i] is the name of shards[i] in the messages, so names needs at least as many elements as
// shards. The shards may come in any order.
Results merge_results(const std::vector<Results>& shards, const std::vector<std::string>& names) {
    if (shards.empty()) throw package::Error("no results to merge");
    const Results& first = shards.front();
    // The number of shards is part of run_json, so once the comparison below passes, every shard
    // agrees on n.
    size_t n = first.settings.shards;
    json run = run_json(first);
    std::set<size_t> seen;
    for (size_t i = 0; i < shards.size(); ++i) {
        const Results& r = shards[i];
        json other = run_json(r);
        // The time limit is compared exactly. With 2.0 in the first shard and 2.5 in this one,
        // overwriting it makes the objects equal if nothing else differs, and that picks the
        // message about time limits.
        if (other != run) {
            // Each shard that exports the package measures its time limit
            // itself: the one package for all of them is the way out.
            other["time_limit"] = run["time_limit"];
            throw package::Error(
                names[i] + " is not a shard of the run of " + names[0] +
                (other == run ? ": their time limits differ (export the package once and give "
                                "every shard --package DIR)"
                              : " (the problem, the settings, the cases or the limits differ)"));
        }
        // With n = 3, shards numbered 0 or 4 fail the range test, and a second 2 fails because
        // insert reports it as already seen.
        if (r.settings.shard < 1 || r.settings.shard > n || !seen.insert(r.settings.shard).second)
            throw package::Error(names[i] + ": shard " + std::to_string(r.settings.shard) + "/" +
                                 std::to_string(n) + " twice, or no shard of " + std::to_string(n));
    }
    // Numbers are now distinct and within 1 to n, so only gaps remain: 1 and 3 of 3 stop here at
    // 2. Past this loop each shard is present exactly once.
    for (size_t k = 1; k <= n; ++k)
        if (!seen.count(k))
            throw package::Error("shard " + std::to_string(k) + "/" + std::to_string(n) +
                                 " is missing");
    // The copy keeps the first shard's settings, data, plan path, cache directory and coverage.
    // The entries, sums and counts are reset, because the loop below goes over the first shard too
    // and would count it twice.
    Results m = first;
    // Valid shards are numbered from 1, so 0 tells a merged result from a single shard.
    m.settings.shard = 0;
    Outcome& o = m.outcome;
    o.entries.clear();
    // One zeroed cost for each case; the shards' costs are added by case position, which works
    // because run_json made sure that the cases and their order are equal.
    o.case_costs.assign(o.data.cases.size(), {});
    o.export_seconds = o.build_seconds = o.judge_seconds = o.stress_seconds = 0;
    o.largest_answer_seconds = 0;
    o.edge_answer_seconds = 0;
    o.largest_instances = 0;
    o.edge_instances = 0;
    o.cache = {};
    o.coverage_seconds = 0;
    for (const auto& r : shards) {
        const Outcome& x = r.outcome;
        // Every shard measures the same lines: the first measure of each solver stands.
        for (const auto& [name, c] : x.coverage)
            if (!o.coverage[name].measured && c.measured) o.coverage[name] = c;
        o.coverage_seconds += x.coverage_seconds;
        o.entries.insert(o.entries.end(), x.entries.begin(), x.entries.end());
        for (size_t c = 0; c < x.case_costs.size() && c < o.case_costs.size(); ++c) {
            o.case_costs[c].runs += x.case_costs[c].runs;
            o.case_costs[c].seconds += x.case_costs[c].seconds;
        }
        // Seconds add up over the shards, so the totals are the work done, not the time that
        // passed when shards ran side by side.
        o.export_seconds += x.export_seconds;
        o.build_seconds += x.build_seconds;
        o.judge_seconds += x.judge_seconds;
        o.stress_seconds += x.stress_seconds;
        o.largest_answer_seconds += x.largest_answer_seconds;
        o.edge_answer_seconds += x.edge_answer_seconds;
        // Instance counts take the maximum, not the sum: shards with 40 and 40 give 40.
        o.largest_instances = std::max(o.largest_instances, x.largest_instances);
        o.edge_instances = std::max(o.edge_instances, x.edge_instances);
        o.cache.builds += x.cache.builds;
        o.cache.builds_cached += x.cache.builds_cached;
        o.cache.verdicts += x.cache.verdicts;
        o.cache.verdicts_cached += x.cache.verdicts_cached;
        o.cache.trials += x.cache.trials;
        o.cache.trials_cached += x.cache.trials_cached;
        o.cache.coverage += x.cache.coverage;
        o.cache.coverage_cached += x.cache.coverage_cached;
    }
    // Orders by the solver's place in the run's list, then by the mutant's number, so the result
    // does not depend on the order of the files. A solver not in the list gets the position past
    // its end and sorts last.
    auto rank = [&](const Entry& e) {
        size_t s = std::find(o.solvers.begin(), o.solvers.end(), e.solver) - o.solvers.begin();
        return std::make_pair(s, e.number);
    };
    std::sort(o.entries.begin(), o.entries.end(),
              [&](const Entry& a, const Entry& b) { return rank(a) < rank(b); });
    // Runs only now, on the joined and sorted list, so that it sees the entries of all shards
    // together and not one shard's part.
    mark_duplicates(o.entries);
    // Repeats the marking of read_results with the merged coverage, since a solver one shard did
    // not measure may have been measured by another.
    mark_unreached(o.entries, o.coverage);
    return m;
}

}  // namespace mutate
