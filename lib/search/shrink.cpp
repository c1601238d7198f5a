#include "shrink.h"

#include <algorithm>

namespace shrink {

bool smaller(const Draws& a, const Draws& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

namespace {

class Shrinker {
  public:
    Shrinker(Draws d, const Test& t, const std::function<bool()>& stop) : test_(t), stop_(stop) {
        r_.draws = std::move(d);
    }

    Result run() {
        for (bool changed = true; changed && !r_.stopped_early;) {
            changed = delete_runs();
            changed = lower_draws() || changed;
        }
        return std::move(r_);
    }

  private:
    // Replays a candidate; keeps it if it fails and is smaller.
    bool attempt(const Draws& candidate, const std::string& what) {
        if (r_.stopped_early || stop_()) {
            r_.stopped_early = true;
            return false;
        }
        ++r_.tried;
        Draws used;
        if (!test_(candidate, used) || !smaller(used, r_.draws)) return false;
        r_.draws = std::move(used);
        r_.steps.push_back(what);
        return true;
    }

    // Deletes runs of k draws, k from half the sequence down to 1; long runs
    // are tried at their own stride, short ones at every place.
    bool delete_runs() {
        bool changed = false;
        for (size_t k = std::max<size_t>(1, r_.draws.size() / 2); k >= 1; k /= 2) {
            size_t stride = k > 8 ? k : 1;
            for (size_t i = r_.draws.size() >= k ? r_.draws.size() - k : 0;;
                 i -= std::min(i, stride)) {
                if (i + k <= r_.draws.size()) {
                    Draws c = r_.draws;
                    c.erase(c.begin() + static_cast<long>(i), c.begin() + static_cast<long>(i + k));
                    std::string what = k == 1 ? "deleted draw " + std::to_string(i)
                                              : "deleted draws " + std::to_string(i) + ".." +
                                                    std::to_string(i + k - 1);
                    changed = attempt(c, what) || changed;
                }
                if (i == 0 || r_.stopped_early) break;
            }
            if (k == 1 || r_.stopped_early) break;
        }
        return changed;
    }

    // Lowers each draw: to 0 at once, else by binary search for the least
    // value that still fails (each probe halves the gap).
    bool lower_draws() {
        bool changed = false;
        for (size_t i = 0; i < r_.draws.size() && !r_.stopped_early; ++i) {
            uint64_t was = r_.draws[i];
            if (was == 0) continue;
            auto with = [&](uint64_t v) {
                Draws c = r_.draws;
                std::string what = "draw " + std::to_string(i) + ": " + std::to_string(c[i]) +
                                   " -> " + std::to_string(v);
                c[i] = v;
                return attempt(c, what);
            };
            if (with(0)) {
                changed = true;
                continue;
            }
            uint64_t lo = 0, hi = was;  // lo passes, hi fails
            while (hi - lo > 1 && !r_.stopped_early && i < r_.draws.size() && r_.draws[i] == hi) {
                uint64_t mid = lo + (hi - lo) / 2;
                if (with(mid)) {
                    hi = mid;
                    changed = true;
                } else {
                    lo = mid;
                }
            }
        }
        return changed;
    }

    const Test& test_;
    const std::function<bool()>& stop_;
    Result r_;
};

}  // namespace

Result shrink(Draws draws, const Test& test, const std::function<bool()>& out_of_budget) {
    return Shrinker(std::move(draws), test, out_of_budget).run();
}

}  // namespace shrink
