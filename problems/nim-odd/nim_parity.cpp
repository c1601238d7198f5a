// Odd Nim: the two players' names in the order the parity of the number of
// odd integers in the list decides (even: Drel first, odd: Omvik first).
// Each integer is read, folded into the parity and forgotten: O(n) time, O(1)
// memory.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

[[noreturn]] void fail(const char* what, int a = 0, int b = 0) {
    std::fprintf(stderr, "nim_parity: ");
    std::fprintf(stderr, what, a, b);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

int main() {
    int n;
    if ((std::cin >> std::ws).eof()) fail("input ends before the count");
    if (!(std::cin >> n)) fail("the count is not an integer that fits in 32 bits");
    int odd = 0;
    // A count of 0 or less reads nothing more.
    for (int i = 0; i < n; ++i) {
        int num;
        if ((std::cin >> std::ws).eof()) fail("input ends after %d of %d integers", i, n);
        if (!(std::cin >> num)) fail("value %d is not an integer that fits in 32 bits", i + 1);
        odd ^= num & 1;
    }
    std::string name1 = "Drel", name2 = "Omvik";
    if (odd == 1) std::swap(name1, name2);
    std::cout << name1 << std::endl;
    std::cout << name2 << std::endl;
    return 0;
}
