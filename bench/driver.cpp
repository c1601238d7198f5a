// bench_driver: runs every solver over growing sizes of its benchmark shape,
// with the floor of its reading style on the same inputs, fits the growth
// exponent and writes RESULTS.md, the data files and one plot per problem.
//
//   bench_driver run --bin DIR --tools DIR --work DIR --out DIR [--quick] [--runs N]
//                    [--only REGEX]
//   bench_driver gen SHAPE SIZE      the instance text of one measurement, on stdout
//
// Each measurement is one call of bench_measure (a small runner that forks the
// program, one run at a time, and reads wait4's rusage).
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shapes.h"

namespace {

// ---------------------------------------------------------------------------
// The plan: what each solver is run on.

// The cost a method states, as a function of the size parameter, so that the
// fitted slope can be set beside the slope of the stated cost at the same sizes.
struct Model {
    enum Kind { Constant, Log, Linear, NLogN, Quadratic, Exp2N2, DivisorSum } kind;

    // Runner::run divides one value by another and fit() takes logarithms, so the result must be
    // above zero; its unit drops out in both uses. The n + 1 inside the logarithms serves this: n
    // = 1 gives log2(2) = 1 where log2(1) would give 0.
    double at(double n) const {
        switch (kind) {
            case Constant:
                return 1;
            case Log:
                return std::log2(n + 1);
            case Linear:
                return n;
            case NLogN:
                return n * std::log2(n + 1);
            case Quadratic:
                return n * n;
            case Exp2N2:
                return std::pow(2.0, n) * n * n;
            case DivisorSum: {
                // n divisions, and for every divisor i < n a test of n - i letters
                double sum = n;
                auto m = static_cast<long long>(n);
                // Divisors are found in pairs i and m / i up to the square root. For n = 12 the
                // sum starts at 12 and gains 11 for i = 1, 10 and 6 for the pair 2 and 6, and 9
                // and 8 for the pair 3 and 4: 56 in all.
                for (long long i = 1; i * i <= m; ++i) {
                    if (m % i != 0) continue;
                    if (i < m) sum += static_cast<double>(m - i);
                    long long j = m / i;
                    // Without j != i the root of a square would count twice: for n = 16 the
                    // divisor 4 adds 12 once. The divisor n itself is left out by j < m.
                    if (j != i && j < m) sum += static_cast<double>(m - j);
                }
                return sum;
            }
        }
        return 1;
    }
    // Sizes of such a series grow by one, so fit() sets log time against n itself and fit_text()
    // prints a factor per element instead of an exponent.
    bool exponential() const { return kind == Exp2N2; }
};

// A program that reads the same input in the solver's reading style and stands as the lower bound
// its time is compared with.
struct Floor {
    std::string label;              // the reading style, for the report
    std::string program;            // a floor program in the tools directory
    std::vector<std::string> args;  // its arguments
};

// The map is built on the first call and lives to the end of the program. Lookups use at(), which
// throws on an unknown key, so Series::floor must be empty or one of the keys below.
const std::map<std::string, Floor>& floors() {
    static const std::map<std::string, Floor> all = {
        {"cin-roses", {"stream, unsynchronised, int", "floor_stream", {"roses", "int"}}},
        {"cin-sync-roses", {"stream, synchronised, int", "floor_stream", {"roses", "sync", "int"}}},
        {"cin-sync", {"stream, synchronised, int", "floor_stream", {"sync", "int"}}},
        {"fstream", {"file stream, int", "floor_fstream", {}}},
        {"scanf-d-roses", {"\"%d\"", "floor_scanf", {"roses"}}},
        {"scanf-lld-roses", {"\"%lld\"", "floor_scanf", {"roses", "ll"}}},
        {"scanf-d", {"\"%d\"", "floor_scanf", {}}},
        {"getc", {"getc, one character at a time", "floor_getc", {}}},
        {"token", {"\"%s\" token", "floor_token", {}}},
    };
    return all;
}

// One planned series: a solver on one shape over rising sizes. A solver may appear more than once,
// so solver and shape together name the series. The sizes must ascend, because Runner::run
// predicts a run from the one before it and largest() searches from the back. plan() fills the
// fields by position, so a new field in the middle shifts its entries.
struct Series {
    std::string problem;  // the problem's folder
    std::string solver;
    std::string method;
    std::string time;    // the stated cost
    std::string memory;  // the stated memory
    std::string shape;
    std::string size;  // what the size parameter is
    std::vector<long long> sizes;
    bool slow = false;  // stop where a run takes about two seconds
    std::string floor;  // key into floors(), or empty
    // Passed to bench_measure as --roses, for the solver and for its floor alike, so that both get
    // the input in the same way.
    bool roses = false;
    Model model{Model::Linear};
    // Chooses the rows of the headline table and those that show a ratio. A series without a floor
    // does not count as fast here, even a constant-time one.
    bool fast() const { return !floor.empty() && !slow; }
};

// limit, limit/2, limit/4, ... (count sizes), ascending.
std::vector<long long> halvings(long long limit, int count) {
    std::vector<long long> v;
    // The shift rounds down and the loop runs from the largest k, so the limit comes last:
    // halvings(1000004, 11) starts at 1000004 >> 10 = 976.
    for (int k = count - 1; k >= 0; --k) v.push_back(limit >> k);
    return v;
}

// from, from*factor, ... up to limit (limit itself last if not reached exactly).
std::vector<long long> growing(long long from, long long limit, long long factor = 2) {
    std::vector<long long> v;
    for (long long x = from; x <= limit; x *= factor) {
        v.push_back(x);
        // Leaves before the multiplication could pass the limit, which also keeps x from
        // overflowing near the top of its type. With from = 1024 and limit = 1000004 the last
        // doubling kept is 524288, since it exceeds 500002.
        if (x > limit / factor) break;
    }
    // Needs from <= limit, since back() on an empty vector is undefined. In the example above this
    // adds 1000004 as the last size; where the steps land on the limit nothing is added.
    if (v.back() != limit) v.push_back(limit);
    return v;
}

// Both ends are included, so steps(8, 30) holds 23 sizes. Steps of one suit a cost that more than
// doubles with each element; the time limit in Runner::run decides how far a series gets.
std::vector<long long> steps(long long from, long long to) {
    std::vector<long long> v;
    for (long long x = from; x <= to; ++x) v.push_back(x);
    return v;
}

std::vector<long long> most_divisors(long long limit, int count) {
    // The set sorts the lengths into ascending order and drops a length found for two limits, so
    // fewer than count sizes may come back.
    std::set<long long> s;
    for (int k = 0; k < count; ++k) s.insert(gen::shifts::most_divisors_upto(limit >> k));
    return {s.begin(), s.end()};
}

// Within a problem, the order here is the order of the runs, the plot's curves and the table rows;
// between problems, problem_order decides. Entries that share a shape and a size also share the
// input file, and with the same floor key they share one floor measurement through Runner's
// caches.
std::vector<Series> plan() {
    using M = Model;
    const std::string sc = "subsequence-counting", sh = "min-cyclcic-shifts-number";
    const auto sub = halvings(1000004, 11);
    const auto sub_last = halvings(1000000, 11);
    // Thirteen sizes, from 10000000 >> 12 = 2441 to 10000000.
    const auto letters = halvings(10000000, 13);
    const std::string static16 = "static 2 × 8 MB (1000005 entries each)";
    // Each entry gives, in the order of Series: problem, solver, method, stated time, stated
    // memory, shape, meaning of the size, sizes, slow, floor key, roses, model. The stated time is
    // only printed; the model at the end is what the fit and the time prediction compute with, so
    // the two must be changed together.
    std::vector<Series> p = {
        {sc,
         "subseq_dp",
         "table of counts by value, 64-bit",
         "O(n)",
         static16,
         "subseq-dense",
         "n",
         sub,
         false,
         "cin-roses",
         true,
         {M::Linear}},
        {sc,
         "subseq_dp_zeroed",
         "the same, zeroed variables",
         "O(n)",
         static16,
         "subseq-dense",
         "n",
         sub,
         false,
         "cin-roses",
         true,
         {M::Linear}},
        {sc,
         "subseq_dp_synced",
         "the same, synchronised streams",
         "O(n)",
         static16,
         "subseq-dense",
         "n",
         sub,
         false,
         "cin-sync-roses",
         true,
         {M::Linear}},
        {sc,
         "subseq_dp32",
         "the same, 32-bit tables",
         "O(n)",
         "static 2 × 4 MB (1000005 entries each)",
         "subseq-dense",
         "n",
         sub,
         false,
         "cin-roses",
         true,
         {M::Linear}},
        {sc,
         "subseq_last_stream",
         "last position of each value, file streams",
         "O(n)",
         "4n B + 4 MB, allocated and filled at start",
         "subseq-dense-1e6",
         "n",
         sub_last,
         false,
         "fstream",
         true,
         {M::Linear}},
        {sc,
         "subseq_last_stdio",
         "last position of each value, \"%d\"",
         "O(n)",
         "4n B + 4 MB, allocated and filled at start",
         "subseq-dense-1e6",
         "n",
         sub_last,
         false,
         "scanf-d-roses",
         true,
         {M::Linear}},
        {sc,
         "subseq_quadratic",
         "sum over earlier positions",
         "O(n²)",
         "static 2 × 8 MB (touched up to n)",
         "subseq-nonzero",
         "n",
         growing(1024, 1000004),
         true,
         "scanf-lld-roses",
         true,
         {M::Quadratic}},
        {sc,
         "subseq_exhaustive",
         "every subsequence, sorted",
         "O(2ⁿ·n²)",
         "every subsequence held: grows as 2ⁿ·n",
         "subseq-one-value",
         "n",
         steps(8, 30),
         true,
         "",
         true,
         {M::Exp2N2}},

        {sh,
         "shifts_prefix",
         "prefix function, least period",
         "O(n)",
         "static 10 MB + 40 MB (touched up to n)",
         "shifts-random",
         "n",
         letters,
         false,
         "token",
         false,
         {M::Linear}},
        {sh,
         "shifts_prefix",
         "prefix function, least period",
         "O(n)",
         "static 10 MB + 40 MB (touched up to n)",
         "shifts-one-letter",
         "n",
         letters,
         false,
         "token",
         false,
         {M::Linear}},
        {sh,
         "shifts_period_chars",
         "prefix function, 1-based, getc",
         "O(n)",
         "static 10 MB + 40 MB (touched up to n)",
         "shifts-random",
         "n",
         letters,
         false,
         "getc",
         false,
         {M::Linear}},
        {sh,
         "shifts_divisors",
         "divisors of n tried as periods",
         "O(n·d(n))",
         "static 10 MB (touched up to n)",
         "shifts-divisor-worst",
         "n",
         most_divisors(10000000, 13),
         true,
         "token",
         false,
         {M::DivisorSum}},
        {sh,
         "shifts_naive",
         "direct comparison",
         "O(n²)",
         "static 20 MB (touched up to 2n)",
         "shifts-one-letter",
         "n",
         growing(1024, 10000000),
         true,
         "token",
         false,
         {M::Quadratic}},
        {sh,
         "shifts_naive_shuffled",
         "direct comparison, shuffled order",
         "O(n²)",
         "static 20 MB + 40 MB (touched up to 2n, n)",
         "shifts-one-letter",
         "n",
         growing(1024, 10000000),
         true,
         "token",
         false,
         {M::Quadratic}},
    };
    // Three solvers on two shapes make six series. They differ in the method and memory texts,
    // while sizes, floor and model are the same.
    for (const char* name : {"shifts_hash_double", "shifts_hash_single", "shifts_hash_wrap"}) {
        // As std::string the name can be compared by content below; == on two char pointers would
        // compare addresses.
        std::string n = name;
        std::string method = n == "shifts_hash_double"   ? "binary search over two modular hashes"
                             : n == "shifts_hash_single" ? "binary search over one modular hash"
                                                         : "binary search over a 64-bit hash";
        std::string mem = n == "shifts_hash_single" ? "static about 140 MB (touched up to n, 2n)"
                                                    : "static about 260 MB (touched up to n, 2n)";
        for (const char* shape : {"shifts-block", "shifts-one-letter"}) {
            p.push_back({sh,
                         n,
                         method,
                         "O(n log n)",
                         mem,
                         shape,
                         "n",
                         letters,
                         false,
                         "token",
                         false,
                         {M::NLogN}});
        }
    }
    // The stated time has a factor log N, but N stays at 10⁶ while m = q grows, so the factor is
    // constant over the sizes and the model is linear.
    const std::string pr = "professor-for-zaoch";
    for (const char* shape : {"professor-chain", "professor-cycle"}) {
        p.push_back({pr,
                     "professor_solver",
                     "offline walk, range-maximum tree",
                     "O((N + m + Σ) log N), N = 10⁶",
                     "static about 156 MB + lists growing with m and the queries",
                     shape,
                     "m = q (edges = queries)",
                     halvings(1000000, 11),
                     false,
                     "scanf-d",
                     false,
                     {M::Linear}});
    }
    // The size gives n and the edges follow as m = 2n, so the stated O((n + m) log n) depends on n
    // alone and NLogN describes it.
    const std::string cv = "stupidcaver";
    for (const char* shape : {"cave-random", "cave-relax"}) {
        p.push_back({cv,
                     "cave_escape",
                     "two Dijkstra runs over an ordered set",
                     "O((n + m) log n)",
                     "3 tables of 200000 + lists and set O(n + m)",
                     shape,
                     "n (m = 2n)",
                     halvings(200000, 11),
                     false,
                     "scanf-d",
                     false,
                     {M::NLogN}});
    }
    // Steps by 8 from 69, with 69 · 15000000 = 1035000000 added at the end: nine sizes, each a
    // multiple of 69.
    const auto radii = growing(69, 69LL * 15000000, 8);
    p.push_back({"circles",
                 "circles_area",
                 "area identity, bisection",
                 "O(1)",
                 "constant",
                 "circles-many",
                 "n (count of radii)",
                 halvings(1000000, 11),
                 false,
                 "",
                 false,
                 {M::Constant}});
    // The same solver as in the entry before, now with the radius growing instead of the count of
    // radii. The model is constant in both, so a slope near zero is expected each time.
    p.push_back({"circles",
                 "circles_area",
                 "area identity, bisection",
                 "O(1)",
                 "constant",
                 "circles-query",
                 "largest radius",
                 radii,
                 false,
                 "",
                 false,
                 {M::Constant}});
    // Linear here and constant in the next entry for the same solver: this size is the count of
    // radii it reads, the other the magnitude of a radius.
    p.push_back({"circles",
                 "circles_coords",
                 "centre coordinates, bisection",
                 "O(n) reading, O(1) after",
                 "constant (4 radii kept)",
                 "circles-many",
                 "n (count of radii)",
                 halvings(1000000, 11),
                 false,
                 "scanf-d",
                 false,
                 {M::Linear}});
    p.push_back({"circles",
                 "circles_coords",
                 "centre coordinates, bisection",
                 "O(1)",
                 "constant",
                 "circles-three",
                 "largest radius",
                 radii,
                 false,
                 "",
                 false,
                 {M::Constant}});
    // From 4 by factors of 8 to 2^30. With a logarithmic or constant model the fit uses all these
    // sizes, and wide steps cover the range in few runs.
    const auto rooms_n = growing(4, 1LL << 30, 8);
    p.push_back({"rooms",
                 "rooms_bsearch",
                 "binary search, 32-bit bounds",
                 "O(log n)",
                 "constant",
                 "rooms-s-equals-n",
                 "n",
                 rooms_n,
                 false,
                 "",
                 false,
                 {M::Log}});
    p.push_back({"rooms",
                 "rooms_formula",
                 "smaller root of the quadratic",
                 "O(1)",
                 "constant",
                 "rooms-s-equals-n",
                 "n",
                 rooms_n,
                 false,
                 "",
                 false,
                 {M::Constant}});
    // The size equals n because the answer n − 1 is the number of steps, which makes the cost
    // linear in n. The last size only bounds the plan; as a slow series it ends where the time
    // limit says.
    p.push_back({"rooms",
                 "rooms_scan",
                 "one step per m",
                 "O(answer)",
                 "constant",
                 "rooms-s-equals-n",
                 "n (answer n − 1)",
                 growing(1024, bench::rooms_max_n),
                 true,
                 "",
                 false,
                 {M::Linear}});
    // The size is the number of unit steps itself, T(n) − s, not n, and so the model is linear.
    // Doubling goes on toward 2^40, but the slow flag ends the series once a run is or would be
    // too long.
    p.push_back({"rooms",
                 "rooms_scan_nested",
                 "total lowered by 1 at a time",
                 "O(T(n) − s)",
                 "constant",
                 "rooms-nested",
                 "T(n) − s",
                 growing(1024, 1LL << 40),
                 true,
                 "",
                 false,
                 {M::Linear}});
    // The exponents rise by three from 2^1 to 2^31, eleven sizes. The last step lands on the limit
    // exactly, so growing() adds nothing after it.
    const auto wide = growing(2, 1LL << 31, 8);
    p.push_back({"factory",
                 "factory_int64",
                 "64-bit integers",
                 "O(1)",
                 "constant",
                 "factory-equal",
                 "a = b",
                 wide,
                 false,
                 "",
                 false,
                 {M::Constant}});
    p.push_back({"factory",
                 "factory_double",
                 "double precision, floor",
                 "O(1)",
                 "constant",
                 "factory-equal",
                 "a = b",
                 wide,
                 false,
                 "",
                 false,
                 {M::Constant}});
    p.push_back({"nim-odd",
                 "nim_parity",
                 "parity of the odd integers",
                 "O(n)",
                 "constant (integers not stored)",
                 "nim-full-range",
                 "n",
                 halvings(10000000, 13),
                 false,
                 "cin-sync",
                 false,
                 {M::Linear}});
    // The size is the length of the output, hence the linear model. There is no floor, so its rows
    // show a dash for the floor and the ratio.
    p.push_back({"digits",
                 "digits_gcd",
                 "Euclid, then the digits",
                 "O(log) + output",
                 "constant (output buffered)",
                 "digits-gcd",
                 "gcd (output length)",
                 halvings(1000000, 11),
                 false,
                 "",
                 false,
                 {M::Linear}});
    return p;
}

// Both run_all and write_results walk this list, so a problem that plan() names but this list
// lacks would be neither run nor reported.
const std::vector<std::string> problem_order = {"subsequence-counting",
                                                "min-cyclcic-shifts-number",
                                                "professor-for-zaoch",
                                                "stupidcaver",
                                                "circles",
                                                "rooms",
                                                "factory",
                                                "nim-odd",
                                                "digits"};

// The speed levels a careful implementation reaches on a machine of this kind.
struct Level {
    std::string solver, shape;
    // The level holds for this size alone. The headline compares with it only when the largest
    // successful run has the same size, as after a series that stopped early the comparison would
    // mean nothing.
    long long size;
    double seconds;
};
// Matched by solver and shape. An entry here also brings its series into the headline table when
// Series::fast() is false.
const std::vector<Level> levels = {
    {"subseq_dp", "subseq-dense", 1000004, 0.18},
    {"shifts_prefix", "shifts-random", 10000000, 0.07},
    {"shifts_hash_double", "shifts-block", 10000000, 1.3},
    {"shifts_hash_double", "shifts-one-letter", 10000000, 1.8},
    {"professor_solver", "professor-chain", 1000000, 2.9},
    {"professor_solver", "professor-cycle", 1000000, 2.9},
    {"cave_escape", "cave-random", 200000, 1.4},
    {"cave_escape", "cave-relax", 200000, 1.4},
};

// What a reader needs beside a problem's table: where a figure comes from and
// why a fitted exponent or a ratio is what it is.
const std::map<std::string, std::vector<std::string>>& notes() {
    // The keys are problem names, and each string becomes one list item in RESULTS.md. The texts
    // quote sizes and shapes from plan(), such as 10⁷ and 8648640, with nothing in the code to tie
    // them together, so a change in the plan needs a look here too.
    static const std::map<std::string, std::vector<std::string>> all = {
        {"subsequence-counting",
         {"Beyond reading, every value costs a read and a write at a random place of the value "
          "table (8 MB, 4 MB in subseq_dp32, 4 MB of last positions in the last-occurrence "
          "solvers): a cache miss each once the table outgrows the caches. That, not the "
          "arithmetic, is most of the gap to the floor, and it is why the 32-bit build is the "
          "fastest. These cache-bound figures move by 10-20 % with the load of the machine.",
          "subseq_last_stream and subseq_last_stdio allocate and fill their 4 MB table of last "
          "positions at start: a fixed part that shows at the small sizes.",
          "subseq_last_stdio reads every number with \"%lld\" and narrows it after a range "
          "check (a \"%d\" conversion of a numeral beyond 32 bits is undefined); its floor is "
          "the plain \"%d\" read.",
          "subseq_quadratic and subseq_exhaustive are the slow ones: sizes stop where a run "
          "takes about two seconds. The exhaustive solver's size grows by one at a time; its "
          "column gives the time factor per added element beside that of 2ⁿ·n², and its memory "
          "doubles with every element (every subsequence is held at once)."}},
        {"min-cyclcic-shifts-number",
         {"The hashing solvers always probe ⌈log2(n + 1)⌉ lengths per candidate. On one letter "
          "every probe agrees, so shifts_hash_double also computes its second residue each "
          "time; on the repeated block most probes fail at the first residue. The other two "
          "cost the same on both shapes.",
          "shifts_divisors runs at the lengths below 10⁷/2ᵏ with the most divisors (8648640 "
          "has 448); its stated slope is that of n + Σ(n − i) over the divisors i < n at those "
          "lengths.",
          "The direct comparisons run on one letter, their worst case: n·(n − 1) letter "
          "comparisons. Their memory stays small because only the touched part of the 20 MB "
          "(and 40 MB) tables counts."}},
        {"professor-for-zaoch",
         {"The graph always has 10⁶ vertices: the tables of 10⁶ lists are built before reading "
          "and destroyed at exit, a fixed part of about 0.14 s and 130 MB seen at the smallest "
          "size. What grows is m + Σ (edges and list entries), so the stated cost is linear in "
          "m = q over these sizes.",
          "The numbers are read with a scan-set conversion and a conversion of the program's "
          "own, which refuses numerals beyond 32 bits (\"%d\" is undefined there); the floor "
          "is the plain \"%d\" read.",
          "On the cycle every vertex is processed twice (the cycle is laid out once, then the "
          "walk passes it again), 2·10⁶ path positions in all: its walk takes about 1.8 times "
          "the chain's, which is the method's own cost, not a fault. The ratio to the floor "
          "is large on both because each list entry costs random accesses into tables of 10⁶ "
          "lists (the push when reading, the per-query stack when walking)."}},
        {"stupidcaver",
         {"The time is the ordered set: per vertex and per successful relaxation one removal "
          "and one insertion, each a walk down a tree of up to n nodes whose comparisons read "
          "the distance table at random places. On the random graph these walks miss the "
          "caches more often as n grows, so the fitted slope exceeds that of n log n: "
          "counted with valgrind (cachegrind) from n = 50000 to 200000, the instructions grow "
          "4.07 times (n log n), the misses of a 512 KiB cache (the L2 of one core) 6.2 "
          "times, the CPU time about 7.5 times. The shape where nearly every edge relaxes "
          "reaches its leaves in order and stays close to n log n.",
          "Each number is read as a token with \"%63s\" and converted with strtol, which "
          "refuses numerals beyond 32 bits; the floor is the plain \"%d\" read."}},
        {"circles",
         {"Constant-time problem: the size is the count of radii (circles_coords reads all of "
          "them before its -1, circles_area none) or the largest radius (which only lengthens "
          "the numbers).",
          "circles_coords reads each radius with a character loop of its own (the rule of "
          "\"%d\", refusing values beyond 32 bits), which is faster than the \"%d\" floor."}},
        {"rooms",
         {"Sizes: n for the search and the formula (s = n, the longest search), n with s = n "
          "for rooms_scan (the answer n − 1 is its step count), and T(n) − s with n = 2³¹ − 1 "
          "for rooms_scan_nested (its count of unit steps)."}},
        {"factory", {"Constant-time problem: the size is the magnitude of a = b."}},
        {"nim-odd",
         {"The integers are not stored; the time is the synchronised stream extraction, with "
          "an end test before each value, next to its floor."}},
        {"digits",
         {"The size is the output length gcd(n, m) (up to its cap of 10⁶): one printf(\"%d\") "
          "per digit. The gcd itself takes a few remainder steps; there is no reading worth a "
          "floor."}},
    };
    return all;
}

// ---------------------------------------------------------------------------
// Running.

struct Options {
    // The solvers lie in bin under their own names, bench_measure and the floor programs in tools.
    // work takes the inputs and plot scripts, out the report, the data and the plots.
    std::string bin, tools, work, out;
    bool quick = false;
    int runs = 5;
    // A regular expression searched for anywhere in the solver's name; empty selects all solvers.
    std::string only;
    // Runner::run takes a quarter of this under --quick, that is 0.5 s.
    double slow_limit = 2.0;  // seconds: where the slow series stop
};

// With ok set, the figures and the answer hold; otherwise failure holds the reason and the rest
// keeps its defaults, so readers test ok first.
struct Measure {
    bool ok = false;
    double cpu = 0;
    long peak_kib = 0;
    std::string each, answer, failure;
};

struct Point {
    long long size;
    Measure run;
    // Empty when the series has no floor or the solver's run failed. A floor run can fail as well,
    // so readers test both the optional and its ok.
    std::optional<Measure> floor;
};

// The points ascend in size, and a failed one can only be the last, because Runner::run stops
// there. write_results relies on both when it reads the front and the back of the list.
struct Result {
    // Points into the vector of planned series in run_all, which has to stay alive and unchanged
    // until the report is written.
    const Series* series;
    std::vector<Point> points;
    std::string skipped;  // why the series did not run, if it did not
};

// The seeds must be the same on each machine and library, which std::hash does not promise, so the
// hash is computed here. Unsigned arithmetic wraps at 64 bits by definition, and the unsigned char
// keeps bytes above 127 from being sign-extended.
uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
    return h;
}

// Seeds depend only on the shape and the size, so `gen` reproduces any input.
std::string instance_text(const std::string& shape, long long size) {
    // Mixing in the size gives each size of a shape its own seed. The lookup below throws on an
    // unknown shape, so Runner::run and main check the name first.
    gen::Rng rng(fnv1a(shape) ^ static_cast<uint64_t>(size));
    return bench::shapes().at(shape).make(rng, size);
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Starts argv[0] by its path and returns what it writes to standard output. No shell is involved,
// so arguments need no quoting, and standard error stays the driver's own. The exit status is not
// passed on: measure() judges by the text alone.
std::string capture(const std::vector<std::string>& argv) {
    int fd[2];
    // Worded like a bench_measure reply, so that measure() turns it into a failed Measure without
    // a case of its own.
    if (pipe(fd) != 0) return "fail pipe";
    pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        dup2(fd[1], 1);
        std::vector<char*> args;
        // execv takes pointers to non-const characters, hence the cast. The pointers lead into the
        // strings of argv, which live until the exec replaces the process.
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit leaves without flushing the stdio buffers copied
        // from the parent, whose contents would otherwise appear twice. The parent then sees empty
        // output.
        _exit(127);
    }
    // While the parent held this end open, its own read would never meet the end of the file.
    close(fd[1]);
    std::string out;
    char buf[4096];
    ssize_t got;
    while ((got = read(fd[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(got));
    close(fd[0]);
    int status;
    // Waiting comes after the pipe is drained: a child with more output than the pipe holds would
    // block in its write, and the two would wait for each other. The call also reaps the child, so
    // no zombie stays behind.
    waitpid(pid, &status, 0);
    return out;
}

// Options go first on the command line, then the input file, the program and the program's own
// arguments. The reply is one line: "ok" with four fields, or another word followed by the reason.
Measure measure(const Options& o, const std::string& input, bool roses, const std::string& program,
                const std::vector<std::string>& args) {
    std::vector<std::string> argv = {o.tools + "/bench_measure", "--runs", std::to_string(o.runs)};
    if (roses) argv.push_back("--roses");
    argv.push_back(input);
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    std::istringstream line(capture(argv));
    Measure m;
    std::string word;
    line >> word;
    if (word == "ok") {
        m.ok = true;
        // Extraction stops at white space, so each and answer must be single words in the reply;
        // the order here is the order in which bench_measure prints them.
        line >> m.cpu >> m.peak_kib >> m.each >> m.answer;
    } else {
        std::getline(line, m.failure);
        // An empty reply is what capture() returns when bench_measure could not be started, so the
        // point still gets a reason.
        if (m.failure.empty()) m.failure = "bench_measure gave nothing";
    }
    return m;
}

// Measures one series after another and keeps input files and floor measurements for the whole
// run, so series that share them do not pay twice. It holds the options by reference, so they must
// outlive it.
class Runner {
  public:
    explicit Runner(const Options& o) : o_(o) {}

    // Makes the instance file on first use and returns its path. Only the map is consulted, not
    // the disk, so a file from an earlier run is written anew. The returned reference stays valid
    // through later calls, as std::map does not move its elements on insertion.
    const std::string& input(const std::string& shape, long long size) {
        std::string key = shape + "-" + std::to_string(size);
        auto it = files_.find(key);
        if (it != files_.end()) return it->second;
        std::string path = o_.work + "/inst/" + key + ".txt";
        // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
        // closed before a program reads it.
        std::ofstream(path, std::ios::binary) << instance_text(shape, size);
        return files_[key] = path;
    }

    // Measured once per floor key and input path, so solvers such as subseq_dp and
    // subseq_dp_zeroed are set against the same figure. The roses flag is not part of the cache
    // key: series that share a floor and an input must agree on it. A failed measurement is kept
    // too and not tried again.
    Measure floor(const std::string& key, const std::string& path, bool roses) {
        std::string id = key + " " + path;
        auto it = floor_cache_.find(id);
        if (it != floor_cache_.end()) return it->second;
        const Floor& f = floors().at(key);
        return floor_cache_[id] = measure(o_, path, roses, o_.tools + "/" + f.program, f.args);
    }

    // Takes the series from its smallest size up and returns what was measured. A missing program
    // or shape gives a result with a reason and no points, so the other series still run. A failed
    // point ends the series but stays in the result.
    Result run(const Series& s) {
        Result r{&s, {}, ""};
        std::string bin = o_.bin + "/" + s.solver;
        if (!exists(bin)) {
            r.skipped = "not built";
            return r;
        }
        if (!bench::shapes().count(s.shape)) {
            r.skipped = "no shape " + s.shape;
            return r;
        }
        std::vector<long long> sizes = s.sizes;
        if (o_.quick) {  // every other size, counted from the largest
            std::vector<long long> fewer;
            for (size_t i = sizes.size(); i-- > 0;) {
                // Counting from the back keeps the largest size, which the headline and the tables
                // report. Of eleven sizes, six remain.
                if ((sizes.size() - 1 - i) % 2 == 0) fewer.insert(fewer.begin(), sizes[i]);
            }
            sizes = fewer;
        }
        double limit = o_.quick ? o_.slow_limit / 4 : o_.slow_limit;
        for (long long n : sizes) {
            if (!r.points.empty()) {
                const Point& last = r.points.back();
                // Scales the last time by the ratio of the stated costs. A quadratic solver that
                // took 0.9 s is expected to take 3.6 s at twice the size; that is above 1.5 · 2 =
                // 3 s, so the series ends. After 0.7 s the guess is 2.8 s and the run goes ahead.
                double predicted = last.run.cpu * s.model.at(static_cast<double>(n)) /
                                   s.model.at(static_cast<double>(last.size));
                if (s.slow && (last.run.cpu > limit || predicted > 1.5 * limit)) break;
                if (last.run.cpu > 30) break;  // a fast series gone wrong
            }
            const std::string& path = input(s.shape, n);
            Point pt{n, measure(o_, path, s.roses, bin, {}), std::nullopt};
            // A floor is measured only after the solver has succeeded, as a ratio needs both
            // figures.
            if (!s.floor.empty() && pt.run.ok) pt.floor = floor(s.floor, path, s.roses);
            std::fprintf(stderr, "  %-22s %-22s %12lld  ", s.solver.c_str(), s.shape.c_str(), n);
            if (pt.run.ok) {
                std::fprintf(stderr, "%8.4f s %9.1f MiB", pt.run.cpu, pt.run.peak_kib / 1024.0);
                if (pt.floor && pt.floor->ok)
                    std::fprintf(stderr, "   floor %8.4f s", pt.floor->cpu);
                std::fprintf(stderr, "   %s\n", pt.run.answer.c_str());
            } else {
                std::fprintf(stderr, "FAILED: %s\n", pt.run.failure.c_str());
            }
            bool ok = pt.run.ok;
            r.points.push_back(pt);
            // Larger inputs are not tried after a failure. The failed point is already stored, and
            // the report takes the reason from the back of the list.
            if (!ok) break;
        }
        return r;
    }

  private:
    const Options& o_;
    std::map<std::string, std::string> files_;
    std::map<std::string, Measure> floor_cache_;
};

// ---------------------------------------------------------------------------
// Fitting.

struct Fit {
    // Stays false with fewer than two usable points, and fit_text() then prints a dash.
    bool ok = false;
    double slope = 0, model = 0;  // exponent (or log2 of the base per +1 for exponential)
    size_t points = 0;
    long long from = 0, to = 0;
};

// Ordinary least squares: the sum of products of the deviations over the sum of squares of x. For
// x = 0, 1, 2 and y = 0, 2, 4 that is 4 / 2 = 2. Both vectors must have the same length and not be
// empty, since the means divide by it; fit() passes at least two points.
double lsq_slope(const std::vector<double>& x, const std::vector<double>& y) {
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
    mx /= x.size(), my /= y.size();
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    // With all x equal no slope exists, and 0 is returned instead of a division by zero.
    return sxx > 0 ? sxy / sxx : 0;
}

// Over the largest (up to) four sizes whose run took at least 5 ms, so that
// starting the process does not flatten the slope; over every size where the
// stated cost is constant (there the slope shows that it stays flat).
Fit fit(const Result& r) {
    Fit f;
    std::vector<const Point*> use;
    for (const Point& p : r.points) {
        if (!p.run.ok) continue;
        // The 5 ms threshold is waived for constant and logarithmic costs, whose runs may stay
        // below it at all sizes and would leave nothing to fit.
        if (r.series->model.kind == Model::Constant || r.series->model.kind == Model::Log ||
            p.run.cpu >= 0.005)
            use.push_back(&p);
    }
    bool flat = r.series->model.kind == Model::Constant || r.series->model.kind == Model::Log;
    // The points ascend in size, so erasing from the front keeps the four largest.
    if (!flat && use.size() > 4) use.erase(use.begin(), use.end() - 4);
    if (use.size() < 2) return f;
    bool expo = r.series->model.exponential();
    std::vector<double> x, y, ym;
    for (const Point* p : use) {
        double n = static_cast<double>(p->size);
        // On a logarithmic x the slope is the exponent of a power law. With n itself as x, the
        // slope is the logarithm of the factor per added element, which suits a cost like 2ⁿ.
        x.push_back(expo ? n : std::log(n));
        y.push_back(std::log(p->run.cpu));
        // The stated cost is fitted at the same sizes, so that both slopes bend alike. For 2ⁿ·n²
        // the step from 20 to 21 costs 2 · (21/20)² = 2.205 times, not 2, and the measured factor
        // should be read beside that.
        ym.push_back(std::log(r.series->model.at(n)));
    }
    f.ok = true;
    f.slope = lsq_slope(x, y);
    f.model = lsq_slope(x, ym);
    // Changes natural logarithms to base 2; fit_text() gets the factor back with pow(2, slope). A
    // power-law slope needs no such step, as the base cancels between x and y.
    if (expo) f.slope /= std::log(2.0), f.model /= std::log(2.0);
    f.points = use.size();
    f.from = use.front()->size;
    f.to = use.back()->size;
    return f;
}

// ---------------------------------------------------------------------------
// Writing.

std::string fmt(const char* format, double v) {
    // The format must hold one conversion for a double. snprintf cuts a longer text at 63
    // characters instead of writing past the buffer.
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// Fewer decimals as the value grows, so short times keep some digits: 0.0042 s, 0.180 s, 2.90 s.
std::string seconds(double s) {
    if (s < 0.01) return fmt("%.4f s", s);
    if (s < 1) return fmt("%.3f s", s);
    return fmt("%.2f s", s);
}

std::string mib(long kib) {
    // 102400 KiB are 100 MiB; below that one decimal is shown, so 1536 KiB become "1.5 MiB".
    return fmt(kib >= 102400 ? "%.0f MiB" : "%.1f MiB", kib / 1024.0);
}

// 1000004 -> "1000004"; powers of two and of ten written short.
std::string size_text(long long n) {
    // n & (n - 1) clears the lowest set bit, which leaves zero only for a power of two. 1048576
    // becomes "2^20"; other numbers, 1000000 among them, and powers below 1024 are printed in
    // full.
    if (n >= 1024 && (n & (n - 1)) == 0) {
        int k = 0;
        while ((1LL << k) != n) ++k;
        return "2^" + std::to_string(k);
    }
    return std::to_string(n);
}

std::string fit_text(const Fit& f, bool expo) {
    if (!f.ok) return "—";
    // The difference is taken between exponents, or between base-2 logarithms for an exponential
    // cost, where 0.3 means a factor of about 1.23 per element.
    std::string warn = std::fabs(f.slope - f.model) > 0.3 ? " ⚠" : "";
    if (expo) {
        return fmt("×%.2f", std::pow(2.0, f.slope)) + " per +1 (" +
               fmt("×%.2f", std::pow(2.0, f.model)) + ")" + warn;
    }
    return fmt("%.2f", f.slope) + " (" + fmt("%.2f", f.model) + ")" + warn;
}

const Level* level_for(const Result& r) {
    for (const Level& l : levels)
        if (l.solver == r.series->solver && l.shape == r.series->shape) return &l;
    return nullptr;
}

// Searches from the back, so a failed last point is passed over and the largest size that worked
// is returned; null when there is none. The pointer leads into the result and is good as long as
// its points are unchanged.
const Point* largest(const Result& r) {
    for (auto it = r.points.rbegin(); it != r.points.rend(); ++it)
        if (it->run.ok) return &*it;
    return nullptr;
}

std::string ratio_text(const Point& p) {
    // A floor too short to register can come back as 0 s; a dash is printed then rather than a
    // division by zero.
    if (!p.floor || !p.floor->ok || p.floor->cpu <= 0) return "—";
    return fmt("%.2f", p.run.cpu / p.floor->cpu);
}

// Returns the value of the first line that begins with the key, or an empty string when the file
// or the line is missing. Since the key is a mere prefix, write_results asks for "model" with a
// tab after it: in /proc/cpuinfo the plain word would also match "model name".
std::string read_line(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) {
            auto colon = line.find(':');
            if (colon != std::string::npos) {
                std::string v = line.substr(colon + 1);
                // Were the value all blanks, find_first_not_of would return npos and the whole
                // string would be erased, so an empty value comes back.
                v.erase(0, v.find_first_not_of(" \t"));
                return v;
            }
        }
    return "";
}

std::string first_word(const std::string& path) {
    std::ifstream in(path);
    std::string w;
    in >> w;
    // The cache entries under /sys need not exist on a machine; the question mark keeps the table
    // cell filled.
    return w.empty() ? "?" : w;
}

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    double a, b, c;
    in >> a >> b >> c;
    return fmt("%.2f", a) + ", " + fmt("%.2f", b) + ", " + fmt("%.2f", c);
}

std::string env(const char* name, const std::string& fallback = "") {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset and gives the fallback.
    return v && *v ? v : fallback;
}

std::string md_escape(std::string s) {
    std::string out;
    for (char c : s) {
        // In a Markdown table a bare bar ends the cell and would shift the columns after it.
        if (c == '|')
            out += "\\|";
        else
            out += c;
    }
    return out;
}

// One file per problem, replaced whole, so a run under --only leaves just the matching series in
// it. Failed points are left out, and a skipped series has no points, so neither shows here;
// RESULTS.md carries their reasons.
void write_data(const Options& o, const std::string& problem, const std::vector<Result>& rs) {
    std::ofstream out(o.out + "/data/" + problem + ".tsv");
    out << "# "
           "solver\tshape\tsize\tcpu_s\tpeak_kib\tfloor_cpu_s\tfloor_peak_kib\tcpu_each\tanswer\n";
    for (const Result& r : rs) {
        for (const Point& p : r.points) {
            if (!p.run.ok) continue;
            out << r.series->solver << '\t' << r.series->shape << '\t' << p.size << '\t'
                << fmt("%.6f", p.run.cpu) << '\t' << p.run.peak_kib << '\t';
            if (p.floor && p.floor->ok)
                out << fmt("%.6f", p.floor->cpu) << '\t' << p.floor->peak_kib;
            else
                out << "-\t-";
            out << '\t' << p.run.each << '\t' << p.run.answer << '\n';
        }
    }
}

// Writes a gnuplot script to the work directory with the figures inside it as named data blocks,
// then runs gnuplot on it. Each series with points gives a solid curve, and each pair of floor and
// shape one dashed grey curve.
void write_plot(const Options& o, const std::string& problem, const std::vector<Result>& rs) {
    std::string gp = o.work + "/" + problem + ".gp";
    std::ofstream out(gp);
    out << "set terminal pngcairo size 1200,760 noenhanced font 'sans,10'\n"
        << "set output '" << o.out << "/plots/" << problem << ".png'\n"
        << "set title '" << problem << ": CPU time (user + system, median) against size'\n"
        << "set logscale xy\nset format x '%.0e'\nset format y '%g'\n"
        << "set xlabel 'size (n, or the size parameter named in RESULTS.md)'\n"
        << "set ylabel 'CPU seconds'\nset grid\nset key outside right top\n";
    const char* colours[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b",
                             "#e377c2", "#17becf", "#bcbd22", "#000000", "#7f7f7f", "#aec7e8"};
    // Point shapes repeat after seven and colours after twelve, so no two of the twelve line types
    // look alike.
    for (int i = 0; i < 12; ++i)
        out << "set linetype " << i + 1 << " lc rgb '" << colours[i] << "' pt " << i % 7 + 1
            << "\n";
    out << "set linetype cycle 12\n";
    std::vector<std::string> plots;
    int block = 0;
    // Solvers that share a floor and a shape would draw the same curve several times. The first of
    // them supplies its points, so a later series with other sizes adds nothing to the floor's
    // curve.
    std::set<std::string> floor_done;
    for (const Result& r : rs) {
        if (r.points.empty()) continue;
        std::string name = "$d" + std::to_string(block++);
        out << name << " << EOD\n";
        // Zero has no place on a logarithmic axis, so times are raised to at least 0.00001 s in
        // the plot; the data files keep the measured value.
        for (const Point& p : r.points)
            if (p.run.ok) out << p.size << ' ' << fmt("%.6f", std::max(p.run.cpu, 1e-5)) << '\n';
        out << "EOD\n";
        plots.push_back("'" + name + "' using 1:2 with linespoints lw 2 title '" +
                        r.series->solver + " (" + r.series->shape + ")'");
        if (r.series->floor.empty()) continue;
        std::string fkey = r.series->floor + "|" + r.series->shape;
        if (floor_done.count(fkey)) continue;
        floor_done.insert(fkey);
        std::string fname = "$f" + std::to_string(block++);
        out << fname << " << EOD\n";
        for (const Point& p : r.points)
            if (p.floor && p.floor->ok)
                out << p.size << ' ' << fmt("%.6f", std::max(p.floor->cpu, 1e-5)) << '\n';
        out << "EOD\n";
        // Dash type 1 is a solid line in gnuplot, so the floors use 2 to 5. The set already holds
        // the current floor: the first one gets 3, the fourth 2.
        int dash = 2 + static_cast<int>(floor_done.size() % 4);
        plots.push_back("'" + fname + "' using 1:2 with lines dt " + std::to_string(dash) +
                        " lw 1.5 lc rgb 'gray35' title 'floor: " +
                        floors().at(r.series->floor).label + " (" + r.series->shape + ")'");
    }
    // A plot command without curves is an error in gnuplot, so a problem with no points gets no
    // picture. write_results applies the same test before it links one.
    if (plots.empty()) return;
    out << "plot ";
    for (size_t i = 0; i < plots.size(); ++i) out << (i ? ", \\\n     " : "") << plots[i];
    out << "\n";
    // The script must be flushed to disk before gnuplot opens it, and the stream would otherwise
    // close only at the end of the function.
    out.close();
    std::string cmd = "gnuplot '" + gp + "'";
    // A missing or failing gnuplot costs the picture alone: the run goes on, and the tables are
    // still written.
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "gnuplot failed on %s\n", gp.c_str());
}

// Builds the report in one pass: the machine table, the legend, the headline table, then a section
// per problem with inputs, summary, notes and each successful size. It measures nothing except the
// closing load average, so it has to come after the last run.
void write_results(const Options& o, const std::vector<Result>& results,
                   const std::string& load_start, const std::string& started, double minutes) {
    std::ofstream md(o.out + "/RESULTS.md");
    utsname u;
    uname(&u);
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    // The cast comes first so that pages times page size is formed in double.
    double mem_gib = static_cast<double>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) /
                     (1024.0 * 1024 * 1024);
    // The compiler and the commit come from environment variables that the caller sets; a question
    // mark appears for one that is unset.
    md << "# Benchmark results\n\n"
       << "Written by `bench/run" << (o.quick ? " --quick" : "") << "`; see [README.md](README.md) "
       << "for what is measured and how.\n\n"
       << "| | |\n|---|---|\n"
       << "| machine | " << read_line("/proc/cpuinfo", "model name") << " (family "
       << read_line("/proc/cpuinfo", "cpu family") << ", model "
       << read_line("/proc/cpuinfo", "model\t") << "), " << cores << " cores, "
       << fmt("%.0f", mem_gib) << " GiB; caches: L2 "
       << first_word("/sys/devices/system/cpu/cpu0/cache/index2/size") << " per core, L3 "
       << first_word("/sys/devices/system/cpu/cpu0/cache/index3/size") << " shared |\n"
       << "| system | " << u.sysname << " " << u.release << " |\n"
       << "| compiler | " << env("BENCH_CXX", "?") << " |\n"
       << "| build | release preset (-O2), commit " << env("BENCH_COMMIT", "?") << " |\n"
       << "| started | " << started << ", " << fmt("%.1f", minutes) << " minutes in all |\n"
       << "| load average (1, 5, 15 min) | " << load_start << " at the start, " << load_average()
       << " at the end |\n"
       << "| runs per point | " << o.runs << ", median of user + system CPU time |\n\n";

    // The legend repeats numbers that are set elsewhere: four sizes and 5 ms in fit(), 0.3 in
    // fit_text(). A change there must be made in this text as well.
    md << "Columns: **CPU** is the median user + system time of the finished child (wait4), "
          "**peak** its peak resident memory (ru_maxrss, the largest of the runs) at the "
          "largest size, **floor** the CPU time of a program that only reads the same input "
          "the same way, **ratio** CPU / floor at the largest size. **Exponent** is the "
          "least-squares slope of log CPU time against log size over the largest (up to) four "
          "sizes that took at least 5 ms, over all sizes for the constant-time solvers; in "
          "brackets the slope that the stated cost has at the same sizes (n log n at 10⁷ "
          "gives 1.06); a fixed part of the work (a table filled at start) lowers the fitted "
          "slope below the stated one. For the exhaustive solver the size grows by one, not "
          "doubling: "
          "there the column gives the factor per added element. ⚠ marks a fitted exponent more "
          "than 0.3 from the stated one. An empty program of this build peaks at about "
          "1.5 MiB, one that loads the C++ streams at about 3.5 MiB.\n\n";

    md << "## Headline: the fast solvers at their largest size\n\n"
       << "| solver | input | size | CPU | floor (reading style) | ratio | level | against the "
          "level |\n|---|---|---:|---:|---|---:|---:|---:|\n";
    for (const Result& r : results) {
        const Point* p = largest(r);
        const Level* l = level_for(r);
        // A row needs a successful point and either a fast series or a level to compare with, so
        // slow series without a level stay out of the headline.
        if (!p || (!r.series->fast() && !l)) continue;
        md << "| " << r.series->solver << " | " << r.series->shape << " | " << p->size << " | "
           << seconds(p->run.cpu) << " | ";
        if (p->floor && p->floor->ok)
            md << seconds(p->floor->cpu) << " (" << md_escape(floors().at(r.series->floor).label)
               << ")";
        else
            md << "—";
        md << " | " << ratio_text(*p) << " | ";
        // With a level of 0.18 s, a run of 0.20 s shows as +11 %. When the sizes differ, both
        // cells get a dash.
        if (l && l->size == p->size)
            md << seconds(l->seconds) << " | "
               << fmt("%+.0f %%", 100 * (p->run.cpu / l->seconds - 1));
        else
            md << "— | —";
        md << " |\n";
    }
    md << "\n";

    for (const std::string& problem : problem_order) {
        // Pointers avoid copying the points; they stay valid because results is not changed here.
        std::vector<const Result*> rs;
        for (const Result& r : results)
            if (r.series->problem == problem) rs.push_back(&r);
        if (rs.empty()) continue;
        md << "## " << problem << "\n\n";
        bool any = false;
        for (const Result* r : rs) any = any || !r->points.empty();
        if (any) md << "![" << problem << "](plots/" << problem << ".png)\n\n";
        std::set<std::string> shapes_seen;
        md << "Inputs:\n\n";
        for (const Result* r : rs) {
            // insert() reports whether the name is new, so a shape shared by several solvers is
            // described once. The count() keeps at() from throwing for a series that was skipped
            // because its shape is unknown.
            if (shapes_seen.insert(r->series->shape).second &&
                bench::shapes().count(r->series->shape))
                md << "- `" << r->series->shape
                   << "`: " << bench::shapes().at(r->series->shape).what << ".\n";
        }
        md << "\n| solver | method | stated time | stated memory | input | size parameter: "
              "sizes | CPU at largest | peak at largest | floor | ratio | exponent (stated) "
              "|\n|---|---|---|---|---|---|---:|---:|---:|---:|---|\n";
        for (const Result* r : rs) {
            const Series& s = *r->series;
            md << "| " << s.solver << " | " << md_escape(s.method) << " | " << s.time << " | "
               << s.memory << " | " << s.shape << " | ";
            const Point* p = largest(*r);
            // The reason takes the place of the sizes and five empty cells follow, so the row
            // still has the eleven columns of the header. Both a skipped series and one whose
            // first run failed end up here.
            if (!r->skipped.empty() || !p) {
                md << (r->skipped.empty()
                           ? "failed: " + (r->points.empty()
                                               ? std::string("?")
                                               : md_escape(r->points.back().run.failure))
                           : r->skipped)
                   << " | | | | | |\n";
                continue;
            }
            // Counts successful sizes only, so a failed last point is not in the number printed in
            // brackets.
            size_t ok = 0;
            for (const Point& q : r->points) ok += q.run.ok;
            // front() is a successful point here: a series stops at its first failure, so had the
            // first run failed, largest() would have found nothing.
            md << s.size << ": " << size_text(r->points.front().size) << " … " << size_text(p->size)
               << " (" << ok << ")";
            if (!r->points.back().run.ok)
                md << ", then failed: " << md_escape(r->points.back().run.failure);
            md << " | " << seconds(p->run.cpu) << " | " << mib(p->run.peak_kib) << " | "
               << (p->floor && p->floor->ok ? seconds(p->floor->cpu) : "—") << " | "
               << (s.fast() ? ratio_text(*p) : "—") << " | "
               << fit_text(fit(*r), s.model.exponential()) << " |\n";
        }
        auto nt = notes().find(problem);
        if (nt != notes().end()) {
            md << "\nNotes:\n\n";
            for (const std::string& line : nt->second) md << "- " << line << "\n";
        }
        md << "\n<details><summary>Every size</summary>\n\n"
           << "| solver | input | size | CPU | peak | floor | ratio | answer |\n"
           << "|---|---|---:|---:|---:|---:|---:|---|\n";
        // Lists the sizes behind the summary rows, with failed points left out, as their reason
        // already stands in the table above.
        for (const Result* r : rs) {
            for (const Point& p : r->points) {
                if (!p.run.ok) continue;
                md << "| " << r->series->solver << " | " << r->series->shape << " | " << p.size
                   << " | " << seconds(p.run.cpu) << " | " << mib(p.run.peak_kib) << " | "
                   << (p.floor && p.floor->ok ? seconds(p.floor->cpu) : "—") << " | "
                   << (r->series->fast() ? ratio_text(p) : "—") << " | `" << p.run.answer
                   << "` |\n";
            }
        }
        md << "\n</details>\n\n";
    }
}

// Plans, measures and writes in order: directories and environment first, then each problem with
// its data file and plot, and the report over all problems last. It returns 0 even when series
// failed; the report tells of those.
int run_all(const Options& o) {
    // Read before the first measurement, so that it shows the load of the machine without the
    // benchmark's own.
    std::string load_start = load_average();
    std::time_t t0 = std::time(nullptr);
    char started[64];
    std::strftime(started, sizeof started, "%Y-%m-%d %H:%M %Z", std::localtime(&t0));
    // mkdir makes a single level, so the work and output directories themselves must already
    // exist. Its result is ignored because on a second run the folders are there.
    for (const char* d : {"/inst", "/runs"}) mkdir((o.work + d).c_str(), 0755);
    for (const char* d : {"/data", "/plots"}) mkdir((o.out + d).c_str(), 0755);
    // Child processes inherit this, so programs that honour TMPDIR put their temporary files under
    // the work directory.
    setenv("TMPDIR", (o.work + "/runs").c_str(), 1);

    // The results keep pointers to these elements, so the vector must not grow or be destroyed
    // before write_results has finished.
    std::vector<Series> all = plan();
    std::vector<Result> results;
    Runner runner(o);
    std::regex only(o.only.empty() ? ".*" : o.only);
    for (const std::string& problem : problem_order) {
        std::vector<Result> rs;
        for (const Series& s : all) {
            // The search matches a part of the name: "subseq_dp" selects four solvers,
            // "subseq_dp$" just one.
            if (s.problem != problem || !std::regex_search(s.solver, only)) continue;
            std::fprintf(stderr, "%s %s (%s)\n", problem.c_str(), s.solver.c_str(),
                         s.shape.c_str());
            rs.push_back(runner.run(s));
            if (!rs.back().skipped.empty())
                std::fprintf(stderr, "  skipped: %s\n", rs.back().skipped.c_str());
        }
        // A problem without a selected series is left alone, so its data file and plot from an
        // earlier run remain.
        if (rs.empty()) continue;
        // Written as soon as the problem is done, so a run stopped later still leaves the finished
        // problems on disk. RESULTS.md is written at the end.
        write_data(o, problem, rs);
        write_plot(o, problem, rs);
        // The results are copied, and the series pointers in the copies still lead to the same
        // plan.
        results.insert(results.end(), rs.begin(), rs.end());
    }
    double minutes = std::difftime(std::time(nullptr), t0) / 60;
    write_results(o, results, load_start, started, minutes);
    std::fprintf(stderr, "done in %.1f minutes: %s/RESULTS.md\n", minutes, o.out.c_str());
    return 0;
}

}  // namespace

// Has two modes: gen prints one input, run does the benchmark. Wrong usage prints a message to
// standard error and returns 2.
int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "gen") {
        if (!bench::shapes().count(argv[2])) {
            std::fprintf(stderr, "bench_driver: no shape %s\n", argv[2]);
            return 2;
        }
        std::cout << instance_text(argv[2], std::atoll(argv[3]));
        return 0;
    }
    if (argc >= 2 && std::string(argv[1]) == "run") {
        Options o;
        // Remembers an explicit --runs, so that --quick does not override it whichever comes
        // first.
        bool runs_given = false;
        for (int i = 2; i < argc; ++i) {
            std::string a = argv[i];
            // Takes the next argument and moves i past it. An option at the end of the line yields
            // an empty string, which the check after the loop rejects for the four directories;
            // for --runs, atoi turns it into 0, rejected there as well.
            auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
            if (a == "--bin")
                o.bin = value();
            else if (a == "--tools")
                o.tools = value();
            else if (a == "--work")
                o.work = value();
            else if (a == "--out")
                o.out = value();
            else if (a == "--quick")
                o.quick = true;
            else if (a == "--runs")
                o.runs = std::atoi(value().c_str()), runs_given = true;
            else if (a == "--only")
                o.only = value();
            else {
                std::fprintf(stderr, "bench_driver: unknown option %s\n", a.c_str());
                return 2;
            }
        }
        // Decided after the loop, when both options are known: --quick alone gives 2 runs per
        // point, --quick --runs 5 keeps 5.
        if (o.quick && !runs_given) o.runs = 2;
        if (o.bin.empty() || o.tools.empty() || o.work.empty() || o.out.empty() || o.runs < 1) {
            std::fprintf(stderr, "bench_driver run: --bin, --tools, --work and --out are needed\n");
            return 2;
        }
        return run_all(o);
    }
    std::fprintf(stderr,
                 "usage: bench_driver run --bin DIR --tools DIR --work DIR --out DIR [--quick] "
                 "[--runs N] [--only REGEX]\n       bench_driver gen SHAPE SIZE\n");
    return 2;
}
