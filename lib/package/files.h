// File helpers of the package writer and verifier: whole files, the zip of a
// folder, the markers that tell a folder or zip written by this tool.
#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace package {

std::string read_text(const std::string& path);  // throws package::Error
// The first line of a text, cut to 200 bytes, for a message.
std::string first_line(const std::string& text);
void write_text(const std::string& path, const std::string& text);  // makes the folders

// Calls fn(piece) over the file's bytes in order, a piece at a time (never
// the whole file at once); throws package::Error when it cannot be read.
void for_each_piece(const std::string& path, const std::function<void(std::string_view)>& fn);

// A digest of the file's bytes and their count, read in pieces: equal
// contents give equal digests (same_contents() tells the rare collision).
struct Digest {
    unsigned long long hash = 0, size = 0;
    auto operator<=>(const Digest&) const = default;
};
Digest digest_of(const std::string& path);  // throws package::Error

// Whether two files hold the same bytes, read side by side in pieces.
bool same_contents(const std::string& a, const std::string& b);  // throws package::Error

// The largest file a package may hold: 20,000,000 bytes (the judges' tools
// warn above it; DOMjudge keeps each file in a database row). The
// environment variable SETTER_FILE_LIMIT sets another, for tests.
unsigned long long file_size_limit();
std::string file_size_limit_text();  // "20000000 bytes"

// A folder of its own under `parent` (made first), named .<stem>.<random>;
// removed with everything in it when the object goes, unless released.
class TempDir {
  public:
    TempDir(const std::string& parent, const std::string& stem);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    void release() { path_.clear(); }

  private:
    std::string path_;
};

// Every file under `dir`, as paths relative to it, sorted.
std::vector<std::string> files_under(const std::string& dir);

// Writes `zip_path` holding the contents of `dir` (not the folder itself).
void zip_folder(const std::string& dir, const std::string& zip_path);

// A file entry of a zip: its name and the size the zip's directory declares.
struct ZipEntry {
    std::string name;
    unsigned long long size = 0;
};
using PieceFn = std::function<void(std::string_view)>;
// Calls fn(entry, read) for every file entry of the zip, in its order, before
// anything of it is read; read(piece) then gives the entry's bytes a piece
// at a time (never whole), and throws package::Error when they are more or
// fewer than declared. fn may leave an entry unread.
void for_each_zip_entry(
    const std::string& zip_path,
    const std::function<void(const ZipEntry&, const std::function<void(const PieceFn&)>&)>& fn);

// The names of the zip's file entries, in its order (nothing of them is read);
// throws package::Error when it is no zip that can be read.
std::vector<std::string> zip_entry_names(const std::string& zip_path);

// Whether the zip holds an entry of that name (false when it is no zip).
bool zip_has_entry(const std::string& zip_path, const std::string& name);

// Puts `from` at `to`, replacing what is there (a folder or a file).
void replace_with(const std::string& from, const std::string& to);

}  // namespace package
