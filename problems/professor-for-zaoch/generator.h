// Instances of the professor problem: "m", m edges "u v" (u becomes the parent of
// v; no vertex is a head twice), "q", then q queries, one line each: a true list
// and a false list, each written as a length followed by that many vertices.
// Vertices are 1..1000000.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generators/random.h"

namespace gen::professor {

const int kVertices = 1000000;

using Edge = std::pair<int, int>;  // (tail, head), 1-based

struct Query {
    std::vector<int> trues, falses;
};

namespace detail {
inline void put(std::string& text, long long x, char end) {
    char buf[24];
    int len = 0;
    unsigned long long a = x < 0 ? 0ULL - static_cast<unsigned long long>(x) : x;
    do buf[len++] = static_cast<char>('0' + a % 10);
    while (a /= 10);
    if (x < 0) text += '-';
    while (len > 0) text += buf[--len];
    text += end;
}

// The list's length, then its vertices, single-spaced; `end` after the last.
inline void put_list(std::string& text, const std::vector<int>& list, char end) {
    put(text, static_cast<long long>(list.size()), list.empty() ? end : ' ');
    for (size_t i = 0; i < list.size(); ++i) put(text, list[i], i + 1 == list.size() ? end : ' ');
}
}  // namespace detail

inline std::string format(const std::vector<Edge>& edges, const std::vector<Query>& queries) {
    std::string text;
    text.reserve(16 * edges.size() + 32 * queries.size() + 32);
    detail::put(text, static_cast<long long>(edges.size()), '\n');
    for (const auto& [a, b] : edges) {
        detail::put(text, a, ' ');
        detail::put(text, b, '\n');
    }
    detail::put(text, static_cast<long long>(queries.size()), '\n');
    for (const auto& query : queries) {
        detail::put_list(text, query.trues, ' ');  // a query is one line: both lists
        detail::put_list(text, query.falses, '\n');
    }
    return text;
}

// `count` distinct vertex numbers in a shuffled order: 1..count, or (spread) drawn
// from all of 1..1000000 with 1 and 1000000 among them (2 <= count <= 1000000).
inline std::vector<int> distinct_vertices(Rng& rng, int count, bool spread) {
    std::vector<int> out;
    if (!spread) {
        for (int i = 1; i <= count; ++i) out.push_back(i);
    } else {
        std::set<int> taken;
        for (int x : {1, kVertices})
            if (static_cast<int>(taken.size()) < count) taken.insert(x);
        // A drawn number already taken is drawn again; after 64 such in a
        // row (a replay runs out into zeros, which draw one number for ever)
        // the next free number above it is taken, so that this ends.
        for (int misses = 0; static_cast<int>(taken.size()) < count;) {
            int x = static_cast<int>(rng.range(2, kVertices - 1));
            if (taken.insert(x).second) {
                misses = 0;
                continue;
            }
            if (++misses < 64) continue;
            while (!taken.insert(x).second) x = x + 1 < kVertices ? x + 1 : 2;
            misses = 0;
        }
        out.assign(taken.begin(), taken.end());
    }
    rng.shuffle(out);
    return out;
}

// A random partial functional graph on the given vertices: `m` of them (m <= size)
// get a parent drawn from all of them (itself included, which makes a loop), and
// the edges come in a random order. Trees, cycles and loops all arise.
inline std::vector<Edge> random_graph(Rng& rng, const std::vector<int>& vertices, size_t m) {
    std::vector<int> heads = vertices;
    rng.shuffle(heads);
    heads.resize(std::min(m, heads.size()));
    std::vector<Edge> edges;
    for (int head : heads) edges.push_back({vertices[rng.below(vertices.size())], head});
    return edges;
}

// A list of up to max_len vertices from the pool, repeats allowed.
inline std::vector<int> random_list(Rng& rng, const std::vector<int>& pool, int max_len) {
    std::vector<int> list(rng.below(static_cast<uint64_t>(max_len) + 1));
    for (auto& x : list) x = pool[rng.below(pool.size())];
    return list;
}

inline std::vector<Query> random_queries(Rng& rng, const std::vector<int>& pool, size_t q,
                                         int max_len) {
    std::vector<Query> queries(q);
    for (auto& query : queries) {
        query.trues = random_list(rng, pool, max_len);
        query.falses = random_list(rng, pool, max_len);
    }
    return queries;
}

// Queries whose true lists hold, beside random vertices, ancestors of their
// false-list vertices (a few parents up), so that most answers are edge counts
// rather than -1. Lists have up to max_len random entries, now and then none.
inline std::vector<Query> guided_queries(Rng& rng, const std::vector<Edge>& edges,
                                         const std::vector<int>& pool, size_t q, int max_len) {
    std::map<int, int> parent;
    for (const auto& [a, b] : edges) parent[b] = a;
    auto list = [&] {
        std::vector<int> out;
        if (rng.chance(1, 8)) return out;
        out.resize(1 + rng.below(static_cast<uint64_t>(max_len)));
        for (auto& x : out) x = pool[rng.below(pool.size())];
        return out;
    };
    std::vector<Query> queries(q);
    for (auto& query : queries) {
        query.trues = list();
        query.falses = list();
        for (int f : query.falses) {
            if (rng.chance(1, 2)) continue;
            int x = f;
            for (uint64_t up = 1 + rng.below(pool.size()); up > 0 && parent.count(x); --up)
                x = parent[x];
            query.trues.insert(
                query.trues.begin() + static_cast<long>(rng.below(query.trues.size() + 1)), x);
        }
    }
    return queries;
}

// The chain 1 -> 2 -> ... -> n, its edges in a shuffled order: the walk nests n deep.
inline std::vector<Edge> chain(Rng& rng, int n) {
    std::vector<Edge> edges;
    for (int i = 1; i < n; ++i) edges.push_back({i, i + 1});
    rng.shuffle(edges);
    return edges;
}

// The cycle 1 -> 2 -> ... -> n -> 1, written from 2 -> 3 onward so that 1 -> 2 is
// the last edge: the walk lays it out twice, 2n path positions.
inline std::vector<Edge> cycle(int n) {
    std::vector<Edge> edges;
    for (int i = 2; i <= n; ++i) edges.push_back({i, i % n + 1});
    edges.push_back({1, n == 1 ? 1 : 2});
    return edges;
}

// The cycle 1 -> ... -> len -> 1 with the chain len -> len + 1 -> ... -> len + depth
// below its last vertex: the deepest path there is, 2 * len + depth - 1 positions.
inline std::vector<Edge> cycle_with_tail(int len, int depth) {
    std::vector<Edge> edges;
    for (int i = 1; i <= len; ++i) edges.push_back({i, i % len + 1});
    for (int i = len; i < len + depth; ++i) edges.push_back({i, i + 1});
    return edges;
}

// Every one of the 1000000 vertices gets a random parent, the edges in a random
// order: all components are cycles with trees below them.
inline std::vector<Edge> full_graph(Rng& rng) {
    std::vector<Edge> edges;
    edges.reserve(kVertices);
    for (int head = 1; head <= kVertices; ++head)
        edges.push_back({static_cast<int>(rng.range(1, kVertices)), head});
    rng.shuffle(edges);
    return edges;
}

// A deep forest on 1..n below up to four long cycles: about a quarter of the vertices (at least
// one) make the cycles, and each of the others, placed one at a time, takes as its parent the
// vertex placed just before it with probability 7/10 (chains of three on average), else one placed
// earlier, uniform. The vertex numbers are shuffled and the n edges come in a random order; every
// vertex is the head of one edge. The first draws give the vertices in their own order, one long
// cycle, then chains.
inline std::vector<Edge> deep_forest(Rng& rng, int n) {
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[i] = i + 1;
    rng.shuffle(order);
    const int on_cycles = std::max(1, n / 4);
    int cycles = static_cast<int>(rng.range(1, std::min(4, on_cycles)));
    std::vector<Edge> edges;
    edges.reserve(static_cast<size_t>(n));
    int first = 0;  // the cycles take order[0 .. on_cycles), one after another
    for (int k = cycles; k > 0; --k) {
        int left = on_cycles - first;
        int len = k == 1 ? left : static_cast<int>(rng.range(1, left - (k - 1)));
        for (int i = first; i < first + len; ++i)
            edges.push_back({order[i], order[i + 1 < first + len ? i + 1 : first]});
        first += len;
    }
    for (int i = on_cycles; i < n; ++i) {
        int parent = rng.below(10) < 7 ? order[i - 1] : order[rng.below(static_cast<uint64_t>(i))];
        edges.push_back({parent, order[i]});
    }
    rng.shuffle(edges);
    return edges;
}

// q queries of 1 to 3 true and 1 to 3 false vertices over 1..n: the false vertices uniform,
// and for most of them (four in five) a true-list entry set to an ancestor 1 to 8 parents up;
// the other true entries uniform, and now and then (one query in 20) one of them a false
// vertex of the same query, so that a vertex stands in both lists.
inline std::vector<Query> near_ancestor_queries(Rng& rng, const std::vector<Edge>& edges, int n,
                                                size_t q) {
    std::vector<int> parent(static_cast<size_t>(kVertices) + 1, 0);
    for (const auto& [a, b] : edges) parent[b] = a;
    std::vector<Query> queries(q);
    for (auto& query : queries) {
        query.falses.resize(static_cast<size_t>(rng.range(1, 3)));
        for (int& x : query.falses) x = static_cast<int>(rng.range(1, n));
        query.trues.resize(static_cast<size_t>(rng.range(1, 3)));
        for (int& x : query.trues) x = static_cast<int>(rng.range(1, n));
        for (int f : query.falses) {
            if (rng.below(5) >= 4) continue;
            int x = f;
            for (uint64_t up = 1 + rng.below(8); up > 0 && parent[x] != 0; --up) x = parent[x];
            query.trues[rng.below(query.trues.size())] = x;
        }
        if (rng.below(20) == 19)
            query.trues[rng.below(query.trues.size())] =
                query.falses[rng.below(query.falses.size())];
    }
    return queries;
}

inline std::vector<int> all_vertices() {
    std::vector<int> all(kVertices);
    for (int i = 0; i < kVertices; ++i) all[i] = i + 1;
    return all;
}

// Benchmark: the full random graph (m = 1000000) and q queries of lists up to
// max_len vertices drawn from all of 1..1000000.
inline std::string full_random(Rng& rng, size_t q, int max_len) {
    auto edges = full_graph(rng);
    return format(edges, random_queries(rng, all_vertices(), q, max_len));
}

// Benchmark: the deepest walks (a chain or a cycle of all vertices) with q queries
// of short lists over all vertices.
inline std::string deep(Rng& rng, bool as_cycle, size_t q, int max_len) {
    auto edges = as_cycle ? cycle(kVertices) : chain(rng, kVertices);
    return format(edges, random_queries(rng, all_vertices(), q, max_len));
}

// Benchmark: one vertex named `reps` times in both lists of each of q queries, deep
// on a chain: the cost of skipping a vertex's own occurrences.
inline std::string repeated_vertex(Rng& rng, size_t q, int reps) {
    auto edges = chain(rng, kVertices);
    std::vector<Query> queries(q);
    for (auto& query : queries) {
        int x = static_cast<int>(rng.range(1, kVertices));
        query.trues.assign(reps, x);
        query.falses.assign(reps, x);
    }
    return format(edges, queries);
}

}  // namespace gen::professor
