// Floor for extraction from a file stream opened on roses.in: reads every
// number as a 32-bit integer and does nothing else; the sum goes to roses.out.
// It reads roses.in whatever its arguments (the runner passes "roses").
#include <fstream>

std::ifstream in("roses.in");
std::ofstream out("roses.out");

int main() {
    unsigned long long sum = 0;
    int x;
    while (in >> x) sum = sum * 31 + static_cast<unsigned long long>(x);
    out << sum << std::endl;
    return 0;
}
