// The lower floor of the whole-process figures: a plain C++ program that reads the whole file and
// says how many bytes it holds.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return 1;
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::printf("%zu bytes\n", bytes.size());
    return 0;
}
