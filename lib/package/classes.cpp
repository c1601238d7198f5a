/*
 * Keeps one table of verdict classes and answers lookups from it: by class, by folder name, by
 * format and by the verdicts a submission showed. The lookups scan the table front to back, so a
 * new class is mainly a new row. Names that match nothing come back as nullopt, not as an error.
 */
#include "classes.h"

namespace package {

std::string verdict_name(Verdict v) {
    switch (v) {
        case Verdict::AC:
            return "AC";
        case Verdict::WA:
            return "WA";
        case Verdict::TLE:
            return "TLE";
        case Verdict::RTE:
            return "RTE";
        case Verdict::OLE:
            return "OLE";
    }
    return "?";
}

std::optional<Verdict> parse_verdict(const std::string& name) {
    for (Verdict v : {Verdict::AC, Verdict::WA, Verdict::TLE, Verdict::RTE})
        if (verdict_name(v) == name) return v;
    return std::nullopt;
}

// Built on the first call and kept for the program's life, so references and pointers into it stay
// valid. Rows that stand for no single verdict hold nullopt there and a null tag, which must be
// checked before use as a string.
const std::vector<ClassInfo>& class_table() {
    using V = Verdict;
    using F = Format;
    static const std::vector<ClassInfo> table = {
        {VerdictClass::Accepted,
         "accepted",
         V::AC,
         {{V::AC}, {V::AC}},
         "CORRECT",
         {F::Legacy, F::V2025_09}},
        {VerdictClass::WrongAnswer,
         "wrong_answer",
         V::WA,
         {{V::AC, V::WA}, {V::WA}},
         "WRONG-ANSWER",
         {F::Legacy, F::V2025_09}},
        {VerdictClass::TimeLimitExceeded,
         "time_limit_exceeded",
         V::TLE,
         {{V::AC, V::TLE}, {V::TLE}},
         "TIMELIMIT",
         {F::Legacy, F::V2025_09}},
        {VerdictClass::RunTimeError,
         "run_time_error",
         V::RTE,
         {{V::AC, V::RTE}, {V::RTE}},
         "RUN-ERROR",
         {F::Legacy, F::V2025_09}},
        // Wrong, too slow or failing, on some case each: 2025-09 only.
        {VerdictClass::Rejected,
         "rejected",
         std::nullopt,
         {{V::AC, V::WA, V::TLE, V::RTE}, {V::WA, V::TLE, V::RTE}},
         nullptr,
         {F::V2025_09}},
        // Right where it finishes: too slow or failing on some case.
        {VerdictClass::BruteForce,
         "brute_force",
         std::nullopt,
         {{V::AC, V::TLE, V::RTE}, {V::TLE, V::RTE}},
         nullptr,
         {F::V2025_09}},
    };
    return table;
}

const ClassInfo& class_info(VerdictClass c) {
    for (const auto& info : class_table())
        if (info.id == c) return info;
    return class_table().front();  // unreachable: the table holds every class
}

std::string class_name(VerdictClass c) {
    return class_info(c).folder;
}

std::optional<VerdictClass> parse_class(const std::string& name) {
    for (const auto& info : class_table())
        if (name == info.folder) return info.id;
    return std::nullopt;
}

// Accepts only classes tied to one verdict: "wrong_answer" passes, while "rejected" and
// "brute_force" are known folders but give nullopt.
std::optional<VerdictClass> parse_solver_class(const std::string& name) {
    auto c = parse_class(name);
    if (c && class_info(*c).verdict) return c;
    return std::nullopt;
}

std::string folders_text(Format f) {
    std::string out;
    for (const auto& info : class_table())
        if (info.formats.count(f)) out += (out.empty() ? "" : ", ") + std::string(info.folder);
    return out;
}

// Picks the class with the smallest permitted set that covers every verdict shown. In 2025-09,
// {TLE, RTE} fits both rejected (4 permitted) and brute_force (3), so brute_force wins; in Legacy
// neither exists and the result is nullopt. An empty set gives accepted, and OLE, which no row
// permits, gives nullopt.
std::optional<VerdictClass> folder_for(const std::set<Verdict>& shown, Format f) {
    const ClassInfo* best = nullptr;
    for (const auto& info : class_table()) {
        const auto& p = info.expected.permitted;
        bool all = info.formats.count(f) && p.count(Verdict::AC);
        for (Verdict v : shown) all = all && p.count(v);
        if (all && (!best || p.size() < best->expected.permitted.size())) best = &info;
    }
    if (!best) return std::nullopt;
    return best->id;
}

// AC is excluded, so it gives nullopt although accepted carries it. Classes without a single
// verdict never compare equal to v.
std::optional<VerdictClass> class_of_verdict(Verdict v) {
    for (const auto& info : class_table())
        if (info.verdict == v && v != Verdict::AC) return info.id;
    return std::nullopt;
}

// Unions both sets: wrong_answer with time_limit_exceeded permits AC, WA and TLE and lists WA and
// TLE as required. No classes leave both sets empty.
Expectation expectation_of(const std::vector<VerdictClass>& classes) {
    Expectation all;
    for (VerdictClass c : classes) {
        const Expectation& e = class_info(c).expected;
        all.permitted.insert(e.permitted.begin(), e.permitted.end());
        all.required.insert(e.required.begin(), e.required.end());
    }
    return all;
}

}  // namespace package
