// Writes the sample archive samples/compiled_fonts.bin with the program's own
// writer: a few invented fonts with a few rows each.
//   make_sample FILE          write the sample to FILE
//   make_sample --check FILE  exit 1 unless FILE holds exactly the sample
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/Format.h"
#include "SampleArchive.h"

int main(int argc, char* argv[])
{
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::cerr << "usage: make_sample FILE | make_sample --check FILE\n";
        return 2;
    }
    try {
        qm::Document doc = qm::SampleDocument();
        if (!check) {
            qm::SaveArchive(doc, argv[1]);
            return 0;
        }
        const auto expected = qm::EncodeArchive(doc);
        std::ifstream in(argv[2], std::ios::binary);
        const std::vector<char> actual{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (actual.size() != expected->Size() || std::memcmp(actual.data(), expected->Data(), actual.size()) != 0) {
            std::cerr << argv[2] << " is not the sample this program writes; run make_sample to renew it\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
