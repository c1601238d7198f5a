// What a mutation run found, kept by the hashes of what decides it, so that a
// run after a change judges only what the change touches: a build by the
// mutant's source and the compile command (the original's own binary among
// it, which changes with the compiler and its libraries), a verdict by the
// binary, the case's input and answer, the memory limit and the comparison
// (the time limit is applied to the run kept), a survivor's stress and
// largest-size outcome by the binary and all its trial reads (see
// measure.cpp), a solver's coverage by its source, the coverage build and
// the cases' inputs. One file per build and one per binary, each
// written whole and renamed into place, so that runs at once (shards on one
// machine) share a folder safely; past its size bound the least recently
// used files go first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "package/classes.h"

namespace mutate {

// A hash of the bytes as 32 hex digits (two independent 64-bit lanes over
// 8-byte words): the same on every machine, fast on a static binary.
std::string digest(std::string_view bytes);
// The digest of a file's bytes; "" when it cannot be read.
std::string file_digest(const std::string& path);

// A judged run, kept without its time limit (which the export measures
// again on every run): the verdict with no limit, its CPU time, and whether
// the run was stopped at its CPU cap (or its wall time) and at what cap. A
// limit applies to it again as the judge applies one (measure.cpp).
struct CachedVerdict {
    package::Verdict verdict = package::Verdict::AC;
    std::string reason;
    double cpu_seconds = 0, wall_seconds = 0;
    bool stopped = false;
    double cap = 0;
};

// A binary's record: its verdicts by case key, and its trials (stress and
// the largest sizes) by trial key, each as trial_text writes it.
struct Record {
    std::map<std::string, CachedVerdict> verdicts;
    std::map<std::string, std::string> trials;
};

class Cache {
  public:
    Cache() = default;  // off: nothing found, nothing kept
    Cache(std::filesystem::path dir, uint64_t max_bytes);

    bool on() const { return !dir_.empty(); }
    const std::filesystem::path& dir() const { return dir_; }

    // A build's outcome: the binary's digest, or "!" and the first error line.
    std::optional<std::string> build(const std::string& key) const;
    void put_build(const std::string& key, const std::string& outcome) const;

    // A solver's coverage (coverage.h) as coverage_text writes it.
    std::optional<std::string> coverage(const std::string& key) const;
    void put_coverage(const std::string& key, const std::string& text) const;

    Record record(const std::string& binary) const;  // empty when none is kept
    void put_record(const std::string& binary, const Record& r) const;

    // The least recently used files removed until the folder holds at most
    // the bound; the bytes it then holds.
    uint64_t prune() const;

  private:
    std::filesystem::path file(const char* kind, const std::string& key) const;
    std::optional<std::string> read(const std::filesystem::path& f) const;
    void write(const std::filesystem::path& f, const std::string& text) const;

    std::filesystem::path dir_;
    uint64_t max_bytes_ = 0;
};

}  // namespace mutate
