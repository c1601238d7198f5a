// Distinct non-empty subsequences of a short sequence, counted in full: every
// subsequence is built as a list of values, all are sorted by length and then
// value by value, and the distinct ones counted.
// O(2^n * n^2) time; all 2^n - 1 subsequences are held in memory at once.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

[[noreturn]] void fail(const char* what, long long a = 0, long long b = 0) {
    std::fprintf(stderr, "subseq_exhaustive: ");
    std::fprintf(stderr, what, a, b);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

int main() {
    std::ios::sync_with_stdio(false);
    if (!std::freopen("roses.in", "r", stdin)) fail("cannot open roses.in");
    if (!std::freopen("roses.out", "w", stdout)) fail("cannot create roses.out");

    // A roses.in with no length at all leaves len at 0; one that cannot be
    // read (a directory, say) is no empty file.
    std::cin >> std::ws;
    if (std::cin.bad()) fail("cannot read roses.in");
    if (std::cin.peek() != EOF && !(std::cin >> len))
        fail("roses.in holds no length that fits in 32 bits");
    if (len < 0) fail("length %lld is negative", len);
    if (len > MAX_HELD_LEN)
        fail("length %lld beyond %lld: its subsequences cannot all be held", len, MAX_HELD_LEN);
    for (int i = 0; i < len; ++i) {
        if (!(std::cin >> ar[i])) {
            // Digits beyond 32 bits store the nearest limit, even at the end
            // of the file; a value that is missing leaves its 0.
            if (std::cin.bad()) fail("cannot read roses.in");
            if (std::cin.eof() && ar[i] == 0)
                fail("roses.in ends after %lld of %lld values", i, len);
            fail("value %lld is not an integer that fits in 32 bits", i + 1);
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
    return 0;
}
