// Build step: turns one table source into the file the game reads.
//   build_table SOURCE.csv OUTPUT.qd
// The table's name is the source's file name without ".csv". The output is
// written to a temporary file and renamed, so a failed build leaves no
// half-written table behind.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

#include "content/tables/table_source.h"

namespace {

bool ReadWhole(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteReplacing(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: build_table SOURCE.csv OUTPUT.qd\n";
    return 2;
  }
  const std::filesystem::path source = argv[1];
  const std::filesystem::path output = argv[2];
  if (source.extension() != ".csv") {
    std::cerr << "build_table: " << source.string() << " is not a .csv source\n";
    return 1;
  }
  std::string text;
  if (!ReadWhole(source, text)) {
    std::cerr << "build_table: cannot read " << source.string() << "\n";
    return 1;
  }
  const table_source::BuiltTable built = table_source::BuildTable(source.stem().string(), text);
  if (!built.ok()) {
    std::cerr << "build_table: " << built.error << "\n";
    return 1;
  }
  if (!WriteReplacing(output, built.bytes)) {
    std::cerr << "build_table: cannot write " << output.string() << "\n";
    return 1;
  }
  return 0;
}
