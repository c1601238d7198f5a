// The seed mix and the text hash of the tools, the same on every machine
// (std::hash is not): instance seeds, the choice of mutants, file names.
#pragma once

#include <cstdint>
#include <string>

namespace search {

// The finalizer of splitmix64: a seed mixed into one that looks random.
inline uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// FNV-1a of a text.
inline uint64_t fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

}  // namespace search
