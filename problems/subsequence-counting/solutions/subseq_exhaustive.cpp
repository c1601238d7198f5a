// Distinct non-empty subsequences of a short sequence, counted in full: every
// subsequence is built as a list of values, all are sorted by length and then
// value by value, and the distinct ones counted.
// O(2^n * n^2) time; all 2^n - 1 subsequences are held in memory at once.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

const long long MAX_LEN = 1000005;
// The longest sequence whose subsequences are all held at once: 26 values take
// 5.6 GiB and about two minutes, and each further value more than doubles
// both; 28 would not fit in 24 GiB at all. Far below the 30 that 32 bits allow.
const int MAX_HELD_LEN = 26;

int len;
int ar[MAX_LEN];
std::vector<std::vector<int>> subsq;

// Shorter first; equal lengths by the first differing value.
bool ls_v(const std::vector<int>& a, const std::vector<int>& b) {
    int la = static_cast<int>(a.size()), lb = static_cast<int>(b.size());
    if (la != lb) return la < lb;
    for (int i = 0; i < la; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return false;
}

// One line "subseq_exhaustive: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "subseq_exhaustive: ");
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::exit(1);
}

int main() {
    std::ios::sync_with_stdio(false);
    // roses.in, then roses.out, are opened before anything is read, so that a
    // roses.out of an earlier run is emptied whatever the input turns out to be.
    const bool in_opened = std::freopen("roses.in", "r", stdin) != nullptr;
    const int in_error = errno;
    const bool out_opened = std::freopen("roses.out", "w", stdout) != nullptr;
    const int out_error = errno;
    if (!in_opened) fail("cannot open roses.in: %s", std::strerror(in_error));
    if (!out_opened) fail("cannot create roses.out: %s", std::strerror(out_error));

    // A roses.in with no length at all leaves len at 0; one that cannot be
    // read (a directory, say) is no empty file.
    std::cin >> std::ws;
    if (std::cin.bad()) fail("cannot read the input: %s", std::strerror(errno));
    if (std::cin.peek() != EOF && !(std::cin >> len))
        fail("roses.in holds no length that fits in 32 bits");
    if (len < 0) fail("length %d is negative", len);
    if (len > MAX_HELD_LEN)
        fail("length %d beyond %d: its subsequences cannot all be held", len, MAX_HELD_LEN);
    for (int i = 0; i < len; ++i) {
        if (!(std::cin >> ar[i])) {
            // Digits beyond 32 bits store the nearest limit, even at the end
            // of the file; a value that is missing leaves its 0.
            if (std::cin.bad()) fail("cannot read the input: %s", std::strerror(errno));
            if (std::cin.eof() && ar[i] == 0) fail("roses.in ends after %d of %d values", i, len);
            fail("value %d is not an integer that fits in 32 bits", i + 1);
        }
    }

    try {
        subsq.reserve((1u << len) - 1);
        for (int mask = 1; mask < (1 << len); ++mask) {
            std::vector<int> cur_v;
            for (int i = 0; i < len; ++i)
                if (mask >> i & 1) cur_v.push_back(ar[i]);
            subsq.push_back(cur_v);
        }
    } catch (const std::bad_alloc&) {
        fail("no memory for the %lld subsequences", (1LL << len) - 1);
    }
    std::sort(subsq.begin(), subsq.end(), ls_v);

    int ans = subsq.empty() ? 0 : 1;
    for (size_t k = 1; k < subsq.size(); ++k)
        if (ls_v(subsq[k - 1], subsq[k])) ++ans;
    std::cout << ans << "\n";
    // The answer must reach roses.out: a full disk is no success.
    if (!std::cout.flush()) fail("cannot write the answer: %s", std::strerror(errno));
    if (std::fclose(stdout) != 0) fail("cannot write the answer: %s", std::strerror(errno));
    return 0;
}
