// Instances of the cave problem: "n m k", the k dangerous vertices, m edges
// "u v w", then "start target", all vertices 1-based, in the text form the
// solver reads on standard input.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "generators/random.h"

namespace gen::cave {

struct Edge {
    long long u, v, w;
};

struct Instance {
    long long n = 1;
    std::vector<long long> danger;  // may name a vertex more than once
    std::vector<Edge> edges;        // loops and parallel edges allowed
    long long start = 1, target = 1;
};

inline std::string format(const Instance& inst) {
    std::string text;
    text.reserve(32 + 12 * inst.danger.size() + 30 * inst.edges.size());
    text += std::to_string(inst.n) + " " + std::to_string(inst.edges.size()) + " " +
            std::to_string(inst.danger.size()) + "\n";
    for (size_t i = 0; i < inst.danger.size(); ++i) {
        text += std::to_string(inst.danger[i]);
        text += i + 1 == inst.danger.size() ? '\n' : ' ';  // all on one line
    }
    for (const auto& e : inst.edges) {
        text += std::to_string(e.u);
        text += ' ';
        text += std::to_string(e.v);
        text += ' ';
        text += std::to_string(e.w);
        text += '\n';
    }
    text += std::to_string(inst.start) + " " + std::to_string(inst.target) + "\n";
    return text;
}

// m edges between uniform vertices (loops and parallel edges come up on small
// n) with weights in 0..max_w, k uniform dangerous vertices, uniform start and
// target. A small max_w gives many equal distances.
inline Instance random_graph(Rng& rng, long long n, long long m, long long k, long long max_w) {
    Instance inst;
    inst.n = n;
    for (long long i = 0; i < k; ++i) inst.danger.push_back(rng.range(1, n));
    for (long long i = 0; i < m; ++i)
        inst.edges.push_back({rng.range(1, n), rng.range(1, n), rng.range(0, max_w)});
    inst.start = rng.range(1, n);
    inst.target = rng.range(1, n);
    return inst;
}

// The path 1 - 2 - ... - n, every edge of weight w, start 1, target n, no
// danger: the deepest distances, n - 1 edges of w (beyond 32 bits for large w).
inline Instance long_path(long long n, long long w) {
    Instance inst;
    inst.n = n;
    for (long long v = 1; v < n; ++v) inst.edges.push_back({v, v + 1, w});
    inst.start = 1;
    inst.target = n;
    return inst;
}

// Worst case for the ordered set: nearly every edge lowers a distance, so each
// edge costs one removal and one insertion in both runs. Hubs 2..a+1 on a
// weight-1 path from the start (vertex 2) are settled first; every hub joins
// every leaf with a weight that makes each later hub's offer smaller. Vertex 1
// is the danger, 1000 before the first hub. About m edges on at most n
// vertices (needs n > 2 (m / n + 1)); the target is the last leaf, its answer
// leaf_distance().
inline Instance every_edge_relaxes(long long n, long long m) {
    long long a = m / n + 1;
    long long b = std::min(n - a - 1, (m - a) / a);
    long long big = 2 * a + 1000000;
    Instance inst;
    inst.n = n;
    inst.danger = {1};
    inst.edges.push_back({1, 2, 1000});
    for (long long i = 1; i < a; ++i) inst.edges.push_back({i + 1, i + 2, 1});
    for (long long i = 1; i <= a; ++i)
        for (long long leaf = a + 2; leaf < a + 2 + b; ++leaf)
            inst.edges.push_back({i + 1, leaf, big - 2 * i});
    inst.start = 2;
    inst.target = a + 1 + b;
    return inst;
}

// The answer of every_edge_relaxes(n, m): the last hub's offer to a leaf.
inline long long leaf_distance(long long n, long long m) {
    long long a = m / n + 1;
    return 2 * a + 1000000 - a - 1;
}

// The answer of stale_entries(n): the last spoke's offer to the hub.
inline long long hub_distance(long long n) {
    return 2 * n + 1 - (n - 1);
}

// Worst case for a heap Dijkstra that expands every entry it pops, stale or
// not: the hub (vertex 2) is lowered once by each of the spokes 3..n-1 and so
// holds n - 3 entries, each of which walks the hub's n - 2 neighbours. Spoke i
// lies i from the start (vertex 1) and offers the hub 2n + 1 - i, so the spokes
// are settled in order, each offer below the last, and all before the hub. The
// danger (vertex n) reaches the hub one after the start: the target is the hub,
// its answer hub_distance(n). Needs n >= 4; 2n - 5 edges.
inline Instance stale_entries(long long n) {
    Instance inst;
    inst.n = n;
    inst.danger = {n};
    for (long long i = 3; i < n; ++i) {
        inst.edges.push_back({1, i, i});
        inst.edges.push_back({i, 2, 2 * n + 1 - 2 * i});
    }
    inst.edges.push_back({n, 2, hub_distance(n) + 1});
    inst.start = 1;
    inst.target = 2;
    return inst;
}

}  // namespace gen::cave
