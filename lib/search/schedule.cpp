/*
 * Derives each instance from its number and the constructor's arguments alone, so threads calling
 * next() share just an atomic counter and at() can rebuild any instance later.
 */
#include "schedule.h"

#include <algorithm>

namespace search {

Schedule::Schedule(std::vector<int64_t> caps, uint64_t seed, long count, double seconds)
    : caps_(std::move(caps)),
      seed_(seed),
      count_(count),
      seconds_(seconds),
      start_(std::chrono::steady_clock::now()) {}

Instance Schedule::at(long i) const {
    Instance in;
    in.index = i;
    in.shape = static_cast<size_t>(i) % caps_.size();
    long turn = i / static_cast<long>(caps_.size());
    // With two shapes, i = 35 gives shape 1, turn 17 and e = 2: bound 4 (or the cap, if lower),
    // length 1024.
    int e = static_cast<int>(std::min<long>(turn / kPerDoubling, 62));
    int64_t cap = caps_[in.shape];
    // Stopping e at 62 keeps the shift inside int64_t; from there the cap alone bounds the size.
    in.bound = e >= 62 ? cap : std::min<int64_t>(cap, int64_t{1} << e);
    in.seed = mix(seed_ ^ mix(static_cast<uint64_t>(i)));
    in.length = size_t{256} << std::min(e, 40);
    return in;
}

std::optional<Instance> Schedule::next() {
    // at() divides by the number of caps.
    if (caps_.empty()) return std::nullopt;
    long i = next_++;
    if (count_ > 0 ? i >= count_ : elapsed() >= seconds_) return std::nullopt;
    return at(i);
}

double Schedule::elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::vector<int64_t> caps_of(const std::vector<const gen::Shape*>& shapes, int64_t cap) {
    std::vector<int64_t> caps;
    for (const auto* s : shapes) caps.push_back(cap > 0 ? std::min(cap, s->max_size) : s->max_size);
    return caps;
}

std::string make(const gen::Shape& shape, gen::Source& src, int64_t bound, int64_t* size) {
    // Needs bound >= 1; `size` may be null.
    int64_t n = src.range(1, bound);
    if (size) *size = n;
    return shape.make(src, n);
}

}  // namespace search
