/*
 * Stores text as files in one folder, under a kind, the key's first two characters and the key,
 * and computes content digests that can be such keys. The typed getters and putters go through
 * read and write, and a cache with no folder misses every read and drops every write. A hit renews
 * the file's modification time, the order by which prune deletes.
 */
#include "cache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "results.h"
#include "search/hash.h"

namespace fs = std::filesystem;

namespace mutate {

std::string digest(std::string_view bytes) {
    uint64_t a = 0x243f6a8885a308d3ULL ^ bytes.size(), b = 0x13198a2e03707344ULL + bytes.size();
    auto word = [&](size_t at, size_t n) {
        uint64_t w = 0;
        // Shifts place the first byte lowest whatever the machine's byte order, and the unsigned
        // char cast stops bytes from 0x80 up sign-extending over the others.
        for (size_t k = 0; k < n; ++k)
            w |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
        return w;
    };
    auto step = [&](uint64_t w) {
        a = search::mix(a ^ w);
        b = (b ^ w) * 0x9fb21c651e98df25ULL;
        b = (b << 31 | b >> 33) * 0x87c37b91114253d5ULL;
    };
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) step(word(i, 8));
    // The last 0 to 7 bytes, with a 0x80 marker just above them. For 11 bytes the loop takes 8, 3
    // remain, and the marker is shifted by 24 bits; with no remainder the word is 0x80 alone.
    step(word(i, bytes.size() - i) ^ 0x80ULL << (8 * (bytes.size() - i)) % 64);
    a = search::mix(a ^ b);
    b = search::mix(b + a);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return buf;
}

// An empty file still gets a 32-digit digest, so "" means only a failed read.
std::string file_digest(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return "";
    std::string bytes((std::istreambuf_iterator<char>(f)), {});
    if (f.bad()) return "";
    return digest(bytes);
}

Cache::Cache(fs::path dir, uint64_t max_bytes) : dir_(std::move(dir)), max_bytes_(max_bytes) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec || !fs::is_directory(dir_))
        throw std::runtime_error("cannot make the cache folder " + dir_.string() + ": " +
                                 ec.message());
}

fs::path Cache::file(const char* kind, const std::string& key) const {
    return dir_ / kind / key.substr(0, 2) / key;
}

std::optional<std::string> Cache::read(const fs::path& f) const {
    if (!on()) return std::nullopt;
    std::ifstream in(f, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), {});
    if (in.bad()) return std::nullopt;
    std::error_code ec;
    // The error is ignored: text already read is a hit even if its time cannot be set.
    fs::last_write_time(f, fs::file_time_type::clock::now(), ec);  // used: kept longest
    return text;
}

void Cache::write(const fs::path& f, const std::string& text) const {
    if (!on()) return;
    std::error_code ec;
    fs::create_directories(f.parent_path(), ec);
    // A name of this process's own, renamed over the file: a reader sees the
    // old record or the new one, never a part.
    fs::path tmp = f;
    // The thread's hash keeps two threads of one process storing the same key off one temporary
    // file.
    tmp += ".tmp" + std::to_string(getpid()) + "-" +
           std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings out buffered write errors, such as a full disk, before the rename
        // can publish a short file.
        if (!out.flush()) {
            fs::remove(tmp, ec);
            return;  // a cache that cannot keep something only costs time
        }
    }
    fs::rename(tmp, f, ec);
    if (ec) fs::remove(tmp, ec);
}

std::optional<std::string> Cache::build(const std::string& key) const {
    return read(file("builds", key));
}

void Cache::put_build(const std::string& key, const std::string& outcome) const {
    write(file("builds", key), outcome);
}

std::optional<std::string> Cache::coverage(const std::string& key) const {
    return read(file("coverage", key));
}

void Cache::put_coverage(const std::string& key, const std::string& text) const {
    write(file("coverage", key), text);
}

Record Cache::record(const std::string& binary) const {
    auto text = read(file("binaries", binary));
    if (!text) return {};
    try {
        return record_of(*text);
    } catch (const std::exception&) {
        return {};  // a damaged record is judged again
    }
}

// Replaces the stored record without merging, so earlier entries survive only if `r` holds them.
void Cache::put_record(const std::string& binary, const Record& r) const {
    write(file("binaries", binary), record_text(r));
}

uint64_t Cache::prune() const {
    if (!on()) return 0;
    struct File {
        fs::file_time_type used;
        uint64_t bytes;
        fs::path path;
    };
    std::vector<File> files;
    uint64_t total = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // What the file takes on the disk: whole blocks.
        uint64_t bytes = (it->file_size(ec) + 4095) / 4096 * 4096;
        files.push_back({it->last_write_time(ec), bytes, it->path()});
        // Sizes count rounded up: 4097 bytes add 8192, an empty file 0.
        total += bytes;
    }
    std::sort(files.begin(), files.end(),
              [](const File& x, const File& y) { return x.used < y.used; });
    for (const auto& f : files) {
        // With a bound of 8192 and three 4096-byte files, the total of 12288 costs only the oldest
        // file.
        if (total <= max_bytes_) break;
        // A file that was not removed stays in the total, so the loop goes on to newer ones.
        if (fs::remove(f.path, ec)) total -= f.bytes;
    }
    return total;
}

}  // namespace mutate
