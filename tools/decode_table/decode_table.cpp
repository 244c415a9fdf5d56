// Developer tool: prints scrambled tables from the game folder as plain text.
//   decode_table FILE.qd...
// Each line is unscrambled and printed with its CR dropped.

#include <fstream>
#include <iostream>
#include <string>

#include "pet/line_scrambler.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: decode_table FILE.qd...\n";
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << "decode_table: cannot read " << argv[i] << "\n";
      status = 1;
      continue;
    }
    if (argc > 2) std::cout << "== " << argv[i] << "\n";
    std::string line;
    while (std::getline(in, line)) {
      std::string plain = DecodeLine(line, kScrambledLineKind);
      if (!plain.empty() && plain.back() == '\r') plain.pop_back();
      std::cout << plain << "\n";
    }
  }
  return status;
}
