#include "pet/hamster_record.h"

#include <algorithm>
#include <optional>

#include "pet/folders.h"
#include "pet/message_box.h"
#include "pet/stored_text.h"
#include "platform/core/archive.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"

namespace {

// Bounds past which a stored text is damage, not data.
constexpr std::size_t kMaxNameBytes = 0xFFFF;
constexpr std::size_t kMaxFolderBytes = 8;
constexpr std::size_t kMaxStemBytes = 16;
// No record file comes near this size; a bigger one is not read into memory.
constexpr std::uintmax_t kMaxRecordFileBytes = 1 << 20;
constexpr int kCageCount = 8;

std::string RecordFilePath(const std::string& folder) { return HamsterFolderPath(folder) + "\\hamster.dat"; }

}  // namespace

bool IsValidTextureStem(const std::string& stem) {
  if (stem == "0") return true;
  return stem.size() >= 2 && stem[0] >= 'a' && stem[0] <= 'e' &&
         std::all_of(stem.begin() + 1, stem.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string CHamsterRecord::ToBytes() const {
  platform::ArchiveWriter out;
  out.WriteI32(m_nVitality);
  out.WriteI32(m_nSex);
  // Never longer than the reader takes.
  out.WriteString(Utf8Head(m_strName, kMaxNameBytes));
  out.WriteI32(m_nCoat);
  out.WriteI32(m_nIntimacy);
  out.WriteI32(m_nParam400);
  out.WriteI32(m_nHealth);
  out.WriteI32(m_nHunger);
  out.WriteI32(m_nCharacter);
  out.WriteI32(m_nMotion);
  out.WriteI32(m_nStress);
  out.WriteI32(m_nCageIndex);
  out.WriteString(m_strFolder);
  out.WriteU32(platform::LowBits32(m_timeBirth));
  out.WriteString(m_strTexture);
  return out.Bytes();
}

bool CHamsterRecord::FromBytes(const std::string& bytes) {
  CHamsterRecord read = *this;
  if (read.ReadBytes(bytes) != RecordRead::Read) return false;
  *this = std::move(read);
  return true;
}

RecordRead CHamsterRecord::ReadBytes(const std::string& bytes) {
  platform::ArchiveReader in(bytes);
  CHamsterRecord read;
  read.m_nVitality = in.ReadI32();
  read.m_nSex = in.ReadI32();
  const std::string storedName = in.ReadString(kMaxNameBytes);
  read.m_nCoat = in.ReadI32();
  read.m_nIntimacy = in.ReadI32();
  read.m_nParam400 = in.ReadI32();
  read.m_nHealth = in.ReadI32();
  read.m_nHunger = in.ReadI32();
  read.m_nCharacter = in.ReadI32();
  read.m_nMotion = in.ReadI32();
  read.m_nStress = in.ReadI32();
  read.m_nCageIndex = in.ReadI32();
  const std::string storedFolder = in.ReadString(kMaxFolderBytes);
  read.m_timeBirth = in.ReadU32();
  read.m_strTexture = in.ReadString(kMaxStemBytes);
  if (in.Failed() || !IsHamsterIdLetter(storedFolder) || !IsValidTextureStem(read.m_strTexture)) {
    return RecordRead::Damaged;
  }
  // Big5 bytes may grow in conversion; the name must stay one the writer can store.
  read.m_strName = std::string(Utf8Head(StoredTextToUtf8(storedName), kMaxNameBytes));
  // The record belongs to the folder it is read for, whatever the file says.
  read.m_strFolder = m_strFolder;
  read.m_nSlot = m_nSlot;
  const bool inCage = read.m_nCageIndex >= 0 && read.m_nCageIndex < kCageCount;
  *this = std::move(read);
  return inCage ? RecordRead::Read : RecordRead::CageOutOfRange;
}

bool CHamsterRecord::SaveToFile(const std::filesystem::path& path) const {
  const std::string bytes = ToBytes();
  // A record the next start would refuse is not written over a sound one.
  CHamsterRecord check;
  if (check.ReadBytes(bytes) != RecordRead::Damaged && platform::Files::WriteFileAtomic(path, bytes)) return true;
  ReportFileWriteError(path.string());
  return false;
}

RecordRead CHamsterRecord::ReadFromFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return RecordRead::Missing;
  if (size > kMaxRecordFileBytes) return RecordRead::Damaged;
  const std::optional<std::string> bytes = platform::Files::ReadFile(path);
  if (!bytes) return RecordRead::Missing;
  return ReadBytes(*bytes);
}

bool CHamsterRecord::LoadFromFile(const std::filesystem::path& path) {
  CHamsterRecord read = *this;
  const RecordRead outcome = read.ReadFromFile(path);
  if (outcome == RecordRead::Read) {
    *this = std::move(read);
    return true;
  }
  if (outcome != RecordRead::Missing) ReportFileDamaged(path.string());
  return false;
}

bool CHamsterRecord::Save() const {
  if (!IsHamsterIdLetter(m_strFolder)) return false;
  // A hamster whose folder is gone cannot be written; that is no write error.
  if (!platform::Files::IsFolder(platform::GamePath::Resolve(HamsterFolderPath(m_strFolder)))) return false;
  return SaveToFile(platform::GamePath::Resolve(RecordFilePath(m_strFolder)));
}

bool CHamsterRecord::Load() {
  if (!IsHamsterIdLetter(m_strFolder)) return false;
  return LoadFromFile(platform::GamePath::Resolve(RecordFilePath(m_strFolder)));
}

RecordRead CHamsterRecord::Read() {
  if (!IsHamsterIdLetter(m_strFolder)) return RecordRead::Missing;
  return ReadFromFile(platform::GamePath::Resolve(RecordFilePath(m_strFolder)));
}
