// Programs whose own peak resident memory is known, for the tests that pin
// the figure the tools print. One source, three programs (PEAK_PROBE):
//   tiny    exits at once
//   reader  reads its input (roses.in when there is one, else standard input)
//           through a 1 MiB buffer it touches, and answers "0" (roses.out, or
//           standard output): about 1.3 MiB whatever the input's size
//   toucher allocates 64 MiB, writes every page, and answers "0"
// Linked statically and without sanitizers, so that nothing else counts.
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

const char kTiny[] = "tiny", kReader[] = "reader", kToucher[] = "toucher";

int answer() {
    int fd =
        access("roses.in", F_OK) == 0 ? open("roses.out", O_WRONLY | O_CREAT | O_TRUNC, 0644) : 1;
    return fd >= 0 && write(fd, "0\n", 2) == 2 ? 0 : 1;
}

}  // namespace

int main() {
    if (strcmp(PEAK_PROBE, kTiny) == 0) return 0;
    if (strcmp(PEAK_PROBE, kReader) == 0) {
        static char buffer[1 << 20];
        memset(buffer, 1, sizeof buffer);
        int in = access("roses.in", F_OK) == 0 ? open("roses.in", O_RDONLY) : 0;
        if (in < 0) return 1;
        while (read(in, buffer, sizeof buffer) > 0) {
        }
        return answer();
    }
    if (strcmp(PEAK_PROBE, kToucher) == 0) {
        const size_t size = size_t{64} << 20;
        char* block = static_cast<char*>(malloc(size));
        if (!block) return 1;
        for (size_t i = 0; i < size; i += 4096) block[i] = static_cast<char>(i >> 12);
        volatile char keep = block[size / 2];
        (void)keep;
        return answer();
    }
    return 2;
}
