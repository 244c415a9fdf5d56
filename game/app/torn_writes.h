#pragma once

// What a save killed half way leaves: the temp file of the write it was in
// ("<file>.tmp-XXXXXX" beside its target, which is whole, old or new). Start-up
// removes them so they do not pile up; nothing else is touched.

#include <filesystem>
#include <string>

// Removes every such regular file under `folder` and its subfolders (symbolic
// links neither followed nor removed); how many went.
int RemoveTornWrites(const std::filesystem::path& folder);

// True for a name the file layer gives a write's temp file.
bool IsTornWriteName(const std::string& name);
