/*
 * Reads, writes, compares and digests files, makes temporary folders, and packs and walks zips
 * through libzip. Large inputs pass through 64 KiB buffers: digest_of() runs on for_each_piece(),
 * and for_each_zip_entry() hands out pieces in the same way, while read_text() loads its file
 * whole. zip_folder() takes its entries, and their order, from files_under(). The functions share
 * no state. Output built in a TempDir can be moved to its final name with replace_with().
 */
#include "files.h"

#include <stdlib.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "package.h"

namespace fs = std::filesystem;

namespace package {

// Without a newline, find() gives npos and the whole text counts as the line. A 250-byte line
// comes back as 203 bytes: 200 and the dots.
std::string first_line(const std::string& text) {
    std::string s = text.substr(0, text.find('\n'));
    return s.size() > 200 ? s.substr(0, 200) + "..." : s;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path);
    std::ostringstream text;
    // An empty file sets the fail bit on `text` here, which does no harm: str() still gives an
    // empty string.
    text << in.rdbuf();
    return text.str();
}

void write_text(const std::string& path, const std::string& text) {
    std::error_code ec;
    // The error code is ignored because a folder that could not be made shows up as a failed open,
    // caught by the check below.
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check, so that a failure while flushing the last buffered bytes is
    // reported too.
    out.close();
    if (!out) throw Error("cannot write " + path);
}

void for_each_piece(const std::string& path, const std::function<void(std::string_view)>& fn) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path);
    std::vector<char> buf(1 << 16);
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        // The last, short read sets the fail bit but still has bytes to deliver, so gcount()
        // decides, not the stream's state. A file of 70,000 bytes gives pieces of 65,536 and
        // 4,464; an empty file gives none.
        if (in.gcount() > 0) fn(std::string_view(buf.data(), static_cast<size_t>(in.gcount())));
    }
    if (in.bad()) throw Error("cannot read " + path);
}

Digest digest_of(const std::string& path) {
    Digest d;
    d.hash = 1469598103934665603ULL;  // 64-bit FNV-1a
    for_each_piece(path, [&](std::string_view piece) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would flip the upper bits of the hash. The product wraps modulo 2^64, as FNV expects.
        for (char c : piece) d.hash = (d.hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        d.size += piece.size();
    });
    return d;
}

bool same_contents(const std::string& a, const std::string& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    if (!x) throw Error("cannot read " + a);
    if (!y) throw Error("cannot read " + b);
    std::vector<char> p(1 << 16), q(1 << 16);
    for (;;) {
        x.read(p.data(), static_cast<std::streamsize>(p.size()));
        y.read(q.data(), static_cast<std::streamsize>(q.size()));
        if (x.bad()) throw Error("cannot read " + a);
        if (y.bad()) throw Error("cannot read " + b);
        // Differing counts mean differing lengths. The comparison covers just the bytes read this
        // round, since the buffers keep older bytes after them.
        if (x.gcount() != y.gcount() || !std::equal(p.begin(), p.begin() + x.gcount(), q.begin()))
            return false;
        // Equality is known only once both files give nothing more: two equal files of 65,536
        // bytes need a second round, where both counts are 0.
        if (x.gcount() == 0) return true;
    }
}

unsigned long long file_size_limit() {
    if (const char* v = std::getenv("SETTER_FILE_LIMIT"); v && *v) {
        char* end = nullptr;
        unsigned long long x = std::strtoull(v, &end, 10);
        // The whole value must be a number above zero: "5000" gives 5000, while "12k" and "0" fall
        // through to the default.
        if (end && !*end && x > 0) return x;
    }
    return 20000000ULL;
}

std::string file_size_limit_text() {
    return std::to_string(file_size_limit()) + " bytes";
}

TempDir::TempDir(const std::string& parent, const std::string& stem) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    std::string tmpl = (fs::path(parent) / ("." + stem + ".XXXXXX")).string();
    // mkdtemp() creates the folder and overwrites the X's in `tmpl` itself, so `tmpl` then holds
    // the real name.
    if (!mkdtemp(tmpl.data())) throw Error("cannot make a temporary folder in " + parent);
    path_ = tmpl;
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    // The error code form does not throw on a failed removal, which matters when the destructor
    // runs during another exception.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::vector<std::string> files_under(const std::string& dir) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), dir).string());
    // Directory iteration has no specified order; sorting gives the same list, and so the same zip
    // order, for the same file names.
    std::sort(files.begin(), files.end());
    return files;
}

void zip_folder(const std::string& dir, const std::string& zip_path) {
    int err = 0;
    zip_t* z = zip_open(zip_path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) throw Error("cannot create " + zip_path);
    for (const auto& rel : files_under(dir)) {
        std::string full = (fs::path(dir) / rel).string();
        // libzip opens the file now or later but reads its bytes in zip_close(), so the files
        // under `dir` must stay unchanged until then.
        zip_source_t* src = zip_source_file(z, full.c_str(), 0, -1);
        if (!src || zip_file_add(z, rel.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
            // A successful zip_file_add() takes over the source; after a failure it still belongs
            // to the caller.
            if (src) zip_source_free(src);
            // Copied before zip_discard(), which frees the archive that owns the message.
            std::string why = zip_strerror(z);
            zip_discard(z);
            throw Error("cannot add " + rel + " to " + zip_path + ": " + why);
        }
    }
    if (zip_close(z) != 0) {
        std::string why = zip_strerror(z);
        zip_discard(z);
        throw Error("cannot write " + zip_path + ": " + why);
    }
}

void for_each_zip_entry(
    const std::string& zip_path,
    const std::function<void(const ZipEntry&, const std::function<void(const PieceFn&)>&)>& fn) {
    int err = 0;
    zip_t* z = zip_open(zip_path.c_str(), ZIP_RDONLY, &err);
    if (!z) throw Error(zip_path + ": not a zip that can be read");
    // Discards the archive on every way out, including exceptions thrown by `fn` or by a read.
    struct Closer {
        zip_t* z;
        ~Closer() { zip_discard(z); }
    } closer{z};
    zip_int64_t n = zip_get_num_entries(z, 0);
    std::vector<char> buf(1 << 16);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            throw Error(zip_path + ": cannot read entry " + std::to_string(i));
        ZipEntry entry{st.name, st.size};
        // A name ending in a slash is a folder entry.
        if (!entry.name.empty() && entry.name.back() == '/') continue;
        // `read` refers to this round's entry and to the shared buffer, so it must be called
        // before `fn` returns, and a piece must be copied if it is needed after `piece` returns.
        auto read = [&](const PieceFn& piece) {
            zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
            if (!f) throw Error(zip_path + ": cannot open " + entry.name);
            struct FileCloser {
                zip_file_t* f;
                ~FileCloser() { zip_fclose(f); }
            } file_closer{f};
            unsigned long long total = 0;
            for (;;) {
                zip_int64_t got = zip_fread(f, buf.data(), buf.size());
                if (got < 0) throw Error(zip_path + ": cannot read " + entry.name);
                if (got == 0) break;
                total += static_cast<unsigned long long>(got);
                // An entry that inflates past its declared size is not read on.
                if (total > entry.size)
                    throw Error(zip_path + ": " + entry.name + " holds more than the " +
                                std::to_string(entry.size) + " bytes it declares");
                piece(std::string_view(buf.data(), static_cast<size_t>(got)));
            }
            // With 100,000 bytes declared, pieces of 65,536 and 34,464 pass. A shortfall is known
            // only at the end, after the pieces were already handed out.
            if (total != entry.size)
                throw Error(zip_path + ": " + entry.name + " holds fewer than the " +
                            std::to_string(entry.size) + " bytes it declares");
        };
        fn(entry, read);
    }
}

bool zip_has_entry(const std::string& zip_path, const std::string& name) {
    int err = 0;
    zip_t* z = zip_open(zip_path.c_str(), ZIP_RDONLY, &err);
    if (!z) return false;
    // Index 0 is a valid hit; a missing name gives -1.
    bool found = zip_name_locate(z, name.c_str(), 0) >= 0;
    zip_discard(z);
    return found;
}

std::vector<std::string> zip_entry_names(const std::string& zip_path) {
    int err = 0;
    zip_t* z = zip_open(zip_path.c_str(), ZIP_RDONLY, &err);
    if (!z) throw Error(zip_path + ": not a zip that can be read");
    std::vector<std::string> names;
    zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
        if (!name) {
            zip_discard(z);
            throw Error(zip_path + ": cannot read entry " + std::to_string(i));
        }
        // The test for an empty name comes first, as the index would otherwise fall before the
        // string. push_back() copies the name, which belongs to the archive.
        if (*name && name[std::strlen(name) - 1] != '/') names.push_back(name);
    }
    zip_discard(z);
    return names;
}

void replace_with(const std::string& from, const std::string& to) {
    std::error_code ec;
    // symlink_status() does not follow links, so a dangling link at `to` also counts as something
    // to replace.
    if (fs::exists(fs::symlink_status(to))) {
        // Out of the way first, so that `to` is never half the old, half the new.
        std::string old = to + ".old";
        // Clears a leftover from an earlier run, since a folder cannot be renamed onto one that is
        // not empty. The rename below resets `ec`, so its check concerns the move alone.
        fs::remove_all(old, ec);
        fs::rename(to, old, ec);
        if (ec) throw Error("cannot move " + to + " aside: " + ec.message());
        fs::rename(from, to, ec);
        if (ec) throw Error("cannot put " + to + " in place: " + ec.message());
        fs::remove_all(old, ec);
        return;
    }
    fs::rename(from, to, ec);
    if (ec) throw Error("cannot put " + to + " in place: " + ec.message());
}

}  // namespace package
