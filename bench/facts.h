// What a run was measured on and how, for the head of RESULTS.md.
#pragma once

#include <string>

namespace bench {

struct RunFacts {
    std::string command;  // "bench/run", "bench/run --quick", "bench/run --only 'REGEX'"
    std::string only;     // the --only regex of a partial run; "" for a full run
    std::string machine, system, compiler, build;
    std::string started, minutes;
    std::string load_start, load_end;  // load averages over 1, 5, 15 min
    std::string runs;                  // runs per point
};

// This machine: processor, cores, memory and caches, the system, and the
// compiler and build as bench/run names them (BENCH_CXX, BENCH_COMMIT).
RunFacts machine_facts();

// The load averages over 1, 5 and 15 minutes: "1.59, 2.13, 5.01".
std::string load_average();

// The local time now: "2026-12-31 06:19 UTC".
std::string now_text();

}  // namespace bench
