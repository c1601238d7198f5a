/*
 * Collects the host and build facts of a run from /proc, /sys, uname, sysconf and two environment
 * variables, and formats them as text. machine_facts fills just the machine, system, compiler and
 * build fields and leaves the rest of RunFacts empty. The small readers above it return "" or "?"
 * for a missing value, so the report line still gets built.
 */
#include "facts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace bench {
namespace {

// The value of the first "key: value" line of a file that starts with key.
std::string read_line(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string v = line.substr(colon + 1);
        // A value of nothing but blanks gives npos here, which erases the whole string.
        v.erase(0, v.find_first_not_of(" \t"));
        return v;
    }
    return "";
}

std::string first_word(const std::string& path) {
    std::ifstream in(path);
    std::string w;
    in >> w;
    return w.empty() ? "?" : w;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return v && *v ? v : "?";
}

}  // namespace

RunFacts machine_facts() {
    RunFacts f;
    utsname u;
    uname(&u);
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    // The cast comes first so that the product is computed in double: 4194304 pages of 4096 bytes
    // give 16.
    double gib = static_cast<double>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) /
                 (1024.0 * 1024 * 1024);
    char mem[32];
    std::snprintf(mem, sizeof mem, "%.0f", gib);
    const std::string cache = "/sys/devices/system/cpu/cpu0/cache/";
    // Keys match as prefixes, so the tab in "model\t" keeps that lookup off the "model name" line.
    f.machine = read_line("/proc/cpuinfo", "model name") + " (family " +
                read_line("/proc/cpuinfo", "cpu family") + ", model " +
                read_line("/proc/cpuinfo", "model\t") + "), " + std::to_string(cores) + " cores, " +
                mem + " GiB; caches: L2 " + first_word(cache + "index2/size") + " per core, L3 " +
                first_word(cache + "index3/size") + " shared";
    f.system = std::string(u.sysname) + " " + u.release;
    f.compiler = env("BENCH_CXX");
    f.build = "release preset (-O2), commit " + env("BENCH_COMMIT");
    return f;
}

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    // If the file can't be opened these stay zero and the text reads "0.00, 0.00, 0.00".
    double a = 0, b = 0, c = 0;
    in >> a >> b >> c;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f, %.2f, %.2f", a, b, c);
    return buf;
}

std::string now_text() {
    std::time_t t = std::time(nullptr);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M %Z", std::localtime(&t));
    return buf;
}

}  // namespace bench
