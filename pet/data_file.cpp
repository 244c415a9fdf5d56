/*
 * Builds a data file's game path from its name and kind, and loads tables through that path.
 */
#include "pet/data_file.h"

#include "pet/csv_table.h"
#include "pet/folders.h"

std::string DataFilePath(const std::string& name, int kind) {
  std::string path;
  if (kind == kDataKindTable || kind == kScrambledLineKind) {
    path = ".\\dat\\" + name + ".qd";
  } else if (kind == kDataKindPicture) {
    path = ".\\2d\\" + name + ".qd";
  } else {
    return path;
  }
  FileExists(path, true);
  return path;
}

bool ReadDataTable(CsvTable& table, const std::string& name) {
  // Because the clearing comes first, a failed read leaves an empty table and not the rows of the
  // previous one.
  ClearCsv(table);
  return ReadCsv(table, DataFilePath(name, kDataKindTable));
}
