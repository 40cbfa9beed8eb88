#pragma once
// The sound fileblock the fuzz targets set their inputs into, and the seeds
// of their corpora: the sound files and journals left by operations that were
// cut short. Made by the engine on an in-memory file system.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct FuzzImages {
    std::vector<uint8_t> Dat, Ix, Dia;
    // Journals as an interrupted AddRec, DeleteRec, AddKey (with a split)
    // and DeleteKey (with a merge) leave them.
    std::vector<std::vector<uint8_t>> Journals;
};

FuzzImages MakeFuzzImages();

// Seed inputs for the target of file (0 data, 1 index, 2 journal, 3 all).
std::vector<std::vector<uint8_t>> FuzzSeeds(int file);
