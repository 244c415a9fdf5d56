#pragma once

// Remarks about a hamster for the data sheet and the naming dialog, and the
// display names of the characters, from the comment tables.

#include <string>

class CHamsterRecord;

// A remark fitting one of the hamster's values, the value chosen at random by
// c_comment. With `healthForSanitation` set, a sanitation remark speaks of
// health instead. Empty when the tables hold no remark for it.
std::string PickComment(const CHamsterRecord& record, bool healthForSanitation);

// The display name of character n (1..10); empty when the table lacks it.
std::string GetCharacterName(int character);
