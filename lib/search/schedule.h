// The one instance schedule of the searches (setter stress, and mutate's
// stress of a survivor): instance i (counted from 0) takes the shapes in
// turn and the seed mixed from the search's seed and i; its size is the
// instance source's first draw, n = range(1, bound), where the bound doubles
// every kPerDoubling instances of a shape up to the shape's cap. A text longer
// than the instance's length budget waits for a later turn (the caller skips
// it), so that a short instance is found first.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generators/random.h"
#include "generators/shapes.h"
#include "search/hash.h"

namespace search {

// Instances of one shape per doubling of the size bound.
constexpr int kPerDoubling = 8;

struct Instance {
    long index = 0;     // from 0, in the schedule's order
    size_t shape = 0;   // which of the schedule's shapes
    int64_t bound = 0;  // the size is range(1, bound), the source's first draw
    uint64_t seed = 0;  // the instance source's seed
    size_t length = 0;  // the longest text it may have in its turn
};

class Schedule {
  public:
    // `caps`: each shape's largest size. `count` > 0: that many instances;
    // else as many as start within `seconds` of the schedule's making.
    Schedule(std::vector<int64_t> caps, uint64_t seed, long count, double seconds);

    // Instance i.
    Instance at(long i) const;

    // The next instance in order (from any thread), or none once the budget
    // has ended.
    std::optional<Instance> next();

    double elapsed() const;

  private:
    std::vector<int64_t> caps_;
    uint64_t seed_;
    long count_;
    double seconds_;
    std::chrono::steady_clock::time_point start_;
    std::atomic<long> next_{0};
};

// The shapes' own largest sizes, capped at `cap` when it is above 0.
std::vector<int64_t> caps_of(const std::vector<const gen::Shape*>& shapes, int64_t cap = 0);

// The instance text from the shape: the size first, then the shape's own draws.
std::string make(const gen::Shape& shape, gen::Source& src, int64_t bound, int64_t* size);

}  // namespace search
