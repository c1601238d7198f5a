/*
 * Formats measured values as short text for messages, tables and plot scripts.
 */
#include "text.h"

#include <cstdio>

namespace bench {

std::string fmt(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

std::string seconds(double s) {
    if (s < 0.01) return fmt("%.4f s", s);
    if (s < 1) return fmt("%.3f s", s);
    return fmt("%.2f s", s);
}

// From 100 MiB (102400 KiB) on, the decimal is dropped.
std::string mib(long kib) {
    return fmt(kib >= 102400 ? "%.0f MiB" : "%.1f MiB", kib / 1024.0);
}

std::string size_text(long long n) {
    // n & (n - 1) is zero only for powers of two, which also guarantees that the loop below ends:
    // 2048 gives 2^11, 3000 stays 3000.
    if (n >= 1024 && (n & (n - 1)) == 0) {
        int k = 0;
        while ((1LL << k) != n) ++k;
        return "2^" + std::to_string(k);
    }
    return std::to_string(n);
}

std::string ratio_text(const Point& p) {
    // Also keeps a floor time of zero out of the division.
    if (!p.floor || !p.floor->ok || p.floor->cpu <= 0) return "—";
    return fmt("%.2f", p.run.cpu / p.floor->cpu);
}

std::string md_escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace bench
