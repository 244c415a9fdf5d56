// The walk road test's hamster, through the game's own record code:
//   walk_road_hamster write RECORD_FILE FOLDER CAGE NAME   a fresh hamster's record
//   walk_road_hamster cage RECORD_FILE                     prints the record's cage
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pet/hamster_record.h"

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    CHamsterRecord record;
    if (command == "write" && argc == 6) {
        record.SetFolder(argv[3]);
        record.SetName(argv[5]);
        record.SetSex(1);
        record.SetCharacter(1);
        record.SetTexture("a1");
        record.SetCage(std::atoi(argv[4]));
        std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());
        return record.SaveToFile(argv[2]) ? 0 : 1;
    }
    if (command == "cage" && argc == 3) {
        if (!record.LoadFromFile(argv[2])) return 1;
        std::printf("%d\n", record.GetCageIndex());
        return 0;
    }
    std::fprintf(stderr, "usage: walk_road_hamster write FILE FOLDER CAGE NAME | cage FILE\n");
    return 2;
}
