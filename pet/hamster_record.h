#pragma once

// Everything the game keeps about one hamster, and its record file
// hamster.dat (a .pip save file holds the same bytes).

#include <cstdint>
#include <filesystem>
#include <string>

// What reading a record file found.
enum class RecordRead {
  Read,            // a whole, sound record, now in the record
  Missing,         // no file
  Damaged,         // a file that is not a whole, sound record
  CageOutOfRange,  // a sound record naming a cage outside 0..7, now in the record
};

class CHamsterRecord {
 public:
  CHamsterRecord() = default;

  int GetVitality() const { return m_nVitality; }
  void SetVitality(int vitality) { m_nVitality = vitality; }
  int GetSex() const { return m_nSex; }
  void SetSex(int sex) { m_nSex = sex; }
  std::string GetName() const { return m_strName; }
  void SetName(const std::string& name) { m_strName = name; }
  int GetCoat() const { return m_nCoat; }
  void SetCoat(int coat) { m_nCoat = coat; }
  std::string GetTexture() const { return m_strTexture; }
  void SetTexture(const std::string& stem) { m_strTexture = stem; }
  std::int64_t GetBirth() const { return m_timeBirth; }
  void SetBirth(std::int64_t seconds) { m_timeBirth = seconds; }
  int GetIntimacy() const { return m_nIntimacy; }
  int GetParam400() const { return m_nParam400; }
  int GetHealth() const { return m_nHealth; }
  int GetHunger() const { return m_nHunger; }
  int GetCharacter() const { return m_nCharacter; }
  void SetCharacter(int character) { m_nCharacter = character; }
  int GetMotion() const { return m_nMotion; }
  int GetStress() const { return m_nStress; }
  int GetCageIndex() const { return m_nCageIndex; }
  void SetCage(int cage) { m_nCageIndex = cage; }
  std::string GetFolder() const { return m_strFolder; }
  void SetFolder(const std::string& folder) { m_strFolder = folder; }
  int GetSlot() const { return m_nSlot; }
  void SetSlot(int slot) { m_nSlot = slot; }

  // Clamping setters: each stores the value limited by max_min and returns it.
  int SetIntimacy(int value);
  int SetHunger(int value);
  int SetHealth(int value);
  int SetParam400(int value);
  int SetStress(int value);
  int SetMotion(int value);
  int ClampParam(int value, int code) const;

  // The sanitation of the hamster's cage.
  int GetSanitation() const;
  void SetSanitation(int value);

  std::string GetTextureFile() const { return m_strTexture + ".qd"; }

  // Age in units of 60 hours (0 for a birth in the future), and in days
  // (negative for a birth in the future).
  int GetAgeMonths() const;
  int GetAgeDays() const;

  // First parameters of a new hamster, from PropertyInit (by the character)
  // and age.
  void InitProperties();
  // The vitality step of the daily age update, for the age the hamster had
  // daysBack days ago (0: today), so a day counted late grows it as that
  // day's age would have.
  void GrowWithAge(int daysBack = 0);

  // Write and read .\rooms\<folder>\hamster.dat. The folder must be a hamster
  // id letter. A failed write keeps the old file and gives false; a missing
  // file gives false; a damaged one (or one naming no cage of the game) is
  // reported and gives false. Either way a failed load leaves the record as it
  // was.
  bool Save() const;
  bool Load();
  // The same read without a message box, telling what it found. A record
  // naming a cage outside 0..7 is taken in (its caller may give it a cage);
  // any other outcome but Read leaves the record as it was.
  RecordRead Read();

  // The same bytes at any path (save files). Reading keeps the record's folder.
  bool SaveToFile(const std::filesystem::path& path) const;
  bool LoadFromFile(const std::filesystem::path& path);
  RecordRead ReadFromFile(const std::filesystem::path& path);

  // The record's file bytes, and the record read back from them (false for
  // bytes that are not a whole, sound record of a cage 0..7; the record is then
  // unchanged).
  std::string ToBytes() const;
  bool FromBytes(const std::string& bytes);
  RecordRead ReadBytes(const std::string& bytes);

 private:
  int m_nVitality = 0;
  int m_nSex = 0;
  std::string m_strName;
  int m_nCoat = 0;
  std::string m_strTexture;
  std::int64_t m_timeBirth = 0;
  int m_nIntimacy = 0;
  int m_nParam400 = 0;
  int m_nHealth = 0;
  int m_nHunger = 0;
  int m_nCharacter = 0;
  int m_nMotion = 0;
  int m_nStress = 0;
  int m_nCageIndex = 0;
  std::string m_strFolder;
  int m_nSlot = 0;
};

// A texture stem a record may carry: a coat letter a..e and digits, or "0".
bool IsValidTextureStem(const std::string& stem);
